/*
 * Builds the themed slider and the progress bars, and gives both kinds of bar one shared way to
 * set a value from code. A value goes into the bar's range first, then out to the observers, then
 * onto the screen. Steps by key or button take the base slider's own path instead.
 */
#include "Controls/Sliders/CKP4Slider.h"

#include "GuiKit/Values/CGUIValue.h"
#include "StyleAccessors.h"

CKP4Slider::CKP4Slider(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       int value, int minimum, int maximum, int step, ObjectHandle_t id)
    : CGUISlider(parent, x, y, width, height, CGUIRange(value, minimum, maximum, step), id) {
  SetImages(IMG_CONTROLS_SLIDERBACKGROUND, IMG_CONTROLS_SLIDERKNOB, IMG_CONTROLS_SLIDERKNOB,
            IMG_CONTROLS_SLIDERPRESSEDKNOB);
}

// The base class makes the step; its result is dropped and false returned, so the caller sees the
// key as unhandled even after the value has moved.
bool CKP4Slider::DoStepUp() {
  CGUISlider::DoStepUp();
  return false;
}

bool CKP4Slider::DoStepDown() {
  CGUISlider::DoStepDown();
  return false;
}

namespace {

// The range is set first, so an observer that asks the bar already finds the new value. The number
// told is the argument, not what the range kept: 500 on a 0 to 100 slider is kept as 100 but told
// as 500.
template <class Bar>
void SetValueAndTell(Bar& bar, int value) {
  bar.GetRange().SetValue(value);
  bar.NotifyObservers(CGUIValue(value), &bar);
  bar.InvalidateArea();
}

}  // namespace

void SetBarValue(CGUISlider& bar, int value) { SetValueAndTell(bar, value); }
void SetBarValue(CGUIProgressBar& bar, int value) { SetValueAndTell(bar, value); }

CKP4ProgressBar* CreateProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, ImageResource_t bar, ImageResource_t background, int minimum,
                                   int maximum, int value, ObjectHandle_t id) {
  auto* progress = new CKP4ProgressBar(parent, x, y, width, height, CGUIRange(minimum, minimum, maximum, 1), id);
  progress->SetImages(bar, background);
  progress->SetEndPieces(false);
  progress->GetRange().SetMinimum(minimum);
  progress->GetRange().SetMaximum(maximum);
  // The bar starts at its minimum and takes the value only once both bounds are in place, so the
  // range fits it to the final bounds.
  SetBarValue(*progress, value);
  return progress;
}

CKP4ProgressBar* CreateVerticalProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                           eC_Value height, ImageResource_t bar, ImageResource_t background,
                                           int minimum, int maximum, int value, ObjectHandle_t id) {
  CKP4ProgressBar* progress = CreateProgressBar(parent, x, y, width, height, bar, background, minimum, maximum, value, id);
  progress->SetVertical(true);
  return progress;
}

CKP4ProgressBar* CreateProgressBarWithEnds(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                           eC_Value height, ImageResource_t bar, ImageResource_t background,
                                           ObjectHandle_t id) {
  // Starts empty; the caller moves it afterwards with SetBarValue.
  auto* progress = new CKP4ProgressBar(parent, x, y, width, height, CGUIRange(0, 0, 100, 1), id);
  progress->SetImages(bar, background);
  progress->SetEndPieces(true);
  return progress;
}
