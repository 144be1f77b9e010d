#pragma once
// A slider between a step-down and a step-up icon button, as settings and pop-up screens show
// it. Every change of the slider's value reaches the control's observers (the binder writes the
// setting); the hint shown is the left button's while it holds the focus, else the right one's.

#include <string>

#include "Controls/Base/FocusPolicy.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Wrappers/KitControls.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Values/CGUIObserver.h"
#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"

class CKP4IconSliderControl : public CGUICompositeObject, public IHintable, public KP4Subject {
 public:
  // Steps the slider when run from the kit's queue: direction 0 down, 1 up, others nothing.
  class SliderCommand : public CGUICommand {
   public:
    SliderCommand(CKP4Slider* slider, int direction) : slider_(slider), direction_(direction) {}
    void Do() override;

   private:
    CKP4Slider* slider_;
    int direction_;
  };

  // At (0, 0); the slider starts at 10 in 0 .. 100, step 10.
  CKP4IconSliderControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id);
  ~CKP4IconSliderControl() override;

  void SetMinimum(int minimum);
  void SetMaximum(int maximum);
  void SetStep(int step);
  void SetValue(int value) { SetBarValue(*slider_, value); }
  int GetValue() const { return slider_->GetValue(); }
  const CGUIRange& GetRange() const { return slider_->GetRange(); }

  void SetLeftHint(const eC_String& hint) { leftHint_ = hint; }
  void SetRightHint(const eC_String& hint) { rightHint_ = hint; }
  // The hints as the kit's localised texts of the ids.
  void SetLeftHintTextId(int textId);
  void SetRightHintTextId(int textId);
  // Normal and focused icon (the focused one also shows pressed).
  void SetLeftIcons(ImageResource_t normal, ImageResource_t focused);
  void SetRightIcons(ImageResource_t normal, ImageResource_t focused);
  // The left key from the right button reaches the left one, and the right key the other way.
  void LinkLeftToRight(ObjectIdGenerator& ids);
  void LinkRightToLeft(ObjectIdGenerator& ids);

  CKP4IconButton* GetLeftButton() const { return left_; }
  CKP4IconButton* GetRightButton() const { return right_; }
  CKP4Slider* GetSlider() const { return slider_; }

  bool DoStepDown() override { return slider_->DoStepDown(); }
  bool DoStepUp() override { return slider_->DoStepUp(); }
  // Answered by the main window's navigation policy.
  bool FocusFirst() override { return FocusInsideByPolicy(*this); }
  void SetTextAndHint(const eC_String&, const eC_String&) override {}
  eC_String GetHint() const override;

 private:
  // Tells the control's observers of every value change of the slider.
  class SliderObserver : public CGUIObserver {
   public:
    explicit SliderObserver(CKP4IconSliderControl* owner) : owner_(owner) {}
    void OnNotification(const CGUIValue& value, CGUIObject* sender) override { owner_->Notify(owner_); }

   private:
    CKP4IconSliderControl* owner_;
  };

  CKP4IconButton* left_;
  CKP4Slider* slider_;
  CKP4IconButton* right_;
  eC_String leftHint_;
  eC_String rightHint_;
  SmartPtr::SharedPtr<SliderObserver> observer_;
};
