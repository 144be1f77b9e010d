#pragma once
// A value button with a scale line: the template (read as a scale button) gives the line's
// colour for the normal, active and disabled state and its height; the line runs along the
// button's bottom edge, from the text indent to the right text indent, under the caption and
// the value. A line height of 0 draws nothing.

#include "Controls/Buttons/ValueButtons.h"

class CKP4ScaleButtonControl : public CKP4ValueButtonControl {
 public:
  // Without a template the templates' "ScaleButton" group is used.
  CKP4ScaleButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                         const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                         ObjectHandle_t id);

  // The line's colour in a state (vs_Active, vs_Disabled, else normal).
  const StylesGen::Color& GetScaleColourOf(int state) const;
  eC_Value GetScaleLineHeight() const { return lineHeight_; }
  bool DoDraw() override;

 private:
  StylesGen::Color normal_, active_, disabled_;
  eC_Value lineHeight_ = 0;
};
