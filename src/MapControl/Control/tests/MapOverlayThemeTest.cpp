// The overlay's text styles come from the theme's map-control group.

#include <gtest/gtest.h>

#include "Controls/Base/StyleValues.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "MapControl/Control/MapOverlayTheme.h"

namespace {

// Checks that OverlayStylesFromTheme carries the theme's coordinate, scale and name text styles
// over unchanged. ExpectSame reads a theme style through TextStyleValues and compares colour,
// opacity, font and alignments with the copy.
void ExpectSame(const StylesGen::ITextStyle& theme, const MapControl::OverlayTextStyle& copied) {
  const TextStyleValues values = TextStyleValues::FromStyle(theme);
  EXPECT_EQ(values.GetColor().GetRed(), copied.red);
  EXPECT_EQ(values.GetColor().GetGreen(), copied.green);
  EXPECT_EQ(values.GetColor().GetBlue(), copied.blue);
  EXPECT_EQ(values.GetColor().GetOpacity(), copied.alpha);
  EXPECT_EQ(values.GetFont(), copied.font);
  EXPECT_EQ(values.GetHorAlignment(), copied.horizontalAlignment);
  EXPECT_EQ(values.GetVerAlignment(), copied.verticalAlignment);
}

// The closing loop bounds the sum of the three colour channels by 3 * 64 = 192, an average below
// 64 each; white would give 765.
TEST(MapOverlayTheme, TheThreeTextStylesOfTheMapControlGroup) {
  const StylesGen::IMapControl group = DefaultTemplates().GetMapControl();
  const MapControl::OverlayStyles styles = MapControl::OverlayStylesFromTheme(group);
  ExpectSame(group.GetCoordInfo(), styles.coord);
  ExpectSame(group.GetScaleInfo(), styles.scale);
  ExpectSame(group.GetNameInfo(), styles.name);
  // ExpectSame would also pass with 0 on both sides, so the font is checked on its own.
  EXPECT_NE(0, styles.coord.font) << "a font the theme names";
  // The texts stand on the light map: dark in every theme, never the panels' white.
  for (const MapControl::OverlayTextStyle* style : {&styles.coord, &styles.scale, &styles.name})
    EXPECT_LT(style->red + style->green + style->blue, 3 * 64);
}

}  // namespace
