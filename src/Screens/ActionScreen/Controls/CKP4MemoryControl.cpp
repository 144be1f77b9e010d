/*
 * Shows what is being recorded and how full the internal memory, the SD card and the flash are.
 * Update builds the recording text from the settings, with the recorder's own period taking
 * precedence during a survey, then reads the three memories and formats them through
 * FormatMemoryPair. Unknown sizes travel as NaN or negative numbers and end as a placeholder. The
 * format and period strings are kept as members for the test properties, while the memory figures
 * are read back from the labels.
 */
#include "Screens/ActionScreen/Controls/CKP4MemoryControl.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/LabelColour.h"
#include "Screens/ActionScreen/Controls/ReceiverMemory.h"
#include "Survey/SurveyManager.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

const StyleColor kRecordingColour = StyleColor::FromStyle({25, 255, 25, 255});
const StyleColor kIdleColour = StyleColor::FromStyle({255, 255, 255, 255});

std::wstring Placeholder() { return L"-- / -- " + Tr(L"GB"); }

// A result longer than 63 characters would be cut by snprintf, not written past the buffer.
std::wstring Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return Util::Utf8ToWide(text);
}

double AsReal(std::int64_t value) {
  // The receiver's "not known" is the largest 64-bit integer.
  return value == INT64_MAX ? std::nan("") : static_cast<double>(value);
}

// Takes the reading function as a pointer, so the SD card and the flash share one path and differ
// only in their decimals.
std::wstring DiskLine(DiskSpaceInfo (*read)(), int totalDecimals, int freeDecimals) {
  const DiskSpaceInfo space = read();
  return FormatMemoryPair(AsReal(space.totalBytes), AsReal(space.freeBytes), totalDecimals, freeDecimals);
}

DiskSpaceInfo SdSpace() {
  DiskSpaceInfo space;
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    manager->GetSystemState().GetStorageStatus().GetSdCardSpace(space);
  return space;
}

DiskSpaceInfo FlashSpace() {
  DiskSpaceInfo space;
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    manager->GetSystemState().GetStorageStatus().GetFlashSpace(space);
  return space;
}

}  // namespace

std::wstring FormatMemoryPair(double total, double free, int totalDecimals, int freeDecimals) {
  // Written as a negated >= because NaN would slip through a plain "less than 0". One unknown
  // figure replaces the whole pair.
  if (!(total >= 0) || !(free >= 0)) return Placeholder();
  static const wchar_t* const kUnits[] = {L"B", L"KB", L"MB", L"GB", L"TB"};
  int count = 0;
  // TB is the largest unit: beyond 1000 TB the figure grows instead of taking a unit it has not.
  while (total >= 1000 && count < 4) {
    // Both figures are divided together, so they share the unit chosen by the total. With 1 and 2
    // decimals, a total of 32000000000 bytes and 8000000000 free take three steps and give "29.8/
    // 7.45GB". The step is taken from 1000 on but divides by 1024, so 1000 B becomes 0.98 KB, and
    // the total never reaches four digits before TB.
    total /= 1024;
    free /= 1024;
    ++count;
  }
  return Fixed(total, totalDecimals) + L"/ " + Fixed(free, freeDecimals) + Tr(kUnits[count]);
}

CKP4MemoryControl::CKP4MemoryControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                     const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 194, 137, templates) {
  SetName(L"Memory");
  icon_ = new CKP4Image(this, 4, 13, 24, 24, IMG_CONTROLS_ACTIONSCREEN_SAVEICON, false);
  icon_->SetClickThrough(true);
  icon_->SetDisabled(true);
  recording_ = AddTileLabel(*this, 33, 0, 166, 60, templates.GetRecordingLabel().Storage());
  // Makes one memory row and hands its two labels back through the references. Caption and value
  // cover the same rectangle, each with its own template.
  auto row = [&](eC_Value rowY, const wchar_t* caption, CKP4LabelControl*& captionLabel, CKP4LabelControl*& value) {
    captionLabel = AddTileLabel(*this, 4, rowY, 186, 30, templates.GetMemoryLabel().Storage());
    SetLabelText(*captionLabel, Tr(caption));
    value = AddTileLabel(*this, 4, rowY, 186, 30, templates.GetMemoryUnitLabel().Storage());
  };
  row(55, L"Int:", internalCaption_, internalValue_);
  row(80, L"SD:", sdCaption_, sdValue_);
  row(105, L"FL:", flashCaption_, flashValue_);
  Update();
}

bool CKP4MemoryControl::AddRecordingLine(const char* formatSetting, const char* periodSetting, int memory,
                                         std::string& format, std::string& period, std::wstring& text) {
  // Cleared first, so that a memory set to "None" leaves no format or period from an earlier
  // update in the test properties.
  format.clear();
  period.clear();
  const std::wstring value = Settings::GetValueTextById(formatSetting);
  if (value == L"None") return false;
  std::wstring line = value + L", ";
  format = Util::WideToUtf8(value);
  // This marker survives when no survey runs or when the manager or the receiver is missing, and
  // the period then comes from the setting.
  double recorded = INT_MAX;
  if (SURVEY::IsSurveyStarted()) {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = manager != nullptr ? manager->GetReceiver() : nullptr;
    if (receiver != nullptr) recorded = receiver->GetDataRecorder().GetRecordingPeriod(memory);
  }
  // The largest int: the recorder knows no period of this memory, and the setting's stands.
  if (recorded != INT_MAX) {
    const std::string number = std::to_string(static_cast<long long>(recorded));
    line += Util::Utf8ToWide(number);
    period = number;
  } else {
    // The screen gets the setting's display text, the test property its value text.
    line += Settings::GetDisplayTextById(periodSetting, false);
    period = Util::WideToUtf8(Settings::GetValueTextById(periodSetting));
  }
  // The break goes between two lines only. Formats A and B with periods 1 and 5 give "A, 1" above
  // "B, 5", and a single memory gives one line without a break.
  if (!text.empty()) text += L"\n";
  text += line;
  return true;
}

void CKP4MemoryControl::Update() {
  std::wstring text;
  // Both calls are made before their results are tested, since each also refreshes its own format
  // and period strings. The internal memory goes first because both append to the same text.
  const bool internal = AddRecordingLine("Stng/Gnss/RecordData/InternalMemoryFormat",
                                         "Stng/Gnss/RecordData/InternalMemoryPeriod", 0, internalFormat_, internalPeriod_, text);
  const bool sd = AddRecordingLine("Stng/Gnss/RecordData/SDCardFormat", "Stng/Gnss/RecordData/SDCardPeriod", 1, sdFormat_,
                                   sdPeriod_, text);
  if (!internal && !sd) text = Tr(L"No Recording");
  SetLabelText(*recording_, text);
  SetLabelText(*flashValue_, DiskLine(&FlashSpace, 0, 0));
  SetLabelText(*sdValue_, DiskLine(&SdSpace, 1, 2));
  // The caption is green as soon as a format other than "None" is set, whether or not a survey is
  // running.
  SetLabelColour(*sdCaption_, sd ? kRecordingColour : kIdleColour);
  std::wstring internalText = Placeholder();
  std::int64_t size = -1, free = -1;
  // The placeholder stays if the read fails. After a successful read, a size of INT64_MAX or a
  // negative one leads to it as well.
  if (ReceiverMemory::Instance().Read(size, free)) internalText = FormatMemoryPair(AsReal(size), AsReal(free), 1, 2);
  SetLabelText(*internalValue_, internalText);
  SetLabelColour(*internalCaption_, internal ? kRecordingColour : kIdleColour);
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4MemoryControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Recording Inner Format"] = internalFormat_;
  properties["Recording Inner Period"] = internalPeriod_;
  properties["Recording SD Format"] = sdFormat_;
  properties["Recording SD Period"] = sdPeriod_;
  properties["InternalMemory"] = Util::WideToUtf8(LabelText(*internalValue_));
  properties["SDMemory"] = Util::WideToUtf8(LabelText(*sdValue_));
  properties["FlashMemory"] = Util::WideToUtf8(LabelText(*flashValue_));
  return properties;
}

}  // namespace ActionScreen
