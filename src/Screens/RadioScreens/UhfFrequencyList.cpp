/*
 * Checks UHF frequency texts and keeps the shared list in step with the slot settings. A load
 * empties the list, refills it from the slots, sends the current frequency through the same add as
 * an entered one, and sorts last. An add that appends also writes all the slots back. The check
 * itself has no side effects; the validation around it posts a message box on failure.
 */
#include "Screens/RadioScreens/UhfFrequencyList.h"

#include <algorithm>
#include <cwctype>
#include <functional>

#include "Commands/ApplicationCommands.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

namespace RadioScreens {

std::vector<std::wstring> UhfFrequencyList;
int SelectedFrequencyIndex = -1;

namespace {

constexpr std::uint32_t kLowest = 406000000;
constexpr std::uint32_t kHighest = 470000000;
constexpr std::size_t kDigits = 9;

std::wstring Trimmed(const std::wstring& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c); });
  // base() gives the position just past the last non-blank. With blanks only, first is the end and
  // last the beginning, so the comparison below yields an empty text.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](wchar_t c) { return std::iswspace(c); }).base();
  return first < last ? std::wstring(first, last) : std::wstring();
}

}  // namespace

CheckedFrequency CheckUhfFrequency(const std::wstring& text) {
  CheckedFrequency checked;
  const std::wstring digits = Trimmed(text);
  if (digits.size() != kDigits || !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return checked;
  // Nine plain digits are certain by now, so stoul cannot throw and the value fits 32 bits.
  const std::uint32_t hz = std::uint32_t(std::stoul(digits));
  if (hz < kLowest || hz > kHighest) return checked;
  // Either raster is enough: 406006250 passes on 6250, 406010000 on 10000, and 406005000 fails
  // both.
  if (hz % 6250 != 0 && hz % 10000 != 0) {
    checked.result = FrequencyCheck::kRaster;
    return checked;
  }
  checked.result = FrequencyCheck::kValid;
  checked.canonical = digits;
  return checked;
}

std::wstring FrequencyCheckMessage(FrequencyCheck result) {
  switch (result) {
    case FrequencyCheck::kRange:
      return L"Invalid Frequency.\n The Frequency must be from 406000000 to 470000000 Hz.";
    case FrequencyCheck::kRaster:
      return L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.";
    case FrequencyCheck::kValid:
      break;
  }
  return std::wstring();
}

std::string SlotSetting(int slot) { return "Stng/Communication/UHFModem/FrequencyList/Frequency" + std::to_string(slot); }

void LoadUhfFrequencyList() {
  UhfFrequencyList.clear();
  for (int slot = 0; slot < kFrequencySlots; ++slot) {
    const std::wstring text = Settings::GetValueTextById(SlotSetting(slot));
    if (text == L"0") continue;
    // A slot set elsewhere (a recalled settings file) that the radio could not take is not listed.
    const CheckedFrequency checked = CheckUhfFrequency(text);
    if (checked.result == FrequencyCheck::kValid) UhfFrequencyList.push_back(checked.canonical);
  }
  AddUhfFrequency(Settings::GetValueTextById(kUhfFrequencySetting));
  // The entries all have nine digits here, so text order is numeric order and the highest
  // frequency comes first.
  std::sort(UhfFrequencyList.begin(), UhfFrequencyList.end(), std::greater<std::wstring>());
}

void SaveUhfFrequencyList() {
  // Unused slots are written too, so the tail of a longer earlier list does not come back at the
  // next load.
  for (int slot = 0; slot < kFrequencySlots; ++slot)
    Settings::SetValue<std::wstring>(SlotSetting(slot),
                                     std::size_t(slot) < UhfFrequencyList.size() ? UhfFrequencyList[std::size_t(slot)] : L"0",
                                     Settings::kDeferChange);
}

int AddUhfFrequency(const std::wstring& text) {
  if (IsUhfFrequencyListed(text)) return 1;
  if (!ValidateUhfFrequency(text)) return 0;
  const std::wstring canonical = CheckUhfFrequency(text).canonical;
  // Catches a listed frequency typed with blanks around it, which the exact lookup above misses.
  if (IsUhfFrequencyListed(canonical)) return 1;
  if (UhfFrequencyList.size() >= std::size_t(kFrequencySlots)) return 1;
  UhfFrequencyList.push_back(canonical);
  SaveUhfFrequencyList();
  return 0;
}

bool IsUhfFrequencyListed(const std::wstring& text) {
  return std::find(UhfFrequencyList.begin(), UhfFrequencyList.end(), text) != UhfFrequencyList.end();
}

bool ValidateUhfFrequency(const std::wstring& text) {
  const std::wstring message = FrequencyCheckMessage(CheckUhfFrequency(text).result);
  if (message.empty()) return true;
  // Posted: a switch under way when the check runs (the keyboard's way back to the list) hides the
  // window's boxes when it ends, so the box shows after the current command.
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(eC_String(message))));
  return false;
}

bool IsCurrentUhfFrequency(const std::wstring& text) {
  // An invalid setting has an empty canonical text, so no nine-digit entry counts as current then.
  return CheckUhfFrequency(Settings::GetValueTextById(kUhfFrequencySetting)).canonical == text;
}

}  // namespace RadioScreens
