/*
 * Shows the line SURVEY::FormatCurrentPosition builds, on a tile that is disabled from
 * construction on. Update fetches the text anew each time, and the test property reads it back
 * from the label.
 */
#include "Screens/ActionScreen/Controls/CKP4PositionControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

CKP4PositionControl::CKP4PositionControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                         const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Position");
  label_ = AddTileLabel(*this, 0, 3, kWidth, kHeight, templates.GetPositionLabel().Storage());
  SetDisabled(true);
  // The first text is written here, so label_ must already be made.
  Update();
}

// Every refresh redraws the line (under the test switch), whether the position moved or not.
void CKP4PositionControl::Update() {
  SetLabelText(*label_, SURVEY::FormatCurrentPosition());
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4PositionControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  // Taken from the label, so it is the text of the last Update, not a fresh position.
  properties["Position"] = Util::WideToUtf8(LabelText(*label_));
  return properties;
}

}  // namespace ActionScreen
