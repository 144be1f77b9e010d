#include "Controls/Base/BackgroundTiles.h"

#include <array>
#include <cmath>

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUIObject.h"

namespace {

bool IsOrContains(const CGUIObject& self, const CGUIObject* object) {
  return object && (object == &self || object->IsDescendantOf(&self));
}

int Floor(float value) { return static_cast<int>(std::floor(value)); }

struct ThreeChoice {
  int BackgroundPartsValues::*left;
  int BackgroundPartsValues::*centre;
  int BackgroundPartsValues::*right;
};

using P = BackgroundPartsValues;

// Left cap, centre strip and right cap of each container shape.
const std::array<ThreeChoice, 15> kThreePartShapes = {{
    {&P::ImgCornersLeft, &P::ImgCornersCentre, &P::ImgCornersRight},                          // single
    {&P::ImgCornersLeftTop, &P::ImgCornersCentreTop, &P::ImgCornersRightTop},                 // top
    {&P::ImgCornersLeftRectangle, &P::ImgCornersCentreHorizontal, &P::ImgCornersRightRectangle},  // centre
    {&P::ImgCornersLeftBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightBottom},        // bottom
    {&P::ImgCornersLeft, &P::ImgCornersCentre, &P::ImgCornersRightTopRectangle},              // left
    {&P::ImgCornersCentre, &P::ImgCornersCentre, &P::ImgCornersRight},                        // right
    {&P::ImgCornersLeftTop, &P::ImgCornersCentreTop, &P::ImgCornersRightTopRectangle},        // top left
    {&P::ImgCornersCentreTop, &P::ImgCornersCentreTop, &P::ImgCornersRightTopRectangle},      // top centre
    {&P::ImgCornersCentreTop, &P::ImgCornersCentreTop, &P::ImgCornersRightTop},               // top right
    {&P::ImgCornersLeftRectangle, &P::ImgCornersCentreBottom, &P::ImgCornersRightRectangle},  // centre left
    {&P::ImgCornersCentreBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightRectangle},   // centre centre
    {&P::ImgCornersCentreBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightRectangle},   // centre right
    {&P::ImgCornersLeftBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightRectangle},     // bottom left
    {&P::ImgCornersCentreBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightRectangle},   // bottom centre
    {&P::ImgCornersCentreBottom, &P::ImgCornersCentreBottom, &P::ImgCornersRightBottom},      // bottom right
}};

using N = NinePartsImagesValues;
using NineField = int N::*;

// The replaced tiles of each shape: bottom edge, right edge, top-left, top-right, bottom-left,
// bottom-right; null keeps the start tile.
struct NineSubstitution {
  NineField bottom, right, topLeft, topRight, bottomLeft, bottomRight;
};

const std::array<NineSubstitution, 15> kNinePartShapes = {{
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},                                           // single
    {&N::ImgCenter, nullptr, nullptr, nullptr, &N::ImgLeft, &N::ImgRight},                            // top
    {&N::ImgCenter, nullptr, &N::ImgTopLeftCorner, &N::ImgTopRightCorner, &N::ImgLeft, &N::ImgRight},  // centre
    {nullptr, nullptr, &N::ImgTopLeftCorner, &N::ImgTopRightCorner, nullptr, nullptr},                // bottom
    {nullptr, &N::ImgCenter, nullptr, &N::ImgTop, nullptr, &N::ImgBottom},                            // left
    {nullptr, nullptr, &N::ImgTopLeftCorner, nullptr, &N::ImgBottomLeftCorner, nullptr},              // right
    {&N::ImgCenter, &N::ImgCenter, nullptr, &N::ImgTop, &N::ImgLeft, &N::ImgCenter},                  // top left
    {&N::ImgCenter, &N::ImgCenter, &N::ImgTopLeftCorner, &N::ImgTop, &N::ImgLeft, &N::ImgCenter},     // top centre
    {&N::ImgCenter, nullptr, &N::ImgTopLeftCorner, nullptr, &N::ImgLeft, &N::ImgRight},               // top right
    {&N::ImgCenter, &N::ImgCenter, &N::ImgTopLeftCorner, &N::ImgTop, &N::ImgLeft, &N::ImgCenter},     // centre left
    {&N::ImgCenter, &N::ImgCenter, &N::ImgTopLeftCorner, &N::ImgTop, &N::ImgLeft, &N::ImgCenter},     // centre centre
    {&N::ImgCenter, nullptr, &N::ImgTopLeftCorner, &N::ImgTopRightCorner, &N::ImgLeft, &N::ImgRight},  // centre right
    {nullptr, &N::ImgCenter, &N::ImgTopLeftCorner, &N::ImgTop, nullptr, &N::ImgBottom},               // bottom left
    {nullptr, &N::ImgCenter, &N::ImgTopLeftCorner, &N::ImgTop, &N::ImgBottomLeftCorner, &N::ImgBottom},  // bottom centre
    {nullptr, nullptr, &N::ImgTopLeftCorner, &N::ImgTopRightCorner, &N::ImgBottomLeftCorner, nullptr},  // bottom right
}};

int Pick(const N& parts, NineField substitute, int start) { return substitute ? parts.*substitute : start; }

}  // namespace

BackgroundLook ChooseBackgroundLook(const CGUIObject& control) {
  if (control.IsGrayedOut()) return BackgroundLook::Disabled;
  if (IsOrContains(control, CGUIFocus::GetPressedObject())) return BackgroundLook::Pressed;
  if (IsOrContains(control, CGUIFocus::GetFocussedObject())) return BackgroundLook::Selected;
  return BackgroundLook::Empty;
}

std::vector<BackgroundTile> ThreePartTiles(const BackgroundPartsValues& parts, int shape, float absX, float absY,
                                             float width, float height, IImageSizes& sizes) {
  if (shape < 0 || shape >= static_cast<int>(kThreePartShapes.size())) return {};
  const int x = Floor(absX), y = Floor(absY), w = Floor(width), h = Floor(height);
  const int left = sizes.ImageWidth(parts.ImgCornersLeft);
  const int right = sizes.ImageWidth(parts.ImgCornersRight);
  const int centre = w - left - right;
  const ThreeChoice& choice = kThreePartShapes[static_cast<std::size_t>(shape)];

  std::vector<BackgroundTile> tiles;
  if (centre > 0) tiles.push_back({parts.*choice.centre, x + left, y, centre, h});
  tiles.push_back({parts.*choice.left, x, y, left, h});
  tiles.push_back({parts.*choice.right, x + w - right, y, right, h});
  return tiles;
}

std::vector<BackgroundTile> NinePartTiles(const NinePartsImagesValues& parts, int shape, float absX, float absY,
                                            float width, float height, IImageSizes& sizes) {
  const int x = Floor(absX), y = Floor(absY);
  const int l = sizes.ImageWidth(parts.ImgLeft);
  const int r = sizes.ImageWidth(parts.ImgRight);
  const int t = sizes.ImageHeight(parts.ImgTop);
  const int b = sizes.ImageHeight(parts.ImgBottom);
  const int cw = Floor(width - static_cast<float>(l) - static_cast<float>(r));
  const int ch = Floor(height - static_cast<float>(t) - static_cast<float>(b));
  if (cw <= 0 || ch <= 0) return {};

  NineSubstitution s{};
  if (shape >= 1 && shape < static_cast<int>(kNinePartShapes.size())) s = kNinePartShapes[static_cast<std::size_t>(shape)];

  return {
      {parts.ImgCenter, x + l, y + t, cw, ch},
      {parts.ImgTop, x + l, y, cw, t},
      {Pick(parts, s.bottom, parts.ImgBottom), x + l, y + t + ch, cw, b},
      {parts.ImgLeft, x, y + t, l, ch},
      {Pick(parts, s.right, parts.ImgRight), x + l + cw, y + t, r, ch},
      {Pick(parts, s.topLeft, parts.ImgTopLeftRound), x, y, l, t},
      {Pick(parts, s.topRight, parts.ImgTopRightRound), x + l + cw, y, r, t},
      {Pick(parts, s.bottomLeft, parts.ImgBottomLeftRound), x, y + t + ch, l, b},
      {Pick(parts, s.bottomRight, parts.ImgBottomRightRound), x + l + cw, y + t + ch, r, b},
  };
}
