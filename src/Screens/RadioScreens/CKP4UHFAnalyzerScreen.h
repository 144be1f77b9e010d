#pragma once
// Screen 330, the live spectrum: redrawn every 500 ms; each redraw advances the sweep and draws
// the grid and the trace. The sweep waits until the radio is held: device work queued before the
// screen opened (the UHF screen's return to data mode) would otherwise run after the scan had
// started, and its entry into command mode reads and drops the radio's sweep text. Leaving it
// ends the sweep on the radio side off the GUI thread: the radio module is switched off and,
// while it carries corrections, on again. Screens 332 (menu) and 331 (range) lead here.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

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
  // Also "DrawnPoints" and "DrawnLatestHz": the points of the last whole drawing that showed new
  // ones, and the frequency of the latest of them.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  const RadioScreens::AnalyzerSweep& GetSweep() const { return sweep_; }

 private:
  int type_;
  RadioScreens::AnalyzerSweep sweep_;
  // Set by the long-task queue once the radio is held; shared since the queue may get there after
  // the screen is gone.
  std::shared_ptr<std::atomic<bool>> held_ = std::make_shared<std::atomic<bool>>(false);
  std::uint64_t loggedStores_ = 0;
  std::size_t drawnPoints_ = 0;
  std::uint32_t drawnLatestHz_ = 0;
};
