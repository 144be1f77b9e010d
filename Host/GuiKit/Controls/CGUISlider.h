#pragma once
// A horizontal slider over a range: a background stretched over the control and a knob placed
// by the value (knob, highlighted knob, pressed knob by state). Steps, taps and drags change
// the value; observers are told each new value.

#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Values/CGUIRange.h"
#include "GuiKit/Values/CGUISubject.h"

class CGUISlider : public CGUIObject, public CGUISubject {
 public:
  CGUISlider(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
             const CGUIRange& range = CGUIRange(), ObjectHandle_t id = NO_HANDLE);

  // Changes through GetRange do not notify; SetValue does (when the value changes).
  CGUIRange& GetRange() { return range_; }
  void SetValue(int value);
  int GetValue() const { return range_.GetValue(); }
  void SetImages(ImageResource_t background, ImageResource_t knob, ImageResource_t knobHighlighted,
                 ImageResource_t knobPressed);

  // One step; true when the value moved.
  bool DoStepUp() override;
  bool DoStepDown() override;
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;

  // The value a pointer at absX stands for (knob centre over the point).
  int ValueAt(eC_Value absX) const;

 private:
  eC_Value KnobWidth() const;
  void Changed();

  CGUIRange range_;
  ImageClaim background_, knob_, knobHighlighted_, knobPressed_;
};
