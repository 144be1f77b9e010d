/*
 * Turns the phase notices of a shown screen into queued commands: a picture, then a switch to the
 * next screen or back to the same one. The two stepped tasks share RunStepped, which works through
 * a list from its back, one entry for each showing of the screen, and hands over to the plain
 * screenshot run when the list is used up. What is left of the list lives in the task, so a
 * re-entered screen has to get the same task object again.
 */
#include "ScreenFramework/Tasks/ScreenshotTasks.h"

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Tasks/ScreenTaskViews.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

namespace Tasks {

namespace {

// Built on first use, so a reader can be installed at any point, even while other statics are
// being initialised.
SettingReader& ReaderSlot() {
  static SettingReader reader;
  return reader;
}

void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

int SpectrumKind() { return ReadSetting(kUploadSetting) ? 7 : 6; }

// The picture of this entry, then the same screen again for the next entry.
void PhotographAndReenter(CKP4BaseScreen* screen, int screenId) {
  auto* shot = new Commands::ScreenshotCreatingCommand(SpectrumKind(), !ReadSetting(kUploadSetting));
  // The arguments go along so that the re-entered screen meets the same task, with its shortened
  // list. The switch is a follow-up of the picture command instead of a command posted separately.
  shot->AddFollowUp(CGUICommandPtr(new Commands::SwitchToScreen(screenId, screen->GetScreenArgs(), 1)));
  Post(shot);
}

constexpr const char* kGpsL1 = "Stng/Gnss/Spectrum/WhatToRecord/GPS_L1";
constexpr const char* kGpsL2 = "Stng/Gnss/Spectrum/WhatToRecord/GPS_L2";
constexpr const char* kGpsL5 = "Stng/Gnss/Spectrum/WhatToRecord/GPS_L5";
constexpr const char* kGlnL1 = "Stng/Gnss/Spectrum/WhatToRecord/GLN_L1";
constexpr const char* kGlnL2 = "Stng/Gnss/Spectrum/WhatToRecord/GLN_L2";
constexpr const char* kGlnL3 = "Stng/Gnss/Spectrum/WhatToRecord/GLN_L3";

// One entry of a stepped task on its own screen: phase 0 shows the list's last entry, phase 1
// takes it off and photographs it, re-entering the screen while entries are left. An empty list
// photographs the screen once and goes on along the chain.
void RunStepped(SpectrumScreenshotTask& task, std::deque<int>& entries, int screenId, CKP4BaseScreen* screen,
                int phase, const std::function<void(int)>& show) {
  if (!screen || screen->GetScreenId() != screenId) return;
  if (entries.empty()) {
    // The qualified call bypasses the virtual Run; a plain task.Run would come back here with the
    // list still empty and recurse without end.
    task.SpectrumScreenshotTask::Run(screen, phase);
    return;
  }
  if (phase == 0) {
    // Only shown, not removed: the entry stays on the list until phase 1.
    show(entries.back());
    return;
  }
  if (phase != 1) return;
  // Removed before the test, so the choice depends on what is left: {2, 0} leaves {2} and
  // re-enters, then {2} leaves nothing and the chain goes on.
  entries.pop_back();
  if (entries.empty())
    task.SpectrumScreenshotTask::Run(screen, phase);
  else
    PhotographAndReenter(screen, screenId);
}

}  // namespace

void SetSettingReader(SettingReader reader) { ReaderSlot() = std::move(reader); }

bool ReadSetting(const std::string& id) {
  // An empty reader, as after SetSettingReader(nullptr), falls back to the program's settings.
  if (ReaderSlot()) return ReaderSlot()(id);
  return Settings::GetObjectBool(Settings::GetObjectById(id));
}

void ScreenshotTask::Run(CKP4BaseScreen* screen, int phase) {
  if (phase != 1 || !screen) return;
  Post(new Commands::ScreenshotCreatingCommand(screenshotKind, !ReadSetting(kUploadSetting)));
  // With 0 as the next screen the picture is taken and the screen stays.
  if (nextScreenId != 0)
    Post(new Commands::SwitchToScreen(nextScreenId, isLast ? ScreenArgsPtr() : screen->GetScreenArgs(), 1));
  // Comes last, because the switch above still needs these arguments.
  screen->SetScreenArgs(ScreenArgsPtr());
}

void SpectrumScreenshotTask::Run(CKP4BaseScreen* screen, int phase) {
  // Read at each run, so a changed upload setting counts from the next picture on.
  screenshotKind = SpectrumKind();
  ScreenshotTask::Run(screen, phase);
}

SpectrumAnalyzerScreenScreenshotTask::SpectrumAnalyzerScreenScreenshotTask() {
  // Highest band first, because the list is used from its back: with GPS L1 and L5 selected it is
  // {2, 0}, and band 0 is photographed before band 2. The selection is read once, when the task is
  // made.
  const std::pair<const char*, int> order[] = {{kGlnL3, 5}, {kGlnL2, 4}, {kGlnL1, 3},
                                               {kGpsL5, 2}, {kGpsL2, 1}, {kGpsL1, 0}};
  for (const auto& entry : order) {
    if (ReadSetting(entry.first)) bands.push_back(entry.second);
  }
}

void SpectrumAnalyzerScreenScreenshotTask::Run(CKP4BaseScreen* screen, int phase) {
  RunStepped(*this, bands, kSpectrumAnalyzerScreenId, screen, phase, [screen](int band) {
    if (auto* view = dynamic_cast<ISpectrumBandView*>(screen)) view->SelectBand(band);
  });
}

CycleSlipsOfSnrScreenshotTask::CycleSlipsOfSnrScreenshotTask() {
  const bool gpsL1 = ReadSetting(kGpsL1);
  const bool gpsL2 = ReadSetting(kGpsL2);
  const bool glnL1 = ReadSetting(kGlnL1);
  const bool glnL2 = ReadSetting(kGlnL2);
  if (glnL2) views.push_back(5);
  if (glnL1) views.push_back(4);
  if (gpsL2) views.push_back(3);
  if (gpsL1) views.push_back(2);
  // The combined views need both of their bands. Pushed last, they are shown first: GPS L1 with
  // GLN L1 gives {4, 2, 0}, photographed as 0, 2, 4.
  if (gpsL1 && glnL1) views.push_back(0);
  if (gpsL2 && glnL2) views.push_back(1);
}

void CycleSlipsOfSnrScreenshotTask::Run(CKP4BaseScreen* screen, int phase) {
  RunStepped(*this, views, kCycleSlipsScreenId, screen, phase, [screen](int kind) {
    if (auto* view = dynamic_cast<ICycleSlipsOfSnrView*>(screen)) view->SetPlotKind(kind);
  });
}

void SpectrumAverageTask::Run(CKP4BaseScreen*, int) {
  // Overwrites the id the factory gave the task; since nothing is posted here, the chain stops on
  // this screen.
  nextScreenId = 0;
  isLast = false;
}

}  // namespace Tasks
