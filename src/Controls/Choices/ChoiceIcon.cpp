#include "Controls/Choices/ChoiceIcon.h"

#include "StyleAccessors.h"

void ChoiceIcon::Create(CKP4BGContainer& row, CGUIText& caption) {
  if (image_) return;
  const auto frame = GetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY);
  const auto width = static_cast<eC_Value>(frame.first), height = static_cast<eC_Value>(frame.second);
  image_ = new CKP4Image(&row, row.GetImageIndent(), row.GetHeight() / 2 - height / 2, width, height,
                         ImageResource_t{}, false);
  row.BringToFront(image_);
  caption.SetRelXPos(width + row.GetImageIndent() + row.GetTextIndent());
}

void ChoiceIcon::SetIcons(ImageResource_t normal, ImageResource_t focused, bool focusedNow) {
  normal_.Reset(normal);
  focused_.Reset(focused);
  Show(focusedNow);
}

void ChoiceIcon::Show(bool focused) {
  if (!image_) return;
  image_->SetImage(focused ? focused_.Get() : normal_.Get());
  image_->InvalidateArea();
}
