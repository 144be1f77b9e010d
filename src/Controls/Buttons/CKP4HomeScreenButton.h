#pragma once
// A tile of the icon-grid menu screens: a picture with an icon button over it and the caption
// under them, in the tile's normal or focused caption style. The automation reaches it like any
// button (its screen names it).

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4HomeScreenButton : public CGUICompositeObject, public IHintable, public AutoTests::AutoTestIdentifiableBase {
 public:
  // Without a template the templates' "HomeButton" group is used.
  CKP4HomeScreenButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                       const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                       ObjectHandle_t id);

  // 2 applies the focused caption style, any other state the normal one.
  virtual void ApplyState(int state);
  // The caption shows kit text `id`; the hint is the kit text `id + 1` (empty when none).
  virtual void SetTextID(int id);

  void SetImage(ImageResource_t image) { picture_->SetImage(image); }
  void SetFrameImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t focused) {
    SetButtonImages(*button_, normal, pressed, focused);
  }
  void SetNormalTextStyle(const TextStyleValues& style);
  void SetFocusedTextStyle(const TextStyleValues& style);
  void SetCommand(const CGUICommandPtr& command) { button_->SetCommand(command); }
  CKP4IconButton* GetIconButton() const { return button_; }
  CKP4Label* GetCaptionLabel() const { return caption_; }
  CKP4Image* GetPicture() const { return picture_; }

  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  eC_String GetHint() const override { return hint_; }
  bool FocusFirst() override { return button_->RequestFocus(); }
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  void Reapply();

  CKP4Image* picture_;
  CKP4IconButton* button_;
  CKP4Label* caption_;
  eC_String hint_;
  TextStyleValues normalStyle_;
  TextStyleValues focusedStyle_;
};
