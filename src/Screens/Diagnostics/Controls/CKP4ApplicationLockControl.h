#pragma once
// The box a test screen shows in front of its controls while it waits for the user or runs a
// timed step: a message, an optional countdown once a second, a completion command run when the
// countdown is over, and a row of buttons along the bottom edge. It disables nothing; it is
// centred on the main window and drawn over the screen's controls.
//
// Countdown: started with N seconds it steps N-1, ..., 0, -1; on -1 the box hides and the
// completion command runs. Unlock on a counting box stops the count without the completion
// command; on a box without a countdown it runs it. The box owns its completion command and keeps
// it until a LockWithCompletion replaces it: every Unlock of a box that is not counting runs it.

#include <vector>

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Base/IBoxInFront.h"
#include "Controls/Base/IRefreshable.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

class CKP4BaseScreen;
class CKP4ButtonControl;
class CKP4LabelControl;

namespace Diagnostics {

class CKP4LocalTestScreenBase;

namespace Controls {

class CKP4ApplicationLockControl : public CKP4BGContainer, public IRefreshable, public IBoxInFront {
 public:
  static constexpr unsigned kCountdownPeriodMs = 1000;

  // Closes its screen's lock box, then runs the handler (owned) when there is one.
  class CKP4CancelButtonCommand : public CKP4TestCommandBase {
   public:
    CKP4CancelButtonCommand(CKP4LocalTestScreenBase* screen, CGUICommandPtr handler);
    void Do() override;

   private:
    CKP4LocalTestScreenBase* testScreen_;
    CGUICommandPtr handler_;
  };

  // The screen gives the templates; without a background group the box uses the message box's.
  CKP4ApplicationLockControl(CKP4BaseScreen* screen, float width, float height,
                             const StylesGen::StyleGroup* background = nullptr, ObjectHandle_t id = 0);
  ~CKP4ApplicationLockControl() override;

  void SetMessage(const eC_String& text);
  void Lock();
  void Unlock();
  void LockWithMessage(const eC_String& text);
  void LockWithCountdown(const eC_String& text, int seconds);
  void LockWithCompletion(const eC_String& text, int seconds, const CGUICommandPtr& completion);
  void StartCountdown(int seconds);
  virtual void OnCountdownStep(int remainingSeconds) {}

  // The caption is shown as given (not translated).
  CKP4ButtonControl* AddButton(const eC_String& text, const CGUICommandPtr& command);
  CKP4ButtonControl* AddCancelButton(const eC_String& text, const CGUICommandPtr& handler);

  void DoAnimate(const eC_Value& tickFactor) override;
  void Refresh() override;
  void OnStateChanged(const int&) override {}

  bool IsLocked() const { return !IsInvisible(); }
  bool IsCounting() const;
  int GetCountdown() const { return countdown_; }
  CKP4LabelControl* GetMessageLabel() const { return messageLabel_; }
  const std::vector<CKP4ButtonControl*>& GetButtons() const { return buttons_; }
  const CGUICommandPtr& GetCompletionCommand() const { return completion_; }
  // A completion that has had its turn: a later Unlock runs nothing.
  void ClearCompletion() { completion_ = CGUICommandPtr(); }

 private:
  void LayOutButtons();

  CKP4BaseScreen* screen_;
  CKP4LabelControl* messageLabel_ = nullptr;
  TextStyleValues messageTextStyle_;
  CGUICommandPtr completion_;
  int countdown_ = 0;
  std::vector<CKP4ButtonControl*> buttons_;
};

}  // namespace Controls
}  // namespace Diagnostics
