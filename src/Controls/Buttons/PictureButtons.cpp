/*
 * Two picture buttons that react to the focus in different ways. The first swaps its whole picture
 * and centres it anew on each change, all through Show. The second keeps its picture and switches
 * a border image on and off through ShowBorder, while an inner kit button holds the command and
 * takes the focus.
 */
#include "Controls/Buttons/PictureButtons.h"

#include "GuiKit/Focus/CGUIFocus.h"

CKP4CenterdImageButtonControl::CKP4CenterdImageButtonControl(CGUICompositeObject* parent, eC_Value width,
                                                             eC_Value height,
                                                             const StylesGen::IControlTemplates& templates,
                                                             const StylesGen::StyleGroup* style,
                                                             ObjectHandle_t id)
    : CKP4ButtonControl(parent, width, height, templates, style, id),
      image_(new CKP4Image(this, 0, 0, width, height, ImageResource_t{}, false)) {
  BringToFront(image_);
}

void CKP4CenterdImageButtonControl::Show(bool focused) {
  const ImageResource_t image = focused ? focused_.Get() : normal_.Get();
  image_->SetImage(image);
  const auto size = GetImageSize(image);
  const auto w = static_cast<eC_Value>(size.first), h = static_cast<eC_Value>(size.second);
  // The cast to int keeps the picture on whole pixels: 60 wide with a picture of 25 gives 17.5,
  // placed at 17. A picture wider than the button gets a negative offset and overhangs on both
  // sides.
  image_->SetXPos(static_cast<eC_Value>(static_cast<int>((GetWidth() - w) / 2)));
  image_->SetYPos(static_cast<eC_Value>(static_cast<int>((GetHeight() - h) / 2)));
  image_->SetWidth(w);
  image_->SetHeight(h);
  InvalidateArea();
}

void CKP4CenterdImageButtonControl::SetImages(ImageResource_t normal, ImageResource_t focused) {
  normal_.Reset(normal);
  focused_.Reset(focused);
  // The pictures may be set while the focus is already inside, so the choice is made from the
  // current focus and not left to the next change.
  Show(ContainsFocus());
}

void CKP4CenterdImageButtonControl::GetFocus() {
  CKP4ButtonControl::GetFocus();
  Show(true);
}

void CKP4CenterdImageButtonControl::LoseFocus(CGUIObject* next) {
  CKP4ButtonControl::LoseFocus(next);
  Show(false);
}

KP4ButtonWithImageAndBorder::KP4ButtonWithImageAndBorder(CGUICompositeObject* parent, eC_Value width,
                                                         eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      button_(new CKP4Button(this, 0, 0, width, height, eC_String(), CGUICommandPtr())),
      picture_(new CKP4Image(this, 0, 0, width, height, ImageResource_t{})),
      border_(new CKP4Image(this, 0, 0, width, height, ImageResource_t{})) {}

void KP4ButtonWithImageAndBorder::SetBorderImage(ImageResource_t image) {
  // Only keeps the handle; the border image itself is assigned by ShowBorder(true).
  borderImage_ = image;
  InvalidateArea();
}

void KP4ButtonWithImageAndBorder::ShowBorder(bool show) {
  // Hiding assigns an empty image and leaves borderImage_ alone, so the border can be shown again.
  border_->SetImage(show ? borderImage_ : ImageResource_t{});
  InvalidateArea();
}

bool KP4ButtonWithImageAndBorder::DoButtonDown(eC_Value, eC_Value) {
  ShowBorder(true);
  return true;
}

bool KP4ButtonWithImageAndBorder::DoButtonUp(eC_Value, eC_Value) {
  ShowBorder(false);
  return true;
}

void KP4ButtonWithImageAndBorder::GetFocus() {
  CGUICompositeObject::GetFocus();
  ShowBorder(true);
  // The focus is passed on to the inner button, which carries the command; the test skips the
  // request when it is there already.
  if (CGUIFocus::GetFocussedObject() != button_) button_->RequestFocus();
}

void KP4ButtonWithImageAndBorder::LoseFocus(CGUIObject* next) {
  CGUICompositeObject::LoseFocus(next);
  ShowBorder(false);
}
