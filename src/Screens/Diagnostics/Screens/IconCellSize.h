#pragma once
// The grid cell of a test screen's icon button (a key, a level area). The button draws its icon
// at the image's own size beside the caption: a cell lower than the image lets the icon spill
// over the rows around it, and a narrow one leaves the caption ("?", "OK", "!") no room. The
// cell holds the icon whole, with room beside it for the captions.

#include <algorithm>

#include "Controls/Buttons/CKP4IconButtonControl.h"

namespace Diagnostics {
namespace Screens {

struct IconCellSize {
  eC_Value width;
  eC_Value height;
};

// `cell` grown where the icon needs more.
inline IconCellSize IconCellFor(IconCellSize cell, ImageResource_t iconId) {
  const auto icon = GetImageSize(iconId);
  constexpr eC_Value kCaptionRoom = 56;  // "OK" in the button font, with the text indents
  constexpr eC_Value kIconMargin = 4;
  return {std::max(cell.width, static_cast<eC_Value>(icon.first) + kCaptionRoom),
          std::max(cell.height, static_cast<eC_Value>(icon.second) + kIconMargin)};
}

}  // namespace Screens
}  // namespace Diagnostics
