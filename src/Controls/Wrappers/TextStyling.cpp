/*
 * Carries theme styles to a kit label, reads a label's look back as a style, and measures text in
 * a loaded font. Style and label hold colours and alignments in different forms, so both
 * directions convert them.
 */
#include "Controls/Wrappers/TextStyling.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "GuiKit/Drawing/CFntWrap.h"
#include "Styles.h"

void ApplyTextStyles(CGUIText& label, const TextStyleValues& first, const TextStyleValues& second,
                     const TextStyleValues& third) {
  // Font and alignment come from the first style alone; the other two give only colours.
  label.SetFont(FontResource_t{first.GetFont()});
  label.SetTextColor(first.GetColor().AsUint32(), second.GetColor().AsUint32(), third.GetColor().AsUint32(),
                     second.GetColor().AsUint32());
  // The styles library converts its alignments to the kit's.
  const int horizontal =
      HorizontalAligment2HorAligned_t(static_cast<StylesGen::HorizontalAligment>(first.GetHorAlignment()));
  const int vertical =
      VerticalAligment2VerAligned_t(static_cast<StylesGen::VerticalAligment>(first.GetVerAlignment()));
  label.SetAligned(static_cast<CGUIHorAligned_t>(horizontal), static_cast<CGUIVerAligned_t>(vertical));
}

TextStyleValues TextStyleOf(const CGUIText& label) {
  TextStyleValues style;
  // Only the standard colour is read, so the highlighted and greyed colours of a label styled with
  // several styles are not in the result.
  const CGUIColor colour = CGUIColor::Unpack(label.GetTextColor(CGUIText::COLOR_STANDARD));
  style.SetColor(StyleColor::FromStyle({colour.r, colour.g, colour.b, colour.a}));
  style.SetFont(label.GetFont());
  style.SetHorAlignment(label.GetHorAlignment());
  style.SetVerAlignment(label.GetVerAlignment());
  return style;
}

std::optional<eC_Value> WidestLineWidth(const eC_String& text, int font) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (fonts == nullptr || !fonts->IsFontLoaded(static_cast<FontResource_t>(font))) return std::nullopt;
  // The font stays selected in the shared font wrapper after the return.
  fonts->SetFont(static_cast<FontResource_t>(font));
  eC_Value widest = 0;
  std::wistringstream lines(text.ToWide());
  // An empty text has no lines and gives 0, which differs from the empty result for a font that is
  // not loaded.
  for (std::wstring line; std::getline(lines, line);) {
    eC_Value width = 0, height = 0;
    fonts->GetTextExtent(eC_String(line), width, height);
    widest = std::max(widest, width);
  }
  return widest;
}
