/*
 * Draws the overlay in two passes: it first measures the texts and the mode image so that
 * PlaceOverlay can compute positions relative to the control, then writes everything with the
 * control's absolute offset added. Both passes go through the kit's shared graphics and font
 * wrappers, whose current font and colour are state that carries over between calls.
 */
#include "MapControl/Control/MapOverlayDrawing.h"

#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

#include <string>

namespace MapControl {
namespace {

// The style's font must be selected before measuring, since the extent depends on it. An empty
// text takes no room.
OverlayExtent Measure(CFntWrap& fonts, const std::wstring& text, const OverlayTextStyle& style) {
  if (text.empty()) return {0.0f, 0.0f};
  fonts.SetFont(style.font);
  eC_Value width = 0, height = 0;
  fonts.GetTextExtent(eC_String(text.c_str()), width, height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Write(CGfxWrap& gfx, CFntWrap& fonts, const std::wstring& text, const OverlayTextStyle& style,
           OverlayPosition at, float left, float top) {
  if (text.empty()) return;
  // Selected again because measuring leaves another text's font behind, and C++ does not fix which
  // of the three Measure arguments runs last.
  fonts.SetFont(style.font);
  gfx.SetForegroundColor(style.red, style.green, style.blue, style.alpha);
  fonts.Text(left + at.x, top + at.y, eC_String(text.c_str()));
}

}  // namespace

void DrawMapOverlay(const OverlayTexts& texts, const OverlayStyles& styles, ImageResource_t modeImage, float left,
                    float top, float width, float height) {
  CGfxWrap& gfx = *CGfxWrap::GetInstance();
  CFntWrap& fonts = *CFntWrap::GetInstance();
  // The height stays 0 because the layout uses just the image's width: in a control 800 wide, an
  // image of 40 starts at 800 - 80 - 40 = 680.
  const OverlayExtent image{modeImage != 0 ? static_cast<float>(gfx.GetImgWidth(modeImage)) : 0.0f, 0.0f};
  const OverlayLayout layout =
      PlaceOverlay({width, height}, Measure(fonts, texts.coord, styles.coord), Measure(fonts, texts.scale, styles.scale),
                   Measure(fonts, texts.name, styles.name), image);
  Write(gfx, fonts, texts.coord, styles.coord, layout.coord, left, top);
  Write(gfx, fonts, texts.scale, styles.scale, layout.scale, left, top);
  Write(gfx, fonts, texts.name, styles.name, layout.name, left, top);
  if (modeImage != 0) gfx.BlitImg(modeImage, left + layout.modeImage.x, top + layout.modeImage.y);
}

}  // namespace MapControl
