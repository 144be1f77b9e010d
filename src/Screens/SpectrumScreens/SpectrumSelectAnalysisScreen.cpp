/*
 * Lets the user tick two comparisons and start the analysis. The tick boxes are bound to settings,
 * and the start command reads the same settings when it is carried out, so screen and command
 * share no pointers. The command then retargets itself and lets its base class do the switch.
 */
#include "Screens/SpectrumScreens/SpectrumSelectAnalysisScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"
#include "ScreenFramework/Tasks/ScreenshotTasks.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

constexpr const wchar_t* kContext = L"Select Analysis";
constexpr const char* kAntenna = "Stng/Gnss/Spectrum/Analysis/IntExtAnt";
constexpr const char* kIbir = "Stng/Gnss/Spectrum/Analysis/IBIR";
constexpr const char* kTogether = "Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether";

// Plain functions, since the task factory below takes function pointers; each call makes a new
// task.
BaseScreenTask* MakeScreenshotTask() { return new Tasks::SpectrumScreenshotTask; }
BaseScreenTask* MakeAverageTask() { return new Tasks::SpectrumAverageTask; }

}  // namespace

StartAnalysisCommand::StartAnalysisCommand()
    : Commands::SwitchToScreen(SpectrumScreenIds::kAnalyzer, nullptr, Commands::kForward) {}

void StartAnalysisCommand::Do() {
  const bool antenna = Settings::GetValueBoolById(kAntenna);
  const bool ibir = Settings::GetValueBoolById(kIbir);
  // Stored on each start, false included, so that a true left from an earlier start cannot outlive
  // its ticks. With the antenna ticked and IBIR not, it becomes false and the comparison still
  // opens.
  Settings::SetValue<bool>(kTogether, antenna && ibir, Settings::kStoreAndMap);
  if (antenna || ibir) {
    // The comparison takes no screen-task arguments, also when this command opened the average before.
    SetTarget(SpectrumScreenIds::kSummaryDifference, nullptr);
    Commands::SwitchToScreen::Do();
    return;
  }
  {
    // A new factory and new arguments are made for each start, so nothing is carried over from the
    // run before.
    auto factory = std::make_shared<ScreenSequenceTaskFactory>();
    factory->RegisterCreator(0, &MakeScreenshotTask);
    factory->RegisterCreator(SpectrumScreenIds::kSummaryAverage, &MakeAverageTask);
    factory->finalScreenId = SpectrumScreenIds::kSummaryAverage;
    auto args = std::make_shared<ScreenArgs>();
    args->SetTaskFactory(factory);
    // The target must be set before the base class's Do, which would otherwise go where the
    // command was last aimed.
    SetTarget(SpectrumScreenIds::kSummaryAverage, args);
    Commands::SwitchToScreen::Do();
  }
}

SpectrumSelectAnalysisScreen::SpectrumSelectAnalysisScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackWith(SpectrumScreenTexts::Caption(L"Start", kContext).Text,
                                               CGUICommandPtr(new StartAnalysisCommand()));
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  builder->AddBoundCheckBox(SpectrumScreenTexts::Caption(L"Internal/External antenna", kContext), kAntenna);
  grid.NextRow();
  builder->AddBoundCheckBox(SpectrumScreenTexts::Caption(L"In Band Interference Rejection", kContext), kIbir);
  grid.Arrange();
}
