#pragma once
// A quantity's toggle on the battery screen: a push button that is on (its curve is drawn) or
// off, yellow over green while on, white over the template's focus colour while off. A click
// toggles the state before the button's command runs; a state set from outside (the binding of
// the quantity's show setting) changes the look only when it differs. Either change tells the
// button's observers, so the binding writes the state into the setting.

#include "Controls/Buttons/CKP4ButtonControl.h"

class PowerStatButton : public CKP4ButtonControl {
 public:
  PowerStatButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                  const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style, ObjectHandle_t id);

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // A greyed-out button keeps its state.
  bool DoClick(eC_Value absX, eC_Value absY) override;

 private:
  void ShowState();

  bool on_ = false;
  // The focused colour the template gave the button: the off state's pressed and focused look.
  StyleColor offSecond_;
};
