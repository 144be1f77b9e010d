#pragma once
// The program's range controls on the kit's bars: the themed horizontal slider, the icon slider
// (step-down button, slider, step-up button) and progress bars. Bars keep an integer range and
// tell their kit observers every change of the value.

#include "GuiKit/Controls/CGUIProgressBar.h"
#include "GuiKit/Controls/CGUISlider.h"

class CKP4Slider : public CGUISlider {
 public:
  CKP4Slider(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height, int value,
             int minimum, int maximum, int step, ObjectHandle_t id = NO_HANDLE);

  // One step when the whole step fits the range (observers told, redrawn); the key goes on up
  // the focus chain either way.
  bool DoStepUp() override;
  bool DoStepDown() override;
  // A slider never holds the focus.
  bool FocusFirst() override { return false; }
};

class CKP4ProgressBar : public CGUIProgressBar {
 public:
  using CGUIProgressBar::CGUIProgressBar;
};

// Sets the bar's value by the range rules, tells its observers the value given (also when
// nothing changed) and redraws it.
void SetBarValue(CGUISlider& bar, int value);
void SetBarValue(CGUIProgressBar& bar, int value);

// A progress bar over [minimum, maximum] with the bar image and the background image.
CKP4ProgressBar* CreateProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, ImageResource_t bar, ImageResource_t background, int minimum,
                                   int maximum, int value, ObjectHandle_t id = NO_HANDLE);
// The same standing upright: the bar rises from the foot.
CKP4ProgressBar* CreateVerticalProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                           eC_Value height, ImageResource_t bar, ImageResource_t background,
                                           int minimum, int maximum, int value, ObjectHandle_t id = NO_HANDLE);
// The same drawn with rounded ends, over 0 .. 100 at 0.
CKP4ProgressBar* CreateProgressBarWithEnds(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                           eC_Value height, ImageResource_t bar, ImageResource_t background,
                                           ObjectHandle_t id = NO_HANDLE);
