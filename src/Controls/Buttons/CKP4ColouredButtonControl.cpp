/*
 * Draws an optional plain colour on top of the button's own drawing and darkens the caption to
 * match. Setting or clearing the colour reruns the state styling, so face and caption change
 * together.
 */
#include "Controls/Buttons/CKP4ColouredButtonControl.h"

#include "GuiKit/Drawing/CGfxWrap.h"

namespace {
// The face is inset so that the theme's frame and focus look stay visible around it.
constexpr float kInset = 4.0f;
constexpr uint32_t kDarkText = 0xFF202020;
}  // namespace

void CKP4ColouredButtonControl::OnStateChanged(const int& state) {
  CKP4ButtonControl::OnStateChanged(state);
  // Comes after the base call, which sets the style's own text colours and would otherwise
  // overwrite the dark ones.
  if (colour_ && !IsGrayedOut() && GetInnerButton() && GetInnerButton()->GetLabel())
    GetInnerButton()->GetLabel()->SetTextColor(kDarkText, kDarkText, kDarkText, kDarkText);
}

void CKP4ColouredButtonControl::SetFaceColour(const Colour& colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  // A new colour does not change the state, so the reapply is requested before SetState.
  RequestReapply();
  SetState(ComputeState());
  InvalidateArea();
}

void CKP4ColouredButtonControl::ClearFaceColour() {
  if (!colour_) return;
  colour_.reset();
  RequestReapply();
  SetState(ComputeState());
  InvalidateArea();
}

bool CKP4ColouredButtonControl::DoDraw() {
  const bool drawn = CKP4ButtonControl::DoDraw();
  if (!colour_ || IsGrayedOut()) return drawn;
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
    const CGUIRect area = GetAbsRect();
    // The inset takes 8 from each dimension: 40 by 9 leaves a face of 32 by 1, while a height of 8
    // leaves none.
    if (area.x2 - area.x1 > 2 * kInset && area.y2 - area.y1 > 2 * kInset) {
      gfx->SetForegroundColor((*colour_)[0], (*colour_)[1], (*colour_)[2], (*colour_)[3]);
      gfx->FilledRect(area.x1 + kInset, area.y1 + kInset, area.x2 - kInset, area.y2 - kInset);
    }
  }
  return drawn;
}
