#pragma once
// Buttons that show a picture: the centred-image button (a button control with its picture
// centred over it, focused or normal) and the picture button with a border shown while it is
// focused or pressed.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

class CKP4CenterdImageButtonControl : public CKP4ButtonControl {
 public:
  // Without a template the templates' "Button" group is used.
  CKP4CenterdImageButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                ObjectHandle_t id);

  // Shows the focused picture while the focus is inside, else the normal one, centred.
  void SetImages(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetImage() const { return image_; }

  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  void Show(bool focused);

  CKP4Image* image_;
  ImageResourceRef normal_;
  ImageResourceRef focused_;
};

class KP4ButtonWithImageAndBorder : public CGUICompositeObject, public IHintable {
 public:
  KP4ButtonWithImageAndBorder(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id);

  void SetImage(ImageResource_t image) { picture_->SetImage(image); }
  void SetBorderImage(ImageResource_t image);
  void SetCommand(const CGUICommandPtr& command) { button_->SetCommand(command); }
  void ShowBorder(bool show);
  CKP4Button* GetButton() const { return button_; }
  CKP4Image* GetBorder() const { return border_; }

  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoButtonUp(eC_Value absX, eC_Value absY) override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;
  bool FocusFirst() override { return button_->RequestFocus(); }
  // The hint is kept; the text is not shown.
  void SetTextAndHint(const eC_String&, const eC_String& hint) override { hint_ = hint; }
  eC_String GetHint() const override { return hint_; }

 private:
  CKP4Button* button_;
  CKP4Image* picture_;
  CKP4Image* border_;
  ImageResource_t borderImage_{};
  eC_String hint_;
};
