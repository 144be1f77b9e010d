#pragma once
// The label a screen names for the remote-control host (SetAutoTestId) where a walk reads the
// text it shows; any label control is listed with its text, under its default identifier
// ("Control N") until it is named.

#include "Controls/Labels/CKP4LabelControl.h"

class CKP4NamedLabelControl : public CKP4LabelControl {
 public:
  using CKP4LabelControl::CKP4LabelControl;
};
