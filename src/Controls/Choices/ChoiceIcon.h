#pragma once
// The small icon at the left of a choice row: created at the image indent, vertically centred
// on the row's small-icon frame, in front of the row and transparent to the pointer; the
// caption then starts after it. It shows the focused icon while the focus is inside the row.

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

class ChoiceIcon {
 public:
  // Creates the icon picture (once) and moves the caption's text start behind it.
  void Create(CKP4BGContainer& row, CGUIText& caption);
  bool Exists() const { return image_ != nullptr; }
  void SetIcons(ImageResource_t normal, ImageResource_t focused, bool focusedNow);
  void Show(bool focused);
  CKP4Image* GetImage() const { return image_; }

 private:
  CKP4Image* image_ = nullptr;
  ImageResourceRef normal_;
  ImageResourceRef focused_;
};
