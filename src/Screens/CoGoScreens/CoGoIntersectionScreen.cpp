/*
 * Runs five intersection screens from one table: a row supplies the captions, setting ids, kind of
 * intersection and task code, and the code branches only on whether the task has two solutions.
 * Building a screen lays out the inputs, solves once through Compute and then adds the result
 * rows. Calculate does not solve again; it hands the stored points to the map selection and, on
 * create, stores the result. Which of two solutions counts is read from a setting shared by the
 * two-solution tasks.
 */
#include "Screens/CoGoScreens/CoGoIntersectionScreen.h"

#include <utility>

#include "Controls/Buttons/ValueButtons.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoDiagonalsScreen.h"

namespace {

using CoGoScreens::IntersectionKind;

// One id for A-D, B-D and D-D: a side chosen on one of these screens is also in force on the other
// two.
const char kSelection[] = "Stng/Cogo/Prototype/IntersectionSelection";

template <typename Screen>
CKP4BaseScreen* CreateTaskScreen(ScreenCreateArgs& args) {
  return new Screen(args);
}

template <typename Screen>
bool Register() {
  return RegisterScreen(Screen::kScreenId, CoGoIntersectionScreen::FindTask(Screen::kScreenId)->title,
                        &CreateTaskScreen<Screen>, 8, 0);
}

// Initialising this array registers the screens during static initialisation. Register needs the
// titles by then, which works because Tasks() builds its table on first call instead of relying on
// the order of namespace-scope objects.
const bool registered[] = {Register<CoGoIntersectionAAScreen>(), Register<CoGoIntersectionADScreen>(),
                           Register<CoGoIntersectionBBScreen>(), Register<CoGoIntersectionBDScreen>(),
                           Register<CoGoIntersectionDDScreen>()};

}  // namespace

const std::array<CoGoIntersectionScreen::Task, 5>& CoGoIntersectionScreen::Tasks() {
  // The values are positional and follow the field order of Task. The last one decides whether the
  // form offers a left/right choice and whether Calculate drops a solution.
  static const std::array<Task, 5> tasks{{
      {33, L"A-A", IMG_CONTROLS_COGO_BIG_AA, "Stng/Cogo/A_A", L"A1", "Stng/Cogo/A_A/AngleA1", L"A2",
       "Stng/Cogo/A_A/AngleA2", IntersectionKind::kAngleAngle, 8, false},
      {34, L"A-D", IMG_CONTROLS_COGO_BIG_AD, "Stng/Cogo/A_D", L"A1", "Stng/Cogo/A_D/AngleA1", L"R2",
       "Stng/Cogo/A_D/Distance", IntersectionKind::kAngleDistance, 9, true},
      {36, L"B-B", IMG_CONTROLS_COGO_BIG_BB, "Stng/Cogo/B_B", L"B1", "Stng/Cogo/B_B/Bearing1", L"B2",
       "Stng/Cogo/B_B/Bearing2", IntersectionKind::kBearingBearing, 5, false},
      {37, L"B-D", IMG_CONTROLS_COGO_BIG_BD, "Stng/Cogo/B_D", L"B1", "Stng/Cogo/B_D/Bearing", L"R2",
       "Stng/Cogo/B_D/Distance", IntersectionKind::kBearingDistance, 7, true},
      {38, L"D-D", IMG_CONTROLS_COGO_BIG_DD, "Stng/Cogo/D_D", L"R1", "Stng/Cogo/D_D/Radius1", L"R2",
       "Stng/Cogo/D_D/Radius2", IntersectionKind::kDistanceDistance, 6, true},
  }};
  return tasks;
}

// Null for an id without a row, such as 35. Register and the task screens dereference the result
// directly, so each registered screen id must have its row in Tasks().
const CoGoIntersectionScreen::Task* CoGoIntersectionScreen::FindTask(int screenId) {
  for (const Task& task : Tasks())
    if (task.screenId == screenId) return &task;
  return nullptr;
}

// The task is kept by reference, so it must outlive the screen; the rows of the static table do.
CoGoIntersectionScreen::CoGoIntersectionScreen(const ScreenCreateArgs& args, const Task& task)
    : BaseCoGoScreen(args), task_(task) {
  context_ = eC_String(task.title);
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(task.chart);
  const std::string group = task.group;
  AddPointRow(L"P1", CoGoPointSettings::Of(group + "/Point1"));
  grid.NextRow();
  AddPointRow(L"P2", CoGoPointSettings::Of(group + "/Point2"));
  grid.NextRow();
  AddValueRow(task.caption1, task.value1, true);
  grid.NextRow();
  AddValueRow(task.caption2, task.value2, true);
  // Must come before the result rows, which are given left_, right_ and solved_. Compute only
  // returns its outcome; solved_ is set here.
  solved_ = Compute();
  // Line-circle and circle-circle tasks offer the choice of their two solutions, when distinct.
  if (task.twoSolutions) {
    AddTwoSolutionResult(L"P3", kSelection, std::string(kSelection) + "/Left", std::string(kSelection) + "/Right",
                         left_, right_, solved_, false);
  } else {
    AddResultPointRow(L"P3", left_, solved_, false);
  }
  grid.Arrange();
}

bool CoGoIntersectionScreen::RightChosen() const {
  // Anything other than "Right" counts as left, including a setting with no value yet. A
  // one-solution task ignores the setting, so a "Right" chosen on another screen cannot select its
  // right_.
  return task_.twoSolutions && Settings::GetValueTextById(kSelection) == L"Right";
}

const CoordPoint& CoGoIntersectionScreen::GetResult() const { return RightChosen() ? right_ : left_; }

bool CoGoIntersectionScreen::Compute() {
  const std::string group = task_.group;
  LoadPointFromSettings(p1_, CoGoPointSettings::Of(group + "/Point1"));
  LoadPointFromSettings(p2_, CoGoPointSettings::Of(group + "/Point2"));
  // The plane conversion and the zero heights apply to copies: p1_ and p2_ stay as loaded, since
  // Calculate shows them on the map even when nothing is solved.
  CoordPoint a = p1_, b = p2_;
  if (!PointsToPlane({&a, &b})) return false;
  // The intersections are horizontal and their results carry no height: the known points'
  // heights play no part.
  a.SetElevation(0);
  b.SetElevation(0);
  CoordPoint left, right;
  if (!CoGoScreens::SolveIntersection(task_.kind, a, b, ReadDoubleSetting(task_.value1),
                                      ReadDoubleSetting(task_.value2), left, right))
    return false;
  std::vector<CoordPoint> back{left, right};
  if (!PointsFromPlane(back)) return false;
  // Reached only when solving and converting back both succeeded, so a failure leaves the result
  // members untouched.
  left_ = back[0];
  right_ = back[1];
  return true;
}

bool CoGoIntersectionScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  selection.taskCode = task_.taskCode;
  selection.second.push_back({L"P1", p1_});
  selection.second.push_back({L"P2", p2_});
  showOnMap = true;
  // Without a solution the records hold no intersection: the chart shows the given points alone.
  if (!solved_) return true;
  if (!task_.twoSolutions) {
    if (!CoGoDiagonalsScreen::HasEmptyCoordinateSystem(left_)) {
      if (create && !CreateResultPoints({left_})) return false;
      selection.first.push_back({L"P3", left_});
    }
    return true;
  }
  // Only the chosen solution is previewed and stored; the other stays empty until the screen is
  // built again.
  CoordPoint& dropped = RightChosen() ? left_ : right_;
  dropped.Keys = CS::KeyPair(CS::EmptyKey, CS::EmptyKey);
  for (const auto& [name, point] : {std::pair<const wchar_t*, CoordPoint*>{L"P31Left", &left_},
                                    std::pair<const wchar_t*, CoordPoint*>{L"P32Right", &right_}}) {
    // Skips the solution dropped above. With "Right" chosen, left_ has empty keys and only
    // P32Right is stored and previewed.
    if (CoGoDiagonalsScreen::HasEmptyCoordinateSystem(*point)) continue;
    // Storing comes before previewing: if it fails, the point is not added to the selection and
    // the caller gets false.
    if (create && !CreateResultPoints({*point})) return false;
    selection.first.push_back({name, *point});
  }
  return true;
}

eC_String CoGoIntersectionScreen::GetTitle() const {
  return Localization::Translate(eC_String(task_.title), eC_String(L"")).Text;
}
