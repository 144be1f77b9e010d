/*
 * Builds the calculator from a display panel and a key set, and leads clicks and automated typing
 * into PressKey. The controller changes the state and button map held here, and the panel is
 * refreshed from both after each key. Automation goes through the keyboard request, whose
 * callbacks come back to DisplayedText and TypeText. The bottom line and the keyboard editor
 * registration are shared with the rest of the program, so they are taken on activation and given
 * back on deactivation.
 */
#include "Screens/Calculator/CKP4CalculatorScreen.h"

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4ColouredButtonControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "KeyboardCore/layouts/KeySetBuilders.h"

namespace KP4Calculator {
namespace {

// The screen is registered as a side effect of initialising this constant, which
// CalculatorScreenRegistered reads.
const bool registered = RegisterScreen(CKP4CalculatorScreen::kScreenId, L"Calculator", &CreateScreen<CKP4CalculatorScreen>, 3, 0);

void Press(CKP4BaseScreen& screen, const wchar_t* keys) {
  auto& calculator = dynamic_cast<CKP4CalculatorScreen&>(screen);
  std::wstring key;
  for (const wchar_t* c = keys;; ++c) {
    // The end of the string also closes a key, so "2|+|3|=" presses "2", "+", "3" and "=", and an
    // empty string would press one empty key.
    if (*c == L'|' || *c == 0) {
      calculator.PressKey(key);
      key.clear();
      if (*c == 0) break;
    } else {
      key += *c;
    }
  }
}

const bool shootStates[] = {
    ShootStates::Register(CKP4CalculatorScreen::kScreenId, "sum", [](CKP4BaseScreen& s) { Press(s, L"2|+|3|="); }),
    ShootStates::Register(CKP4CalculatorScreen::kScreenId, "error", [](CKP4BaseScreen& s) { Press(s, L"2|7|0|tan"); }),
    ShootStates::Register(CKP4CalculatorScreen::kScreenId, "triangle",
                          [](CKP4BaseScreen& s) { Press(s, L"Triangle|3|=|4"); }),
};

// "EnterString" text as key ids: digits, the point and the operation signs ("*" too for "x").
std::wstring KeyOfCharacter(wchar_t c) {
  // Each character becomes one key, so "2*3=" presses "2", "x", "3" and "="; keys with longer ids,
  // such as "tan", cannot be reached this way, except "Clear" through "C".
  if (c == L'*') return L"x";
  if (c == L'C' || c == L'c') return L"Clear";
  return std::wstring(1, c);
}

}  // namespace

CKP4CalculatorScreen::CKP4CalculatorScreen(const ScreenCreateArgs& args)
    : CKP4BaseKeyEditorScreen(args),
      request_({[this] { return DisplayedText(); }, [this](const std::wstring& text) { TypeText(text); }}) {
  KP4Keyboard::KeySetPtr keySet;
  KP4Keyboard::CreateCalculatorKeySet(keySet);
  ShowBottomLine(false);
  // The display row is the grid's first row; the key set takes everything below it and the
  // message line.
  GridLayout& grid = builder->GetGrid();
  grid.Clear();
  // Leaves room for two rows, displays and message, each with a gap below. With the area starting
  // at 10, buttons 40 high and gaps of 5, the keys start at 100.
  const float top = grid.area.y1 + 2 * layout.GetButtonHeight() + 2 * layout.GetVerticalGap();
  const float keysHeight = GetHeight() - top;
  // The key sizes come from the template because the panel is built before the key set and its
  // displays must match the key widths.
  const KP4Keyboard::CKP4KeySetControl::KeyMetrics keys =
      KP4Keyboard::CKP4KeySetControl::MetricsOf(controlTemplates.GetKeyControl());
  panel_ = std::make_unique<CalculatorDisplayPanel>(this, *builder, controlTemplates, keys.width, keys.horizontalGap);
  controller_ = std::make_unique<CalculatorController>(buttonStates_);
  grid.Clear();
  auto* keySetControl = new KP4Keyboard::CKP4KeySetControl(this, GetWidth(), keysHeight, *builder, keySet,
                                                            controlTemplates, 0);
  for (std::size_t i = 0; i < keySetControl->GetKeyButtons().size(); ++i) {
    const std::wstring& id = keySetControl->GetKeyIds()[i];
    // Buttons and ids run in parallel; an empty slot or a control without automation support fails
    // the cast and is passed over.
    if (auto* key = dynamic_cast<AutoTests::AutoTestIdentifiableBase*>(keySetControl->GetKeyButtons()[i]))
      key->SetAutoTestId(std::string(id.begin(), id.end()));
  }
  // The key set must be attached first, as linking and refreshing both read it from the panel.
  panel_->AttachKeySet(keySetControl);
  panel_->LinkNavigation(*builder);
  panel_->Refresh(state_, buttonStates_);
  InvalidateArea();
  AutoTests::SetKeyboardEditor(this);
}

CKP4CalculatorScreen::~CKP4CalculatorScreen() {
  // The request's callbacks capture this screen, so it is detached before the members they read
  // are destroyed.
  request_.Detach();
  // Another screen may have registered itself meanwhile; its registration must not be cleared.
  if (AutoTests::GetKeyboardEditor() == this) AutoTests::SetKeyboardEditor(nullptr);
}

void CKP4CalculatorScreen::ShowBottomLine(bool shown) {
  if (CKP4BottomLine* bar = GetBottomLine()) {
    bar->SetInvisible(!shown);
    bar->SetDisabled(!shown);
  }
}

void CKP4CalculatorScreen::OnActivate() {
  // Repeats what the constructor did, since OnDeactivate undoes it and the same object may be
  // activated again.
  ShowBottomLine(false);
  AutoTests::SetKeyboardEditor(this);
}

void CKP4CalculatorScreen::OnDeactivate() {
  ShowBottomLine(true);
  request_.Detach();
  if (AutoTests::GetKeyboardEditor() == this) AutoTests::SetKeyboardEditor(nullptr);
}

void CKP4CalculatorScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  if (KP4Keyboard::CKP4KeySetControl* keys = panel_ ? panel_->GetKeySet() : nullptr)
    AutoTests::AddAutoTestDescendants(objects, *keys);
  for (int i = 0; panel_ && i < 3; ++i)
    if (CKP4ColouredButtonControl* display = panel_->GetDisplay(i)) AutoTests::AddAutoTestObject(objects, display);
}

void CKP4CalculatorScreen::OnKeyboardKeyUp(std::wstring keyId, KP4Keyboard::CKP4KeySwitch) { PressKey(keyId); }

void CKP4CalculatorScreen::PressKey(const std::wstring& keyId) {
  // The controller must finish first: the panel only copies what the state and button map hold at
  // that moment.
  controller_->ProcessKey(keyId, state_);
  panel_->Refresh(state_, buttonStates_);
  InvalidateArea();
}

std::wstring CKP4CalculatorScreen::GetEnteredText() const {
  // Until automation types here the state holds another screen's request: it is neither shown nor
  // written, and the display is what the calculator's own request would read.
  return request_.Installed() ? GetKeyboardEditorState().GetValueText() : DisplayedText();
}

std::wstring CKP4CalculatorScreen::DisplayedText() const {
  // After an error the third caption carries the message, which stands in for any value.
  if (!state_.ok) return state_.caption3;
  const CalculatorButtonState result = buttonStates_.Get(L"Value3");
  return TrimBlanks(result.shown ? state_.value3.text : state_.value1.text);
}

void CKP4CalculatorScreen::TypeText(const std::wstring& text) {
  for (const wchar_t c : text)
    if (c != L' ') PressKey(KeyOfCharacter(c));
}

void CKP4CalculatorScreen::SetText(const std::wstring& text) {
  // Put in only when automation types: a user's keyboard request that some screen in the history
  // still waits on is not replaced by merely showing the calculator.
  if (!request_.Installed()) request_.Install();
  GetKeyboardEditorState().SetValueText(text);
}

bool CKP4CalculatorScreen::Confirm(std::wstring& message) {
  // Also installs the request here, so confirming without a preceding SetText still acts on the
  // calculator's own request.
  if (!request_.Installed()) request_.Install();
  KeyboardEditorState& state = GetKeyboardEditorState();
  state.Accept();
  // Validity is read only after Accept; the message is filled in on failure and otherwise left
  // untouched.
  if (state.textBuffer.valid) return true;
  message = state.textBuffer.message;
  return false;
}

}  // namespace KP4Calculator

bool CalculatorScreenRegistered() { return KP4Calculator::registered; }
