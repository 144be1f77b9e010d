/*
 * Builds the parameter screens of the three offset kinds and supplies the named points for their
 * map previews. The constructors share one sequence: chart and input rows, parameter rows bound to
 * model properties, the result row, then the grid's arrangement. The intersection screen also has
 * a side choice, which it pushes to the running task at construction and after each change. The
 * PreviewPoints overrides look up the current task by type and leave the selection untouched when
 * it is of another kind.
 */
#include "Screens/SurveyScreens/OffsetKindScreens.h"

#include "Core/Settings/CustomSettings.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurveyScreens/OffsetTaskAccess.h"

namespace {

constexpr const char* kDistance = "Stng/Prototype/Distance";
constexpr const char* kSide = "Stng/Cogo/Prototype/IntersectionSelection";

const bool registered[] = {
    RegisterScreen(OffsetIntersectionSurveyScreen::kScreenId, L"Intersection Survey",
                   &CreateScreen<OffsetIntersectionSurveyScreen>, 8, 0),
    RegisterScreen(OffsetOfflineSurveyScreen::kScreenId, L"Offline Survey", &CreateScreen<OffsetOfflineSurveyScreen>, 8, 0),
    RegisterScreen(OffsetTraverseSurveyScreen::kScreenId, L"Traverse Survey", &CreateScreen<OffsetTraverseSurveyScreen>, 8,
                   0)};

}  // namespace

// The side is pushed before the result row is added, so that the row is built with the task
// already on the model's side.
OffsetIntersectionSurveyScreen::OffsetIntersectionSurveyScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args) {
  AddChartAndInputRows(L"Intersection Survey", IMG_CONTROLS_COGO_BIG_DD);
  GridLayout& grid = builder->GetGrid();
  AddParameterRow("Stng/Prototype/Radius", L"R1", &GetModel().R1);
  grid.NextRow();
  AddParameterRow("Stng/Prototype/Radius", L"R2", &GetModel().R2);
  grid.NextRow();
  AddSideRows();
  // The task may have started after the side was chosen: it takes the model's side now.
  SurveyScreens::PushIntersectionSide(GetModel());
  AddResultRow();
  grid.Arrange();
}

// The subscription made in AddSideRows captures this screen. Removing it here as well as in
// OnDeactivate covers a screen destroyed without being deactivated; otherwise a later change of
// side would call into a dead object.
OffsetIntersectionSurveyScreen::~OffsetIntersectionSurveyScreen() { GetModel().side.Unsubscribe(this); }

// Both buttons are bound to enumerators of one setting, which mirrors the model's side property. A
// press therefore changes the model, and the model's notification brings control to OnSideChanged.
void OffsetIntersectionSurveyScreen::AddSideRows() {
  // The two radio buttons share the value half of the row.
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->PushRowHeight(layout.GetButtonHeight());
  AddRowCaption(Localization::TranslatedText(L""));
  // The side setting's own caption is a name, not a text shown on the screen.
  const std::string side = CreateOffsetParameterSetting(kSide, L"Intersection", &GetModel().side, false);
  // The enumerator's own id is used when it is found; otherwise the id is composed from the
  // setting's, for example side + "/Left".
  const auto left = Settings::GetEnumeratorById(side, std::string(kSide) + "/Left");
  const auto right = Settings::GetEnumeratorById(side, std::string(kSide) + "/Right");
  sideButtons_[0] =
      builder->AddRadioButton(Localization::Translate(eC_String(L"P31(Left)"), kindContext_), left ? left->GetId().Text() : side + "/Left");
  sideButtons_[1] = builder->AddRadioButton(Localization::Translate(eC_String(L"P32(Right)"), kindContext_),
                                            right ? right->GetId().Text() : side + "/Right");
  // Passing this as the second argument tags the subscription, and Unsubscribe(this) removes it by
  // the same tag.
  GetModel().side.Subscribe([this](int) { OnSideChanged(); }, this);
  builder->PopRowHeight();
  builder->PopColumnWidth();
}

// The order counts: the task must have the new side before the result is refreshed, or the row
// would still show the point on the old side.
void OffsetIntersectionSurveyScreen::OnSideChanged() {
  SurveyScreens::PushIntersectionSide(GetModel());
  RefreshResult();
}

void OffsetIntersectionSurveyScreen::OnDeactivate() {
  BaseScreenWithModel::OnDeactivate();
  GetModel().side.Unsubscribe(this);
}

void OffsetIntersectionSurveyScreen::PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                                                   MapControl::MapSelection& selection) {
  const auto task = SurveyScreens::GetCurrentOffsetTaskOf<SURVEY::CoGoOffsetIntersectionTask>();
  if (!task) return;
  selection.taskCode = 6;
  selection.second.push_back({L"P1", p1});
  selection.second.push_back({L"P2", p2});
  // The label follows the task's side, not the model's: side 1 gives "P31Left" and any other value
  // gives "P32Right".
  selection.first.push_back({task->GetSide() == 1 ? L"P31Left" : L"P32Right", p3});
}

OffsetOfflineSurveyScreen::OffsetOfflineSurveyScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  AddChartAndInputRows(L"Offline Survey", IMG_CONTROLS_COGO_BIG_OFFSET);
  GridLayout& grid = builder->GetGrid();
  AddParameterRow(kDistance, L"D1", &GetModel().D1);
  grid.NextRow();
  AddParameterRow(kDistance, L"D2", &GetModel().D2);
  AddResultRow();
  grid.Arrange();
}

// Besides the inputs and the result, this kind shows the foot point "C", which comes from the task
// itself; that is why the task is kept here and not just tested.
void OffsetOfflineSurveyScreen::PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                                              MapControl::MapSelection& selection) {
  const auto task = SurveyScreens::GetCurrentOffsetTaskOf<SURVEY::CoGoOffsetOfflineTask>();
  if (!task) return;
  selection.taskCode = 4;
  selection.second.push_back({L"P1", p1});
  selection.second.push_back({L"P2", p2});
  selection.third.push_back({L"C", task->GetFootPoint()});
  selection.first.push_back({L"P3", p3});
}

OffsetTraverseSurveyScreen::OffsetTraverseSurveyScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  AddChartAndInputRows(L"Traverse Survey", IMG_CONTROLS_COGO_BIG_TRAVERSE);
  GridLayout& grid = builder->GetGrid();
  AddParameterRow("Stng/Prototype/Angle", L"A", &GetModel().A);
  grid.NextRow();
  // D and dH stand side by side, as there is no NextRow() between them, and so they need the
  // narrow width. It is popped again before the result row, which would otherwise inherit it.
  builder->PushColumnWidth(kNarrowColumnWidth);
  AddParameterRow(kDistance, L"D", &GetModel().D);
  AddParameterRow(kDistance, L"dH", &GetModel().dH);
  builder->PopColumnWidth();
  AddResultRow();
  grid.Arrange();
}

void OffsetTraverseSurveyScreen::PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                                               MapControl::MapSelection& selection) {
  // The task is needed just as a test of the kind, since the three points come in as arguments.
  if (!SurveyScreens::GetCurrentOffsetTaskOf<SURVEY::CoGoOffsetTraverseTask>()) return;
  selection.taskCode = 3;
  selection.second.push_back({L"P1", p1});
  selection.second.push_back({L"P2", p2});
  selection.first.push_back({L"P3", p3});
}

// Reading the flags also ties callers to this source file, so that a static-library link keeps it
// and its registrations run.
bool OffsetKindScreensRegistered() { return registered[0] && registered[1] && registered[2]; }
