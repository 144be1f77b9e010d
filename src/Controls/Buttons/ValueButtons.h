#pragma once
// Buttons that show a caption together with values, as the rows of the settings screens: the
// caption is the inner kit button (it posts the command), the values are pointer-transparent
// labels over it in their own text styles (the template's "ItemInfo" styles).

#include <vector>

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"

// What the value buttons share: the caption button, the value styles per state.
class ValueButtonBase : public CKP4BGContainer, public KP4Subject {
 public:
  void SetCaption(const eC_String& text);
  // As given, also when the button shows it on two lines.
  eC_String GetCaption() const { return caption_; }
  CKP4Button* GetCaptionButton() const { return captionButton_; }
  // A new value style re-applies the current state.
  void SetNormalValueTextStyle(const TextStyleValues& style);
  void SetActiveValueTextStyle(const TextStyleValues& style);
  void SetDisabledValueTextStyle(const TextStyleValues& style);
  const TextStyleValues& GetValueTextStyleOf(int state) const;

  void OnStateChanged(const int& state) override;
  void GetFocus() override;
  // Stores the hint and shows the text as caption.
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;

 protected:
  ValueButtonBase(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                  const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup& style, ObjectHandle_t id);
  virtual void ApplyValueStyle(const TextStyleValues& style) = 0;
  // What the caption label shows when it differs from the caption (its two lines).
  void ShowCaptionAs(const eC_String& shown);

 private:
  virtual void OnCaptionChanged() {}

  CKP4Button* captionButton_;
  eC_String caption_;
  TextStyleValues normalValue_;
  TextStyleValues activeValue_;
  TextStyleValues disabledValue_;
};

class CKP4ValueButtonControl : public ValueButtonBase {
 public:
  // Without a template the templates' "ValueButton" group is used.
  CKP4ValueButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                         const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                         ObjectHandle_t id);

  // The caption gives way to the value: a caption too long for its line breaks at a blank onto
  // two lines where the button is tall enough for both, else it is cut with "..." before it
  // would run under the value.
  void SetValueText(const eC_String& text);
  eC_String GetValueText() const { return valueLabel_->GetLabel()->GetText(); }
  // Also "Value", the value text.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  CKP4Label* GetValueLabel() const { return valueLabel_; }

 protected:
  void ApplyValueStyle(const TextStyleValues& style) override;
  // Room kept before the caption (an icon's), from the text indent on; the caption gives way.
  void SetCaptionLead(eC_Value lead);

 private:
  void OnCaptionChanged() override { FitCaption(); }
  void OnArrowsChanged() override;
  void FitCaption();
  // Where the texts may reach from the text indent on: the right text indent, or the arrow where
  // it takes more.
  eC_Value TextAreaWidth() const;
  // Between the value's right end and the right text indent, or the arrow where that is wider.
  eC_Value ValueRightMargin() const;

  CKP4Label* valueLabel_;
  eC_Value captionLead_ = 0;
};

class CKP4MultiValueButton : public ValueButtonBase {
 public:
  static constexpr std::size_t kMaxValues = 4;

  // Without a template the templates' "MultiValueButton" group is used.
  CKP4MultiValueButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                       const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                       ObjectHandle_t id);

  // A fifth value is ignored; the labels are laid out in one, two or four cells.
  void AddValueText(const eC_String& text);
  // An index without a label is ignored.
  void SetValueText(std::size_t index, const eC_String& text);
  const std::vector<CKP4Label*>& GetValueLabels() const { return values_; }

 protected:
  void ApplyValueStyle(const TextStyleValues& style) override;

 private:
  void Arrange();

  std::vector<CKP4Label*> values_;
  float firstColumnRatio_ = 1.0f;
};
