#include "MeasuredText.h"

#include "PointTexts.h"

namespace Cartavel {

MeasuredText::MeasuredText(std::wstring text, FontSource font, const CartavelObjectBase& owner)
    : text_(std::move(text)), owner_(&owner) {
  font_.SetHandler(std::move(font));
  extent_.SetHandler([this] { return MeasureExtent(); });
}

// Measured as a point's texts are (TextMeasure): the empty text too, several lines as drawn.
MeasuredText::Extent MeasuredText::MeasureExtent() {
  const int font = GetFont();
  const PointF size = TextMeasure::MeasureOnce(*owner_, text_.c_str(), font);
  return {size.x, size.y};
}

}  // namespace Cartavel
