/*
 * Lays out the inputs of the line stake-out task, including the choice between a point count and
 * an increment, and turns the stored values into points. The constructor ends in FinishRows, whose
 * computation calls Generate first and PointName afterwards. Generate leaves the line and track
 * counts in members for PointName and Describe to use, so neither is meaningful before it has run.
 */
#include "Screens/CoGoScreens/CoGoStakeoutLineScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const char kMode[] = "Stng/Cogo/StakeoutLine/PointNumberOrIncrement";
const char kNumber[] = "Stng/Cogo/StakeoutLine/PointNumber";
const char kIncrement[] = "Stng/Cogo/StakeoutLine/PointIncrement";
const char kTracks[] = "Stng/Cogo/StakeoutLine/TrackNumber";
const char kTrackIncrement[] = "Stng/Cogo/StakeoutLine/TrackIncrement";

const bool registered = RegisterScreen(CoGoStakeoutLineScreen::kScreenId, L"Stakeout Line", &CreateScreen<CoGoStakeoutLineScreen>, 8, 0);

}  // namespace

CoGoStakeoutLineScreen::CoGoStakeoutLineScreen(const ScreenCreateArgs& args)
    : CoGoStakeoutScreen(args, L"Stakeout Line", "Stng/Cogo/StakeoutLine", 13) {
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_STAKEOUTLINE);
  AddPointRows();
  CAbstractRadioButtonGroup* group = builder->GetRadioGroup();
  AddRowCaption(Text(L"NP"));
  builder->AddAdvancedRadioButton(Text(L"Number of Points"), group, std::string(kMode) + "/PointNumber", kNumber);
  group = builder->GetRadioGroup();
  grid.NextRow();
  AddRowCaption(Text(L"PI"));
  builder->AddAdvancedRadioButton(Text(L"Point Increment"), group, std::string(kMode) + "/PointIncrement", kIncrement);
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight() * 0.8f);
  AddValueRow(L"NT", kTracks, true);
  grid.NextRow();
  AddValueRow(L"TI", kTrackIncrement, true);
  builder->PopRowHeight();
  FinishRows();
}

CoGoScreens::DivideOutcome CoGoStakeoutLineScreen::Generate(const CoordPoint& p1, const CoordPoint& p2,
                                                            CoGo::PointList& plane) {
  // Any stored text other than "PointNumber" selects the increment mode, and the same flag picks
  // which of the two value settings is read below.
  const bool numberMode = Settings::GetValueTextById(kMode) == L"PointNumber";
  const int tracks = Settings::GetValueIntById(kTracks);
  const double trackIncrement = ReadDoubleSetting(kTrackIncrement);
  // Mirrors the line count in StakeOutLine: 3 tracks give 4 lines with the base line, but an
  // increment of 0 leaves the base line alone.
  lines_ = trackIncrement == 0 ? 1 : tracks + 1;
  // Stored before the points are made, because the base asks for the names as soon as Generate has
  // returned.
  tracks_ = tracks;
  return CoGoScreens::StakeOutLine(p1, p2, numberMode, ReadDoubleSetting(numberMode ? kNumber : kIncrement),
                                   trackIncrement, tracks, plane);
}

std::wstring CoGoStakeoutLineScreen::PointName(int index, int count) const {
  // Blocks of as many points as there are tracks, whatever the points per line: the names the
  // stake-out lists have always shown.
  return CoGoScreens::StakeLinePointName(index, tracks_);
}

void CoGoStakeoutLineScreen::Describe(MapControl::MapSelection& selection) const { selection.variant = lines_; }
