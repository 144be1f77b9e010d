/*
 * Shows the result coordinate in three lines, refilled from the action model at each update, and
 * defines an empty tile of the same size without labels. The model's lines are brought up to date
 * first and then copied to the labels.
 */
#include "Screens/ActionScreen/Controls/CKP4CoordinateControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/ResultCoordinateLines.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

CKP4CoordinateControl::CKP4CoordinateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"Coordinate");
  // The lines start at 1, 28 and 55 and are 27 high, so the last ends at 82, inside the tile's 84.
  for (int i = 0; i < 3; ++i)
    lines_[i] = AddTileLabel(*this, 0, 1 + 27 * i, 192, 27, templates.GetCoordinateLabel().Storage());
  Update();
}

// The labels redraw a new line themselves: the tile asks for no redraw of its own.
void CKP4CoordinateControl::Update() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  // The null test must come first, and the texts are read only after this update has succeeded.
  if (model != nullptr && SCREEN_MODEL::UpdateResultCoordinateLines(*model)) {
    const SCREEN_MODEL::CoordinateTexts texts = model->GetCoordinateTexts();
    for (int i = 0; i < 3; ++i) SetLabelText(*lines_[i], texts.axis[static_cast<std::size_t>(i)]);
  } else {
    // Without a model or a result each line becomes a space, so no coordinate from an earlier
    // update stays on the screen.
    for (CKP4LabelControl* line : lines_) SetLabelText(*line, L" ");
  }
}

AutoTests::PropertyMap CKP4CoordinateControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  // The model's axis order decides these names: 0 is reported as longitude, 1 as latitude, 2 as
  // height.
  properties["Longitude"] = Util::WideToUtf8(LabelText(*lines_[0]));
  properties["Latitude"] = Util::WideToUtf8(LabelText(*lines_[1]));
  properties["Height"] = Util::WideToUtf8(LabelText(*lines_[2]));
  return properties;
}

CKP4EmptyCoordinateControl::CKP4EmptyCoordinateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                       const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"Empty Coordinate");
}

}  // namespace ActionScreen
