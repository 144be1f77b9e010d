/*
 * Lays two labels over each other so that the value seems to follow the caption. Arrange measures
 * the caption, puts blanks in front of the value and then grows the height until the text fits.
 * Caption, value, style and wrapping have to be set before Arrange, which works from what the
 * labels hold at that moment.
 */
#include "Controls/Labels/KP4LabelControlWithCaption.h"

#include <cmath>
#include <optional>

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
  const std::optional<StylesGen::ILabel> label = StylesGen::TemplateCast<StylesGen::ILabel>(labelTemplate);
  if (!label) return;
  value_->SetTextStyle(TextStyleValues::FromStyle(label->GetItemHeading()));
}

void KP4LabelControlWithCaption::SetValueWordWrap(bool wrap) { value_->GetLabel()->SetWordWrap(wrap); }

void KP4LabelControlWithCaption::Arrange() {
  caption_->SizeToText();
  CGUIText& value = *value_->GetLabel();
  const eC_Value captionWidth = caption_->GetWidth();
  const auto space = MeasureText(" ", value.GetFont());
  // A font without a measurable space cannot lead the value; it then starts at the left.
  if (captionWidth != 0 && space.first > 0) {
    // Rounded up, plus one blank as a gap: over blanks 4 wide, a caption 40 wide gives 11 and one
    // 42 wide gives 12.
    const int spaces = static_cast<int>(std::ceil(captionWidth / space.first)) + 1;
    // The blanks become part of the value's own text, so the value has to be set anew before
    // arranging again, or they are added twice.
    value.SetText(eC_String(std::wstring(static_cast<std::size_t>(spaces), L' ')) + value.GetText());
  }

  const eC_Value lineHeight = space.second;
  eC_Value height = lineHeight;
  // A line height of 0 would keep the loop below from ever reaching the text's height, so the
  // layout is skipped and the control gets height 0.
  if (lineHeight > 0) {
    value.SetTextHeight(height);
    value.Layout(value_->GetWidth());
    // Grown by whole lines until every line of the value is inside.
    while (value.GetTextHeight() > height) {
      height += lineHeight;
      value.SetTextHeight(height);
      value.Layout(value_->GetWidth());
    }
  }
  SetHeight(height);
  value_->SetHeight(height);
}
