#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenModels/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"

namespace ActionScreen {

CKP4StartStopControl::CKP4StartStopControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                           const StylesGen::IControlTemplates& templates, const wchar_t* name,
                                           const wchar_t* text)
    : CKP4BaseActionScreenControl(parent, x, y, 52, 70, templates) {
  SetName(name);
  label_ = AddTileLabel(*this, 0, 0, 52, 70, templates.GetStartStopLabel().Storage());
  SetLabelText(*label_, Tr(text));
  // A newly shown Start or Stop takes the focus at the next refresh.
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->SetFocusRequest(name);
}

}  // namespace ActionScreen
