#pragma once
// The plain label of the screens: the kit label in the theme's "ItemHeading/" text style, with a
// hint, observable for binders. It never takes the focus and lets the pointer through. The
// remote-control host lists every label and reads what it shows as the property "Text"; the
// builder names it after its caption's source text, others are "Control N" until named.

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Wrappers/KitControls.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "Controls/Basics/KP4Subject.h"

class CKP4LabelControl : public CKP4Label,
                         public AutoTests::AutoTestIdentifiableBase,
                         public IHintable,
                         public KP4Subject {
 public:
  // Without a label template the templates' "Default_Label" group is used.
  CKP4LabelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                   const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* labelTemplate,
                   ObjectHandle_t id);
  CKP4LabelControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                   const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* labelTemplate,
                   ObjectHandle_t id)
      : CKP4LabelControl(parent, 0, 0, width, height, templates, labelTemplate, id) {}

  void SetTextStyle(const TextStyleValues& style);
  const TextStyleValues& GetStoredTextStyle() const { return style_; }
  // The width becomes the text's width in the label's font; the height stays.
  void SizeToText();

  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  eC_String GetHint() const override { return hint_; }

  // The base properties and "Text".
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  eC_String hint_;
  TextStyleValues style_;
};

// The width and height of a text in a font, by the current font wrapper (0, 0 without one).
std::pair<eC_Value, eC_Value> MeasureText(const eC_String& text, FontResource_t font);
