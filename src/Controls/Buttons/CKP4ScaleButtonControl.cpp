/*
 * Fills a coloured line along the bottom edge after the base class has done its own drawing. The
 * three colours and the thickness are read from the style once, at construction; each draw picks
 * the colour by the current state.
 */
#include "Controls/Buttons/CKP4ScaleButtonControl.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "StyleAccessors.h"

CKP4ScaleButtonControl::CKP4ScaleButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                               const StylesGen::IControlTemplates& templates,
                                               const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4ValueButtonControl(parent, width, height, templates, StyleOrDefault(style, templates.GetScaleButton()),
                             id) {
  // Resolves the group by the same fallback as the base initialiser above, so the line and the
  // texts come from one style.
  const StylesGen::IScaleButton scale(*StyleOrDefault(style, templates.GetScaleButton()));
  normal_ = scale.GetScaleNormal();
  active_ = scale.GetScaleActive();
  disabled_ = scale.GetScaleDisable();
  lineHeight_ = scale.GetLineHeight();
}

const StylesGen::Color& CKP4ScaleButtonControl::GetScaleColourOf(int state) const {
  if (state == vs_Active) return active_;
  if (state == vs_Disabled) return disabled_;
  return normal_;
}

bool CKP4ScaleButtonControl::DoDraw() {
  const bool drawn = CKP4ValueButtonControl::DoDraw();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx || lineHeight_ <= 0) return drawn;
  const CGUIRect area = GetAbsRect();
  const eC_Value left = area.x1 + GetTextIndent(), right = area.x2 - GetRightTextIndent();
  if (right <= left) return drawn;
  const StylesGen::Color& colour = GetScaleColourOf(GetState());
  gfx->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
  // With the bottom edge at 160 and a line height of 3 the fill spans 157 to 160.
  gfx->FilledRect(left, area.y2 - lineHeight_, right, area.y2);
  return drawn;
}
