/*
 * Checks that picture, place, border and caption style follow the focus on four kinds of button.
 * Each test builds a control under the fixture's root_, gives it the focus with FocusFirst, takes
 * the focus away through CGUIFocus and compares the state after each step. The centring tests
 * first register picture sizes with gfx_, since the expected positions derive from them. The tests
 * with a command also post a tap through source_ and run the loop before they count.
 */
#include <gtest/gtest.h>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "StyleAccessors.h"
#include "GuiKit/tests/KitTestSupport.h"

class PictureButtonsTest : public KitTest {};

TEST_F(PictureButtonsTest, TheCentredPictureFollowsTheFocus) {
  // The sizes are odd and differ, so a picture left at the first one's place, or put on a half
  // pixel, fails. Vertically (60 - 11) / 2 = 24.5 is expected as 24.
  gfx_->SetImageSize(ImageResource_t{100}, 21, 11);
  gfx_->SetImageSize(ImageResource_t{101}, 31, 21);
  auto* button = new CKP4CenterdImageButtonControl(root_.get(), 200, 60, DefaultTemplates(), nullptr, 4);
  button->SetImages(ImageResource_t{100}, ImageResource_t{101});
  EXPECT_EQ(button->GetImage()->GetImage(), 100);
  EXPECT_EQ(button->GetImage()->GetRelXPos(), 89);  // truncated (200 - 21) / 2
  EXPECT_EQ(button->GetImage()->GetRelYPos(), 24);
  EXPECT_TRUE(button->GetImage()->IsClickThrough());
  button->FocusFirst();
  EXPECT_EQ(button->GetImage()->GetImage(), 101);
  // Centred anew for the wider picture: (200 - 31) / 2 = 84.5, cut to 84.
  EXPECT_EQ(button->GetImage()->GetRelXPos(), 84);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(button->GetImage()->GetImage(), 100);
}

// A plain button's icon: centred at the picture's size, over the inner button, by the focus.
TEST_F(PictureButtonsTest, AButtonsIconIsCentredAndFollowsTheFocus) {
  gfx_->SetImageSize(ImageResource_t{100}, 21, 11);
  gfx_->SetImageSize(ImageResource_t{101}, 31, 21);
  auto* button = new CKP4ButtonControl(root_.get(), 200, 60, DefaultTemplates(), nullptr, 4);
  EXPECT_EQ(button->GetIcon(), nullptr) << "no icon until one is set";
  button->SetIcon(ImageResource_t{100}, ImageResource_t{101});
  ASSERT_NE(button->GetIcon(), nullptr);
  EXPECT_EQ(button->GetIcon()->GetImage(), 100);
  EXPECT_EQ(button->GetIcon()->GetRelXPos(), 89);
  EXPECT_EQ(button->GetIcon()->GetRelYPos(), 24);
  EXPECT_EQ(button->GetIcon()->GetWidth(), 21);
  EXPECT_TRUE(button->GetIcon()->IsClickThrough());
  button->FocusFirst();
  EXPECT_EQ(button->GetIcon()->GetImage(), 101);
  // The taller picture moves up: (60 - 21) / 2 = 19.5, cut to 19.
  EXPECT_EQ(button->GetIcon()->GetRelYPos(), 19);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(button->GetIcon()->GetImage(), 100);
}

TEST_F(PictureButtonsTest, TheBorderShowsWhileFocusedOrPressed) {
  int clicks = 0;
  auto* button = new KP4ButtonWithImageAndBorder(root_.get(), 100, 100, 5);
  button->SetBorderImage(ImageResource_t{200});
  button->SetCommand(CGUICommandPtr(new CountingCommand(&clicks)));
  EXPECT_EQ(button->GetBorder()->GetImage(), 0);
  ASSERT_TRUE(button->FocusFirst());
  EXPECT_EQ(button->GetBorder()->GetImage(), 200);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(button->GetBorder()->GetImage(), 0);
  source_->PostTap(50, 50);
  // The tap is only posted above, so the loop must run before the count is read.
  RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->GetBorder()->GetImage(), 0);
}

TEST_F(PictureButtonsTest, AHomeTileShowsItsCaptionStyleByFocus) {
  int runs = 0;
  auto* tile = new CKP4HomeScreenButton(root_.get(), 160, 150, DefaultTemplates(), nullptr, 6);
  tile->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
  const StylesGen::IHomeButton style = DefaultTemplates().GetHomeButton();
  EXPECT_FLOAT_EQ(tile->GetIconButton()->GetRelXPos(), (160 - style.GetImageWidth()) / 2);
  // The caption's top lies one title height above the tile's bottom edge at 150.
  EXPECT_FLOAT_EQ(tile->GetCaptionLabel()->GetRelYPos(), 150 - style.GetTitleHeight());
  EXPECT_EQ(tile->GetIconButton()->GetIconImage(1), IMG_HOMESCREEN_ICONEMPTY);

  TextStyleValues focused = TextStyleValues::FromStyle(style.GetLabelActive());
  // One font up from the template's active style, so the check under focus cannot pass on the
  // template's style alone.
  focused.SetFont(focused.GetFont() + 1);
  tile->SetFocusedTextStyle(focused);
  ASSERT_TRUE(tile->FocusFirst());
  EXPECT_EQ(TextStyleOf(*tile->GetCaptionLabel()->GetLabel()), focused);
  CGUIFocus::SetFocussedObject(nullptr);
  // The focused style set above must not stay once the focus is gone.
  EXPECT_EQ(TextStyleOf(*tile->GetCaptionLabel()->GetLabel()), TextStyleValues::FromStyle(style.GetLabelNormal()));

  tile->SetTextID(12);  // the kit's text table is empty: both texts empty
  EXPECT_TRUE(tile->GetHint().IsEmpty());
  source_->PostTap(80, 20);
  RunUntilIdle();
  EXPECT_EQ(runs, 1);
}
