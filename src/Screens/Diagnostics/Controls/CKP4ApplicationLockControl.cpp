#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"

#include <algorithm>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Controls {

CKP4ApplicationLockControl::CKP4CancelButtonCommand::CKP4CancelButtonCommand(CKP4LocalTestScreenBase* screen,
                                                                             CGUICommandPtr handler)
    : CKP4TestCommandBase(screen), testScreen_(screen), handler_(std::move(handler)) {}

void CKP4ApplicationLockControl::CKP4CancelButtonCommand::Do() {
  // Hiding destroys the box and its button, which may hold the last other reference to us.
  CGUICommandPtr self(this);
  const CGUICommandPtr handler = handler_;
  if (testScreen_) testScreen_->HideApplicationLock();
  if (handler) handler->Do();
}

CKP4ApplicationLockControl::CKP4ApplicationLockControl(CKP4BaseScreen* screen, float width, float height,
                                                       const StylesGen::StyleGroup* background, ObjectHandle_t id)
    // The message box's group lives until the base has read it.
    : CKP4BGContainer(screen, width, height, screen->GetBuilder().GetControlTemplates(),
                      background ? background : &screen->GetBuilder().GetControlTemplates().GetMessageBox().Storage(),
                      id),
      screen_(screen) {
  const StylesGen::IControlTemplates& templates = screen->GetBuilder().GetControlTemplates();
  const StylesGen::ILabel label = templates.GetLabelBold_Center();
  messageLabel_ = new CKP4LabelControl(this, 4, 4, width - 8, height - 8, templates, &label.Storage(), 0);
  messageTextStyle_ = messageLabel_->GetStoredTextStyle();
  Unlock();
  const CKP4Window* window = GetMainWindow();
  const float areaWidth = window ? window->GetWidth() : screen->GetWidth();
  const float areaHeight = window ? window->GetHeight() : screen->GetHeight();
  SetXPos((areaWidth - width) * 0.5f);
  SetYPos((areaHeight - height) * 0.5f);
}

CKP4ApplicationLockControl::~CKP4ApplicationLockControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4ApplicationLockControl::SetMessage(const eC_String& text) {
  if (messageLabel_->GetLabel()->GetText() != text) messageLabel_->SetTextAndHint(text, eC_String());
}

void CKP4ApplicationLockControl::Lock() {
  if (!IsInvisible()) return;
  SetObjectFlagDeep(this, false, 0);
  SetInvisibleDeep(false);
  InvalidateArea();
  if (GetParent()) GetParent()->BringToFront(this);
}

bool CKP4ApplicationLockControl::IsCounting() const { return CGUITimer::Instance().HasAnimationCallback(this); }

void CKP4ApplicationLockControl::Unlock() {
  SetObjectFlagDeep(this, true, 0);
  SetInvisibleDeep(true);
  if (IsCounting()) {
    CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
    countdown_ = 0;
    return;
  }
  // Held for the run: the command may lock the box again with another completion.
  const CGUICommandPtr completion = completion_;
  if (completion) completion->Do();
}

void CKP4ApplicationLockControl::LockWithMessage(const eC_String& text) {
  SetMessage(text);
  Lock();
}

void CKP4ApplicationLockControl::LockWithCountdown(const eC_String& text, int seconds) {
  SetMessage(text);
  Lock();
  StartCountdown(seconds);
}

void CKP4ApplicationLockControl::LockWithCompletion(const eC_String& text, int seconds,
                                                    const CGUICommandPtr& completion) {
  completion_ = completion;
  SetMessage(text);
  Lock();
  StartCountdown(seconds);
}

void CKP4ApplicationLockControl::StartCountdown(int seconds) {
  countdown_ = seconds;
  if (seconds > 0 && !IsCounting())
    CGUITimer::Instance().AddAnimationCallback(this, kCountdownPeriodMs);
}

void CKP4ApplicationLockControl::DoAnimate(const eC_Value&) {
  --countdown_;
  OnCountdownStep(countdown_);
  if (countdown_ >= 0) return;
  // Held for the run: the command may replace the completion or close the screen's box, which
  // destroys this one. The count is ended before it runs, so that a new count it starts (the next
  // prompt of a walk) keeps its seconds; nothing of the box is touched after it.
  const CGUICommandPtr completion = completion_;
  Unlock();
  countdown_ = 0;
  if (completion) completion->Do();
}

void CKP4ApplicationLockControl::Refresh() { messageLabel_->SetTextStyle(messageTextStyle_); }

CKP4ButtonControl* CKP4ApplicationLockControl::AddButton(const eC_String& text, const CGUICommandPtr& command) {
  const StylesGen::IControlTemplates& templates = screen_->GetBuilder().GetControlTemplates();
  const StylesGen::ILayout layout = templates.GetLayout();
  const StylesGen::IBGContainer buttonTemplate = templates.GetButtonWithCenteredLabel();
  auto* button = new CKP4ButtonControl(this, layout.GetButtonWidthOneThird(), layout.GetButtonHeight(), templates,
                                       &buttonTemplate.Storage(), 0);
  button->SetCommand(command);
  button->SetCaption(text);
  // Listed by its caption, as the builder lists the screen's own buttons, so that a remote walk
  // reaches the box's buttons too.
  button->SetAutoTestId(text.ToUtf8());
  buttons_.push_back(button);
  LayOutButtons();
  return button;
}

CKP4ButtonControl* CKP4ApplicationLockControl::AddCancelButton(const eC_String& text, const CGUICommandPtr& handler) {
  return AddButton(text, CGUICommandPtr(new CKP4CancelButtonCommand(
                             dynamic_cast<CKP4LocalTestScreenBase*>(screen_), handler)));
}

void CKP4ApplicationLockControl::LayOutButtons() {
  const float width = GetWidth();
  const float height = GetHeight();
  const float count = static_cast<float>(buttons_.size());
  const float standardWidth = screen_->GetBuilder().GetLayout().GetButtonWidthOneThird();
  const float spacing = std::min(width / count - 8, standardWidth);
  const float buttonHeight = buttons_.back()->GetHeight();
  buttons_.back()->SetYPos(height - buttonHeight - 8);
  messageLabel_->SetYPos(4);
  messageLabel_->SetHeight(height - buttonHeight - 12);
  float x = (width - (spacing + 8) * count) * 0.5f;
  for (CKP4ButtonControl* button : buttons_) {
    x += 4;
    button->SetXPos(x);
    x += spacing;
  }
}

}  // namespace Controls
}  // namespace Diagnostics
