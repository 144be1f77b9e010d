/*
 * Copies colour, font and alignment of the coordinate, scale and name texts out of the theme into
 * plain values, so drawing a frame needs no theme lookup.
 */
#include "MapControl/Control/MapOverlayTheme.h"

#include "Controls/Base/StyleValues.h"

namespace MapControl {
namespace {

OverlayTextStyle FromTextStyle(const StylesGen::ITextStyle& style) {
  // The values are read once here; a theme changed later shows after the styles are built again.
  const TextStyleValues values = TextStyleValues::FromStyle(style);
  OverlayTextStyle out;
  out.red = values.GetColor().GetRed();
  out.green = values.GetColor().GetGreen();
  out.blue = values.GetColor().GetBlue();
  out.alpha = values.GetColor().GetOpacity();
  out.font = FontResource_t{values.GetFont()};
  out.horizontalAlignment = values.GetHorAlignment();
  out.verticalAlignment = values.GetVerAlignment();
  return out;
}

}  // namespace

// An exception from any of the three groups leaves this function, so a caller never receives
// partly filled styles.
OverlayStyles OverlayStylesFromTheme(const StylesGen::IMapControl& style) {
  OverlayStyles styles;
  styles.coord = FromTextStyle(style.GetCoordInfo());
  styles.scale = FromTextStyle(style.GetScaleInfo());
  styles.name = FromTextStyle(style.GetNameInfo());
  return styles;
}

}  // namespace MapControl
