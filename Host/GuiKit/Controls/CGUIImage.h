#pragma once
// A control that shows one kit image, stretched over its rectangle or at its own size. It
// claims its image from the resource manager for as long as it shows it.

#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUIObject.h"

class CGUIImage : public CGUIObject {
 public:
  CGUIImage(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
            ImageResource_t image, bool stretch = true, ObjectHandle_t id = NO_HANDLE);

  void SetImage(ImageResource_t image);
  ImageResource_t GetImage() const { return image_.Get(); }
  void SetStretch(bool stretch) { stretch_ = stretch; }
  bool IsStretched() const { return stretch_; }
  bool DoDraw() override;

 protected:
  void DrawImage(ImageResource_t image) const;

 private:
  ImageClaim image_;
  bool stretch_;
};
