#pragma once
// A plain label that the remote-control host can read: an automation object under the name its
// screen gives it (SetAutoTestId), with the label's text as the property "Text". Plain labels
// stay out of the screens' listings; a screen uses this one where a walk has to read the text.

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Labels/CKP4LabelControl.h"

class CKP4NamedLabelControl : public CKP4LabelControl, public AutoTests::AutoTestIdentifiableBase {
 public:
  using CKP4LabelControl::CKP4LabelControl;

  // The base properties and "Text".
  AutoTests::PropertyMap GetAutoTestProperties() const override;
};
