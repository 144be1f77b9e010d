#pragma once
// The styled composite with three text styles (one per visual state), text and image indents,
// the next-page arrow flags, a hint and an automatic-test identity: the base of buttons,
// labels, table rows and most other controls.

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Base/CKP4BGCompositeObject.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"

class CKP4BGContainer : public CKP4BGCompositeObject, public IHintable, public AutoTests::AutoTestIdentifiableBase {
 public:
  CKP4BGContainer(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                  const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                  ObjectHandle_t id);

  // The background, then the next-page arrow(s) at the right end.
  bool DoDraw() override;
  void DrawArrows();

  // Only the hint is kept here; controls that show a text take the text too.
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override { hint_ = hint; }
  eC_String GetHint() const override { return hint_; }

  // A different style is stored and applied to the current state at once; an equal one
  // changes nothing.
  void SetNormalTextStyle(const TextStyleValues& style);
  void SetActiveTextStyle(const TextStyleValues& style);
  void SetDisabledTextStyle(const TextStyleValues& style);
  const TextStyleValues& GetNormalTextStyle() const { return normalText_; }
  const TextStyleValues& GetActiveTextStyle() const { return activeText_; }
  const TextStyleValues& GetDisabledTextStyle() const { return disabledText_; }
  // The text style of a visual state.
  const TextStyleValues& GetTextStyleOf(int state) const;

  float GetTextIndent() const { return textIndent_; }
  float GetRightTextIndent() const { return rightTextIndent_; }
  float GetImageIndent() const { return imageIndent_; }
  bool GetShowArrow() const { return showArrow_; }
  bool GetShowArrowBeforeCheckbox() const { return showArrowBeforeCheckbox_; }
  // A row that opens something shows the arrow whatever its template says.
  void SetShowArrow(bool on);
  void SetShowArrowBeforeCheckbox(bool on);
  // What the arrow takes of the right end (its picture and the image indent); 0 without one.
  float GetArrowSpace() const;

 protected:
  // The arrow flags changed: texts that share the right end make room.
  virtual void OnArrowsChanged() {}

 private:
  void ReplaceTextStyle(TextStyleValues& stored, const TextStyleValues& style);

  eC_String hint_;
  TextStyleValues normalText_;
  TextStyleValues activeText_;
  TextStyleValues disabledText_;
  float textIndent_ = 0;
  float rightTextIndent_ = 0;
  float imageIndent_ = 0;
  bool showArrow_ = false;
  bool showArrowBeforeCheckbox_ = false;
};
