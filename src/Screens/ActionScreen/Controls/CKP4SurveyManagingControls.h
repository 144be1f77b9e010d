#pragma once
// The survey-managing column on the right: "START" and "STOP" (each asks for the focus when it
// appears, so the one that replaces the other takes it), and the empty placeholder of the second
// row. 52 x 70 each.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4StartStopControl : public CKP4BaseActionScreenControl {
 public:
  CKP4StartStopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates,
                       const wchar_t* name, const wchar_t* text);
  void Update() override {}
  CKP4LabelControl* GetLabel() const { return label_; }

 private:
  CKP4LabelControl* label_;
};

class CKP4StartControl : public CKP4StartStopControl {
 public:
  CKP4StartControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
      : CKP4StartStopControl(parent, x, y, templates, L"SurveyManaging - Start", L"START") {}
};

class CKP4StopControl : public CKP4StartStopControl {
 public:
  CKP4StopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates)
      : CKP4StartStopControl(parent, x, y, templates, L"SurveyManaging - Stop", L"STOP") {}
};

}  // namespace ActionScreen
