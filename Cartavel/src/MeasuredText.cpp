#include "MeasuredText.h"

#include "BufferedRender.h"
#include "Cartavel/IRender.h"

namespace Cartavel {

MeasuredText::MeasuredText(std::wstring text, FontSource font, const CartavelObjectBase& owner)
    : text_(std::move(text)), owner_(&owner) {
  font_.SetHandler(std::move(font));
  extent_.SetHandler([this] { return MeasureExtent(); });
}

// The empty text is measured too: the host decides its extent. A text of several lines is as
// wide as its widest line and as high as its lines together, as it is drawn.
MeasuredText::Extent MeasuredText::MeasureExtent() {
  Extent out{0.0f, 0.0f};
  const int font = GetFont();
  IRender& render = owner_->GetRender();
  if (text_.find(L'\n') == std::wstring::npos)
    render.MeasureText(text_.c_str(), font, &out.first, &out.second);
  else
    MeasureMultilineText(render, text_, font, out.first, out.second);
  return out;
}

}  // namespace Cartavel
