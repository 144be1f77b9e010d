/*
 * Lays a slider between two icon buttons and turns a press on either into one step of that slider.
 * The buttons hold commands aimed at the slider; its value changes come back through observer_,
 * which passes them on to the observers attached to the control. Bounds and step are written
 * straight to the slider's range, a path that redraws but tells no observer.
 */
#include "Controls/Sliders/CKP4IconSliderControl.h"

#include "GuiKit/Core/KitSingletons.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "StyleAccessors.h"

namespace {

constexpr eC_Value kButtonSize = 40;

void SetSideImages(CKP4IconButton& button) {
  SetIconButtonImages(button, IMG_SMALLICONS_DISPLAYAUDIO_BACKGROUNDEMPTY, IMG_SMALLICONS_DISPLAYAUDIO_BACKGROUNDPRESSED,
                      IMG_SMALLICONS_DISPLAYAUDIO_BACKGROUNDSELECTED);
}

}  // namespace

void CKP4IconSliderControl::SliderCommand::Do() {
  if (direction_ == 0) {
    slider_->DoStepDown();
  } else if (direction_ == 1) {
    slider_->DoStepUp();
  }
}

CKP4IconSliderControl::CKP4IconSliderControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                             ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id), observer_(new SliderObserver(this)) {
  // At 400 by 60 the margin is 10: the slider spans 50 to 350 and the right button starts at 360.
  // The height must be at least 40, or the margin turns negative.
  const eC_Value margin = (height - kButtonSize) / 2;
  left_ = new CKP4IconButton(this, 0, margin, kButtonSize, kButtonSize, {}, eC_String(), CGUICommandPtr());
  SetSideImages(*left_);
  // The right side stays open here, so that LinkRightToLeft can name a neighbour for it later.
  for (CGUIDirection_t direction : {DIR_UP, DIR_DOWN, DIR_LEFT}) left_->SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);

  slider_ = new CKP4Slider(this, margin + kButtonSize, 0, width - 2 * (margin + kButtonSize), height, 10, 0, 100, 10);
  slider_->SetFocussable(false);
  slider_->AddObserver(observer_.get());

  right_ = new CKP4IconButton(this, width - kButtonSize, margin, kButtonSize, kButtonSize, {}, eC_String(),
                              CGUICommandPtr());
  SetSideImages(*right_);
  for (CGUIDirection_t direction : {DIR_UP, DIR_DOWN, DIR_RIGHT}) right_->SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);

  // Set last because each command needs slider_, which does not exist yet when the left button is
  // made.
  left_->SetCommand(CGUICommandPtr(new SliderCommand(slider_, 0)));
  right_->SetCommand(CGUICommandPtr(new SliderCommand(slider_, 1)));
}

// observer_ is released after this body has run, so the slider has to let go of it first.
CKP4IconSliderControl::~CKP4IconSliderControl() { slider_->RemoveObserver(observer_.get()); }

void CKP4IconSliderControl::SetMinimum(int minimum) {
  slider_->GetRange().SetMinimum(minimum);
  slider_->InvalidateArea();
}

void CKP4IconSliderControl::SetMaximum(int maximum) {
  slider_->GetRange().SetMaximum(maximum);
  slider_->InvalidateArea();
}

void CKP4IconSliderControl::SetStep(int step) {
  slider_->GetRange().SetStep(step);
  slider_->InvalidateArea();
}

void CKP4IconSliderControl::SetLeftIcons(ImageResource_t normal, ImageResource_t focused) {
  SetButtonImages(*left_, normal, focused, focused);
}

void CKP4IconSliderControl::SetRightIcons(ImageResource_t normal, ImageResource_t focused) {
  SetButtonImages(*right_, normal, focused, focused);
}

// The left button must have its id before the right one can name it. The id is newly reserved at
// each call, so links made elsewhere to an earlier id have to be set again.
void CKP4IconSliderControl::LinkLeftToRight(ObjectIdGenerator& ids) {
  const ObjectHandle_t id = ids.Reserve(1);
  left_->SetID(id);
  right_->SetLeftNeighbour(id);
}

void CKP4IconSliderControl::LinkRightToLeft(ObjectIdGenerator& ids) {
  const ObjectHandle_t id = ids.Reserve(1);
  right_->SetID(id);
  left_->SetRightNeighbour(id);
}

void CKP4IconSliderControl::SetLeftHintTextId(int textId) { leftHint_ = CGUILocalisedText::Get(textId); }

void CKP4IconSliderControl::SetRightHintTextId(int textId) { rightHint_ = CGUILocalisedText::Get(textId); }

eC_String CKP4IconSliderControl::GetHint() const {
  return CGUIFocus::GetFocussedObject() == left_ ? leftHint_ : rightHint_;
}
