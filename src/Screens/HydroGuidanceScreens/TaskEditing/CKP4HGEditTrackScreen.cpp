// Screen 139 "Edit Curve": renames one track, communication line or border, opens its trim,
// adds parallel tracks with it as the source, adds a track along a line or border, deletes it.
// The curve is the entry "TmpInd" of the list of the kind in "CreateCurve"; the name typed on
// the keyboard comes back through "PointName" when the screen is active again.
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGEditTrackScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/ParallelSource.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

CKP4HGEditTrackScreen::CKP4HGEditTrackScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), kind_(CreateCurveKind()), index_(EditedIndex()) {
  EnsureEnvironment();
  const wchar_t* const context = L"Edit Curve";
  const int list = CurveListKind(kind_);
  const bool track = list == HydroGuidance::kTrackKind;
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButton(Text(ByKind(kind_, L"Track name:", L"Comm Line name:", L"Border name:"), context),
                          hc::PointFields::kPointName, 0);
  grid.NextRow();
  builder->AddMenuButton(Text(ByKind(kind_, L"Trim Track", L"Trim Comm Line", L"Trim Border"), context), kTrimCurve);
  grid.NextRow();
  if (!track) {
    builder->AddCommandButton(
        Text(ByKind(kind_, L"", L"Fast add track along this Comm Line", L"Fast add track along this Border"), context),
        CGUICommandPtr(new hc::FastAddTrackAlongCurveCommand));
    grid.NextRow();
  }
  const int source = ParallelSourceIndex(State().task, list, index_);
  builder->AddCommandButton(Text(L"Add parallel tracks", context),
                            CGUICommandPtr(new hc::RunAddParallelTracksFromEditTrackCommand(source)));
  grid.NextRow();
  grid.AddSpacer(layout.GetButtonWidthWhole(), track ? layout.GetButtonHeight() : layout.GetButtonHeight() / 2);
  grid.NextRow();
  builder->AddCommandButton(Text(ByKind(kind_, L"Delete Track", L"Delete CommLine", L"Delete Border"), context),
                            CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::DeleteTrackCommand>(life_, &index_)));
  grid.NextRow();
  grid.Arrange();
  // The trim screen starts from the whole curve.
  hc::WriteNumberSetting(hc::kTrimStart, 40000000);
  hc::WriteNumberSetting(hc::kTrimEnd, 0);
}

CKP4HGEditTrackScreen::~CKP4HGEditTrackScreen() { life_->alive = false; }

std::wstring CKP4HGEditTrackScreen::StatusTitle() const {
  return ByKind(kind_, L"Edit Track", L"Edit Comm Line", L"Edit Border Line");
}

void CKP4HGEditTrackScreen::OnActivate() {
  ShowStatusTitle(StatusTitle());
  ApplyName();
}

void CKP4HGEditTrackScreen::ApplyName() {
  if (HydroGuidance::Curve* curve = EditedCurve(kind_)) curve->name = hc::ReadSetting(hc::PointFields::kPointName);
}

namespace {
[[maybe_unused]] const bool registered = RegisterScreen(
    kEditCurve, L"Edit Curve", &CreateScreen<CKP4HGEditTrackScreen>, ScreenStyles::kSettings, 0);
}
