#pragma once
// Screen 407 "Bat.Stat. Test": five switches of what the power statistics collect, and a monitor
// that writes the controller board's temperature with the time of day to the program log (level
// 2) and the screen every 500 ms while it runs. Leaving the screen stops the monitor.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4LabelControl;

namespace SystemToolsScreens {

class KP4BatStatisticTestScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 407;
  static constexpr unsigned kPeriodMs = 500;
  static constexpr int kLogLevel = 2;

  explicit KP4BatStatisticTestScreen(const ScreenCreateArgs& args);
  ~KP4BatStatisticTestScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void OnDeactivate() override;

  bool IsRunning() const { return running_; }
  CKP4ButtonControl* GetButton() const { return button_; }
  CKP4LabelControl* GetResult() const { return result_; }
  // "%04d:%02d:%02d.%d -> WCETemp= %.1lf": hour in four digits, milliseconds without zeros.
  static std::wstring FormatLine(int hour, int minute, int second, int millisecond, double temperature);

 private:
  void Toggle();
  void StopMonitor();

  CKP4ButtonControl* button_ = nullptr;
  CKP4LabelControl* result_ = nullptr;
  bool running_ = false;
};

}  // namespace SystemToolsScreens
