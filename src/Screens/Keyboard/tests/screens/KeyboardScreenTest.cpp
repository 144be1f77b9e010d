// Screen 174 as a user meets it: opened from a setting's value button, keys tapped and held, the
// value stored in the settings file or refused with the message.

#include <algorithm>
#include <cwchar>

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Keyboard/Screens/CKP4MultilineOutputControl.h"
#include "Screens/Keyboard/Screens/CKP4OutputControls.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Settings/Views/SettingView.h"

using namespace KP4Keyboard;

namespace {

// Opens the keyboard as a value button of the setting does.
void OpenFor(const char* id) {
  BindingCommand open(0, id);
  open.Do();
}

}  // namespace

TEST_F(KeyboardScreenTest, AValueButtonOpensTheKeyboardAndDoneStoresTheTypedText) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  EXPECT_EQ(CurrentId(), 174);
  EXPECT_EQ(ValueText(), L"SUR");
  EXPECT_EQ(Keyboard()->GetAutoTestProperties().at("EnteredText"), "SUR");
  Tap(L"clear");
  ASSERT_EQ(ValueText(), L"");
  Tap(L"A");  // one capital, then the lower-case keys with the focus on "a"
  EXPECT_NE(Key(L"a"), nullptr);
  EXPECT_EQ(Key(L"B"), nullptr);
  Type(L"bc");
  Tap(L"space");
  Tap(L"x");
  EXPECT_EQ(ValueText(), L"Abc x");
  Tap(L"done");
  RunUntilIdle();
  EXPECT_EQ(Value("Stng/Setup/SetupName"), L"Abc x");
  EXPECT_EQ(CurrentId(), kPlainA) << "OK goes back";
  EXPECT_NE(Ini().find("Abc x"), std::string::npos);
}

TEST_F(KeyboardScreenTest, EscAndBackStoreNothing) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  Type(L"Qq");
  Tap(L"esc");
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(Value("Stng/Setup/SetupName"), L"SUR");
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  Type(L"Q");
  CGUICommandHandler::Instance().AddCommand(Keyboard()->GetBottomLineButtons().left.command);
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(Value("Stng/Setup/SetupName"), L"SUR");
}

// The opener's follow-up is the OK command itself: it sees the stored text while the keyboard is
// still the current screen, and one that switches nowhere leaves the keyboard shown.
TEST_F(KeyboardScreenTest, TheFollowUpIsTheOkCommandAndTakesTheKeyboardWhereItWants) {
  struct Seen {
    std::wstring value;
    int screen = 0;
    int runs = 0;
  } seen;
  class Record : public CGUICommand {
   public:
    explicit Record(Seen& seen) : seen_(seen) {}
    void Do() override {
      seen_.value = Settings::GetObjectById("Stng/Setup/SetupName")->GetValue();
      seen_.screen = CKP4ScreenManager::Instance()->GetCurrentScreen()->GetScreenId();
      ++seen_.runs;
    }

   private:
    Seen& seen_;
  };
  BindingCommand open(0, "Stng/Setup/SetupName");
  open.SetFollowUpCommand(CGUICommandPtr(new Record(seen)));
  open.Do();
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), 174);
  Tap(L"clear");
  Tap(L"N");
  Type(L"ew");
  Tap(L"done");
  RunUntilIdle();
  EXPECT_EQ(seen.runs, 1);
  EXPECT_EQ(seen.value, L"New");
  EXPECT_EQ(seen.screen, 174) << "no way back ran before the follow-up";
  EXPECT_EQ(CurrentId(), 174) << "the follow-up chose no screen";
  // Esc still goes back, without the follow-up.
  Tap(L"esc");
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(seen.runs, 1);
}

TEST_F(KeyboardScreenTest, HeldDeleteRepeatsAfterOneSecondAndStopsOnRelease) {
  Settings::SetValueTextById("Stng/Setup/SetupName", L"abcdefgh", Settings::kDeferChange);
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  Tap(L"right");
  Tap(L"right");
  Tap(L"right");
  Tap(L"right");  // the cursor after "abcd"
  Press(L"delete", ET_LBUTTONDOWN);
  Hold(900);
  EXPECT_EQ(ValueText(), L"abcdefgh") << "nothing before the first second";
  Hold(100);
  EXPECT_EQ(ValueText(), L"abcefgh");
  Hold(200);
  EXPECT_EQ(ValueText(), L"aefgh");
  Press(L"delete", ET_LBUTTONUP);
  Hold(500);
  EXPECT_EQ(ValueText(), L"aefgh") << "the release deletes nothing more";

  Press(L"delete", ET_LBUTTONDOWN);
  Hold(500);
  Press(L"delete", ET_LBUTTONUP);
  EXPECT_EQ(ValueText(), L"efgh") << "a short press deletes once, on release";

  Press(L"G", ET_LBUTTONDOWN);
  Hold(3000);
  Press(L"G", ET_LBUTTONUP);
  EXPECT_EQ(ValueText(), L"Gefgh") << "letters type once";
}

TEST_F(KeyboardScreenTest, AnOutOfRangeNumberShowsTheMessageAndStoresNothing) {
  Settings::SettingViewPtr view(new Settings::SettingView());
  view->SetKind(Settings::kSignedIntegerView);
  view->SetFormat(L"VER01:+###0;minValue=0;maxValue=2000");
  view->SetShortName(L"Distance");
  view->SetCaption(L"Calibration distance");
  ASSERT_TRUE(SetKeyboardEditorForSetting(Settings::GetObjectById("Stng/Camera/TopCamClbDist"), view));
  manager_->SwitchToScreen(174, nullptr, 0);
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  EXPECT_EQ(Keyboard()->GetTitle().ToWide(), L"Calibration distance");
  EXPECT_TRUE(Key(L"1")->IsDisabled()) << "the sign field takes no digits";
  Tap(L"right");
  EXPECT_TRUE(Key(L"+")->IsDisabled());
  EXPECT_FALSE(Key(L"1")->IsDisabled());
  Tap(L"clear");
  Tap(L"right");
  Type(L"2500");
  EXPECT_EQ(ValueText(), L"+2500");
  Tap(L"done");
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), 174);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Input data must be corrected");
  EXPECT_EQ(Value("Stng/Camera/TopCamClbDist"), L"1000");
  EXPECT_EQ(Ini().find("2500"), std::string::npos);

  std::wstring message;
  AutoTests::GetKeyboardEditor()->SetText(L"99999");
  EXPECT_FALSE(AutoTests::GetKeyboardEditor()->Confirm(message));
  EXPECT_EQ(message, L"Input data must be corrected");
  AutoTests::GetKeyboardEditor()->SetText(L"1234");
  EXPECT_TRUE(AutoTests::GetKeyboardEditor()->Confirm(message));
  RunUntilIdle();
  EXPECT_EQ(Value("Stng/Camera/TopCamClbDist"), L"1234");
}

TEST_F(KeyboardScreenTest, LayoutKeysSwitchAndInsertToggles) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  // The first key set has no neighbour in any direction.
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN})
    EXPECT_EQ(Keyboard()->GetKeySetControl()->GetNeighbour(direction), CGUIObject::NEIGHBOUR_NONE) << direction;
  Tap(L"switchToNumpad");
  EXPECT_EQ(GetKeyboardEditorState().layoutId, 7u);
  ASSERT_NE(Key(L"switchToLetters"), nullptr);
  EXPECT_TRUE(Focused(Key(L"switchToLetters")));
  Tap(L"switchToSymbols");
  EXPECT_NE(Key(L"\u20ac"), nullptr);
  Tap(L"switchToLetters");
  EXPECT_EQ(GetKeyboardEditorState().layoutId, 4u);
  EXPECT_EQ(GetKeyboardEditorState().insertMode, 1u);
  Tap(L"insert");
  EXPECT_EQ(GetKeyboardEditorState().insertMode, 0u);
  EXPECT_EQ(Keyboard()->GetOutputControl()->GetInsertMode(), 0);
  Tap(L"q");
  EXPECT_EQ(ValueText(), L"qUR") << "overwriting now";
}

// Under a language without national keys "changeLanguage" shows the language page; a language key
// enters nothing and builds the national form of the layout the page stood for, whose keys stay in
// that language until "changeLanguage" leads back. A national user-interface language goes there
// directly.
TEST_F(KeyboardScreenTest, LanguageKeysChooseTheNationalFormOfTheLayoutShown) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  Tap(L"switchToNumpad");
  Tap(L"changeLanguage");
  EXPECT_EQ(GetKeyboardEditorState().layoutId, 12u);
  ASSERT_NE(Key(L"Polski"), nullptr);
  Tap(L"Polski");
  EXPECT_EQ(ValueText(), L"SUR");
  EXPECT_EQ(Key(L"Polski"), nullptr);
  EXPECT_NE(Key(L"switchToSymbols"), nullptr) << "the page's own layout, now in Polish";
  EXPECT_TRUE(Focused(Key(L"changeLanguage")));
  Tap(L"switchToLetters");
  EXPECT_EQ(GetKeyboardEditorState().layoutId, 9u);
  EXPECT_NE(Key(L"\u017c"), nullptr);
  Tap(L"shift");
  EXPECT_NE(Key(L"\u0141"), nullptr) << "still Polish after shift";
  Tap(L"changeLanguage");
  EXPECT_EQ(GetKeyboardEditorState().layoutId, 5u);
  EXPECT_NE(Key(L"Q"), nullptr);
  EXPECT_EQ(Key(L"\u0141"), nullptr);
  Tap(L"esc");
  RunUntilIdle();

  Settings::GetObjectById("Stng/Common/Language/Language")->SetValue(L"de-DE", 0);
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  Tap(L"switchToNumpad");
  Tap(L"changeLanguage");
  EXPECT_EQ(Key(L"Deutsch"), nullptr);
  Tap(L"switchToLetters");
  EXPECT_NE(Key(L"\u00df"), nullptr);
}

// Keys take the style's key metrics as they stand (W x H, gaps G and V), whatever room the key
// area has: w units are w*W + (w-1)*G wide, row i starts 8 + i*(H+V) from the area's top.
// Every key button posts a key-down command when pressed and a key-up command when released.
TEST_F(KeyboardScreenTest, KeyButtonsCarryTheKeyDownAndKeyUpCommands) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  const auto& buttons = Keyboard()->GetKeySetControl()->GetKeyButtons();
  ASSERT_FALSE(buttons.empty());
  for (CGUIObject* object : buttons) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(object);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(dynamic_cast<CKP4KeyUpCommand*>(button->GetCommand().get()), nullptr);
    EXPECT_NE(dynamic_cast<CKP4KeyDownCommand*>(button->GetInnerButton()->GetPressCommand().get()), nullptr);
  }
}

TEST_F(KeyboardScreenTest, KeysTakeTheStylesKeySizeInEveryRow) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  const StylesGen::IKeyControl style = Keyboard()->GetStyle()->Root().GetControlTemplates().GetKeyControl();
  const float w = style.GetButtonWidth(), h = style.GetButtonHeight();
  const float g = style.GetHorizontalGap(), v = style.GetVerticalGap();
  const CKP4KeySetControl* keys = Keyboard()->GetKeySetControl();
  const struct {
    const wchar_t* id;
    float units;
    int row;
  } cases[] = {{L"Q", 1, 0}, {L"A", 1, 1}, {L"insert", 0.75f, 1}, {L"Z", 1, 2}, {L"space", 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id, c.id + std::wcslen(c.id)));
    CGUIObject* key = Key(c.id);
    ASSERT_NE(key, nullptr);
    EXPECT_FLOAT_EQ(key->GetWidth(), c.units * w + (c.units - 1) * g);
    EXPECT_FLOAT_EQ(key->GetHeight(), h);
    EXPECT_FLOAT_EQ(key->GetAbsRect().y1 - keys->GetAbsRect().y1, 8 + c.row * (h + v));
  }
}

// The screen reads the program's one request: its "EnteredText" and its Apply follow whichever
// request the state holds now.
TEST_F(KeyboardScreenTest, TheScreenActsOnTheRequestTheStateHolds) {
  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  Settings::SettingViewPtr view(new Settings::SettingView());
  view->SetKind(2);
  ASSERT_TRUE(SetKeyboardEditorForSetting(Settings::GetObjectById("Stng/Antenna/internal/name"), view));
  EXPECT_EQ(Keyboard()->GetAutoTestProperties().at("EnteredText"), "OrvAnt");
  GetKeyboardEditorState().ReloadText();
  GetKeyboardEditorState().textBuffer.At(1).text = L"Pole";
  CGUICommandHandler::Instance().AddCommand(Keyboard()->GetBottomLineButtons().right.command);
  RunUntilIdle();
  EXPECT_EQ(Value("Stng/Antenna/internal/name"), L"Pole");
  EXPECT_EQ(Value("Stng/Setup/SetupName"), L"SUR");
}

TEST_F(KeyboardScreenTest, SecretsAreMasked) {
  Settings::SetValueTextById("Stng/Connection/WiFi/Profile/Key", L"topsecret", Settings::kDeferChange);
  OpenFor("Stng/Connection/WiFi/Profile/Key");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  EXPECT_EQ(Keyboard()->GetOutputControl()->ShownText(1), L"*********");
  EXPECT_EQ(Keyboard()->GetAutoTestProperties().at("EnteredText"), "*********");
  Tap(L"X");
  EXPECT_EQ(Keyboard()->GetOutputControl()->ShownText(1), L"X*********") << "only the typed character shows";
}

TEST_F(KeyboardScreenTest, TheKeyboardHidesTheBottomLineAndForANoteTheStatusBarUntilItGoes) {
  // The program's window has a status bar; this one gets a plain stand-in for it.
  window_->SetStatusBar(new CGUICompositeObject(window_, 0, 0, 800, 40, 0));
  CKP4BottomLine* bottomLine = GetBottomLine();
  CGUICompositeObject* statusBar = GetStatusBar();
  ASSERT_NE(bottomLine, nullptr);
  ASSERT_NE(statusBar, nullptr);
  for (const int kind : {int(Settings::kMultilineTextView), 2}) {
    SCOPED_TRACE(kind);
    Settings::SettingViewPtr view(new Settings::SettingView());
    view->SetKind(kind);
    view->SetCaption(L"Setup name");
    ASSERT_TRUE(SetKeyboardEditorForSetting(Settings::GetObjectById("Stng/Setup/SetupName"), view));
    // Built, as the manager builds it before it shows it: the bars are gone already.
    CKP4BaseScreen* built = GetScreensFactory()->CreateScreen(174, window_, NO_HANDLE, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(bottomLine->IsInvisible());
    EXPECT_TRUE(bottomLine->IsDisabled());
    EXPECT_EQ(statusBar->IsInvisible(), kind == Settings::kMultilineTextView);
    window_->RemoveObject(built);
    delete built;
    window_->RestoreBars();
    manager_->SwitchToScreen(174, nullptr, 0);
    RunUntilIdle();
    ASSERT_NE(Keyboard(), nullptr);
    // The screen's builder made the output: one of the screen's kit ids, the kind the view asks for.
    const CKP4BaseOutputControl* output = Keyboard()->GetOutputControl();
    EXPECT_NE(output->GetID(), 0);
    EXPECT_EQ(output->GetNumberOfChildren(), 0u) << "the output holds no controls of its own";
    // A note's text starts at the screen's left edge.
    if (kind == Settings::kMultilineTextView) {
      EXPECT_EQ(output->GetRelXPos(), 0.0f);
    }
    EXPECT_EQ(dynamic_cast<const CKP4MultilineOutputControl*>(output) != nullptr, kind == Settings::kMultilineTextView);
    // A note's output is styled by the style's multi-line output template, a line's by the
    // containers' default.
    const StylesGen::IControlTemplates& templates = Keyboard()->GetBuilder().GetControlTemplates();
    EXPECT_EQ(&output->GetStyleGroup(), kind == Settings::kMultilineTextView ? &templates.GetMultilineOutput().Storage()
                                                                            : &templates.GetBGContainer().Storage());
    // A styled container, so automation finds it among the screen's objects.
    AutoTests::AutoTestObjectMap objects;
    Keyboard()->CollectAutoTestObjects(objects);
    bool listed = false;
    for (const auto& entry : objects) listed = listed || dynamic_cast<const CGUIObject*>(entry.second) == output;
    EXPECT_TRUE(listed);
    // The keys inside the key set belong to the key set, not to the screen's direct children.
    for (const CGUIObject* key : Keyboard()->GetKeySetControl()->GetKeyButtons()) {
      bool found = false;
      for (const auto& entry : objects) found = found || dynamic_cast<const CGUIObject*>(entry.second) == key;
      EXPECT_FALSE(found) << key->GetID();
    }
    EXPECT_TRUE(bottomLine->IsInvisible());
    EXPECT_EQ(statusBar->IsInvisible(), kind == Settings::kMultilineTextView);
    EXPECT_EQ(statusBar->IsDisabled(), kind == Settings::kMultilineTextView);
    Tap(L"esc");
    RunUntilIdle();
    EXPECT_EQ(CurrentId(), kPlainA);
    EXPECT_FALSE(bottomLine->IsInvisible());
    EXPECT_FALSE(statusBar->IsInvisible());
    EXPECT_FALSE(statusBar->IsDisabled());
  }
}

// The output draws each fragment in its own font, a wrapped text a word at a time, and the cursor
// with the keyboard's cursor images.
TEST_F(KeyboardScreenTest, TheOutputDrawsInTheFragmentsFontsWithTheCursorImages) {
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  for (const int font : {19, 21, 22, 24})
    fonts->LoadFont(FontResource_t{font}, "font.ttf", unsigned(font), 0);
  const auto drawn = [this](const std::string& start) {
    std::vector<std::string> lines;
    for (const std::string& line : gfx_->GetCalls())
      if (line.rfind(start, 0) == 0) lines.push_back(line.substr(start.size()));
    return lines;
  };
  const auto draw = [this] {
    gfx_->ClearCalls();
    EXPECT_TRUE(Keyboard()->GetOutputControl()->DoDraw());
  };

  OpenFor("Stng/Setup/SetupName");
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  Tap(L"insert");  // overwriting: the grey block and "_" in the value's font
  draw();
  const std::string block = "BlitImgExt " + std::to_string(IMG_CONTROLS_KEYBOARD_GREYCURSOR) + " ";
  ASSERT_EQ(drawn(block).size(), 1u);
  EXPECT_NE(drawn(block)[0].find(" 18 42 255"), std::string::npos) << drawn(block)[0];
  EXPECT_EQ(drawn("Text 21 ").size(), 2u) << "\"_\" and the value";
  Tap(L"esc");
  RunUntilIdle();

  Settings::SettingViewPtr view(new Settings::SettingView());
  view->SetKind(Settings::kMultilineTextView);
  view->SetCaption(L"Setup name");
  Settings::SetValueTextById("Stng/Setup/SetupName", L"ab cd", Settings::kDeferChange);
  ASSERT_TRUE(SetKeyboardEditorForSetting(Settings::GetObjectById("Stng/Setup/SetupName"), view));
  manager_->SwitchToScreen(174, nullptr, 0);
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  draw();
  std::vector<std::string> words;
  for (const std::string& line : drawn("Text 19 ")) words.push_back(line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(words, (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(drawn("Text 22 ").size(), 1u) << "the caption";
  const std::string bar = "BlitImgExt " + std::to_string(IMG_CONTROLS_KEYBOARD_BLACKCURSOR) + " ";
  ASSERT_EQ(drawn(bar).size(), 1u) << "a cursor just moved shows steadily";
  EXPECT_NE(drawn(bar)[0].find(" 2 36 255"), std::string::npos) << drawn(bar)[0];
  Tap(L"esc");
  RunUntilIdle();
  CFntWrap::DeleteInstance();
}
