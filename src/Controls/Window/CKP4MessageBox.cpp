/*
 * One box is built hidden with all three buttons and reused for every message: Show fills it from
 * the request and reveals it, Hide puts it away. A button or the time-out closes it through a
 * HideMessageBox command, which calls Hide. The state to watch is closeCommand_, which Hide posts
 * and a button's command empties first. While the box is open, the kit timer reaches
 * CheckTimedCommands through DoAnimate, and the time-out is itself an entry in that list. The veil
 * is a sibling of the box in the window, so both are switched and raised together.
 */
#include "Controls/Window/CKP4MessageBox.h"

#include <algorithm>

#include "AutoTests/Model/WalkObjects.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"

namespace {

constexpr const char* kContext = "Message Box";

eC_String Tr(const char* text) { return Localization::Translate(eC_String(text), eC_String(kContext)).Text; }

void Post(const CGUICommandPtr& command) {
  if (command) CGUICommandHandler::Instance().AddCommand(command);
}

int64_t NowMs() { return CGUITimer::Instance().NowMs(); }

// Without allDirections only right from the first and left from the second are linked. With it,
// all four arrows of either button lead to the other, so the focus stays within the pair.
void LinkPair(CKP4ButtonControl& first, CKP4ButtonControl& second, bool allDirections) {
  first.SetRightNeighbour(second.GetID());
  second.SetLeftNeighbour(first.GetID());
  if (!allDirections) return;
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    first.SetNeighbour(direction, second.GetID());
    second.SetNeighbour(direction, first.GetID());
  }
}

}  // namespace

CKP4MessageBox::CKP4MessageBox(CGUICompositeObject* window, eC_Value width, eC_Value height,
                               const StylesGen::IControlTemplates& templates,
                               const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4BGContainer(window, width, height, templates, StyleOrDefault(background, templates.GetMessageBox()), id),
      label_(nullptr),
      ok_(nullptr),
      no_(nullptr),
      yes_(nullptr),
      veil_(new LockerPlain(window, 0, 0, window->GetWidth(), window->GetHeight())) {
  veil_->SetFocussable(false);
  const StylesGen::ILayout layout = templates.GetLayout();
  const eC_Value buttonWidth = layout.GetButtonWidthQuarter();
  const eC_Value buttonHeight = layout.GetButtonHeight();
  // The label starts at 4 and is height - buttonHeight - 12 high, so it ends at height -
  // buttonHeight - 8, exactly where the buttons begin.
  label_ = new CKP4Label(this, 4, 4, width - 8, height - buttonHeight - 12, eC_String());
  label_->GetLabel()->SetMultiLine(true);
  // A message longer than the box goes on in the next line instead of running past its sides.
  label_->GetLabel()->SetWordWrap(true);
  textStyle_ = TextStyleValues::FromStyle(templates.GetLabelValue_Center().GetItemHeading());
  label_->ApplyTextStyle(textStyle_);

  const StylesGen::StyleGroup* buttonStyle = &templates.GetButtonWithCenteredLabel().Storage();
  const eC_Value buttonY = height - buttonHeight - 8;
  ok_ = new CKP4ButtonControl(this, buttonWidth, buttonHeight, templates, buttonStyle, 0);
  ok_->SetXPos((width - buttonWidth) * 0.5f);
  ok_->SetYPos(buttonY);
  ok_->SetCaption(Tr("OK"));
  ok_->SetCommand(CGUICommandPtr(new HideMessageBox(*this, false)));
  no_ = new CKP4ButtonControl(this, buttonWidth, buttonHeight, templates, buttonStyle, kNoButtonId);
  // "No" is centred on the first quarter of the width and "Yes" on the third: in a box 600 wide
  // the centres lie at 150 and 450.
  no_->SetXPos(width * 0.25f - buttonWidth * 0.5f);
  no_->SetYPos(buttonY);
  no_->SetCommand(CGUICommandPtr(new HideMessageBox(*this, false)));
  yes_ = new CKP4ButtonControl(this, buttonWidth, buttonHeight, templates, buttonStyle, kYesButtonId);
  yes_->SetXPos(width * 0.75f - buttonWidth * 0.5f);
  yes_->SetYPos(buttonY);
  yes_->SetCommand(CGUICommandPtr(new HideMessageBox(*this, false)));
  LinkPair(*no_, *yes_, false);

  SetAutoTestId("MessageBox");
  // Arrow keys never leave an open box for the screen behind its veil.
  SetFocusScope(true);
  SetClickThrough(true);
  SetInvisibleDeep(true);
  veil_->SetClickThrough(true);
  veil_->SetInvisible(true);
}

// The field is emptied before the command is posted, so one request's close command goes out at
// most once, however many closing paths run.
void CKP4MessageBox::PostCloseCommand() {
  CGUICommandPtr pending = closeCommand_;
  closeCommand_ = CGUICommandPtr();
  Post(pending);
}

void CKP4MessageBox::SetButtonCommand(CKP4ButtonControl& button, const CGUICommandPtr& followUp) {
  CGUICommandPtr hide(new HideMessageBox(*this, true));
  if (followUp) hide->AddFollowUp(followUp, false);
  button.SetCommand(hide);
}

void CKP4MessageBox::Show(const MessageBoxParams& request) {
  no_->SetCaption(Tr("No"));
  yes_->SetCaption(Tr("Yes"));
  // If the box is still open with an earlier message, that message counts as closed here; its
  // close command must go out before the new one overwrites it below.
  PostCloseCommand();
  keepOverScreenSwitch_ = false;
  label_->SetTextIfChanged(request.text);

  CGUICompositeObject* window = GetParent();
  veil_->SetClickThrough(false);
  veil_->SetInvisible(false);
  veil_->SetFocussable(false);
  if (window) window->BringToFront(veil_);

  SetClickThrough(false);
  // This reveals the children too, so the switch has to come afterwards to hide the buttons that
  // the kind does not use.
  SetInvisibleDeep(false);
  closeCommand_ = request.closeCommand;

  switch (request.kind) {
    case MessageBoxParams::kNoButton:
      ok_->SetInvisibleDeep(true);
      no_->SetInvisibleDeep(true);
      yes_->SetInvisibleDeep(true);
      break;
    case MessageBoxParams::kOk:
      SetButtonCommand(*ok_, request.singleCommand);
      no_->SetInvisibleDeep(true);
      yes_->SetInvisibleDeep(true);
      ok_->FocusFirst();
      break;
    case MessageBoxParams::kNoYes:
      SetButtonCommand(*no_, request.noCommand);
      SetButtonCommand(*yes_, request.yesCommand);
      LinkPair(*no_, *yes_, true);
      ok_->SetInvisibleDeep(true);
      no_->FocusFirst();
      break;
    default:
      break;
  }

  // An earlier request's time-out must not close this message; commands added from outside stay.
  timed_.erase(std::remove_if(timed_.begin(), timed_.end(),
                              [](const MessageBoxTimedCommand& entry) { return entry.timeout; }),
               timed_.end());
  if (request.autoCloseSeconds > 0) {
    AddTimedCommand(CGUICommandPtr(new HideMessageBox(*this, false)), request.autoCloseSeconds);
    // The entry just appended is the last one; the mark lets the next Show find and drop it.
    timed_.back().timeout = true;
  }
  if (!CGUITimer::Instance().HasAnimationCallback(this)) CGUITimer::Instance().AddAnimationCallback(this, kCheckPeriodMs);
  InvalidateArea();
  // Raised after the veil, so that the box ends up in front of it.
  if (window) window->BringToFront(this);
  // Entries added before Show have been counting since they were added; from here their periods
  // run from the opening of the box.
  RestartTimedCommands();
}

void CKP4MessageBox::Hide() {
  // Comes before the visibility test, so a pending close command is posted even if the box is
  // already hidden. The test then keeps a repeated Hide from moving the focus.
  PostCloseCommand();
  keepOverScreenSwitch_ = false;
  if (IsInvisible()) return;
  SetClickThrough(true);
  SetInvisibleDeep(true);
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (owner_) {
    owner_->FocusFirst();
  } else if (CGUICompositeObject* window = GetParent()) {
    window->FocusFirst();
  }
  veil_->SetClickThrough(true);
  veil_->SetInvisible(true);
  // Drops the commands added from outside as well; whoever needs them for the next message has to
  // add them again.
  timed_.clear();
}

void CKP4MessageBox::AddTimedCommand(const CGUICommandPtr& command, float periodSeconds) {
  timed_.push_back(MessageBoxTimedCommand{command, NowMs(), periodSeconds, false});
}

void CKP4MessageBox::RestartTimedCommands() {
  const int64_t now = NowMs();
  for (MessageBoxTimedCommand& entry : timed_) {
    if (entry.periodSeconds > 0) entry.startMs = now;
  }
}

void CKP4MessageBox::CheckTimedCommands() {
  const int64_t now = NowMs();
  std::vector<CGUICommandPtr> due;
  for (MessageBoxTimedCommand& entry : timed_) {
    if (entry.periodSeconds <= 0) continue;
    // The comparison is strict: with a period of 2 s, 2000 ms is not yet due, and a check 100 ms
    // later posts the command. The stopwatch then restarts from now, so a long stall yields one
    // post, not one for each period missed.
    if (static_cast<float>(now - entry.startMs) / 1000.0f > entry.periodSeconds) {
      due.push_back(entry.command);
      entry.startMs = now;
    }
  }
  for (const CGUICommandPtr& command : due) Post(command);
}

void CKP4MessageBox::OnStateChanged(const int&) { label_->ApplyTextStyle(textStyle_); }

AutoTests::PropertyMap CKP4MessageBox::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  if (!AutoTests::WalkObjectsReachable()) return properties;
  const CGUIText* text = label_->GetLabel();
  properties["Text"] = text != nullptr ? text->GetText().ToUtf8() : std::string();
  return properties;
}

void HideMessageBox::Do() {
  // box_ is a plain reference and may dangle by the time the queue runs this, so the life token is
  // tested before anything touches it.
  if (life_.expired()) return;
  // Must precede Hide, which would otherwise post the close command along with the button's own.
  if (fromButton_) box_.ClearPendingCloseCommand();
  box_.Hide();
}
