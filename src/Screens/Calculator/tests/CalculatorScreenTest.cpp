// Screen 18 in a screen world: keys tapped at their centres, what the displays, the message line
// and the keys show, focus moves between the double-height keys, and the automation's text.

#include <gtest/gtest.h>

#include "AutoTests/Commands/KeyboardCommands.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4ColouredButtonControl.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "KeyboardCore/Converters/CKP4ITextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Calculator/CKP4CalculatorScreen.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"

bool CalculatorScreenRegistered();

namespace KP4Calculator {
namespace {

class CalculatorScreenTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(CalculatorScreenRegistered());
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
    manager_->SwitchToScreen(CKP4CalculatorScreen::kScreenId, nullptr, 0);
    RunSlide();
    ASSERT_NE(Screen(), nullptr);
  }
  CKP4CalculatorScreen* Screen() { return dynamic_cast<CKP4CalculatorScreen*>(Current()); }
  CGUIObject* Key(const std::wstring& id) { return Screen()->GetPanel().GetKeySet()->FindKey(id); }
  void TapAt(CGUIObject* control) {
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  void Tap(const std::wstring& keys) {
    std::size_t start = 0;
    while (start <= keys.size()) {
      const std::size_t end = std::min(keys.find(L'|', start), keys.size());
      const std::wstring id = keys.substr(start, end - start);
      CGUIObject* key = Key(id);
      ASSERT_NE(key, nullptr) << std::string(id.begin(), id.end());
      TapAt(key);
      start = end + 1;
    }
  }
  std::wstring Shown(int display) { return Screen()->GetPanel().GetDisplay(display)->GetCaption().ToWide(); }
  std::wstring Caption(int index) { return Screen()->GetPanel().GetCaptionLabel(index)->GetLabel()->GetText().ToWide(); }
  static bool Visible(CGUIObject* control) { return !control->IsInvisible(); }
};

TEST_F(CalculatorScreenTest, OnEntryOnlyValue1IsShownAndTheBottomLineIsHidden) {
  const CalculatorDisplayPanel& panel = Screen()->GetPanel();
  EXPECT_EQ(Shown(0), L"0");
  EXPECT_TRUE(Visible(panel.GetDisplay(0)));
  EXPECT_FALSE(Visible(panel.GetDisplay(1)) || Visible(panel.GetDisplay(2)));
  EXPECT_EQ(panel.GetDisplay(0)->GetFaceColour(), (CKP4ColouredButtonControl::Colour{120, 210, 255, 255}));
  EXPECT_TRUE(Caption(0).empty() && Caption(1).empty() && Caption(2).empty());
  EXPECT_TRUE(Key(L"=")->IsGrayedOut());
  const CGUIRect display = panel.GetDisplay(0)->GetAbsRect();
  const CGUIRect seven = Key(L"7")->GetAbsRect();
  EXPECT_GT(display.x2 - display.x1, 100) << display.x1 << "," << display.y1 << " " << display.x2 << "," << display.y2;
  EXPECT_LT(display.y2, seven.y1) << "the displays lie above the keys";
  // The display row is the grid's first row, where every screen's first row stands.
  const StylesGen::ILayout layout = Screen()->GetBuilder().GetLayout();
  EXPECT_FLOAT_EQ(layout.GetStatusBarHeight() + layout.GetUpBound(), panel.GetDisplay(0)->GetRelYPos());
  EXPECT_EQ(panel.GetMemoryKey()->GetCaption().ToWide(), L"0");
  if (CKP4BottomLine* bar = GetBottomLine()) {
    EXPECT_TRUE(bar->IsInvisible());
  }
}

TEST_F(CalculatorScreenTest, TappedKeysCalculateAndDisplaysStoreIntoMemory) {
  Tap(L"2|+|3|=");
  EXPECT_EQ(Shown(0), L"2");
  EXPECT_EQ(Caption(0), L"+");
  EXPECT_EQ(Shown(1), L"3");
  EXPECT_EQ(Caption(1), L"=");
  EXPECT_EQ(Shown(2), L"5");
  EXPECT_EQ(Screen()->GetPanel().GetDisplay(2)->GetFaceColour(), (CKP4ColouredButtonControl::Colour{255, 255, 128, 255}));
  TapAt(Screen()->GetPanel().GetDisplay(2));
  EXPECT_EQ(Screen()->GetPanel().GetMemoryKey()->GetCaption().ToWide(), L"5");
  Tap(L"Clear|7");
  EXPECT_EQ(Shown(0), L"7");
  TapAt(Screen()->GetPanel().GetDisplay(0));
  EXPECT_EQ(Shown(0), L"0") << "tapping the value being typed clears it";
}

TEST_F(CalculatorScreenTest, AnErrorHidesTheDisplaysUntilClear) {
  Tap(L"2|7|0|tan");
  EXPECT_EQ(Caption(2), L"Error: Tangent of this degree is undefined.");
  const CalculatorDisplayPanel& panel = Screen()->GetPanel();
  EXPECT_FALSE(Visible(panel.GetDisplay(0)));
  EXPECT_TRUE(Key(L"7")->IsGrayedOut());
  TapAt(Key(L"7"));
  EXPECT_FALSE(Screen()->GetState().ok) << "a greyed-out key does nothing";
  Tap(L"Clear");
  EXPECT_TRUE(Caption(2).empty());
  EXPECT_TRUE(Visible(panel.GetDisplay(0)));
  EXPECT_FALSE(Key(L"7")->IsGrayedOut());
}

TEST_F(CalculatorScreenTest, TheTriangleKeyShowsNextSideAndFocusJoinsClearAndEquals) {
  Tap(L"Triangle");
  EXPECT_EQ(Shown(0), L"Triangle side 1");
  EXPECT_EQ(dynamic_cast<CKP4ButtonControl*>(Key(L"="))->GetCaption().ToWide(), L"Next\nside");
  EXPECT_TRUE(Key(L"sin")->IsGrayedOut());
  EXPECT_EQ(Key(L"Clear")->GetNeighbour(DIR_DOWN), Key(L"=")->GetID());
  EXPECT_EQ(Key(L"=")->GetNeighbour(DIR_UP), Key(L"Clear")->GetID());
  Tap(L"3|=|4|=|5|=");
  EXPECT_EQ(Shown(1), L"12");
  EXPECT_EQ(Shown(2), L"6");
}

// The circle and triangle pictures are drawn dark themselves; the keys show them as they are, on
// their light faces and greyed alike.
TEST_F(CalculatorScreenTest, TheCircleAndTriangleGlyphsShowThePicturesOwnColour) {
  const auto glyph = [this](const wchar_t* id) {
    auto* key = dynamic_cast<CKP4CenterdImageButtonControl*>(Key(id));
    return key ? key->GetImage() : nullptr;
  };
  for (const wchar_t* id : {L"Circle", L"Triangle"}) {
    ASSERT_NE(glyph(id), nullptr);
    EXPECT_FALSE(glyph(id)->IsTinted());
  }
  Tap(L"Triangle");
  ASSERT_TRUE(Key(L"Circle")->IsGrayedOut());
  EXPECT_FALSE(glyph(L"Circle")->IsTinted());
}

// The calculator hides the bottom line only while it is shown, and takes the automation's typing
// only then.
TEST_F(CalculatorScreenTest, LeavingTheCalculatorBringsTheBottomLineBack) {
  AutoTests::IKeyboardEditor* calculator = AutoTests::GetKeyboardEditor();
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunSlide();
  ASSERT_EQ(Screen(), nullptr);
  CKP4BottomLine* bar = GetBottomLine();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsInvisible());
  EXPECT_FALSE(bar->IsDisabled());
  EXPECT_NE(AutoTests::GetKeyboardEditor(), calculator);
}

// A switch that cannot make its screen leaves the calculator in place: the bars the switch showed
// again are hidden once more, and the automation's typing reaches the calculator again.
TEST_F(CalculatorScreenTest, AFailedSwitchKeepsTheKeysFreeOfTheBottomLine) {
  constexpr int kUnregistered = 9876;
  manager_->SwitchToScreen(kUnregistered, nullptr, 0);
  RunSlide();
  ASSERT_NE(Screen(), nullptr);
  CKP4BottomLine* bar = GetBottomLine();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsInvisible());
  EXPECT_TRUE(bar->IsDisabled());
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"2+3=");
  EXPECT_EQ(Screen()->GetEnteredText(), L"5");
}

TEST_F(CalculatorScreenTest, EnterStringTypesKeysAndAnswersTheResult) {
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"12*3=");
  std::wstring message;
  EXPECT_TRUE(editor->Confirm(message));
  EXPECT_EQ(Screen()->GetEnteredText(), L"36");
  // An error is the calculation's outcome, not a refused entry: the text was typed, and the
  // calculator's value is the error's message.
  editor->SetText(L"C1/0=");
  EXPECT_TRUE(editor->Confirm(message));
  EXPECT_EQ(Screen()->GetEnteredText(), L"Error: Can't divide by zero.");
}

// Typed keys go where a user's taps can: after an error only "Clear" acts, so a digit typed behind
// the error does not start a new calculation that hides it (after a result the digits start one).
TEST_F(CalculatorScreenTest, EnterStringCannotTypePastAnError) {
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"45+45=");
  Tap(L"tan");
  std::wstring message;
  ASSERT_EQ(Screen()->GetEnteredText(), L"Error: Tangent of this degree is undefined.");
  editor->SetText(L"7");
  EXPECT_TRUE(editor->Confirm(message));
  EXPECT_EQ(Screen()->GetEnteredText(), L"Error: Tangent of this degree is undefined.");
}

// The keyboard's state still holds the last request some other screen made (its value and its OK
// command); the calculator is opened from Home and has no request there, so its automation must
// neither show that value nor write into it and run its OK again.
TEST_F(CalculatorScreenTest, EnterStringLeavesTheKeyboardsLastRequestAlone) {
  struct Recording : KP4Keyboard::CKP4ITextConverter {
    void Fill(KP4Keyboard::CKP4TextBuffer&) override {}
    void Apply(const KP4Keyboard::CKP4TextBuffer&) override { ++writes; }
    std::wstring GetValueText() override { return value; }
    void SetValueText(const std::wstring& text) override { value = text, ++writes; }
    bool FillFromText(KP4Keyboard::CKP4TextBuffer&, const std::wstring&) override { return true; }
    std::wstring value = L"Base 7";
    int writes = 0;
  };
  struct Ok : CGUICommand {
    void Do() override {}
  };
  KeyboardEditorState& state = GetKeyboardEditorState();
  auto earlier = std::make_shared<Recording>();
  state.converter = earlier;
  state.SetOkCommand(CGUICommandPtr(new Ok()));
  int posted = 0;
  KeyboardEditorState::SetPresenters(nullptr, [&posted](const CGUICommandPtr&) { ++posted; });
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"2+3=");
  std::wstring message;
  EXPECT_TRUE(editor->Confirm(message));
  EXPECT_EQ(Screen()->GetEnteredText(), L"5");
  EXPECT_EQ(earlier->writes, 0);
  EXPECT_EQ(earlier->value, L"Base 7");
  EXPECT_EQ(posted, 0);
  KeyboardEditorState::SetPresenters(nullptr, nullptr);
  state.SetOkCommand(nullptr);
  state.Reset();
}

// Once automation types on the calculator, the keyboard editor state is the calculator's: its
// value is the display (an error's message while one is shown), a text written to it is typed as
// keys, accepting goes nowhere else; once the calculator is left the state's request reads empty
// and types nothing.
TEST_F(CalculatorScreenTest, TheKeyboardStateServesTheCalculatorOnceAutomationTypes) {
  int posted = 0;
  KeyboardEditorState::SetPresenters(nullptr, [&posted](const CGUICommandPtr&) { ++posted; });
  KeyboardEditorState& state = GetKeyboardEditorState();
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"7");
  EXPECT_EQ(state.GetValueText(), L"7");
  Tap(L"+");
  EXPECT_EQ(state.GetValueText(), L"7");
  EXPECT_EQ(Screen()->GetAutoTestProperties().at("EnteredText"), "7");
  state.SetValueText(L"5=");
  state.Accept();
  EXPECT_TRUE(state.textBuffer.valid);
  EXPECT_EQ(Screen()->GetAutoTestProperties().at("EnteredText"), "12");
  state.SetValueText(L"C1/0=");
  state.Accept();
  EXPECT_TRUE(state.textBuffer.valid);
  EXPECT_EQ(state.GetValueText(), L"Error: Can't divide by zero.");
  EXPECT_EQ(posted, 0);
  RunUntilIdle();
  ASSERT_NE(Screen(), nullptr);

  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunSlide();
  ASSERT_EQ(Screen(), nullptr);
  EXPECT_EQ(state.GetValueText(), L"");
  state.SetValueText(L"1");
  EXPECT_EQ(state.GetValueText(), L"");

  // Showing it again without typing leaves a request made meanwhile in place.
  SetKeyboardEditorArgs(KeyboardEditorArgs());
  const auto request = state.converter;
  manager_->SwitchToScreen(CKP4CalculatorScreen::kScreenId, nullptr, 0);
  RunSlide();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(state.converter, request);
  KeyboardEditorState::SetPresenters(nullptr, nullptr);
  state.Reset();
}

TEST_F(CalculatorScreenTest, LongValuesTakeTheSmallFontAndShortOnesTheirOwnAgain) {
  const CalculatorDisplayPanel& panel = Screen()->GetPanel();
  CKP4ColouredButtonControl* result = panel.GetDisplay(2);
  const int ownFont = result->GetNormalTextStyle().GetFont();
  const int ownGreyedFont = result->GetDisabledTextStyle().GetFont();
  Tap(L"1|2|3|4|5|6|7|8|9|x|1|0|=");
  EXPECT_EQ(Shown(2), L"1.23456789e+009");
  EXPECT_TRUE(panel.ShowsLongValue(result));
  const int longFont = result->GetNormalTextStyle().GetFont();
  EXPECT_NE(longFont, ownFont);
  EXPECT_EQ(result->GetActiveTextStyle().GetFont(), longFont);
  EXPECT_EQ(result->GetDisabledTextStyle().GetFont(), ownGreyedFont) << "the greyed look keeps its own";
  // The short operands keep their own font; the memory key follows what it shows.
  EXPECT_FALSE(panel.ShowsLongValue(panel.GetDisplay(0)));
  TapAt(result);
  EXPECT_TRUE(panel.ShowsLongValue(panel.GetMemoryKey()));

  Tap(L"Clear|2|+|3|=");
  EXPECT_EQ(Shown(2), L"5");
  EXPECT_FALSE(panel.ShowsLongValue(result));
  EXPECT_EQ(result->GetNormalTextStyle().GetFont(), ownFont);
}

// The display row is centred with the grid's gaps between its cells; the message line below it
// starts at the grid's left edge.
TEST_F(CalculatorScreenTest, TheDisplayRowIsCentredWithGapsAndTheMessageLineStartsLeft) {
  const CalculatorDisplayPanel& panel = Screen()->GetPanel();
  const GridLayout& grid = Screen()->GetBuilder().GetGrid();
  const float gap = Screen()->GetBuilder().GetLayout().GetHorizontalGap();
  ASSERT_GT(gap, 0.0f);
  const CGUIRect first = panel.GetDisplay(0)->GetAbsRect(), last = panel.GetDisplay(2)->GetAbsRect();
  EXPECT_NEAR((grid.area.x1 + grid.area.x2) / 2, (first.x1 + last.x2) / 2, 1.0f);
  const CGUIRect caption = panel.GetCaptionLabel(0)->GetAbsRect();
  EXPECT_NEAR(gap, caption.x1 - first.x2, 1.0f);
  EXPECT_NEAR(gap, panel.GetDisplay(1)->GetAbsRect().x1 - caption.x2, 1.0f);
  const CGUIRect message = panel.GetCaptionLabel(2)->GetAbsRect();
  EXPECT_NEAR(grid.area.x1 + gap, message.x1, 1.0f) << "a left row leads with one gap";
  EXPECT_GE(message.y1, first.y2) << "below the displays";
}

}  // namespace
}  // namespace KP4Calculator
