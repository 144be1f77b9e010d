#pragma once
// A value button with a small icon left of its caption: the icon sits at the image indent,
// centred in the height, and the caption starts after it; the value keeps its place at the right.
// The icon follows the focus (normal or focused picture).

#include "Controls/Buttons/ValueButtons.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

class CKP4IconValueButtonControl : public CKP4ValueButtonControl {
 public:
  // Without a template the templates' "ValueButton" group is used.
  CKP4IconValueButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                             const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                             ObjectHandle_t id);

  void SetIcons(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetIconImage() const { return icon_; }

  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  void ShowIcon(bool focused);

  CKP4Image* icon_;
  ImageResourceRef normalIcon_;
  ImageResourceRef focusedIcon_;
};
