/*
 * Turns a text into a row of word and picture items, gives each its width, has the row broken into
 * lines and draws them. The constructor runs these steps in that order, since the line break needs
 * the widths and the widths need the items. Drawing only reads the stored lines.
 */
#include "Controls/Labels/CKP4LabelWithIconsControl.h"

#include <cwctype>

#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

CKP4LabelWithIconsControl::CKP4LabelWithIconsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                     eC_Value width, eC_Value height, const eC_String& text,
                                                     std::vector<int> iconIds,
                                                     const StylesGen::ILabelWithIcons& style, int alignment,
                                                     ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id),
      iconIds_(std::move(iconIds)),
      text_(text),
      style_(style),
      alignment_(alignment),
      font_(style.GetTextStyle().GetFont()),
      gap_(style.GetMinSpaceSize()),
      rowHeight_(style.GetRowHeight()) {
  ParseText();
  MeasureItems();
  Layout();
}

void CKP4LabelWithIconsControl::ParseText() {
  const std::wstring text = text_.ToWide();
  // Without this return the loop below would add one empty word for an empty text, and the control
  // would have a line with nothing in it.
  if (text.empty()) return;
  std::size_t start = 0;
  while (true) {
    // Splits at single blanks, so two blanks in a row leave an empty word between them, which
    // becomes a text item of its own.
    const std::size_t end = text.find(L' ', start);
    const std::wstring word = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (!word.empty() && word[0] == L'$') {
      // A leading decimal number names the icon; a word without one, or with a position the
      // icon list lacks, gives no item.
      std::size_t digits = 1;
      unsigned long position = 0;
      // Reading stops once the position exceeds the icon count, which keeps a long run of digits
      // from overflowing. With two icons, "$12345" stops at 12 and is refused below.
      while (digits < word.size() && std::iswdigit(word[digits]) && position <= iconIds_.size()) {
        position = position * 10 + static_cast<unsigned long>(word[digits] - L'0');
        ++digits;
      }
      // digits is still 1 when no number followed the sign, which tells "$" and "$x" from "$0".
      // Characters after the number are ignored, so "$1," gives the icon at position 1.
      if (digits > 1 && position < iconIds_.size()) {
        auto image = std::make_shared<CKP4WidthMeasuredImage>();
        image->SetImageId(iconIds_[position]);
        items_.Add(image);
      }
    } else {
      auto item = std::make_shared<CKP4WidthMeasuredString>();
      item->SetText(eC_String(word));
      items_.Add(item);
    }
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
}

void CKP4LabelWithIconsControl::MeasureItems() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  for (const auto& item : items_.GetItems()) {
    if (auto* image = dynamic_cast<CKP4WidthMeasuredImage*>(item.get())) {
      // Without a graphics wrapper pictures count as 0 wide, as words do without a font wrapper,
      // so the layout can still run.
      image->SetWidth(gfx ? static_cast<float>(gfx->GetImgWidth(ImageResource_t{image->GetImageId()}))
                          : 0.0f);
    } else if (auto* word = dynamic_cast<CKP4WidthMeasuredString*>(item.get())) {
      word->SetWidth(MeasureText(word->GetText(), FontResource_t{font_}).first);
    }
  }
}

void CKP4LabelWithIconsControl::Layout() { items_.LayoutLines(lines_, GetWidth(), gap_, alignment_); }

bool CKP4LabelWithIconsControl::DoDraw() {
  CFntWrap* fonts = CFntWrap::GetInstance();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const eC_Value textHeight = MeasureText(" ", FontResource_t{font_}).second;
  const StylesGen::Color colour = style_.GetTextStyle().GetTextColor();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Lines are a fixed row height apart; a tall picture does not push the next line down.
    const eC_Value y = GetAbsYPos() + static_cast<eC_Value>(i) * rowHeight_;
    const auto& items = lines_[i].GetItems();
    for (std::size_t j = 0; j < items.size(); ++j) {
      const eC_Value x = GetAbsXPos() + lines_[i].GetPosition(static_cast<int>(j));
      if (auto* image = dynamic_cast<const CKP4WidthMeasuredImage*>(items[j].get())) {
        const auto imageHeight =
            static_cast<eC_Value>(gfx->GetImgHeight(ImageResource_t{image->GetImageId()}));
        // Puts the picture's lower edge at y + textHeight, the bottom of the text. A picture 16
        // high beside text 8 high starts at y - 8 and so reaches above its row.
        gfx->BlitImg(ImageResource_t{image->GetImageId()}, x, y - imageHeight + textHeight);
      } else if (auto* word = dynamic_cast<const CKP4WidthMeasuredString*>(items[j].get())) {
        // Without a font wrapper the words are left out, but the pictures are still drawn.
        if (!fonts) continue;
        fonts->SetFont(FontResource_t{font_});
        gfx->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
        fonts->Text(x, y, word->GetText());
      }
    }
  }
  return true;
}
