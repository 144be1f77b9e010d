#pragma once
// Which theme images a styled background is made of and where they go: the look of the moment
// (greyed out, pressed, focused, normal), the three-part tiles by container shape (left cap,
// stretched centre strip, right cap) and the nine-part tiles with the shape substitutions that
// make joined controls one block with rounded outer corners only. Pure geometry; the painter
// draws.

#include <vector>

#include "Controls/Base/StyleValues.h"

class CGUIObject;

// The state images of a background, in the order of the theme's state sets.
enum class BackgroundLook { Pressed = 0, Selected = 1, Empty = 2, Disabled = 3 };

// Greyed out first, then pressed (the object or inside it), then focused, else normal.
BackgroundLook ChooseBackgroundLook(const CGUIObject& control);

struct BackgroundTile {
  int image = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const BackgroundTile& o) const {
    return image == o.image && x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

// The image sizes the layout needs; the painter answers them from the kit's image cache.
class IImageSizes {
 public:
  virtual ~IImageSizes() = default;
  virtual int ImageWidth(int image) = 0;
  virtual int ImageHeight(int image) = 0;
};

// Three-part tiles in the kit drawing order: centre, left, right. Empty for a shape outside
// 0..14. The cap widths are those of the stand-alone caps for every shape. A centre narrower
// than nothing (a control narrower than its caps) is left out.
std::vector<BackgroundTile> ThreePartTiles(const BackgroundPartsValues& parts, int shape, float absX, float absY,
                                             float width, float height, IImageSizes& sizes);

// Nine-part tiles in the drawing order: centre, top, bottom, left, right edges, then the corners
// top-left, top-right, bottom-left, bottom-right. Empty when the inner area is not positive.
std::vector<BackgroundTile> NinePartTiles(const NinePartsImagesValues& parts, int shape, float absX, float absY,
                                            float width, float height, IImageSizes& sizes);
