/*
 * Turns key presses into edits of a text buffer that comes from the keyboard editor state. Key
 * down only records the key; key up, or the repeat timer while the key is held, runs ApplyKey,
 * which edits, checks the text, refreshes the output and then lets HandleKey deal with special
 * keys and layout changes. The output control and the text editor work on the same buffer and must
 * agree on the insert mode. A layout change replaces the whole key control, so no pointer to the
 * old one may be kept across it.
 */
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"

#include <set>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"
#include "Screens/Keyboard/Screens/CKP4MultilineOutputControl.h"
#include "Screens/Keyboard/Screens/CKP4StandardOutputControl.h"

namespace KP4Keyboard {
namespace {

std::int64_t Now() { return CGUITimer::Instance().NowMs(); }

// Only these keys act while held; others act once, on release.
bool Repeats(const std::wstring& key) { return key == L"left" || key == L"right" || key == L"delete"; }

// The key ids the fragment at the cursor keeps off; none without a fragment.
std::set<std::wstring> DisabledKeys(const CKP4TextFragment* fragment) {
  return fragment ? std::set<std::wstring>(fragment->disabledKeys.begin(), fragment->disabledKeys.end())
                  : std::set<std::wstring>();
}

}  // namespace

// Works on the shared editor state, so the command needs no pointer to the screen.
void CKP4KeyBoardScreen1::CKP4PlusCommand::Do() { GetKeyboardEditorState().Accept(); }

void CKP4KeyBoardScreen1::CKP4MinusCommand::Do() { GetKeyboardEditorState().Cancel(); }

CKP4KeyBoardScreen1::CKP4KeyBoardScreen1(const ScreenCreateArgs& args)
    : CKP4BaseKeyEditorScreen(args), state_(GetKeyboardEditorState()), buffer_(&state_.ReloadText()),
      pressedAt_(Now()), caption_(state_.caption) {
  editor_ = CreateTextEditor(int(state_.insertMode));
  validation_ = state_.validation;

  HideBars();
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.left.SetCommand(CGUICommandPtr(new CKP4MinusCommand()));
  bottomLine.right.SetCommand(CGUICommandPtr(new CKP4PlusCommand()));

  const float width = GetWidth();
  const float margin = layout.GetVerticalGap();
  const float line = layout.GetButtonHeight();
  const bool multiLine = state_.multiLine == 1;
  // With a button height of 60 and a gap of 10, two lines take 2 * 60 + 10 + 1 = 131, one line
  // takes 60.
  const float outputHeight = multiLine ? 2 * line + margin + 1 : line;
  builder->PushColumnWidth(width - 2 * margin);
  builder->PushRowHeight(outputHeight);
  if (multiLine) {
    output_ = builder->AddMultilineOutput(&controlTemplates.GetMultilineOutput().Storage());
  } else {
    output_ = builder->AddStandardOutput();
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  // The status bar stays over the screen's top unless the multi-line mode hides it: the text
  // stands below it, never under it. The multi-line text starts at the screen's left edge.
  const float top = (multiLine ? 0.0f : layout.GetStatusBarHeight()) + margin;
  output_->SetXPos(multiLine ? 0.0f : margin);
  output_->SetYPos(top);
  output_->SetTextBuffer(buffer_);
  output_->SetInsertMode(int(state_.insertMode));
  output_->SetMasked(state_.secret);
  // Must be set before BuildKeys, which gives the keys the height left below it. In multi-line
  // mode with the numbers above: 0 + 10 + 131 + 10 = 151.
  keyAreaTop_ = top + outputHeight + margin;

  BuildKeys(int(state_.layoutId), kNoLanguage);
  // Nothing lies beside the first key set in any direction: the focus moves between its keys.
  keys_->SetLeftNeighbour(CGUIObject::NEIGHBOUR_NONE);
  keys_->SetRightNeighbour(CGUIObject::NEIGHBOUR_NONE);
  keys_->SetUpperNeighbour(CGUIObject::NEIGHBOUR_NONE);
  keys_->SetLowerNeighbour(CGUIObject::NEIGHBOUR_NONE);
  CGUITimer::Instance().AddAnimationCallback(this, kRepeatPeriodMs);
  AutoTests::SetShownKeyboard(this);
}

CKP4KeyBoardScreen1::~CKP4KeyBoardScreen1() {
  // Another keyboard may have registered itself since; its entry must stay.
  if (AutoTests::GetShownKeyboard() == this) AutoTests::SetShownKeyboard(nullptr);
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// Replaces the key control. Neighbours set on the old control are not carried over.
void CKP4KeyBoardScreen1::BuildKeys(int layoutId, int language) {
  if (keys_) {
    RemoveObject(keys_);
    delete keys_;
  }
  keys_ = new CKP4KeySetControl(this, GetWidth(), GetHeight() - keyAreaTop_, GetBuilder(),
                                CreateKeySet(layoutId, language), controlTemplates, 0);
  if (const CKP4TextFragment* fragment = buffer_->Current()) keys_->DisableKeys(DisabledKeys(fragment));
}

// The screen manager shows both bars again before it builds the next screen.
void CKP4KeyBoardScreen1::HideBars() {
  if (CKP4BottomLine* bar = GetBottomLine()) {
    bar->SetInvisible(true);
    bar->SetDisabled(true);
  }
  if (state_.multiLine != 1) return;
  if (CGUICompositeObject* status = GetStatusBar()) {
    status->SetDisabled(true);
    status->SetInvisible(true);
  }
}

void CKP4KeyBoardScreen1::OnKeyboardKeyDown(std::wstring keyId, CKP4KeySwitch keySwitch) {
  // With an empty buffer only the two keys that leave the editor get through; key up applies the
  // same test.
  if (buffer_->Empty() && keyId != L"done" && keyId != L"esc") return;
  pressedAt_ = Now();
  pending_ = true;
  pendingKey_ = std::move(keyId);
  pendingSwitch_ = std::move(keySwitch);
}

void CKP4KeyBoardScreen1::OnKeyboardKeyUp(std::wstring keyId, CKP4KeySwitch keySwitch) {
  if (buffer_->Empty() && keyId != L"done" && keyId != L"esc") return;
  // The timer has already applied this key, so the release must not apply it once more.
  if (repeated_ && pending_) {
    repeated_ = pending_ = false;
    return;
  }
  pendingKey_ = std::move(keyId);
  pendingSwitch_ = std::move(keySwitch);
  ApplyKey();
  repeated_ = pending_ = false;
}

void CKP4KeyBoardScreen1::DoAnimate(const eC_Value&) { OnRepeatTimer(); }

void CKP4KeyBoardScreen1::OnRepeatTimer() {
  // The delay counts from key down. Once it has passed, each timer call applies the key again,
  // since pressedAt_ is not moved on.
  if (!pending_ || !Repeats(pendingKey_) || Now() - pressedAt_ < kRepeatDelayMs) return;
  ApplyKey();
  repeated_ = true;
}

void CKP4KeyBoardScreen1::ApplyKey() {
  // The edit comes before the live check, so the check sees the new text, and both come before
  // HandleKey, which may accept it.
  if (editor_) editor_->Apply(pendingKey_, *buffer_);
  if (validation_) validation_->LiveCheck(*buffer_);
  // A one-character id counts as typed text: "a" gives true, "left" gives false.
  output_->SetShowLastTyped(pendingKey_.size() == 1);
  output_->RestartCursor();
  HandleKey();
}

void CKP4KeyBoardScreen1::HandleKey() {
  if (pendingKey_ == L"done") {
    Accept();
    return;
  }
  if (pendingKey_ == L"esc") {
    Cancel();
    return;
  }
  if (pendingKey_ == L"insert") {
    // Flips between 0 and 1. The editor is made for one mode, so it is replaced, and the output is
    // told the same value.
    state_.insertMode = 1 - state_.insertMode;
    editor_ = CreateTextEditor(int(state_.insertMode));
    output_->SetInsertMode(int(state_.insertMode));
    return;
  }
  // Taken before the key set is rebuilt: the control that ran this key goes with it.
  const CKP4KeySwitch keySwitch = pendingSwitch_;
  // A target layout of 0 keeps the present keys.
  if (keySwitch.targetLayout != 0) {
    ShowLayout(keySwitch.targetLayout, keySwitch.language);
  }
  // Comes after a possible rebuild, so the focus lands on the control now shown.
  if (!keySwitch.counterpartKeyId.empty()) keys_->FocusKey(keySwitch.counterpartKeyId);
  const CKP4TextFragment* fragment = buffer_->Current();
  // Runs after every ordinary key, as the cursor may have reached another fragment; without one an
  // empty set is passed.
  keys_->DisableKeys(DisabledKeys(fragment));
}

void CKP4KeyBoardScreen1::ShowLayout(int layoutId, int language) {
  // The constructor reads this field to choose its first layout.
  state_.layoutId = unsigned(layoutId);
  BuildKeys(layoutId, language);
}

void CKP4KeyBoardScreen1::Accept() { state_.Accept(); }

void CKP4KeyBoardScreen1::Cancel() { state_.Cancel(); }

std::wstring CKP4KeyBoardScreen1::GetEnteredText() const { return state_.GetShownValueText(); }

void CKP4KeyBoardScreen1::RedrawText() { output_->InvalidateArea(); }

}  // namespace KP4Keyboard
