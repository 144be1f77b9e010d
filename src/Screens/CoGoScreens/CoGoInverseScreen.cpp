/*
 * Computes the inverse between two stored points while the screen is being built and passes the
 * results on through settings, which the value rows name. Compute therefore runs before those rows
 * are added, and Calculate has nothing left to do.
 */
#include "Screens/CoGoScreens/CoGoInverseScreen.h"

#include <cmath>

#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const CoGoPointSettings kPoint1 = CoGoPointSettings::Of("Stng/Cogo/Inverse/Point1");
const CoGoPointSettings kPoint2 = CoGoPointSettings::Of("Stng/Cogo/Inverse/Point2");

const bool registered = RegisterScreen(CoGoInverseScreen::kScreenId, L"Inverse", &CreateScreen<CoGoInverseScreen>, 8, 0);

}  // namespace

CoGoInverseScreen::CoGoInverseScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Inverse");
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_INVERSE);
  AddPointRow(L"P1", kPoint1);
  grid.NextRow();
  AddPointRow(L"P2", kPoint2);
  // Writes the three result settings before the rows below are created on them; the return value
  // is not needed, as a failure is written as NaN.
  Compute();
  grid.NextRow();
  AddValueRow(L"B", "Stng/Cogo/Inverse/AngleB", false);
  grid.NextRow();
  // The narrow width applies to the D and dH rows only. Each push needs its pop before the grid is
  // arranged.
  builder->PushColumnWidth(GetNarrowColumnWidth());
  for (const auto& [caption, id] : {std::pair{L"D", "Stng/Cogo/Inverse/Distance"},
                                     std::pair{L"dH", "Stng/Cogo/Inverse/dHeight"}}) {
    if (CKP4MultiValueButton* row = AddValueRow(caption, id, true)) row->SetGrayedOut(true);
  }
  builder->PopColumnWidth();
  grid.Arrange();
}

bool CoGoInverseScreen::Compute() {
  CoordPoint p1, p2;
  LoadPointFromSettings(p1, kPoint1);
  LoadPointFromSettings(p2, kPoint2);
  CoGoScreens::InverseResult result;
  bool solved = PointsToPlane({&p1, &p2});
  if (solved) {
    // Azimuth and distance are horizontal: a point without a height still has both, and only
    // the height difference is then no number.
    CoordPoint flat1 = p1, flat2 = p2;
    flat1.SetElevation(0);
    flat2.SetElevation(0);
    solved = CoGoScreens::SolveInverse(flat1, flat2, result);
    // Taken from p1 and p2, as the flat copies both have height 0. With heights 100 and 103.5 the
    // difference is 3.5, and -3.5 with the points swapped. A NaN height carries through to this
    // value alone.
    result.heightDifference = p2.GetElevation() - p1.GetElevation();
  }
  // Every show writes its results: a point that cannot reach the plane gives no values, never
  // the results of the points chosen before.
  if (!solved) result = {std::nan(""), std::nan(""), std::nan("")};
  Settings::SetValue("Stng/Cogo/Inverse/Distance", result.distance, 0);
  Settings::SetValue("Stng/Cogo/Inverse/AngleB", result.azimuthDegrees, 0);
  Settings::SetValue("Stng/Cogo/Inverse/dHeight", result.heightDifference, 0);
  return solved;
}

// Leaves the selection untouched and ignores the create flag: succeeds without showing or storing
// anything.
bool CoGoInverseScreen::Calculate(MapControl::MapSelection&, bool& showOnMap, bool) {
  showOnMap = false;
  return true;
}

eC_String CoGoInverseScreen::GetTitle() const {
  return Localization::Translate(eC_String(L"Inverse"), eC_String(L"")).Text;
}
