#include "Controls/Labels/KP4LabelControlWithCaption.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The text broken into lines no wider than `width` at its blanks; a word wider than a whole line
// is cut where the line ends. Blanks that lead a line (the room for the caption) are kept; a
// text whose every line fits is returned as it is.
std::wstring WrapToWidth(const std::wstring& text, FontResource_t font, eC_Value width) {
  const auto fits = [&](const std::wstring& line) { return MeasureText(eC_String(line), font).first <= width; };
  std::vector<std::wstring> paragraphs(1);
  for (wchar_t c : text) {
    if (c == L'\n')
      paragraphs.emplace_back();
    else
      paragraphs.back() += c;
  }
  bool allFit = true;
  for (const std::wstring& paragraph : paragraphs) allFit = allFit && fits(paragraph);
  if (allFit) return text;

  std::wstring wrapped;
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    const std::wstring& paragraph = paragraphs[p];
    if (p != 0) wrapped += L'\n';
    std::wstring line;
    bool lineHasWord = false;
    const auto endLine = [&] {
      wrapped += line;
      wrapped += L'\n';
      line.clear();
      lineHasWord = false;
    };
    std::size_t i = 0;
    while (i < paragraph.size() && paragraph[i] == L' ') line += paragraph[i++];
    while (i < paragraph.size()) {
      std::size_t end = paragraph.find(L' ', i);
      if (end == std::wstring::npos) end = paragraph.size();
      std::wstring word = paragraph.substr(i, end - i);
      for (i = end; i < paragraph.size() && paragraph[i] == L' ';) ++i;
      if (lineHasWord) {
        if (fits(line + L" " + word)) {
          line += L" " + word;
          continue;
        }
        endLine();
      }
      while (!word.empty()) {
        if (fits(line + word)) {
          line += word;
          lineHasWord = true;
          break;
        }
        std::size_t n = 0;
        while (n < word.size() && fits(line + word.substr(0, n + 1))) ++n;
        if (n == 0 && !line.empty()) {
          endLine();
          continue;
        }
        line += word.substr(0, std::max<std::size_t>(n, 1));
        word.erase(0, std::max<std::size_t>(n, 1));
        endLine();
      }
    }
    wrapped += line;
  }
  return wrapped;
}

}  // namespace

KP4LabelControlWithCaption::KP4LabelControlWithCaption(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                                       const StylesGen::IControlTemplates& templates,
                                                       const StylesGen::StyleGroup* labelTemplate, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      caption_(new CKP4LabelControl(this, width, height, templates, labelTemplate, NO_HANDLE)),
      value_(new CKP4LabelControl(this, width, height, templates, labelTemplate, NO_HANDLE)) {
  value_->GetLabel()->SetMultiLine(true);
  caption_->SetTextIfChanged("Caption:");
  value_->SetTextIfChanged("value:");
}

void KP4LabelControlWithCaption::SetValueStyle(const StylesGen::StyleGroup& labelTemplate) {
  value_->SetTextStyle(TextStyleValues::FromStyle(StylesGen::ILabel(labelTemplate).GetItemHeading()));
}

void KP4LabelControlWithCaption::Arrange() {
  caption_->SizeToText();
  CGUIText& value = *value_->GetLabel();
  const eC_Value captionWidth = caption_->GetWidth();
  const auto space = MeasureText(" ", value.GetFont());
  // A font without a measurable space cannot lead the value; it then starts at the left.
  if (captionWidth != 0 && space.first > 0) {
    const int spaces = static_cast<int>(std::ceil(captionWidth / space.first)) + 1;
    value.SetText(eC_String(std::wstring(static_cast<std::size_t>(spaces), L' ')) + value.GetText());
  }
  // The kit breaks lines only at line breaks: a value wider than the cell gets its own, so that it
  // wraps below the caption instead of running into the next column.
  if (value_->GetWidth() > 0)
    value.SetText(eC_String(WrapToWidth(value.GetText().ToWide(), value.GetFont(), value_->GetWidth())));

  const eC_Value lineHeight = space.second;
  eC_Value height = lineHeight;
  if (lineHeight > 0) {
    value.SetTextHeight(height);
    value.Layout();
    // Grown by whole lines until every line of the value is inside.
    while (value.GetTextHeight() > height) {
      height += lineHeight;
      value.SetTextHeight(height);
      value.Layout();
    }
  }
  SetHeight(height);
  value_->SetHeight(height);
}
