/*
 * Checks that style values compare by content and that reading them from a theme group gives what
 * the group's own getters return. The tests take groups from the shared default theme, convert
 * them with FromStyle, then change one field in a copy and expect the copy to differ. The last
 * test covers a group that has no values at all.
 */
#include <gtest/gtest.h>

#include "Controls/Base/StyleValues.h"
#include "Controls/Base/tests/ThemeFixture.h"

TEST(StyleValuesTest, TextStylesCompareEveryFieldIncludingOpacity) {
  TextStyleValues a;
  a.SetColor(StyleColor::FromStyle({10, 20, 30, 255}));
  a.SetFont(32);
  a.SetHorAlignment(StylesGen::h_Centered);
  a.SetVerAlignment(StylesGen::v_Bottom);
  TextStyleValues b = a;
  EXPECT_EQ(a, b);
  // Only the opacity differs, 254 against 255, so a comparison of red, green and blue alone would
  // wrongly call the two equal.
  b.SetColor(StyleColor::FromStyle({10, 20, 30, 254}));
  EXPECT_NE(a, b);
  // Starts again from an equal copy, so that the vertical alignment is the only difference in the
  // next check.
  b = a;
  b.SetVerAlignment(StylesGen::v_Top);
  EXPECT_NE(a, b);
  // Opacity goes into the top byte, followed by red, green and blue: {1, 2, 3, 4} becomes 04 01 02
  // 03.
  EXPECT_EQ(StyleColor::FromStyle({1, 2, 3, 4}).AsUint32(), 0x04010203u);
}

TEST(StyleValuesTest, FromStyleEqualsTheSameValuesSetByHand) {
  const auto group = DefaultTemplates().GetBGContainer().GetItemLabelNormal();
  const TextStyleValues read = TextStyleValues::FromStyle(group);
  TextStyleValues manual;
  const StylesGen::Color colour = group.GetTextColor();
  manual.SetColor(StyleColor::FromStyle(colour));
  manual.SetFont(group.GetFont());
  manual.SetHorAlignment(group.GetHorAlignment());
  manual.SetVerAlignment(group.GetVerAlignment());
  EXPECT_EQ(read, manual);
}

TEST(StyleValuesTest, BackgroundSetsKeepTheStateOrder) {
  const auto style = DefaultTemplates().GetBGContainer().GetBackgrounds();
  const BackgroundSetValues set = BackgroundSetValues::FromStyle(style);
  // Each state is compared with the group of the same name, so two swapped states show up wherever
  // the theme gives them different values.
  EXPECT_EQ(set.Pressed(), BackgroundPartsValues::FromStyle(style.GetPressed()));
  EXPECT_EQ(set.Selected(), BackgroundPartsValues::FromStyle(style.GetSelected()));
  EXPECT_EQ(set.Empty(), BackgroundPartsValues::FromStyle(style.GetEmpty()));
  EXPECT_EQ(set.Disabled(), BackgroundPartsValues::FromStyle(style.GetDisabled()));
  // If every picture id were read as 0, the comparisons above could still hold; a non-zero id
  // shows that real theme data arrived.
  EXPECT_NE(set.Empty().GetImgCornersLeft(), 0);

  BackgroundSetValues changed = set;
  // Disabled() gives access to the stored parts, so this edits the copy in place. One field of one
  // state must be enough to make the whole sets differ.
  changed.Disabled().SetImgCornersRight(changed.Disabled().GetImgCornersRight() + 1);
  EXPECT_NE(changed, set);

  const auto nine = DefaultTemplates().GetBGContainer().GetNinePartsBackgrounds();
  const NinePartsSetValues nineSet = NinePartsSetValues::FromStyle(nine);
  EXPECT_EQ(nineSet.Empty(), NinePartsImagesValues::FromStyle(nine.GetEmpty()));
}

TEST(StyleValuesTest, StatusBarListsCompareByLengthThenElements) {
  const auto parts = DefaultStyle().Root().GetTopStatusBar().GetNormal();
  const TopStatusBarPartsValues read = TopStatusBarPartsValues::FromStyle(parts);
  EXPECT_EQ(read.GetBatteryImages().size(), parts.GetBatteryImages().size());
  EXPECT_EQ(read.GetBorder(), TopStatusBarBorderValues::FromStyle(parts.GetBorder()));

  TopStatusBarPartsValues longer = read;
  TopStatusBarPartsValues::ImageList battery = longer.GetBatteryImages();
  // The existing elements stay the same, so only the length tells the lists apart, even though the
  // added id is 0.
  battery.push_back(0);
  longer.SetBatteryImages(battery);
  EXPECT_NE(longer, read);
  TopStatusBarPartsValues same = read;
  EXPECT_EQ(same, read);
  TextStyleValues title = same.GetTitle();
  title.SetFont(title.GetFont() + 1);
  same.SetTitle(title);
  EXPECT_NE(same, read);
}

TEST(StyleValuesTest, AnUnsetPropertyLeavesFromStyle) {
  // The group has a name but no properties, so FromStyle has nothing to read and the exception has
  // to reach the caller.
  const StylesGen::StyleGroup empty(L"ITextStyle");
  EXPECT_THROW(TextStyleValues::FromStyle(StylesGen::ITextStyle(empty)), std::runtime_error);
}
