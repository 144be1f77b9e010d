// Screen 147 "Track Base Points": the special points marked in the order a new track,
// communication line or border shall pass them ("(k)name", "(-)name" when not marked); the
// build button makes the curve. The commands rebuild the rows and raise a flag; the screen
// shows the new rows at its next 300 ms tick, keeping the current row.
#include "Controls/Panels/CKP4PanelControl.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/ConstructionListCommands.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGListPointsToConstructTrack.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;
using HydroGuidanceScreens::HydroListScreen;
using HydroGuidanceScreens::ListLife;

CKP4HGListPointsToConstructTrack::CKP4HGListPointsToConstructTrack(const ScreenCreateArgs& args)
    : HydroListScreen(args, L"Track Base Points", L"Listing points...", L"Source Points", -1) {
  EnsureEnvironment();
  // An integer reading: a text that is not exactly a whole number names no kind.
  int kind = HydroGuidance::ClampCurveKind(hc::ReadIntSetting(hc::kCreateCurve));
  if (kind == HydroGuidance::kNoKind) kind = HydroGuidance::kTrackKind;
  ListLife& life = *Life();
  AddRowButton(L"Clear", MakeGuarded<hc::ClearSelInTrackConstructionListCommand>(&life.rows, &life.order, &life.changed));
  AddRowButton(L"+/-",
               MakeGuarded<hc::ChangeSelInTrackConstructionListCommand>(&life.rows, &life.order, &life.picked, &life.changed));
  if (kind >= HydroGuidance::kTrackKind)
    AddRowButton(ByKind(kind, L"Build Track", L"Build Line", L"Build Border"),
                 MakeGuarded<hc::BuildTrackFromPointsListCommand>(&life.order));
  FinishLayout();
  CGUITimer::Instance().AddAnimationCallback(this, kPollMs);
}

CKP4HGListPointsToConstructTrack::~CKP4HGListPointsToConstructTrack() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

std::vector<HydroGuidanceScreens::ListRow> CKP4HGListPointsToConstructTrack::ListRows() {
  return TextRows(hc::ConstructionRowTexts(State().task.specialPoints, Life()->order));
}

void CKP4HGListPointsToConstructTrack::DoAnimate(const eC_Value&) { OnAnimationTimer(); }

void CKP4HGListPointsToConstructTrack::OnAnimationTimer() {
  ListLife& life = *Life();
  if (!life.changed) return;
  life.changed = false;
  CKP4PanelControl* list = GetList();
  const int current = list->GetSelectedIndex();
  list->SetModel(&life.rows);
  list->SelectRow(current);
}

namespace {
[[maybe_unused]] const bool registered =
    RegisterScreen(kTrackBasePoints, L"Track Base Points", &CreateScreen<CKP4HGListPointsToConstructTrack>,
                   ScreenStyles::kSettings, 0);
}
