// The keyboard drawn headless through the program's EGL wrapper: the keys show their own colours
// over the style's key backgrounds (white letter keys, black function keys) read back
// from the frame, with captions that stand out from them. The keyboard is drawn in its own look,
// as the program's style pool gives it (style 7).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "Pool/StylePlainWrapper.h"
#include "Reader/PlainStyleLoader.h"
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"
#include "Screens/Keyboard/Screens/CKP4OutputControls.h"

bool KeyboardScreenRegistered();

namespace {

using namespace KP4Keyboard;

int Brightness(const CGUIColor& c) { return (int(c.r) + int(c.g) + int(c.b)) / 3; }

constexpr int kKeyboardStyleNumber = 7;

// The default theme with the keyboard's look for the keyboard's style number.
class KeyboardLookPool : public ThemePool {
 public:
  KeyboardLookPool() : keyboard_(Styles::PlainStyleLoader().Load(L"" THEME_FOLDER L"/si_KeyboardScreen_Grey.plain")) {}
  StylesGen::IStyle* GetStyle(int number) override {
    return number == kKeyboardStyleNumber && keyboard_ ? keyboard_.get() : ThemePool::GetStyle(number);
  }

 private:
  std::unique_ptr<StylesGen::StylePlainWrapper> keyboard_;
};

class KeyColourRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KeyboardScreenRegistered());
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    world_ = std::make_unique<ScreenWorld>(root_.get());
    world_->animation = false;
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  }
  void TearDown() override {
    world_.reset();
    StopKitWorld();
    StopProgramDrawing();
  }
  void Open(int layout) {
    KeyboardEditorArgs args;
    auto converter = std::make_shared<CKP4TextConverter<CKP4StringConverter, CKP4PointerSource>>();
    converter->GetSource().SetTarget(std::make_shared<std::wstring>(L"Station"));
    args.converter = converter;
    args.layoutId = unsigned(layout);
    SetKeyboardEditorArgs(args);
    world_->Manager().SwitchToScreen(CKP4KeyBoardScreen1::kScreenId, nullptr, 0);
    keyboard_ = dynamic_cast<CKP4KeyBoardScreen1*>(world_->Manager().GetCurrentScreen());
    ASSERT_NE(keyboard_, nullptr);
    // No key focused: every key shows its look at rest.
    CGUIFocus::SetFocussedObject(nullptr);
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep && *keep) {
      std::filesystem::create_directories(std::filesystem::path(keep) / "screens");
      KitScreenshot::SavePng((std::filesystem::path(keep) / "screens" / "174-key-colours.png").string());
    }
  }
  CGUIRect KeyRect(const std::wstring& id) {
    CGUIObject* key = keyboard_->GetKeySetControl()->FindKey(id);
    EXPECT_NE(key, nullptr);
    return key ? key->GetAbsRect() : CGUIRect();
  }
  // A point of the key's face beside its caption (captions stand centred).
  CGUIColor Face(const std::wstring& id) {
    const CGUIRect r = KeyRect(id);
    return KitScreenshot::ReadPixel(int(r.x1) + 8, int((r.y1 + r.y2) / 2));
  }
  // The brightness of the caption colour the key shows at rest (the test world draws no fonts).
  int Caption(const std::wstring& id) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(keyboard_->GetKeySetControl()->FindKey(id));
    EXPECT_NE(button, nullptr);
    if (!button) return -1;
    const StyleColor c = button->GetNormalTextStyle().GetColor();
    return (int(c.GetRed()) + int(c.GetGreen()) + int(c.GetBlue())) / 3;
  }

  KeyboardLookPool pool_;
  std::unique_ptr<ScreenWorld> world_;
  CKP4KeyBoardScreen1* keyboard_ = nullptr;
};

TEST_F(KeyColourRenderTest, LetterKeysAreWhiteWithDarkCaptionsAndFunctionKeysBlack) {
  Open(kLayoutLatinLower);
  for (const wchar_t* letter : {L"q", L"m", L"space"}) {
    EXPECT_GT(Brightness(Face(letter)), 220) << "white key " << char(letter[0]);
    EXPECT_LT(Caption(letter), 90) << "dark caption on " << char(letter[0]);
  }
  for (const wchar_t* function : {L"esc", L"done", L"delete"}) {
    EXPECT_LT(Brightness(Face(function)), 40) << "black key " << char(function[0]);
    EXPECT_GT(Caption(function), 200) << "light caption on " << char(function[0]);
  }
  // The typed text stands below the status bar and above the keys.
  const CGUIRect output = keyboard_->GetOutputControl()->GetAbsRect();
  EXPECT_GE(output.y1, DefaultStyle().Root().GetControlTemplates().GetLayout().GetStatusBarHeight());
  EXPECT_LE(output.y2, keyboard_->GetKeySetControl()->GetAbsRect().y1);
  // The key area around the keys keeps the control's grey.
  const CGUIRect q = KeyRect(L"q");
  const CGUIColor gap = KitScreenshot::ReadPixel(int(q.x1) - 2, int((q.y1 + q.y2) / 2));
  EXPECT_NEAR(gap.r, 128, 3);
}

// The theme's container background is dark (#4a5057), where the value's blue would read 1.17:1:
// the typed text stands on white.
TEST_F(KeyColourRenderTest, TheTypedTextStandsOnAWhiteField) {
  Open(kLayoutLatinLower);
  const CGUIRect output = keyboard_->GetOutputControl()->GetAbsRect();
  for (const int x : {int(output.x1) + 3, int((output.x1 + output.x2) / 2), int(output.x2) - 4}) {
    const CGUIColor field = KitScreenshot::ReadPixel(x, int(output.y2) - 3);
    EXPECT_GT(Brightness(field), 250) << "at x " << x;
  }
}

TEST_F(KeyColourRenderTest, EveryKeyTakesTheKeyBackgroundsOfTheStyle) {
  Open(kLayoutDigits);
  const BackgroundSetValues keyBackgrounds = BackgroundSetValues::FromStyle(
      DefaultStyle().Root().GetControlTemplates().GetBackgrounds().GetKeyBackgroundForKeyControl());
  for (CGUIObject* key : keyboard_->GetKeySetControl()->GetKeyButtons()) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(key);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetBackgrounds(), keyBackgrounds);
  }
  EXPECT_GT(Brightness(Face(L"7")), 220);
  EXPECT_LT(Brightness(Face(L"done")), 40);
}

}  // namespace
