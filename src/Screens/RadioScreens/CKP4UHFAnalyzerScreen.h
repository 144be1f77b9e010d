#pragma once
// Screen 330, the live spectrum: redrawn every 500 ms; each redraw draws the grid, advances the
// sweep and, while it runs, draws the trace. Building it holds the radio for the sweep; leaving it
// ends the sweep on the radio side on the GUI thread: the radio module is switched off and, after
// its pause, on again while it carries corrections. Screens 332 (menu) and 331 (range) lead here.


#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/RadioScreens/AnalyzerSweep.h"

class CKP4UHFAnalyzerScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 330;
  static constexpr unsigned kRedrawMs = 500;

  explicit CKP4UHFAnalyzerScreen(const ScreenCreateArgs& args);
  ~CKP4UHFAnalyzerScreen() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& step) override;
  void OnDeactivate() override;

  const RadioScreens::AnalyzerSweep& GetSweep() const { return sweep_; }

 private:
  int type_;
  RadioScreens::AnalyzerSweep sweep_;
};
