#pragma once
// The pattern of every hardware test screen, built from the template its constructor hands to
// SetTemplate: two instruction lines, "Start" (with a countdown for a timed template), "Passed"
// and "Failed", the row "Back" / "Repeat" / "Next", and "Home" on the bottom line, which returns
// to the newest Diagnostics entry of the history. Shown, the screen loads the results from the
// in-memory document; left, it saves them and writes the results file.
//
// Countdown (timed templates): Start shows the template's seconds, greys Start out, runs the
// start and timer-started commands and ticks once a second; each tick shows the seconds left
// ("Finished" at 0) and runs the tick command; at 0 Start comes back and the finished command runs.

#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/Diagnostics/Screens/CKP4TestScreenTemplate.h"

class CKP4ButtonControl;

namespace Diagnostics {

namespace Controls {
class CKP4ApplicationLockControl;
}

class CKP4LocalTestScreenBase : public CKP4BaseScreen {
 public:
  static constexpr int kDiagnosticsScreenId = 78;
  static constexpr unsigned kCountdownPeriodMs = 1000;

  // Returns to the newest Diagnostics entry of the history (Home without one), going back.
  class CKP4TestScreenHomeCommand : public CGUICommand {
   public:
    void Do() override;
  };

  // The command of a timed template's "Start": the test's start command and the timer-started
  // command, held by it, then the countdown.
  class CKP4TimerStartCommandWrapper : public CGUICommand {
   public:
    CKP4TimerStartCommandWrapper(CKP4LocalTestScreenBase* screen, CGUICommandPtr startCommand,
                                 CKP4TestScreenTemplate::TimerPtr timerStartedCommand);
    void Do() override;

   private:
    CKP4LocalTestScreenBase* screen_;
    CGUICommandPtr startCommand_;
    CKP4TestScreenTemplate::TimerPtr timerStartedCommand_;
  };

  explicit CKP4LocalTestScreenBase(const ScreenCreateArgs& args);
  ~CKP4LocalTestScreenBase() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  virtual void ShowApplicationLock(const eC_String& text, int seconds, const CGUICommandPtr& completion);
  virtual void HideApplicationLock();
  virtual CKP4ButtonControl* GetStartButton() const { return startButton_; }
  virtual CKP4ButtonControl* GetCountdownDisplay() const { return countdownDisplay_; }
  virtual void CreateContent(CKP4BaseScreenDtoPtr dto);
  virtual void CreateNavigationRow();
  virtual void CreateBottomLine();

  bool SetTemplate(std::unique_ptr<CKP4TestScreenTemplate> screenTemplate);
  const CKP4TestScreenTemplate* GetTemplate() const { return template_.get(); }
  // Keeps the first button given; false for any later one.
  bool SetStartButton(CKP4ButtonControl* button);
  Controls::CKP4ApplicationLockControl* GetLockControl() const { return lockControl_; }
  int GetSecondsLeft() const { return secondsLeft_; }

  // What "Start" of a timed template runs, with the commands its wrapper holds.
  void StartCountdown(const CGUICommandPtr& startCommand, const CKP4TestScreenTemplate::TimerPtr& timerStartedCommand);
  void OnCountdownTick();

  static eC_String Translated(const char* text);

 protected:
  // The bottom line keeps its own text while the screen is shown instead of the focused
  // control's hint; the next screen switch turns hints on again.
  void ClearHintFlag();
  // For screens that build their own content: the template's instruction lines (an empty one is
  // left out) translated in `context`, each followed by a normal or small gap, then "Start" with
  // the template's start command as the Start button, on a row the caller ends.
  void AddInstructionsAndStart(const char* context, float lineHeight, bool smallGaps);
  // A screen that builds its own lock box hands it over here; HideApplicationLock destroys it.
  void AdoptLockControl(Controls::CKP4ApplicationLockControl* box) { lockControl_ = box; }

 private:
  void ShowCountdown(const eC_String& text);

  CKP4ButtonControl* countdownDisplay_ = nullptr;
  Controls::CKP4ApplicationLockControl* lockControl_ = nullptr;
  std::unique_ptr<CKP4TestScreenTemplate> template_;
  CKP4ButtonControl* startButton_ = nullptr;
  int secondsLeft_ = 0;
};

}  // namespace Diagnostics
