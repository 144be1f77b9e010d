/*
 * Builds a themed label on top of the kit label and measures text through the current font
 * wrapper. The constructor picks the style and SetTextStyle stores and applies it; SizeToText and
 * the other label controls take their text sizes from MeasureText.
 */
#include "Controls/Labels/CKP4LabelControl.h"

#include "GuiKit/Drawing/CFntWrap.h"

std::pair<eC_Value, eC_Value> MeasureText(const eC_String& text, FontResource_t font) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts) return {0, 0};
  eC_Value width = 0, height = 0;
  // This changes the wrapper's current font and does not put the old one back, so code that draws
  // text after measuring selects its own font again.
  fonts->SetFont(font);
  fonts->GetTextExtent(text, width, height);
  return {width, height};
}

CKP4LabelControl::CKP4LabelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, const StylesGen::IControlTemplates& templates,
                                   const StylesGen::StyleGroup* labelTemplate, ObjectHandle_t id)
    : CKP4Label(parent, x, y, width, height, eC_String(), false, id) {
  const StylesGen::ILabel label = labelTemplate ? StylesGen::ILabel(*labelTemplate) : templates.GetDefault_Label();
  SetTextStyle(TextStyleValues::FromStyle(label.GetItemHeading()));
  SetClickThrough(true);
  SetFocussable(false);
}

void CKP4LabelControl::SetTextStyle(const TextStyleValues& style) {
  style_ = style;
  ApplyTextStyle(style);
}

void CKP4LabelControl::SizeToText() {
  // Works from the text and font of this moment, so it has to be called again after either
  // changes. Without a font wrapper the width becomes 0.
  SetWidth(MeasureText(GetLabel()->GetText(), GetLabel()->GetFont()).first);
}

AutoTests::PropertyMap CKP4LabelControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  if (const CGUIText* text = GetLabel()) properties.emplace("Text", text->GetText().ToUtf8());
  return properties;
}

void CKP4LabelControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  SetTextIfChanged(text);
  hint_ = hint;
}
