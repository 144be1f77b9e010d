/*
 * Turns a control's state, shape and rectangle into a list of image tiles. Two tables, indexed by
 * the shape number, hold pointers to getters of the theme values, so a shape is a row of data and
 * not a branch in the code. The layout functions measure the caps or edges through IImageSizes,
 * work out the stretched middle and emit tiles in drawing order. Nothing is drawn here and no
 * state is kept between calls.
 */
#include "Controls/Base/BackgroundTiles.h"

#include <array>
#include <cmath>

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUIObject.h"

namespace {

// Null counts as not contained, so callers can pass the pressed or focused object without checking
// it.
bool IsOrContains(const CGUIObject& self, const CGUIObject* object) {
  return object && (object == &self || object->IsDescendantOf(&self));
}

// Rounds towards minus infinity, where a plain cast goes towards zero: -0.5 becomes -1 and not 0,
// so positions left of or above the origin round the same way as the others.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

using P = BackgroundPartsValues;
using ThreeField = int (P::*)() const;

// Holds getters and not image numbers, so one table serves any set of theme values.
struct ThreeChoice {
  ThreeField left;
  ThreeField centre;
  ThreeField right;
};

// Left cap, centre strip and right cap of each container shape.
const std::array<ThreeChoice, 15> kThreePartShapes = {{
    {&P::GetImgCornersLeft, &P::GetImgCornersCentre, &P::GetImgCornersRight},           // single
    {&P::GetImgCornersLeftTop, &P::GetImgCornersCentreTop, &P::GetImgCornersRightTop},  // top
    {&P::GetImgCornersLeftRectangle, &P::GetImgCornersCentreHorizontal,
     &P::GetImgCornersRightRectangle},                                                           // centre
    {&P::GetImgCornersLeftBottom, &P::GetImgCornersCentreBottom, &P::GetImgCornersRightBottom},  // bottom
    {&P::GetImgCornersLeft, &P::GetImgCornersCentre, &P::GetImgCornersRightTopRectangle},        // left
    {&P::GetImgCornersCentre, &P::GetImgCornersCentre, &P::GetImgCornersRight},                  // right
    {&P::GetImgCornersLeftTop, &P::GetImgCornersCentreTop, &P::GetImgCornersRightTopRectangle},  // top left
    {&P::GetImgCornersCentreTop, &P::GetImgCornersCentreTop,
     &P::GetImgCornersRightTopRectangle},                                                 // top centre
    {&P::GetImgCornersCentreTop, &P::GetImgCornersCentreTop, &P::GetImgCornersRightTop},  // top right
    {&P::GetImgCornersLeftRectangle, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightRectangle},  // centre left
    {&P::GetImgCornersCentreBottom, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightRectangle},  // centre centre
    {&P::GetImgCornersCentreBottom, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightRectangle},  // centre right
    {&P::GetImgCornersLeftBottom, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightRectangle},  // bottom left
    {&P::GetImgCornersCentreBottom, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightRectangle},  // bottom centre
    {&P::GetImgCornersCentreBottom, &P::GetImgCornersCentreBottom,
     &P::GetImgCornersRightBottom},  // bottom right
}};

using N = NinePartsImagesValues;
using NineField = int (N::*)() const;

// The replaced tiles of each shape: bottom edge, right edge, top-left, top-right, bottom-left,
// bottom-right; null keeps the start tile.
struct NineSubstitution {
  // The rows below are filled by position, so a change to this order silently moves their entries
  // to other tiles.
  NineField bottom, right, topLeft, topRight, bottomLeft, bottomRight;
};

// The row index is the shape number. In row 1 (top) the bottom edge becomes the centre image and
// the lower corners become the left and right edges, so the control runs on into the one below
// while its upper corners stay round.
const std::array<NineSubstitution, 15> kNinePartShapes = {{
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},                          // single
    {&N::GetImgCenter, nullptr, nullptr, nullptr, &N::GetImgLeft, &N::GetImgRight},  // top
    {&N::GetImgCenter, nullptr, &N::GetImgTopLeftCorner, &N::GetImgTopRightCorner, &N::GetImgLeft,
     &N::GetImgRight},                                                                          // centre
    {nullptr, nullptr, &N::GetImgTopLeftCorner, &N::GetImgTopRightCorner, nullptr, nullptr},    // bottom
    {nullptr, &N::GetImgCenter, nullptr, &N::GetImgTop, nullptr, &N::GetImgBottom},             // left
    {nullptr, nullptr, &N::GetImgTopLeftCorner, nullptr, &N::GetImgBottomLeftCorner, nullptr},  // right
    {&N::GetImgCenter, &N::GetImgCenter, nullptr, &N::GetImgTop, &N::GetImgLeft,
     &N::GetImgCenter},  // top left
    {&N::GetImgCenter, &N::GetImgCenter, &N::GetImgTopLeftCorner, &N::GetImgTop, &N::GetImgLeft,
     &N::GetImgCenter},  // top centre
    {&N::GetImgCenter, nullptr, &N::GetImgTopLeftCorner, nullptr, &N::GetImgLeft,
     &N::GetImgRight},  // top right
    {&N::GetImgCenter, &N::GetImgCenter, &N::GetImgTopLeftCorner, &N::GetImgTop, &N::GetImgLeft,
     &N::GetImgCenter},  // centre left
    {&N::GetImgCenter, &N::GetImgCenter, &N::GetImgTopLeftCorner, &N::GetImgTop, &N::GetImgLeft,
     &N::GetImgCenter},  // centre centre
    {&N::GetImgCenter, nullptr, &N::GetImgTopLeftCorner, &N::GetImgTopRightCorner, &N::GetImgLeft,
     &N::GetImgRight},  // centre right
    {nullptr, &N::GetImgCenter, &N::GetImgTopLeftCorner, &N::GetImgTop, nullptr,
     &N::GetImgBottom},  // bottom left
    {nullptr, &N::GetImgCenter, &N::GetImgTopLeftCorner, &N::GetImgTop, &N::GetImgBottomLeftCorner,
     &N::GetImgBottom},  // bottom centre
    {nullptr, nullptr, &N::GetImgTopLeftCorner, &N::GetImgTopRightCorner, &N::GetImgBottomLeftCorner,
     nullptr},  // bottom right
}};

// Reads the replacement from the theme values when the row names one, otherwise returns the image
// passed in.
int Pick(const N& parts, NineField substitute, int start) {
  return substitute ? (parts.*substitute)() : start;
}

}  // namespace

BackgroundLook ChooseBackgroundLook(const CGUIObject& control) {
  // Tested first, so a greyed-out control stays Disabled even while it holds the press or the
  // focus.
  if (control.IsGrayedOut()) return BackgroundLook::Disabled;
  // Pressing usually moves the focus as well, so this test has to come before the focus test or
  // the pressed look would be hidden.
  if (IsOrContains(control, CGUIFocus::GetPressedObject())) return BackgroundLook::Pressed;
  if (IsOrContains(control, CGUIFocus::GetFocussedObject())) return BackgroundLook::Selected;
  return BackgroundLook::Empty;
}

std::vector<BackgroundTile> ThreePartTiles(const BackgroundPartsValues& parts, int shape, float absX,
                                           float absY, float width, float height, IImageSizes& sizes) {
  // Guards the table index; a negative shape has to be caught before the cast to an unsigned type.
  if (shape < 0 || shape >= static_cast<int>(kThreePartShapes.size())) return {};
  // The four values are floored one by one: x 10.6 and width 20.6 give 10 and 20, so the right
  // edge lies at 30 although the exact sum is 31.2.
  const int x = Floor(absX), y = Floor(absY), w = Floor(width), h = Floor(height);
  // Measured on fixed images, not on those the shape selects. In row 5 the left tile shows the
  // centre image, squeezed or stretched into the width of the ordinary left cap.
  const int left = sizes.ImageWidth(parts.GetImgCornersLeft());
  const int right = sizes.ImageWidth(parts.GetImgCornersRight());
  const int centre = w - left - right;
  const ThreeChoice& choice = kThreePartShapes[static_cast<std::size_t>(shape)];

  std::vector<BackgroundTile> tiles;
  // With width 100 and caps of 12 and 15 the centre is 73 wide and starts at x + 12.
  if (centre > 0) tiles.push_back({(parts.*choice.centre)(), x + left, y, centre, h});
  tiles.push_back({(parts.*choice.left)(), x, y, left, h});
  // Placed from the right edge, so a control narrower than its caps still ends where it should.
  // With width 20 and caps of 12 and 15 it starts at x + 5 and, coming later in the list, covers 7
  // pixels of the left cap.
  tiles.push_back({(parts.*choice.right)(), x + w - right, y, right, h});
  return tiles;
}

std::vector<BackgroundTile> NinePartTiles(const NinePartsImagesValues& parts, int shape, float absX,
                                          float absY, float width, float height, IImageSizes& sizes) {
  const int x = Floor(absX), y = Floor(absY);
  // The edge images set the thickness of the border; corners and replaced tiles are fitted into
  // the same columns and rows.
  const int l = sizes.ImageWidth(parts.GetImgLeft());
  const int r = sizes.ImageWidth(parts.GetImgRight());
  const int t = sizes.ImageHeight(parts.GetImgTop());
  const int b = sizes.ImageHeight(parts.GetImgBottom());
  // The borders are subtracted before rounding, so the fraction is dropped once: width 100.7 with
  // borders of 10 and 10 leaves 80.
  const int cw = Floor(width - static_cast<float>(l) - static_cast<float>(r));
  const int ch = Floor(height - static_cast<float>(t) - static_cast<float>(b));
  // Unlike the three-part layout, which still returns its caps, a control too small for its
  // borders gets no tiles at all.
  if (cw <= 0 || ch <= 0) return {};

  // Starts with null in all fields, which keeps the start images for shape 0 and for numbers
  // outside the table.
  NineSubstitution s{};
  if (shape >= 1 && shape < static_cast<int>(kNinePartShapes.size()))
    s = kNinePartShapes[static_cast<std::size_t>(shape)];

  // Right and bottom tiles start where the centre ends, so neighbours meet without a gap. At 0,0
  // with size 100 by 40, side borders of 10 and top and bottom borders of 5, the centre is 80 by
  // 30, the right column starts at x 90 and the bottom row at y 35.
  return {
      {parts.GetImgCenter(), x + l, y + t, cw, ch},
      {parts.GetImgTop(), x + l, y, cw, t},
      {Pick(parts, s.bottom, parts.GetImgBottom()), x + l, y + t + ch, cw, b},
      {parts.GetImgLeft(), x, y + t, l, ch},
      {Pick(parts, s.right, parts.GetImgRight()), x + l + cw, y + t, r, ch},
      {Pick(parts, s.topLeft, parts.GetImgTopLeftRound()), x, y, l, t},
      {Pick(parts, s.topRight, parts.GetImgTopRightRound()), x + l + cw, y, r, t},
      {Pick(parts, s.bottomLeft, parts.GetImgBottomLeftRound()), x, y + t + ch, l, b},
      {Pick(parts, s.bottomRight, parts.GetImgBottomRightRound()), x + l + cw, y + t + ch, r, b},
  };
}
