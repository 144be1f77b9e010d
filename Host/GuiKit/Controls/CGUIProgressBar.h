#pragma once
// A progress bar over a range: a background stretched over the control and the bar image over
// the part the value has reached. With end pieces the bar keeps its rounded ends: each end is
// drawn unstretched, half the image height wide, and only the middle is stretched. A vertical
// bar fills from its foot upwards.

#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Values/CGUIRange.h"
#include "GuiKit/Values/CGUISubject.h"

class CGUIProgressBar : public CGUIObject, public CGUISubject {
 public:
  CGUIProgressBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  const CGUIRange& range = CGUIRange(), ObjectHandle_t id = NO_HANDLE);

  CGUIRange& GetRange() { return range_; }
  void SetValue(int value);
  int GetValue() const { return range_.GetValue(); }
  void SetImages(ImageResource_t bar, ImageResource_t background);
  ImageResource_t GetBarImage() const { return bar_.Get(); }
  ImageResource_t GetBackgroundImage() const { return background_.Get(); }
  void SetEndPieces(bool on) { endPieces_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  bool IsVertical() const { return vertical_; }
  // Width of the filled part.
  eC_Value GetFilledWidth() const;
  // Height of the filled part of a vertical bar.
  eC_Value GetFilledHeight() const;

  bool DoDraw() override;

 private:
  CGUIRange range_;
  ImageClaim bar_, background_;
  bool endPieces_ = false;
  bool vertical_ = false;
};
