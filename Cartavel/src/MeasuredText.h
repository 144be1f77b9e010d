#pragma once
// A label text with its font and its extent in the renderer's units, each kept in a cell: the
// font is asked of the owner's source once, the text measured once through the host's renderer,
// and again only after the cell is marked stale.

#include "CachedValue.h"
#include "CartavelObjectBase.h"

#include <boost/function.hpp>

#include <string>
#include <utility>

namespace Cartavel {

class MeasuredText {
 public:
  using FontSource = boost::function<int()>;
  using Extent = std::pair<float, float>;  // width, height

  // The owner holds the label and outlives it; its core reaches the host's renderer.
  MeasuredText(std::wstring text, FontSource font, const CartavelObjectBase& owner);
  MeasuredText(const MeasuredText&) = delete;
  MeasuredText& operator=(const MeasuredText&) = delete;

  const std::wstring& GetText() const { return text_; }
  int GetFont() { return font_.Get(); }
  const Extent& GetExtent() { return extent_.Get(); }
  // The next font read asks the source again; the stored extent stays until InvalidateExtent.
  void InvalidateFont() { font_.Invalidate(); }
  void InvalidateExtent() { extent_.Invalidate(); }

 private:
  Extent MeasureExtent();

  std::wstring text_;
  CachedValue<int> font_;
  CachedValue<Extent> extent_;
  const CartavelObjectBase* owner_;
};

}  // namespace Cartavel
