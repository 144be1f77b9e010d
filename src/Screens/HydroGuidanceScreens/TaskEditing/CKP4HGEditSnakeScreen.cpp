// Screen 136 "Edit Snake": renames a snake, changes the step of its passes, deletes it. The
// snake is entry "TmpInd"; the typed name and step come back through "PointName" and
// "ParallelTracksPeriod" when the screen is active again.
#include <cmath>
#include <limits>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGEditSnakeScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/SnakeEdit.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

namespace {

// The typed step as the float the snake keeps; one beyond a float's range is infinite.
float TypedStep() {
  const double step = hc::ReadNumberSetting(hc::kParallelTracksPeriod);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(step) > std::numeric_limits<float>::max()) return step > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(step);
}

}  // namespace

CKP4HGEditSnakeScreen::CKP4HGEditSnakeScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args), index_(EditedIndex()) {
  EnsureEnvironment();
  const wchar_t* const context = L"Edit Snake";
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButton(Text(L"Snake name:", context), hc::PointFields::kPointName, 0);
  grid.NextRow();
  builder->AddValueButton(Text(L"Tracks step, m:", context), hc::kParallelTracksPeriod, 0);
  grid.NextRow();
  grid.AddSpacer(layout.GetButtonWidthWhole(), layout.GetButtonHeight());
  grid.NextRow();
  builder->AddCommandButton(Text(L"Delete Snake", context),
                            CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::DeleteSnakeCommand>(life_, &index_)));
  grid.NextRow();
  grid.Arrange();
}

CKP4HGEditSnakeScreen::~CKP4HGEditSnakeScreen() { life_->alive = false; }

void CKP4HGEditSnakeScreen::OnActivate() { ApplyEdits(); }

void CKP4HGEditSnakeScreen::ApplyEdits() {
  auto& state = State();
  const int index = EditedIndex();
  const SnakeEditResult result = ApplySnakeEdit(state, index, hc::ReadSetting(hc::PointFields::kPointName), TypedStep());
  if (result != SnakeEditResult::kRebuildRefused) return;
  // A step the passes cannot be laid out with keeps the old passes quietly; the field shows the
  // step the snake keeps.
  hc::WriteNumberSetting(hc::kParallelTracksPeriod, state.task.snakes[static_cast<std::size_t>(index)].step);
}

namespace {
[[maybe_unused]] const bool registered = RegisterScreen(
    kEditSnake, L"Edit Snake", &CreateScreen<CKP4HGEditSnakeScreen>, ScreenStyles::kSettings, 0);
}
