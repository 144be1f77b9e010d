// Screen 157 "Make Snake": three special points of the task and a step make a snake, its passes
// parallel to point 1 -> point 2 and advancing towards point 3. The points are the indices in
// "SnakeSourcePoint1".."3", chosen on 143-145; an index outside the list is no point.
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeSnakeScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

CKP4HGMakeSnakeScreen::CKP4HGMakeSnakeScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  EnsureEnvironment();
  const wchar_t* const context = L"Make Snake";
  auto& points = State().task.specialPoints;
  for (int n = 0; n < 3; ++n) {
    const int index = hc::ReadIntSetting(hc::kSnakeSourcePoint[n]);
    points_[n] = hc::InRange(index, points) ? &points[static_cast<std::size_t>(index)] : nullptr;
  }
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const float third = layout.GetButtonWidthOneThird();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddLabel(Label(L"Snake source points:", context));
  grid.NextRow();
  builder->PushColumnWidth(third);
  for (const wchar_t* caption : {L"Point 1:", L"Point 2:", L"Point 3:"}) builder->AddLabel(Label(caption, context));
  grid.NextRow();
  for (int n = 0; n < 3; ++n) {
    // A point's name is shown as it stands; the mark of no point is a text of the screen.
    const Localization::TranslatedText name =
        points_[n] ? Localization::TranslatedText(points_[n]->name) : Label(L"---", context);
    names_[n] = builder->AddLabel(name);
  }
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
  // Three buttons of one caption: the automation tells them apart by these ids.
  const std::pair<int, const char*> pickers[] = {{kSnakePoint1, "ChangePoint1"}, {kSnakePoint2, "ChangePoint2"},
                                                 {kSnakePoint3, "ChangePoint3"}};
  for (const auto& [screen, id] : pickers) builder->AddButton(Text(L"Change", context), screen)->SetAutoTestId(id);
  grid.NextRow();
  builder->AddValueButton(Text(L"Tracks step, m:", context), hc::kParallelTracksPeriod, 0);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddCommandButton(Text(L"Make Snake", context),
                            CGUICommandPtr(new hc::PerformMakeSnakeCommand(points_[0], points_[1], points_[2])));
  grid.NextRow();
  grid.Arrange();
}

namespace {
[[maybe_unused]] const bool registered = RegisterScreen(
    kMakeSnake, L"Make Snake", &CreateScreen<CKP4HGMakeSnakeScreen>, ScreenStyles::kSettings, 0);
}
