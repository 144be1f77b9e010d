#pragma once
// Screen 361 "Select Analysis": how to look at the chosen stored test. With neither box ticked
// "Start" opens the averaged table (357) with the screenshot tasks' arguments; with the antenna
// or the IBIR comparison ticked it opens the comparison (359).

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

// Records whether both comparisons were asked for and switches to the chosen summary.
class StartAnalysisCommand : public CGUICommand {
 public:
  void Do() override;
};

class SpectrumSelectAnalysisScreen : public CKP4BaseScreen {
 public:
  explicit SpectrumSelectAnalysisScreen(const ScreenCreateArgs& args);
};
