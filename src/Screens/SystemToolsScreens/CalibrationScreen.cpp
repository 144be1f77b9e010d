/*
 * Runs a board calibration behind one button that changes between Start and Cancel. OnStart
 * switches the mode on and registers the screen with the timer; each tick goes through DoAnimate
 * to the derived Advance, until that reports the end. End, Cancel and destruction all pass through
 * SwitchOff, and calibrating_ tells whether an "off" is still owed to the board. Derived
 * constructors must call BuildRows, which creates the controls.
 */
#include "Screens/SystemToolsScreens/CalibrationScreen.h"

#include <string>

#include "Commands/CommandWithHandler.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/LabelWrap.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

using namespace SystemToolsScreens;

CalibrationScreen::CalibrationScreen(const ScreenCreateArgs& args, const Wording& wording, ModeSwitch modeSwitch)
    : CKP4BaseScreen(args), wording_(wording), modeSwitch_(modeSwitch) {
  bottomLine = BottomLineButtons::MakeBackApply();
}

CalibrationScreen::~CalibrationScreen() {
  // A run outlives the screen's deactivation but not the screen: the screen is not kept once left,
  // and its timer, which would have sent the "off", goes with it; without this "off" the board
  // would go on calibrating.
  if (calibrating_) SwitchOff();
  // Done even without a run: the timer was given this object's plain pointer, and no registration
  // may outlive it.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

void CalibrationScreen::BuildRows() {
  // Six left bounds less than a whole button, and the area starts at three bounds, which leaves a
  // margin on both sides.
  const float whole = layout.GetButtonWidthWhole() - 6 * layout.GetLeftBound();
  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 3 * layout.GetLeftBound();
  grid.UseSmallGap();
  const StylesGen::ILabel label = controlTemplates.GetLabel();

  builder->PushColumnWidth(whole);
  builder->PushRowHeight(wording_.instructionRows * layout.GetButtonHeight());
  Localization::TranslatedText instruction = ScreenBases::Text(wording_.instruction, wording_.context);
  instruction.DropHint();
  instruction_ = wording_.defaultInstructionLabel ? builder->AddLabel(instruction)
                                                 : builder->AddLabelSized(instruction, &label.Storage(), false);
  CKP4LabelControl* instructionLabel = instruction_;
  // The instruction is longer than a line: it wraps within its row. The levels' label is as wide
  // as its text, measured line by line.
  if (instructionLabel) {
    WrapLabel(*instructionLabel);
    if (!wording_.defaultInstructionLabel) SizeToWidestLine(*instructionLabel);
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();

  builder->PushColumnWidth(layout.GetButtonWidthOneThird() + 10);
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  builder->AddLabelSized(ScreenBases::Text(L"Press Start when ready.", wording_.context), &label.Storage(), true);
  grid.NextRow();
  // Empty until the start state gives it its caption; the builder names it by that empty caption.
  startButton_ = builder->AddMenuButton(ScreenBases::Untranslated(L""), 0);
  grid.NextRow();
  AddDisplayRow();
  builder->PopRowHeight();
  builder->PopColumnWidth();

  builder->PushColumnWidth(whole);
  builder->PushRowHeight(wording_.completionRows * layout.GetButtonHeight());
  grid.NextRow();
  completion_ = builder->AddLabelSized(ScreenBases::Text(wording_.completion, wording_.context),
                                       &label.Storage(), true);
  // Hidden until a run has gone its full length.
  if (completion_) {
    completion_->GetLabel()->SetMultiLine(true);
    completion_->SetInvisible(true);
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
  // Comes last because it gives the start button its command and caption and writes the 0 on the
  // display, so both must exist.
  SetStartState();
}

void CalibrationScreen::AddDisplayRow() { AddDisplayButton(); }

CKP4ButtonControl* CalibrationScreen::AddDisplayButton() {
  display_ = builder->AddMenuButton(ScreenBases::Untranslated(L""), 0);
  if (!display_) return nullptr;
  TextStyleValues big = display_->GetNormalTextStyle();
  big.SetFont(static_cast<int>(FontResource_t_FromString(L"FNT_36_BOLD")));
  // All three states get the large font: the button is disabled below, and the number must look
  // the same in whichever style is drawn.
  display_->SetNormalTextStyle(big);
  display_->SetActiveTextStyle(big);
  display_->SetDisabledTextStyle(big);
  // Only shows the value: no focus, no taps.
  display_->SetGrayedOut(true);
  display_->SetDisabled(true);
  display_->SetFocussable(false);
  display_->GetInnerButton()->SetFocussable(false);
  return display_;
}

// The idle state, entered after building, on Cancel and at a run's end. It sends nothing to the
// board, so a caller with a run in progress calls SwitchOff first.
void CalibrationScreen::SetStartState() {
  calibrating_ = false;
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (startButton_) {
    startButton_->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { OnStart(); })));
    startButton_->SetCaption(ScreenBases::Text(L"Start", wording_.context).Text);
    startButton_->SetBackgrounds(
        BackgroundSetValues::FromStyle(controlTemplates.GetButtonWithCenteredLabel().GetBackgrounds()));
    startButton_->InvalidateArea();
  }
  // Clears the last value of a run, such as the compass's 360.
  Show(0);
}

// Both failure exits come before calibrating_ is set and the timer is registered, so the button
// still reads Start and the user can try again. The old completion text is hidden first and stays
// hidden after a failure.
void CalibrationScreen::OnStart() {
  if (completion_) {
    completion_->GetLabel()->SetMultiLine(true);
    completion_->SetInvisible(true);
  }
  const std::string failure(wording_.failure);
  if (!GetSystemFacts().isGnssBoardConnected()) {
    ShowMessageBox(eC_String((failure + "There are no connection with GNSS board.").c_str()), 0, 1);
    return;
  }
  const int reply = modeSwitch_(true);
  // Only Done counts as started; for other replies the message carries the reply code's text.
  if (reply != WQRM::ReplyCode::Done) {
    ShowMessageBox(eC_String((failure + WQRM::ReplyCodeText(reply) + "\n").c_str()), 0, 1);
    return;
  }
  calibrating_ = true;
  if (startButton_) {
    startButton_->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { OnCancel(); })));
    startButton_->SetCaption(ScreenBases::Text(L"Cancel", wording_.context).Text);
    startButton_->SetBackgrounds(BackgroundSetValues::FromStyle(controlTemplates.GetBackgrounds().GetBackgroundRed()));
    startButton_->InvalidateArea();
  }
  // BeginRun resets the derived counter and gives the first number, which stands until the first
  // tick a second later.
  Show(BeginRun());
  CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
}

// Does not touch the completion text, so a cancelled run never claims to be complete.
void CalibrationScreen::OnCancel() {
  SwitchOff();
  SetStartState();
}

void CalibrationScreen::DoAnimate(const eC_Value&) {
  // Ignores a tick that arrives when no run is on.
  if (!calibrating_) return;
  // Advance works on a copy, and Show stores the result as the next tick's input. The levels' 3
  // thus goes to 2, 1 and 0 over three ticks.
  int value = value_;
  const bool done = Advance(value);
  Show(value);
  if (!done) return;
  // The mode goes off before the button offers Start again. The completion text appears last, and
  // only on this path.
  SwitchOff();
  SetStartState();
  if (completion_) {
    completion_->SetInvisible(false);
    completion_->InvalidateArea();
  }
}

void CalibrationScreen::SwitchOff() {
  // Cleared before the call, so the destructor does not send a second "off" for the same run.
  calibrating_ = false;
  // The board's answer to "off" changes nothing the screen could do.
  modeSwitch_(false);
}

void CalibrationScreen::Show(int value) {
  // Stored before the display check: the count has to go on even without a display button.
  value_ = value;
  if (!display_) return;
  display_->SetCaption(eC_String(std::to_wstring(value).c_str()));
  display_->InvalidateArea();
}
