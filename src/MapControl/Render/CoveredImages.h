#pragma once
// Which images of a frame would leave no pixel on the screen: those that lie outside it and those
// whose every pixel an opaque image drawn later paints over. The tile background draws each level
// of its pyramid over the whole view, coarsest first, so once the finer tiles are loaded the
// coarser ones cost llvmpipe their pixels for nothing.

#include <cstdint>
#include <vector>

namespace MapControl {

class CoveredImages {
 public:
  // An image as drawn, in screen pixels (origin top left). `opaque`: every pixel it draws
  // replaces what lies below, whatever that was.
  struct Image {
    float left, top, right, bottom;
    bool opaque;
  };

  // Flags, in drawing order, the images that can be left out of a frame drawn on a width x height
  // screen without changing a pixel of it.
  static std::vector<bool> Find(const std::vector<Image>& images, int width, int height);
};

}  // namespace MapControl
