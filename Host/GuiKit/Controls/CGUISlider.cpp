#include "GuiKit/Controls/CGUISlider.h"

#include <algorithm>
#include <cmath>

#include "GuiKit/Controls/ControlState.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

eC_Value Fraction(const CGUIRange& range) {
  int span = range.GetMaximum() - range.GetMinimum();
  return span > 0 ? static_cast<eC_Value>(range.GetValue() - range.GetMinimum()) / static_cast<eC_Value>(span)
                  : 0;
}

}  // namespace

CGUISlider::CGUISlider(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       const CGUIRange& range, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id), range_(range) {}

void CGUISlider::SetValue(int value) {
  int before = range_.GetValue();
  range_.SetValue(value);
  if (range_.GetValue() != before) Changed();
}

void CGUISlider::SetImages(ImageResource_t background, ImageResource_t knob, ImageResource_t knobHighlighted,
                           ImageResource_t knobPressed) {
  background_.Set(background);
  knob_.Set(knob);
  knobHighlighted_.Set(knobHighlighted);
  knobPressed_.Set(knobPressed);
  InvalidateArea();
}

bool CGUISlider::DoStepUp() {
  if (!range_.StepUp()) return false;
  Changed();
  return true;
}

bool CGUISlider::DoStepDown() {
  if (!range_.StepDown()) return false;
  Changed();
  return true;
}

bool CGUISlider::DoButtonDown(eC_Value absX, eC_Value) {
  SetValue(ValueAt(absX));
  return true;
}

bool CGUISlider::DoDrag(eC_Value, eC_Value, eC_Value absX, eC_Value) {
  SetValue(ValueAt(absX));
  return true;
}

eC_Value CGUISlider::KnobWidth() const {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  return gfx && knob_.Get() ? static_cast<eC_Value>(gfx->GetImgWidth(knob_.Get())) : 0;
}

int CGUISlider::ValueAt(eC_Value absX) const {
  eC_Value track = GetWidth() - KnobWidth();
  if (track <= 0) return range_.GetMinimum();
  eC_Value fraction = std::clamp((absX - GetAbsXPos() - KnobWidth() / 2) / track, eC_Value{0}, eC_Value{1});
  int span = range_.GetMaximum() - range_.GetMinimum();
  return range_.RoundToNextStep(range_.GetMinimum() + static_cast<int>(std::lround(fraction * span)));
}

bool CGUISlider::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  if (background_.Get())
    gfx->BlitImgExt(background_.Get(), GetAbsXPos(), GetAbsYPos(), GetWidth(), GetHeight());
  ImageResource_t knob = knob_.Get();
  CGUIVisualState_t state = GetVisualState(*this);
  if (state == VS_PRESSED && knobPressed_.Get()) knob = knobPressed_.Get();
  if (state == VS_HIGHLIGHTED && knobHighlighted_.Get()) knob = knobHighlighted_.Get();
  if (knob == 0) return true;
  eC_Value knobX = GetAbsXPos() + (GetWidth() - KnobWidth()) * Fraction(range_);
  eC_Value knobY = GetAbsYPos() + (GetHeight() - static_cast<eC_Value>(gfx->GetImgHeight(knob))) / 2;
  gfx->BlitImg(knob, knobX, knobY);
  return true;
}

void CGUISlider::Changed() {
  InvalidateArea();
  NotifyObservers(CGUIValue(range_.GetValue()), this);
}
