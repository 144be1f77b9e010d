#pragma once
// A radio button row of a settings screen: the caption at the left, the radio mark at the right
// edge. A tap anywhere on the row selects the mark in the group, tells the control's observers
// and takes the focus (which the control hands to the mark).

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Choices/ChoiceIcon.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"

class CKP4RadioButtonControl : public CKP4BGContainer, public KP4Subject {
 public:
  // Without a template the templates' "CheckBox" group is used.
  CKP4RadioButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                         const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                         ObjectHandle_t id);
  // Moves the mark from the old group's members to the end of the new group's (the old group
  // keeps its selection unless the mark was it).
  void SetGroup(CAbstractRadioButtonGroup* group) { mark_->SetGroup(group); }
  CAbstractRadioButtonGroup* GetGroup() const { return mark_->GetGroup(); }
  // Selects the mark in the group without telling the control's observers.
  void Select() { mark_->Select(); }
  bool IsChecked() const { return mark_->IsChecked(); }
  bool IsSelected() const { return IsChecked(); }
  // The base properties and "IsChecked" ("True" / "False").
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  void SetCaption(const eC_String& text);
  // The icon left of the caption (created on the first call).
  void SetIcons(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetIconImage() const { return icon_.GetImage(); }
  CKP4Label* GetCaptionLabel() const { return caption_; }
  CKP4RadioButton* GetRadioMark() const { return mark_; }

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool FocusFirst() override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;
  void OnStateChanged(const int& state) override;
  // Stores the hint; the caption changes only when the text differs.
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;

 private:
  CKP4Label* caption_;
  // The mark is the group member; it leaves the group when the row (and so the mark) goes.
  CKP4RadioButtonControl2* mark_;
  ChoiceIcon icon_;
};
