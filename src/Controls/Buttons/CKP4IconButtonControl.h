#pragma once
// A button with a small icon left of its caption: an icon button covers the control, the icon
// picture sits at the image indent over it, the caption starts after the icon. The icon follows
// the focus (normal or focused) and an IShownCommand's icon and caption.

#include "Controls/Base/IRefreshable.h"
#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

class CKP4IconButtonControl : public CKP4BGContainer, public IRefreshable {
 public:
  // Without a template the templates' "IconButton" group is used.
  CKP4IconButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                        const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                        ObjectHandle_t id);

  void SetIcons(ImageResource_t normal, ImageResource_t focused);
  // One line, except for the one caption that must be broken into lines.
  void SetCaption(const eC_String& text);
  eC_String GetCaption() const { return button_->GetLabel()->GetText(); }
  // The command's icon (when not 0) and caption (when not empty) are taken, then Refresh.
  void SetCommand(const CGUICommandPtr& command);
  CGUICommandPtr GetCommand() const { return button_->GetCommand(); }
  CKP4IconButton* GetIconButton() const { return button_; }
  CKP4Image* GetIconImage() const { return icon_; }

  void Refresh() override;
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  void OnStateChanged(const int& state) override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  void ShowIcon(bool focused);

  CKP4IconButton* button_;
  CKP4Image* icon_;
  ImageResourceRef normalIcon_;
  ImageResourceRef focusedIcon_;
};
