#pragma once
// The "advanced" choice rows: a full button control (caption, command) with a value text and a
// radio mark or check mark at the right edge. Radio rows share a CAbstractRadioButtonGroup;
// check rows a CAdvancedCheckboxGroup, in which at most one is checked and a checked one can be
// unchecked again. Group links end on whichever side goes first.

#include <vector>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Choices/ChoiceIcon.h"
#include "Controls/Labels/CKP4LabelControl.h"

// What the advanced rows share: the inner button control, the mark at the right edge, the value
// label in the template's value styles.
class AdvancedChoiceBase : public CKP4BGContainer, public KP4Subject {
 public:
  void SetValueText(const eC_String& text) { value_->SetTextIfChanged(text); }
  CKP4ButtonControl* GetButtonControl() const { return button_; }
  CKP4LabelControl* GetValueLabel() const { return value_; }

  // The shape goes to the inner button control too.
  void SetShape(int shape) override;
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override { button_->SetTextAndHint(text, hint); }
  void OnStateChanged(const int& state) override;

 protected:
  AdvancedChoiceBase(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                     const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                     ObjectHandle_t id);
  // Places the value label left of the mark (narrower for the arrow template).
  void PlaceValueLabel(eC_Value markX, eC_Value markWidth);

 private:
  CKP4ButtonControl* button_;
  CKP4LabelControl* value_ = nullptr;
  bool arrowTemplate_;
  TextStyleValues valueStyles_[3];
};

class CKP4AdvancedRadioButtonControl : public AdvancedChoiceBase {
 public:
  CKP4AdvancedRadioButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                 ObjectHandle_t id);
  void SetGroup(CAbstractRadioButtonGroup* group) { mark_->SetGroup(group); }
  bool IsChecked() const { return mark_->IsChecked(); }
  CKP4RadioButtonControl2* GetRadioMark() const { return mark_; }
  // The icon left of the caption (created on the first call); the inner button's caption then
  // starts behind it.
  void SetIcons(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetIconImage() const { return icon_.GetImage(); }
  // After the inner button control's own click: select, tell the observers, consume.
  bool DoClick(eC_Value absX, eC_Value absY) override;
  // The focus sits on the inner button; the icon follows whether it is still inside the row.
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

 private:
  CKP4RadioButtonControl2* mark_;
  ChoiceIcon icon_;
};

class CKP4AdvancedCheckboxButtonControl;

class CAdvancedCheckboxGroup : public CGUICompositeObject {
 public:
  CAdvancedCheckboxGroup(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);
  ~CAdvancedCheckboxGroup() override;

  // Unchecks the previous current member, makes `member` current, moves the focus to it when a
  // member held the focus.
  void SetCurrent(CKP4AdvancedCheckboxButtonControl* member);
  CKP4AdvancedCheckboxButtonControl* GetCurrent() const { return current_; }
  void AddMember(CKP4AdvancedCheckboxButtonControl* member) { members_.push_back(member); }
  // Removing the current member clears it.
  void RemoveMember(CKP4AdvancedCheckboxButtonControl* member);

 private:
  std::vector<CKP4AdvancedCheckboxButtonControl*> members_;
  CKP4AdvancedCheckboxButtonControl* current_ = nullptr;
};

// The check mark of an advanced check row.
class CKP4CheckBoxControl2 : public CKP4CheckBox, public KP4Subject {
 public:
  using CKP4CheckBox::CKP4CheckBox;
  void SetGroup(CAdvancedCheckboxGroup* group, CKP4AdvancedCheckboxButtonControl* owner) {
    group_ = group;
    owner_ = owner;
  }
  // Checking makes the owner the group's current member first; observers are told.
  void SetChecked(bool checked);
  bool DoClick(eC_Value absX, eC_Value absY) override;

 private:
  CAdvancedCheckboxGroup* group_ = nullptr;
  CKP4AdvancedCheckboxButtonControl* owner_ = nullptr;
};

class CKP4AdvancedCheckboxButtonControl : public AdvancedChoiceBase {
 public:
  CKP4AdvancedCheckboxButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                    const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                                    ObjectHandle_t id);
  ~CKP4AdvancedCheckboxButtonControl() override;

  void SetGroup(CAdvancedCheckboxGroup* group);
  CAdvancedCheckboxGroup* GetGroup() const { return group_; }
  // The group went first.
  void ForgetGroup() { SetGroupLink(nullptr); }
  bool IsChecked() const { return mark_->IsSelected(); }
  CKP4CheckBoxControl2* GetCheckMark() const { return mark_; }
  // Toggles the mark, becomes the group's current member, tells the observers, consumes.
  bool DoClick(eC_Value absX, eC_Value absY) override;

 private:
  void SetGroupLink(CAdvancedCheckboxGroup* group);

  CAdvancedCheckboxGroup* group_ = nullptr;
  CKP4CheckBoxControl2* mark_;
};
