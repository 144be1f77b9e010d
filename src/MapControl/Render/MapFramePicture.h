#pragma once
// The last map frame's pixels, copied from the frame buffer into a texture once the frame is
// drawn, and drawn back in one textured quad while the frame would draw the same again. GUI thread
// only, with the kit's GL context current.

#include "Utils/OpenGL/OglHelpers.h"

#include <cmath>

namespace MapControl {

// Whole pixels of the screen, origin top left.
struct PixelArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  // The whole pixels nearest to a rectangle's edges.
  static PixelArea Around(float left, float top, float right, float bottom) {
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom))};
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelArea& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

class MapFramePicture {
 public:
  // Copies the area of the frame buffer (a screen of the given height). Nothing is kept, and
  // false answered, when the copy would not hold the whole frame: the kit draws into a bitmap,
  // a scissor box (the kit's clip of a partial redraw) cuts the area, or the area leaves the
  // screen. Throws on a GL failure, keeping nothing.
  bool Capture(const PixelArea& area, int screenWidth, int screenHeight);
  bool Holds(const PixelArea& area) const { return valid_ && area == area_; }
  // The kept pixels over their area, exactly (no blending, no filtering); inside a 2D bracket.
  void Draw() const;
  void Forget() { valid_ = false; }

 private:
  Ogl::TextureImage picture_;
  PixelArea area_;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool valid_ = false;
};

}  // namespace MapControl
