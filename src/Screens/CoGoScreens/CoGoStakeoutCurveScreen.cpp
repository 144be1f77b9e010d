/*
 * Lays out the inputs of the curve stake-out task and hands them to the shared curve computation.
 * The constructor adds the rows and ends in FinishRows, which runs the base's Compute; that calls
 * back into Generate for the plane points and then into PointName for their labels. Rows and
 * Generate share the four settings keys, so both work on the same stored values.
 */
#include "Screens/CoGoScreens/CoGoStakeoutCurveScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const char kAngle[] = "Stng/Cogo/StakeoutCurve/AngleA";
const char kRadius[] = "Stng/Cogo/StakeoutCurve/Radius";
const char kOffset[] = "Stng/Cogo/StakeoutCurve/Offset";
const char kCount[] = "Stng/Cogo/StakeoutCurve/PointNumber";

const bool registered = RegisterScreen(CoGoStakeoutCurveScreen::kScreenId, L"Stakeout Curve", &CreateScreen<CoGoStakeoutCurveScreen>, 8, 0);

}  // namespace

CoGoStakeoutCurveScreen::CoGoStakeoutCurveScreen(const ScreenCreateArgs& args)
    : CoGoStakeoutScreen(args, L"Stakeout Curve", "Stng/Cogo/StakeoutCurve", 14) {
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_STAKEOUTCURVE);
  AddPointRows();
  AddValueRow(L"A", kAngle, true);
  grid.NextRow();
  builder->PushColumnWidth(kNarrowColumnWidth);
  AddValueRow(L"R", kRadius, true);
  AddValueRow(L"Off", kOffset, true);
  builder->PopColumnWidth();
  grid.NextRow();
  grid.NextRow();
  AddValueRow(L"NP", kCount, true);
  // Has to run in this constructor's body: it reaches the virtual Generate and PointName, which
  // are still pure while the base constructor runs.
  FinishRows();
}

CoGoScreens::DivideOutcome CoGoStakeoutCurveScreen::Generate(const CoordPoint& p1, const CoordPoint& p2,
                                                             CoGo::PointList& plane) {
  return CoGoScreens::StakeOutCurve(p1, p2, ReadDoubleSetting(kAngle), ReadDoubleSetting(kRadius),
                                    ReadDoubleSetting(kOffset), Settings::GetValueIntById(kCount), plane);
}

std::wstring CoGoStakeoutCurveScreen::PointName(int index, int) const {
  return L"P" + std::to_wstring(index + 1) + L"_tr";
}
