// A switch of the display language to "zh-TW" and back, through the string resource provider's
// events, redraws a label in the Chinese font and then in the Latin one again.

#include <gtest/gtest.h>

#include "GUILIANI_Ex/Resources/LanguageResourceSwitch.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "Localization/Translate.h"
#include "ProgramWrapperFixture.h"

namespace {

constexpr int kLabelFont = 40;  // FNT_20: Arial, or the Chinese font for zh-CHT and zh-TW

class Label : public CGUICompositeObject {
 public:
  explicit Label(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 480) {}
  bool DoDraw() override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    gfx->SetForegroundColor(0, 0, 0);
    gfx->FilledRect(0, 0, 800, 480);
    gfx->SetForegroundColor(255, 255, 255);
    CFntWrap::GetInstance()->SetFont(FontResource_t{kLabelFont});
    CFntWrap::GetInstance()->Text(50, 50, eC_String(L"Map \u5730\u5716"));
    return true;
  }
};

class LanguageSwitchRender : public ProgramWrapperTest {
 protected:
  void SetUp() override {
    ProgramWrapperTest::SetUp();
    RegisterInvFonts();
    RegisterLanguageNeutralFonts();
    holder_.SetKind(0);
    holder_.SetLanguageHandlers([this] { switch_.OnLanguageChanging(holder_.Get()->GetLanguage()); },
                                [this] { switch_.OnLanguageChanged(holder_.Get()->GetLanguage()); });
    new Label(root_.get());
  }
  void TearDown() override {
    switch_.ReleaseFonts();
    ProgramWrapperTest::TearDown();
  }
  // The label's pixels after a full redraw, as 0/1 ink per pixel.
  std::vector<uint8_t> Draw() {
    RedrawAll();
    std::vector<uint8_t> rgba(400 * 80 * 4);
    CGfxWrap::GetInstance()->ReadPixels(0, 480 - 130, 400, 80, rgba.data());
    std::vector<uint8_t> ink;
    for (std::size_t i = 0; i < rgba.size(); i += 4) ink.push_back(rgba[i] > 128 ? 1 : 0);
    return ink;
  }
  static int Count(const std::vector<uint8_t>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), 1)); }

  Localization::ProviderHolder holder_;
  LanguageResourceSwitch switch_;
};

TEST_F(LanguageSwitchRender, TheLabelFollowsTheLanguagesFont) {
  holder_.Get()->SetLanguage(L"en-US");
  const auto latin = Draw();
  holder_.Get()->SetLanguage(L"zh-TW");
  EXPECT_EQ(CGUIResourceManager::Instance().GetFontPath(FontResource_t{kLabelFont}).ToUtf8(),
            "KP4Resources/Fonts/ARIALUNI.TTF");
  const auto chinese = Draw();
  holder_.Get()->SetLanguage(L"en-US");
  const auto again = Draw();
  EXPECT_GT(Count(latin), 50);
  // The Chinese characters are drawn in both: the label's own face in zh-TW, the fallback face
  // where the Latin font lacks them; what differs is the face.
  EXPECT_GT(Count(chinese), 50);
  EXPECT_NE(chinese, latin);
  EXPECT_EQ(again, latin);
  EXPECT_EQ(CGUIResourceManager::Instance().GetFontClaimCount(FontResource_t{kLabelFont}),
            1);  // claims unchanged
}

}  // namespace
