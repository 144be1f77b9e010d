/*
 * Shows rows of memory and storage figures and refreshes them on a timer. The constructor lays out
 * caption and value labels, registers the timer callback and refreshes at once; the destructor
 * takes the callback away. Refresh pulls the figures from the installed Sources, turns them into
 * text with SystemStatisticsTexts and writes them through Set into the label at the row's index.
 * The sources default to functions that ask the device at call time, and SetSources can replace
 * them.
 */
#include "Screens/SystemToolsScreens/SystemStatisticsScreen.h"

#include <string>

#include "Controls/Labels/CKP4LabelControl.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemStatisticsTexts.h"
#include "Utils/Paths/ProgramPaths.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"System Statistics";
constexpr int kCommandPort = 0;
// The values index values_ and the rows table in the constructor, so the three must keep the same
// order and count: kInt is 0 and kVramRam is 10, which makes the 11 of kRows.
enum Row { kInt, kSd, kFlash, kStorage, kRam, kRate10, kRate100, kRate1000, kRemains, kVram, kVramRam };

[[maybe_unused]] const bool registered =
    RegisterScreen(SystemStatistics::kScreenId, kContext, &CreateScreen<SystemStatistics>,
                   ScreenStyles::kSettings, 1);

// Null without a device manager; the sources that use it then give default-constructed records, so
// their rows are still written.
SystemState* State() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? &devices->GetSystemState() : nullptr;
}

SystemStatistics::Sources DeviceSources() {
  SystemStatistics::Sources sources;
  sources.memory = [] { return State() ? State()->GetMemoryInfo() : Core::MemoryInfo(); };
  sources.rates = [] { return State() ? State()->GetMemoryLossTrackers() : std::array<Core::MemoryLossTracker, 3>{}; };
  sources.sdCard = [] {
    DiskSpaceInfo space;
    if (State()) State()->GetStorageStatus().GetSdCardSpace(space);
    return space;
  };
  sources.flash = [] {
    DiskSpaceInfo space;
    if (State()) State()->GetStorageStatus().GetFlashSpace(space);
    return space;
  };
  // The object store of the device is the volume of the data folder here.
  sources.store = [] {
    DiskSpaceInfo space;
    DiskSpaceInfo::Read(space, Util::GetDataDirectory());
    return space;
  };
  sources.receiverMemory = [](std::int64_t& free, std::int64_t& size) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    if (!receiver || !receiver->IsPortConnected(kCommandPort)) return false;
    // The size is asked only after the free figure was obtained. On false, free may already have
    // been written, so a caller must use neither figure.
    return receiver->GetReceiverManager().GetMemoryInfo(free) && receiver->GetReceiverManager().GetMemorySize(size);
  };
  return sources;
}

SystemStatistics::Sources& Installed() {
  static SystemStatistics::Sources sources = DeviceSources();
  return sources;
}

}  // namespace

// A call replaces the whole set: members left empty return to the device's functions, even if an
// earlier call had installed others. An open screen uses the new ones from its next refresh.
void SystemStatistics::SetSources(Sources sources) {
  Sources device = DeviceSources();
  if (!sources.memory) sources.memory = std::move(device.memory);
  if (!sources.rates) sources.rates = std::move(device.rates);
  if (!sources.sdCard) sources.sdCard = std::move(device.sdCard);
  if (!sources.flash) sources.flash = std::move(device.flash);
  if (!sources.store) sources.store = std::move(device.store);
  if (!sources.receiverMemory) sources.receiverMemory = std::move(device.receiverMemory);
  Installed() = std::move(sources);
}

SystemStatistics::SystemStatistics(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  const StylesGen::ILayout list = controlTemplates.GetLayout_List();
  GridLayout& grid = builder->GetGrid();
  grid.Init(list, GetWidth(), GetHeight());
  builder->PushRowHeight(list.GetLabelHeight());
  const float captionWidth = list.GetButtonWidthOneSixth();
  const float valueWidth = list.GetButtonWidthWhole() - captionWidth;
  const wchar_t* const pair = L"-- bytes/ -- bytes";
  // Placeholders shown until a figure is written. The receiver's row keeps its placeholder until
  // the receiver first answers, and later its last good figures, because Refresh leaves that row
  // alone on a failed read.
  const struct {
    const wchar_t* caption;
    const wchar_t* initial;
  } rows[kRows] = {{L"Int:", pair},      {L"SD:", pair},         {L"FL:", pair},     {L"Storage:", pair},
                   {L"RAM:", pair},      {L"10sec:", L"--"},     {L"100 sec:", L"--"}, {L"1000 sec:", L"--"},
                   {L"Remains:", L"--"}, {L"VRAM:", L"-- bytes / -- bytes"}, {L"VRAM-RAM:", L"-- bytes"}};
  for (int row = 0; row < kRows; ++row) {
    builder->PushColumnWidth(captionWidth);
    builder->AddLabel(ScreenBases::Text(rows[row].caption, kContext));
    builder->PopColumnWidth();
    builder->PushColumnWidth(valueWidth);
    Localization::TranslatedText initial = ScreenBases::Text(rows[row].initial, kContext);
    initial.Hint = eC_String();
    values_[static_cast<std::size_t>(row)] = builder->AddLabel(initial);
    builder->PopColumnWidth();
    grid.NextRow();
  }
  builder->PopRowHeight();
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  // Fills the rows now, not after the first 5 s. In a constructor the virtual calls reach this
  // class's own versions, so an override of Refresh or of the Show methods in a derived class is
  // not used here.
  Refresh();
}

// Without the removal the timer would go on calling DoAnimate on a destroyed screen.
SystemStatistics::~SystemStatistics() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void SystemStatistics::DoAnimate(const eC_Value&) { Refresh(); }

std::wstring SystemStatistics::GetRowText(int row) const {
  if (row < 0 || row >= kRows || !values_[static_cast<std::size_t>(row)]) return std::wstring();
  return values_[static_cast<std::size_t>(row)]->GetLabel()->GetText().ToWide();
}

// Does not check the row, unlike GetRowText: callers pass Row values. A missing label is skipped.
void SystemStatistics::Set(int row, const std::wstring& text) {
  if (CKP4LabelControl* label = values_[static_cast<std::size_t>(row)]) label->SetTextIfChanged(eC_String(text.c_str()));
}

// The arguments come free first while TotalFree takes the total first, hence the swap: free 1000
// and size 4000 give "total: 4000 bytes / free: 1000 bytes".
void SystemStatistics::ShowReceiverMemory(double free, double size) {
  Set(kInt, SystemStatisticsTexts::TotalFree(static_cast<std::int64_t>(size), static_cast<std::int64_t>(free)));
}

void SystemStatistics::ShowFlashSpace() { Set(kFlash, SystemStatisticsTexts::Space(Installed().flash())); }

void SystemStatistics::ShowSdCardSpace() { Set(kSd, SystemStatisticsTexts::Space(Installed().sdCard())); }

void SystemStatistics::Refresh() {
  const Sources& sources = Installed();
  ShowFlashSpace();
  ShowSdCardSpace();
  // One snapshot serves the RAM, VRAM, VRAM-RAM and Remains rows, so they agree with each other
  // within a refresh.
  const Core::MemoryInfo memory = sources.memory();
  Set(kRam, SystemStatisticsTexts::TotalFree(static_cast<std::int64_t>(memory.totalPhysical),
                                             static_cast<std::int64_t>(memory.availablePhysical)));
  Set(kVram, SystemStatisticsTexts::TotalFree(static_cast<std::int64_t>(memory.totalVirtual),
                                              static_cast<std::int64_t>(memory.availableVirtual)));
  Set(kVramRam, SystemStatisticsTexts::VirtualBeyondPhysical(memory.availableVirtual, memory.availablePhysical));
  const DiskSpaceInfo store = sources.store();
  Set(kStorage, SystemStatisticsTexts::Space(store));
  const std::array<Core::MemoryLossTracker, 3> rates = sources.rates();
  Set(kRate10, SystemStatisticsTexts::Rate(rates[0]));
  Set(kRate100, SystemStatisticsTexts::Rate(rates[1]));
  Set(kRate1000, SystemStatisticsTexts::Rate(rates[2]));
  Set(kRemains, SystemStatisticsTexts::Remains(memory.availablePhysical, rates[1].lossPerHour));
  std::int64_t free = 0, size = 0;
  if (sources.receiverMemory(free, size)) ShowReceiverMemory(static_cast<double>(free), static_cast<double>(size));
  InvalidateArea();
}
