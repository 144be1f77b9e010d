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

// `height` grown where the icon is taller: the icon whole within its row.
inline eC_Value IconHeightFor(eC_Value height, ImageResource_t iconId) {
  constexpr eC_Value kIconMargin = 4;
  return std::max(height, static_cast<eC_Value>(GetImageSize(iconId).second) + kIconMargin);
}

// `cell` grown where the icon needs more.
inline IconCellSize IconCellFor(IconCellSize cell, ImageResource_t iconId) {
  constexpr eC_Value kCaptionRoom = 56;  // "OK" in the button font, with the text indents
  return {std::max(cell.width, static_cast<eC_Value>(GetImageSize(iconId).first) + kCaptionRoom),
          IconHeightFor(cell.height, iconId)};
}

}  // namespace Screens
}  // namespace Diagnostics
