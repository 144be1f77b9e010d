#include <gtest/gtest.h>

#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/CKP4IconValueButtonControl.h"
#include "Controls/Buttons/CKP4ScaleButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "StyleAccessors.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/tests/KitTestSupport.h"

class ValueButtonsTest : public KitTest {};

TEST_F(ValueButtonsTest, TheValueSharesTheCaptionsAreaAndItsStateStyles) {
  auto* button = new CKP4ValueButtonControl(root_.get(), 400, 60, DefaultTemplates(), nullptr, 1);
  int runs = 0;
  button->GetCaptionButton()->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
  button->SetTextAndHint("Units", "The length unit");
  button->SetValueText("Metre");
  EXPECT_EQ(button->GetCaption(), eC_String("Units"));
  EXPECT_EQ(button->GetHint(), eC_String("The length unit"));
  EXPECT_EQ(button->GetAllPropertyValues().at("Value"), "Metre");
  EXPECT_EQ(button->GetAllPropertyValues().count("Text"), 0u) << "the caption is no property of its own";
  const CGUIText& value = *button->GetValueLabel()->GetLabel();
  EXPECT_EQ(button->GetValueLabel()->GetRelXPos(), 0);
  EXPECT_EQ(value.GetTextWidth(), 400 - button->GetTextIndent() - button->GetRightTextIndent() - 15);

  source_->PostTap(200, 30);  // through the value label to the caption button
  RunUntilIdle();
  EXPECT_EQ(runs, 1);

  button->SetGrayedOut(true);
  EXPECT_EQ(TextStyleOf(value), button->GetValueTextStyleOf(vs_Disabled));
  EXPECT_EQ(TextStyleOf(*button->GetCaptionButton()->GetLabel()), button->GetDisabledTextStyle());
}

// A right-aligned value that ran to the text indent's end would lie under the next-page arrow.
TEST_F(ValueButtonsTest, WithTheArrowShownTheValueEndsBeforeTheArrow) {
  // The theme's arrow picture, 32 pixels wide; nothing is drawn.
  struct ArrowSizes : IBackgroundPainter {
    int ImageWidth(int image) override { return image == IMG_CONTROLS_ARROWNEXTPAGESELECTED ? 32 : 0; }
    int ImageHeight(int) override { return 0; }
    void Blit(const std::vector<BackgroundTile>&) override {}
    void DrawTinted(const std::vector<BackgroundTile>&, const StyleColor&) override {}
    void BlitAt(int, float, float) override {}
  } sizes;
  SetBackgroundPainter(&sizes);
  auto* button = new CKP4ValueButtonControl(root_.get(), 400, 60, DefaultTemplates(), nullptr, 1);
  button->SetShowArrow(true);
  ASSERT_GT(button->GetArrowSpace(), button->GetRightTextIndent() + 15) << "an arrow wider than the indent";
  const CGUIText& value = *button->GetValueLabel()->GetLabel();
  EXPECT_LE(button->GetTextIndent() + value.GetTextWidth(), 400 - button->GetArrowSpace());
  button->SetShowArrow(false);
  EXPECT_EQ(value.GetTextWidth(), 400 - button->GetTextIndent() - button->GetRightTextIndent() - 15);
  delete button;
  SetBackgroundPainter(nullptr);
}

TEST_F(ValueButtonsTest, MultipleValuesFillOneTwoOrFourCells) {
  auto* button = new CKP4MultiValueButton(root_.get(), 400, 60, DefaultTemplates(), nullptr, 2);
  const eC_Value total = 400 - button->GetTextIndent() - button->GetRightTextIndent();
  button->AddValueText("a");
  button->AddValueText("b");
  const auto& labels = button->GetValueLabels();
  EXPECT_EQ(labels[1]->GetRelYPos(), 30);
  EXPECT_EQ(labels[0]->GetHeight(), 30);
  EXPECT_EQ(labels[0]->GetWidth(), total);

  button->AddValueText("c");
  EXPECT_EQ(labels[0]->GetWidth(), total / 2);
  EXPECT_EQ(labels[2]->GetRelXPos(), total / 2);
  EXPECT_EQ(labels[2]->GetWidth(), total - total / 2);
  EXPECT_EQ(labels[2]->GetHeight(), 60);
  button->SetValueText(3, "ignored");
  EXPECT_EQ(labels.size(), 3u);

  button->AddValueText("d");
  button->AddValueText("e");
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[2]->GetHeight(), 30);
  EXPECT_EQ(labels[3]->GetRelYPos(), 30);
  EXPECT_EQ(labels[3]->GetRelXPos(), labels[2]->GetRelXPos());
  button->SetValueText(3, "D");
  EXPECT_EQ(labels[3]->GetLabel()->GetText(), eC_String("D"));
}

TEST_F(ValueButtonsTest, TheCaptionEndsWhereTheValueBeginsAndTakesTheWholeWidthWithoutOne) {
  auto* fonts = new CFntWrapRecorder();
  CFntWrap::SetInstance(fonts);
  auto* button = new CKP4ValueButtonControl(root_.get(), 200, 60, DefaultTemplates(), nullptr, 3);
  // Every character of the value's font 5 wide.
  fonts->LoadFont(button->GetValueLabel()->GetLabel()->GetFont(), "value.ttf", 10, 0);
  const eC_Value full = 200 - button->GetTextIndent() - button->GetRightTextIndent();
  const CGUIText& caption = *button->GetCaptionButton()->GetLabel();
  button->SetTextAndHint("Int. Memory (Format)", "");
  EXPECT_TRUE(caption.IsElided());
  const struct {
    const char* value;
    eC_Value captionWidth;
  // The value's box ends 15 px short of the full width: the caption stops 8 px before the
  // value's first letter, not before where the value would start at the full width.
  } cases[] = {{"None", full - 15 - 4 * 5 - 8}, {"", full}, {"1 Hz", full - 15 - 4 * 5 - 8}};
  for (const auto& c : cases) {
    button->SetValueText(c.value);
    EXPECT_EQ(caption.GetTextWidth(), c.captionWidth) << c.value;
  }
  CFntWrap::DeleteInstance();
}

TEST_F(ValueButtonsTest, ACaptionTooLongForItsLineBreaksOntoTwoWhereTheButtonHoldsThem) {
  auto* fonts = new CFntWrapRecorder();
  CFntWrap::SetInstance(fonts);
  const struct {
    const char* caption;
    eC_Value height;
    const char* shown;  // empty: one line, cut to fit
  } cases[] = {
      // 20 letters of 8 px are wider than the place left of "None"; "Int. Memory" and
      // "(Format)" each fit it, and two 16 px lines fit 60 px.
      {"Int. Memory (Format)", 60, "Int. Memory\n(Format)"},
      // Too low for two lines, or without a blank to break at: cut.
      {"Int. Memory (Format)", 30, ""},
      {"Int.Memory(Format)xx", 60, ""},
      // A caption that fits stays on its line.
      {"SD Card", 60, "SD Card"},
  };
  for (const auto& c : cases) {
    auto* button = new CKP4ValueButtonControl(root_.get(), 200, c.height, DefaultTemplates(), nullptr, 3);
    fonts->LoadFont(button->GetValueLabel()->GetLabel()->GetFont(), "value.ttf", 10, 0);
    const CGUIText& caption = *button->GetCaptionButton()->GetLabel();
    fonts->LoadFont(caption.GetFont(), "caption.ttf", 16, 0);
    button->SetValueText("None");
    button->SetTextAndHint(c.caption, "");
    EXPECT_EQ(button->GetCaption(), eC_String(c.caption)) << "the words stay as given";
    if (*c.shown) {
      EXPECT_EQ(caption.GetText(), eC_String(c.shown)) << c.caption << " " << c.height;
      EXPECT_EQ(caption.IsMultiLine(), std::string(c.shown).find('\n') != std::string::npos);
    } else {
      EXPECT_EQ(caption.GetText(), eC_String(c.caption)) << c.caption << " " << c.height;
      EXPECT_TRUE(caption.IsElided());
      EXPECT_FALSE(caption.IsMultiLine());
    }
    root_->RemoveObject(button);
    delete button;
  }
  CFntWrap::DeleteInstance();
}

// The icon follows the focus and lets taps through to the caption button; the value stays a value.
TEST_F(ValueButtonsTest, AnIconValueButtonsIconFollowsTheFocusAndLetsTapsThrough) {
  auto* button = new CKP4IconValueButtonControl(root_.get(), 400, 60, DefaultTemplates(), nullptr, 1);
  int runs = 0;
  button->GetCaptionButton()->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
  button->SetIcons(ImageResource_t{100}, ImageResource_t{101});
  button->SetValueText("5 m");
  EXPECT_EQ(button->GetIconImage()->GetImage(), 100);
  EXPECT_TRUE(button->GetIconImage()->IsClickThrough());
  button->GetFocus();
  EXPECT_EQ(button->GetIconImage()->GetImage(), 101);
  button->LoseFocus(nullptr);
  EXPECT_EQ(button->GetIconImage()->GetImage(), 100);
  source_->PostTap(button->GetImageIndent() + 1, 30);
  RunUntilIdle();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(button->GetAllPropertyValues().at("Value"), "5 m");
}

// The scale line takes the colour of the button's state from its template.
TEST_F(ValueButtonsTest, AScaleButtonsLineFollowsItsStateInTheTemplatesColours) {
  auto* button = new CKP4ScaleButtonControl(root_.get(), 400, 60, DefaultTemplates(), nullptr, 1);
  const StylesGen::IScaleButton scale = DefaultTemplates().GetScaleButton();
  EXPECT_EQ(button->GetScaleColourOf(button->GetState()), scale.GetScaleNormal());
  button->SetGrayedOut(true);
  EXPECT_EQ(button->GetScaleColourOf(button->GetState()), scale.GetScaleDisable());
  EXPECT_EQ(button->GetScaleColourOf(vs_Active), scale.GetScaleActive());
  EXPECT_EQ(button->GetScaleLineHeight(), scale.GetLineHeight());
}
