// A settings screen built with the builder and bound to the real settings model, drawn headless
// through the program's EGL wrapper: a tap writes its check box's setting, a worker thread's
// change of another setting shows after one loop turn, arrow keys walk the grid's links with
// wrap, and "Apply" stores the transaction.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Core/tests/CoreTestKit.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

constexpr unsigned kKeyRight = 0x27, kKeyDown = 0x28;
const std::string kDark = "Stng/Common/DisplayAudio/DarkBackgrounds";
const std::string kAnimation = "Stng/Common/DisplayAudio/ScreenAnimation";

// Arrow keys the kit does not resolve go along the grid's links, as the base screen does.
class SettingsScreen : public CGUICompositeObject {
 public:
  explicit SettingsScreen(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 480) {}
  bool MoveFocusInDirection(CGUIDirection_t direction) override { return MoveFocusAlongLinks(*this, direction); }
};

class DrawnKitWorld : public KitWorldTest {
 public:
  bool Start() {
    if (!StartProgramDrawing()) return false;
    StartKitWorld();
    return true;
  }
  void Stop() {
    StopKitWorld();
    StopProgramDrawing();
  }
  void TestBody() override {}
  CGUI& Root() { return *root_; }
  ScriptedEventSource& Source() { return *source_; }
  // One pass of the loop, then a fresh picture.
  void Turn() {
    root_->RunOnce();
    Draw();
  }
  void Idle() {
    for (int i = 0; i < 20 && (source_->GetPendingCount() > 0 || CGUICommandHandler::Instance().HasPendingCommands());
         ++i) {
      root_->RunOnce();
    }
    Draw();
  }
  void Draw() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
};

class SettingsScreenRenderTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    ASSERT_TRUE(kit_.Start()) << "headless EGL is not available";
    ids_.SetBlock(40);
    binder_ = std::make_unique<KP4Binder>(ids_);
    SetBinder(binder_.get());
    Commands::SetScreenServices(&services_);
    screen_ = new SettingsScreen(&kit_.Root());
    builder_ = ScreenBuilder::Create();
    builder_->SetIdGenerator(&ids_);
    builder_->SetBinder(binder_.get());
    builder_->PrepareForScreen(screen_, DefaultTemplates(), 800, 480);
    builder_->PopColumnWidth();  // one column of ButtonWidthWhole
  }
  void TearDown() override {
    Commands::SetScreenServices(nullptr);
    builder_.reset();
    kit_.Root().DeleteAllChildren();
    SetBinder(nullptr);
    binder_.reset();
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }
  static CGUIColor MarkPixel(const CKP4CheckBoxControl& box) {
    const CKP4CheckBox* mark = box.GetCheckMark();
    return KitScreenshot::ReadPixel(static_cast<int>(mark->GetAbsXPos() + mark->GetWidth() / 2),
                                    static_cast<int>(mark->GetAbsYPos() + mark->GetHeight() / 2));
  }
  static CGUIColor RowPixel(const CKP4CheckBoxControl& box) {
    const CKP4CheckBox* mark = box.GetCheckMark();
    return KitScreenshot::ReadPixel(static_cast<int>(mark->GetAbsXPos()) - 20,
                                    static_cast<int>(mark->GetAbsYPos() + mark->GetHeight() / 2));
  }
  static bool Shows(const CKP4CheckBoxControl& box, int picture) {
    return SameColour(MarkPixel(box), PictureCentreOver(picture, RowPixel(box)), 12);
  }
  static std::wstring Value(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }

  DrawnKitWorld kit_;
  ObjectIdGenerator ids_;
  std::unique_ptr<KP4Binder> binder_;
  RecordingScreenServices services_;
  SettingsScreen* screen_ = nullptr;
  std::unique_ptr<ScreenBuilder> builder_;
};

}  // namespace

TEST_F(SettingsScreenRenderTest, ABuiltScreenWritesFollowsAndAppliesItsSettings) {
  CKP4CheckBoxControl* dark = builder_->AddBoundCheckBox(eC_String("Dark backgrounds"), kDark);
  builder_->GetGrid().NextRow();
  CKP4CheckBoxControl* animation = builder_->AddBoundCheckBox(eC_String("Screen animation"), kAnimation);
  builder_->GetGrid().Arrange();
  kit_.Idle();
  ASSERT_TRUE(Shows(*dark, IMG_CONTROLS_CHECKBOXEMPTY));
  ASSERT_TRUE(Shows(*animation, IMG_CONTROLS_CHECKBOXEMPTY));

  // A tap on the first box writes its setting (inside the transaction).
  kit_.Source().PostTap(static_cast<int>(dark->GetAbsXPos() + 100), static_cast<int>(dark->GetAbsYPos() + 10));
  kit_.Idle();
  EXPECT_EQ(Value(kDark), L"on");
  EXPECT_TRUE(Shows(*dark, IMG_CONTROLS_CHECKBOXSELECTED));

  // A worker's change of the other setting shows only once the loop has turned.
  std::thread([] { Settings::SetValueTextById(kAnimation, L"on", Settings::kDeferChange); }).join();
  kit_.Draw();
  EXPECT_TRUE(Shows(*animation, IMG_CONTROLS_CHECKBOXEMPTY));
  kit_.Turn();
  EXPECT_TRUE(animation->IsChecked());
  EXPECT_TRUE(Shows(*animation, IMG_CONTROLS_CHECKBOXSELECTED));

  // Arrow keys follow the grid's links: down from the first, then down again wraps nowhere, and
  // right from the last wraps to the first.
  ASSERT_TRUE(dark->FocusFirst());
  kit_.Source().PostKey(ET_KEYDOWN, kKeyDown);
  kit_.Idle();
  EXPECT_TRUE(animation->ContainsFocus());
  kit_.Source().PostKey(ET_KEYDOWN, kKeyDown);
  kit_.Idle();
  EXPECT_TRUE(animation->ContainsFocus());
  kit_.Source().PostKey(ET_KEYDOWN, kKeyRight);
  kit_.Idle();
  EXPECT_TRUE(dark->ContainsFocus());

  // "Apply" stores both changes, then goes back.
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::BackScreenCommand))));
  kit_.Idle();
  Commands::CloseSettingsTransaction(false);  // nothing left to restore
  EXPECT_EQ(Value(kDark), L"on");
  EXPECT_EQ(Value(kAnimation), L"on");
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 168);
  EXPECT_EQ(services_.switches[0].mode, 2);
}

// The default theme draws every container shape with the same pictures, so the joined shapes are
// read from the kit tree and the pixels show where the grid put the buttons.
TEST_F(SettingsScreenRenderTest, TouchingButtonsJoinAndAreDrawnAtTheirGridPositions) {
  CKP4ButtonControl* top = builder_->AddMenuButton(eC_String("Top"), 5);
  builder_->GetGrid().NextRow();
  CKP4ButtonControl* bottom = builder_->AddMenuButton(eC_String("Bottom"), 6);
  builder_->GetGrid().Arrange();
  EXPECT_EQ(top->GetShape(), StylesGen::sh_Top);
  EXPECT_EQ(bottom->GetShape(), StylesGen::sh_Bottom);
  EXPECT_EQ(top->GetAbsYPos(), builder_->GetGrid().area.y1);
  EXPECT_EQ(bottom->GetAbsYPos(), top->GetAbsYPos() + top->GetHeight());
  kit_.Idle();
  const CGUIColor strip = PictureCentreOver(top->GetBackgrounds().Empty().GetImgCornersCentre());
  const auto inStrip = [](const CKP4ButtonControl& button) {
    return KitScreenshot::ReadPixel(static_cast<int>(button.GetAbsXPos() + 30),
                                    static_cast<int>(button.GetAbsYPos() + button.GetHeight() / 2));
  };
  EXPECT_TRUE(SameColour(inStrip(*top), strip, 16));
  EXPECT_TRUE(SameColour(inStrip(*bottom), strip, 16));
  // Below the block the screen shows no button.
  EXPECT_FALSE(SameColour(KitScreenshot::ReadPixel(static_cast<int>(bottom->GetAbsXPos() + 30),
                                                   static_cast<int>(bottom->GetAbsYPos() + bottom->GetHeight() + 20)),
                          strip, 16));
}

// A button whose command cannot run is greyed: its caption must read as out of use, in the theme's
// greyed text colour, where an enabled one beside it shows the theme's text colour. The caption's
// colour is the pixel inside the button that stands out most from the strip behind it (the cores
// of the glyphs are drawn in the full colour).
TEST_F(SettingsScreenRenderTest, AGreyedMenuButtonsCaptionIsDrawnInTheGreyedTextColour) {
  // The captions need the program's text fonts, which the other tests here do without.
  CFntWrapFreeTypeGLEx::CreateInstance(0);
  RegisterLanguageNeutralFonts();
  RegisterLanguageFonts(L"English");
  RequestAllFonts();
  CKP4ButtonControl* enabled = builder_->AddMenuButton(eC_String("Localize"), 5);
  builder_->GetGrid().NextRow();
  CKP4ButtonControl* greyed = builder_->AddMenuButton(eC_String("Localize"), 6);
  builder_->GetGrid().Arrange();
  greyed->SetGrayedOut(true);
  CGUIFocus::SetFocussedObject(nullptr);
  kit_.Idle();
  const CGUIColor strip = PictureCentreOver(enabled->GetBackgrounds().Empty().GetImgCornersCentre());
  const auto caption = [&strip](const CKP4ButtonControl& button) {
    CGUIColor farthest = strip;
    int distance = -1;
    const int left = static_cast<int>(button.GetAbsXPos()) + 8, top = static_cast<int>(button.GetAbsYPos()) + 6;
    const int right = left + static_cast<int>(button.GetWidth()) - 16, bottom = top + static_cast<int>(button.GetHeight()) - 12;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const CGUIColor c = KitScreenshot::ReadPixel(x, y);
        const int d = std::abs(c.r - strip.r) + std::abs(c.g - strip.g) + std::abs(c.b - strip.b);
        if (d > distance) distance = d, farthest = c;
      }
    return farthest;
  };
  const CGUIColor normalText = enabled->GetNormalTextStyle().GetColor().ToKitColor();
  const CGUIColor greyedText = greyed->GetDisabledTextStyle().GetColor().ToKitColor();
  EXPECT_TRUE(SameColour(greyedText, CGUIColor(0xbf, 0xc4, 0xc8, 0xff))) << "the theme's greyed text colour";
  EXPECT_TRUE(SameColour(caption(*enabled), normalText, 6));
  EXPECT_TRUE(SameColour(caption(*greyed), greyedText, 6));
  FreeAllFonts();
}
