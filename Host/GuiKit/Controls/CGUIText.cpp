#include "GuiKit/Controls/CGUIText.h"

#include <algorithm>

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Object/CGUIObject.h"

namespace {

std::vector<std::u16string> SplitLines(const std::u16string& text) {
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    if (c == u'\n' || c == u'\r') {
      lines.emplace_back();
      continue;
    }
    lines.back() += c;
  }
  return lines;
}

// Selects the font for measuring or drawing; false when the wrapper refuses it.
bool SelectFont(CFntWrap& fonts, FontResource_t font) {
  try {
    fonts.SetFont(font);
    return true;
  } catch (const CGUIException&) {
    return false;
  }
}

CGUIText::DrawObserver& Observer() {
  static CGUIText::DrawObserver observer;
  return observer;
}

}  // namespace

CGUIText::DrawObserver CGUIText::SetDrawObserver(DrawObserver observer) {
  DrawObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

CGUIText::CGUIText(const eC_String& text, FontResource_t font, bool multiLine)
    : text_(text), font_(font), multiLine_(multiLine) {}

void CGUIText::SetText(const eC_String& text) {
  if (text == text_) return;
  text_ = text;
}

void CGUIText::SetFont(FontResource_t font) { font_ = font; }

void CGUIText::SetTextColor(uint32_t standard, uint32_t highlighted, uint32_t grayedOut, uint32_t focussed) {
  colors_ = {standard, highlighted, grayedOut, focussed};
}

void CGUIText::SetAligned(CGUIHorAligned_t horizontal, CGUIVerAligned_t vertical) {
  horAlign_ = horizontal;
  verAlign_ = vertical;
}

void CGUIText::SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

void CGUIText::Layout(eC_Value wrapWidth) {
  lines_.clear();
  lineHeight_ = linesHeight_ = linesWidth_ = 0;
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts || !SelectFont(*fonts, font_)) return;
  std::vector<std::u16string> parts = multiLine_ ? SplitLines(text_.ToUtf16()) : std::vector{text_.ToUtf16()};
  const bool wrap = multiLine_ && wordWrap_ && wrapWidth > 0;
  for (auto& part : parts) {
    if (wrap) {
      AddWrapped(*fonts, part, wrapWidth);
      continue;
    }
    eC_Value width = 0, height = 0;
    fonts->GetTextExtent(eC_String(part), width, height);
    if (part.empty()) {
      eC_Value ignored = 0;
      fonts->GetTextExtent(eC_String("X"), ignored, height);
    }
    lineHeight_ = std::max(lineHeight_, height);
    linesWidth_ = std::max(linesWidth_, width);
    lines_.push_back({eC_String(std::move(part)), width});
  }
  linesHeight_ = lineHeight_ * static_cast<eC_Value>(lines_.size());
}

void CGUIText::AddWrapped(CFntWrap& fonts, const std::u16string& paragraph, eC_Value width) {
  eC_Value height = 0;
  auto measure = [&fonts, &height](const std::u16string& part) {
    eC_Value w = 0, h = 0;
    fonts.GetTextExtent(eC_String(part.empty() ? u"X" : part), w, h);
    height = std::max(height, h);
    return part.empty() ? eC_Value(0) : w;
  };
  auto add = [this, &measure](const std::u16string& line) {
    const eC_Value w = measure(line);
    linesWidth_ = std::max(linesWidth_, w);
    lines_.push_back({eC_String(line), w});
  };
  std::u16string rest = paragraph;
  while (measure(rest) > width) {
    // The longest head that fits; a surrogate pair is never split.
    std::size_t low = 0, high = rest.size();
    while (low < high) {
      const std::size_t middle = (low + high + 1) / 2;
      if (measure(rest.substr(0, middle)) <= width) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    if (low > 0 && low < rest.size() && rest[low] >= 0xDC00 && rest[low] <= 0xDFFF) --low;
    // Break after the last space of the head, or before the space that follows it. The blanks
    // that lead a line (the room a caption keeps) are no break: a first word wider than the rest
    // of the line is cut where the line ends, beside them.
    std::size_t end = low;
    if (rest[low] != u' ') {
      const std::size_t space = rest.rfind(u' ', low);
      const std::size_t leading = rest.find_first_not_of(u' ');
      if (space != std::u16string::npos && space > 0 && leading != std::u16string::npos && space > leading)
        end = space;
    }
    if (end == 0) end = std::max<std::size_t>(low, 1);  // not even one character fits: one a line
    std::size_t lineEnd = end;
    while (lineEnd > 0 && rest[lineEnd - 1] == u' ') --lineEnd;
    add(rest.substr(0, lineEnd));
    std::size_t next = end;
    while (next < rest.size() && rest[next] == u' ') ++next;
    rest.erase(0, next);
    if (rest.empty()) break;
  }
  if (!rest.empty() || paragraph.empty()) add(rest);
  lineHeight_ = std::max(lineHeight_, height);
}

std::vector<eC_String> CGUIText::GetLineTexts() const {
  std::vector<eC_String> texts;
  texts.reserve(lines_.size());
  for (const Line& line : lines_) texts.push_back(line.text);
  return texts;
}

CGUIRect CGUIText::GetBox(const CGUIObject& owner) const {
  eC_Value x = owner.GetAbsXPos() + offsetX_;
  // A negative vertical offset is taken from the foot: the box keeps the owner's top and ends
  // that far above its lower edge, so a text lifted that way stays inside its owner.
  eC_Value y = owner.GetAbsYPos() + std::max<eC_Value>(offsetY_, 0);
  eC_Value width = boxWidth_ > 0 ? boxWidth_ : owner.GetWidth() - offsetX_;
  eC_Value height = boxHeight_ > 0 ? boxHeight_ : owner.GetHeight() - (offsetY_ < 0 ? -offsetY_ : offsetY_);
  return {x, y, x + std::max<eC_Value>(width, 0), y + std::max<eC_Value>(height, 0)};
}

bool CGUIText::IsFitting(const CGUIObject& owner) const {
  CGUIRect box = GetBox(owner);
  return linesWidth_ <= box.GetWidth() && linesHeight_ <= box.GetHeight();
}

CGUIText::Line CGUIText::Elide(CFntWrap& fonts, eC_Value width) const {
  static const std::u16string kEllipsis = u"...";
  const std::u16string text = text_.ToUtf16();
  auto measure = [&fonts](const std::u16string& part) {
    eC_Value w = 0, h = 0;
    fonts.GetTextExtent(eC_String(part), w, h);
    return w;
  };
  // The longest head that fits with the ellipsis; a surrogate pair is never split.
  std::size_t low = 0, high = text.size();
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (measure(text.substr(0, middle) + kEllipsis) <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  if (low > 0 && low < text.size() && text[low] >= 0xDC00 && text[low] <= 0xDFFF) --low;
  const std::u16string shown = text.substr(0, low) + kEllipsis;
  return {eC_String(shown), measure(shown)};
}

void CGUIText::Draw(const CGUIObject& owner, ColorSlot slot) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!fonts || !gfx || text_.IsEmpty()) return;
  CGUIRect box = GetBox(owner);
  Layout(box.GetWidth());
  if (lines_.empty() || !SelectFont(*fonts, font_)) return;

  if (elided_ && lines_.size() == 1 && lines_[0].width > box.GetWidth()) {
    lines_[0] = Elide(*fonts, box.GetWidth());
    // A box too narrow for the ellipsis itself (a column kept for the bindings alone) shows
    // nothing rather than three dots over its neighbour.
    if (lines_[0].width > box.GetWidth()) return;
  }
  eC_Value y = box.y1;
  if (verAlign_ == AL_VCENTER) y += (box.GetHeight() - linesHeight_) / 2;
  if (verAlign_ == AL_BOTTOM) y += box.GetHeight() - linesHeight_;
  CGUIColor colour = CGUIColor::Unpack(colors_.at(slot));
  gfx->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
  const DrawObserver& observer = Observer();
  for (const Line& line : lines_) {
    eC_Value x = box.x1;
    if (horAlign_ == AL_CENTER) x += (box.GetWidth() - line.width) / 2;
    if (horAlign_ == AL_RIGHT) x += box.GetWidth() - line.width;
    if (!line.text.IsEmpty()) {
      fonts->Text(x, y, line.text);
      if (observer) observer({&owner, box, {x, y, x + line.width, y + lineHeight_}, line.text, font_, colors_.at(slot)});
    }
    y += lineHeight_;
  }
}
