#pragma once
// Screens 59 "Continuity Thread Research" (samples the clock in a tight loop on the GUI thread)
// and 60 "Continuity Timer Research" (samples it from a 30 ms kit timer).

#include "Screens/SystemToolsScreens/BaseBenchmarkScreen.h"

class ContinuityThreadResearchScreen : public BaseBenchmarkScreen {
 public:
  static constexpr int kScreenId = 59;
  using BaseBenchmarkScreen::BaseBenchmarkScreen;

 protected:
  void RunBenchmark() override;
};

class ContinuityTimerResearchScreen : public BaseBenchmarkScreen {
 public:
  static constexpr int kScreenId = 60;
  static constexpr unsigned kSampleMs = 30;

  explicit ContinuityTimerResearchScreen(const ScreenCreateArgs& args);
  ~ContinuityTimerResearchScreen() override;
  void DoAnimate(const eC_Value& tickFactor) override;

 protected:
  void RunBenchmark() override;
  void PrepareBenchmark() override { SetStripVisible(false); }
};
