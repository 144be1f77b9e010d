#pragma once
// A button with an icon over a background, five of each by position: 1 normal, 2 while it is
// the pressed object, 3 while the pointer is over it, 4 while greyed out, 5 while focused (the
// first that applies, in the order 2, 3, 4, 5, else 1). The icon is drawn at its own size at
// the icon offset inside the button.

#include "GuiKit/Controls/CGUIButton.h"

class CGUIIconButton : public CGUIButton {
 public:
  using CGUIButton::CGUIButton;

  void SetIconImages(const ImageResource_t (&icons)[5]);
  void SetBackgroundImages(const ImageResource_t (&backgrounds)[5]);
  void SetIconOffset(eC_Value x, eC_Value y);
  // Position 1 to 5 as above; 0 outside.
  ImageResource_t GetIconImage(int position) const;
  ImageResource_t GetBackgroundImage(int position) const;
  // The position shown now.
  int GetCurrentPosition() const;

  bool DoDraw() override;

 private:
  StateImages icons_;
  StateImages backgrounds_;
  eC_Value iconX_ = 0, iconY_ = 0;
};
