/*
 * Adds text styles, indents and next-page arrows to the styled composite. The constructor copies
 * them from the style group the base class settled on. A new text style re-applies the current
 * state, while a changed arrow flag calls OnArrowsChanged and asks for a redraw. Arrows are drawn
 * over the base's background.
 */
#include "Controls/Base/CKP4BGContainer.h"

#include <cmath>

#include "Controls/Base/BackgroundPainter.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

// The width of a kit image, claimed just for the measurement.
int MeasuredWidth(IBackgroundPainter& painter, int image) {
  // Must live until the width has been read; it is given up on return.
  const ImageResourceRef claim(ImageResource_t{image});
  return painter.ImageWidth(image);
}

}  // namespace

CKP4BGContainer::CKP4BGContainer(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                 ObjectHandle_t id)
    : CKP4BGCompositeObject(parent, width, height, templates, style, id) {
  // Reads GetStyleGroup and not `style`, which may be null; the base has already put the default
  // group in its place.
  const StylesGen::IBGContainer container(GetStyleGroup());
  normalText_ = TextStyleValues::FromStyle(container.GetItemLabelNormal());
  activeText_ = TextStyleValues::FromStyle(container.GetItemLabelActive());
  disabledText_ = TextStyleValues::FromStyle(container.GetItemLabelDisable());
  textIndent_ = container.GetTextIndent();
  imageIndent_ = container.GetImageIndent();
  rightTextIndent_ = container.GetRightTextIndent();
  showArrow_ = container.GetShowArrow();
  showArrowBeforeCheckbox_ = container.GetShowArrowBeforeCheckbox();
}

void CKP4BGContainer::SetShowArrow(bool on) {
  if (showArrow_ == on) return;
  showArrow_ = on;
  // Called once the flag is stored, so an override that asks GetArrowSpace gets the new room.
  OnArrowsChanged();
  InvalidateArea();
}

void CKP4BGContainer::SetShowArrowBeforeCheckbox(bool on) {
  if (showArrowBeforeCheckbox_ == on) return;
  showArrowBeforeCheckbox_ = on;
  OnArrowsChanged();
  InvalidateArea();
}

float CKP4BGContainer::GetArrowSpace() const {
  if (!showArrow_) return 0;
  return static_cast<float>(MeasuredWidth(GetBackgroundPainter(), IMG_CONTROLS_ARROWNEXTPAGESELECTED)) + imageIndent_;
}

void CKP4BGContainer::ReplaceTextStyle(TextStyleValues& stored, const TextStyleValues& style) {
  if (stored == style) return;
  stored = style;
  // The state itself has not changed, so without this request SetState would return early and the
  // new style would not be applied.
  RequestReapply();
  UpdateState();
}

void CKP4BGContainer::SetNormalTextStyle(const TextStyleValues& style) { ReplaceTextStyle(normalText_, style); }
void CKP4BGContainer::SetActiveTextStyle(const TextStyleValues& style) { ReplaceTextStyle(activeText_, style); }
void CKP4BGContainer::SetDisabledTextStyle(const TextStyleValues& style) { ReplaceTextStyle(disabledText_, style); }

const TextStyleValues& CKP4BGContainer::GetTextStyleOf(int state) const {
  switch (state) {
    case vs_Active:
      return activeText_;
    case vs_Disabled:
      return disabledText_;
    default:
      return normalText_;
  }
}

bool CKP4BGContainer::DoDraw() {
  CKP4BGCompositeObject::DoDraw();
  DrawArrows();
  return false;
}

void CKP4BGContainer::DrawArrows() {
  if (!showArrow_ && !showArrowBeforeCheckbox_) return;
  const StylesGen::IArrowNextPage arrows = StylesGen::IBGContainer(GetStyleGroup()).GetNextPageArrow();
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  int image = arrows.GetImgEmptyArrowNextPage();
  // Greyed out comes before focus, as in ComputeState, but a press alone does not change the
  // arrow.
  if (IsGrayedOut()) {
    image = arrows.GetImgDisabledArrowNextPage();
  } else if (focused && (focused == this || focused->IsDescendantOf(this))) {
    image = arrows.GetImgSelectedArrowNextPage();
  }

  IBackgroundPainter& painter = GetBackgroundPainter();
  // The selected picture is measured whichever one is drawn, as in GetArrowSpace, so the reserved
  // room and the drawn position agree.
  const float arrowWidth = static_cast<float>(MeasuredWidth(painter, IMG_CONTROLS_ARROWNEXTPAGESELECTED));
  const float x = std::floor(GetAbsXPos());
  const float y = std::floor(GetAbsYPos());
  const float width = std::floor(GetWidth());
  // The width also serves as the height: a 20 wide arrow in a control 60 high starts 20 below its
  // top.
  const float arrowY = y + (GetHeight() - arrowWidth) * 0.5f;
  const float arrowX = x + width - arrowWidth - imageIndent_;
  if (showArrow_) painter.BlitAt(image, arrowX, arrowY);
  if (showArrowBeforeCheckbox_) {
    const float checkBoxWidth = static_cast<float>(MeasuredWidth(painter, IMG_CONTROLS_CHECKBOXSELECTED));
    // Placed from arrowX even when the first arrow is off. With width 300, arrow 20, indent 5 and
    // checkbox 30, arrowX is x + 275 and this arrow starts at x + 230.
    painter.BlitAt(image, arrowX - (checkBoxWidth + 15.0f), arrowY);
  }
}
