#pragma once
// Screen 407 "Bat.Stat. Test": five switches of what the power statistics collect, and a monitor
// that writes the controller board's temperature with the time of day to the program log (level
// 2) and the screen every 500 ms while it runs. Leaving the screen stops the monitor.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/SmartPtr.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class KP4BatStatisticTestScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 407;
  static constexpr unsigned kPeriodMs = 500;
  static constexpr int kLogLevel = 2;

  explicit KP4BatStatisticTestScreen(const ScreenCreateArgs& args);
  ~KP4BatStatisticTestScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void OnDeactivate() override;

  // The start/stop button's command: it holds whether the monitor runs, so a press after the
  // screen was left (which ends only the timer) is the stop.
  class StartMonitoringCommand : public CGUICommand {
   public:
    explicit StartMonitoringCommand(KP4BatStatisticTestScreen& screen) : screen_(screen) {}
    void Do() override;
    bool IsRunning() const { return running_; }

   private:
    KP4BatStatisticTestScreen& screen_;
    bool running_ = false;
  };

  bool IsRunning() const { return command_ && command_->IsRunning(); }
  CKP4ButtonControl* GetButton() const { return button_; }
  CKP4LabelControl* GetResult() const { return result_; }
  // "%04d:%02d:%02d.%d -> WCETemp= %.1lf": hour in four digits, milliseconds without zeros.
  static std::wstring FormatLine(int hour, int minute, int second, int millisecond, double temperature);

 private:
  void StartMonitor();
  void StopMonitor();

  CKP4ButtonControl* button_ = nullptr;
  CKP4LabelControl* result_ = nullptr;
  // Held by the button as well; the screen only asks it.
  SmartPtr::SharedPtr<StartMonitoringCommand> command_;
};
