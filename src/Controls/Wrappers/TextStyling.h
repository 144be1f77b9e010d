#pragma once
// Applies theme text styles to a kit label: the first style's font and alignment, and the four
// state colours (standard, highlighted, greyed out, focused) from the first, second, third and
// second style.

#include <optional>

#include "Controls/Base/StyleValues.h"
#include "GuiKit/Controls/CGUIText.h"

void ApplyTextStyles(CGUIText& label, const TextStyleValues& first, const TextStyleValues& second,
                     const TextStyleValues& third);

// The look a kit label has now: its font, its standard colour, its alignment.
TextStyleValues TextStyleOf(const CGUIText& label);

// The width of the widest line of a text in a font, for a label that takes a smaller font when
// its text outgrows its place; nothing while the font is not loaded (a style can be applied
// before the program's fonts are), which leaves the label its own font.
std::optional<eC_Value> WidestLineWidth(const eC_String& text, int font);

// The text-style operations of the text-bearing wrappers, over the label the control gives.
template <class Derived>
class TextStyled {
 public:
  void ApplyTextStyles(const TextStyleValues& first, const TextStyleValues& second, const TextStyleValues& third) {
    auto& self = static_cast<Derived&>(*this);
    ::ApplyTextStyles(*self.GetLabel(), first, second, third);
    self.InvalidateArea();
  }
  void ApplyTextStyle(const TextStyleValues& style) { ApplyTextStyles(style, style, style); }
  void ApplyTextStyle(const TextStyleValues& first, const TextStyleValues& second) {
    ApplyTextStyles(first, second, first);
  }

 protected:
  ~TextStyled() = default;
};
