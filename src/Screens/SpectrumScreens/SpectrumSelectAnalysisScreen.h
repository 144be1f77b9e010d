#pragma once
// Screen 361 "Select Analysis": how to look at the chosen stored test. With neither box ticked
// "Start" opens the averaged table (357) with the screenshot tasks' arguments; with the antenna
// or the IBIR comparison ticked it opens the comparison (359).

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

// Records whether both comparisons were asked for and switches forward to the chosen summary
// (built aimed at the environment analyzer, 97, with empty arguments).
class StartAnalysisCommand : public Commands::SwitchToScreen {
 public:
  StartAnalysisCommand();
  void Do() override;
};

class SpectrumSelectAnalysisScreen : public CKP4BaseScreen {
 public:
  explicit SpectrumSelectAnalysisScreen(const ScreenCreateArgs& args);
};
