#pragma once
// A check box row: the caption over the row, the check mark at the right edge. A tap toggles
// the mark, tells the observers and takes the focus.

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Choices/ChoiceIcon.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"

class CKP4CheckBoxControl : public CKP4BGContainer, public KP4Subject {
 public:
  // Without a template the templates' "CheckBox" group is used.
  CKP4CheckBoxControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                      const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                      ObjectHandle_t id);

  // Only a change is shown and told to the observers.
  void SetChecked(bool checked);
  bool IsChecked() const { return mark_->IsSelected(); }
  // The base properties and "Value": "1" checked, "0" not.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  void SetCaption(const eC_String& text);
  CKP4Label* GetCaptionLabel() const { return caption_; }
  CKP4CheckBox* GetCheckMark() const { return mark_; }

  bool DoClick(eC_Value absX, eC_Value absY) override;
  void GetFocus() override;
  void OnStateChanged(const int& state) override;
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;

 private:
  CKP4Label* caption_;
  CKP4CheckBox* mark_;
};

// A check box row with a small icon at the left that follows the focus.
class CKP4IconCheckboxButtonControl : public CKP4CheckBoxControl {
 public:
  CKP4IconCheckboxButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                ObjectHandle_t id);
  void SetIcons(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetIconImage() const { return icon_.GetImage(); }
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  ChoiceIcon icon_;
};
