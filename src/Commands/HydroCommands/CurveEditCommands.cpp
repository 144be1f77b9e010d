/*
 * Edits existing curves and snakes by passing the kind, index and name of the edited object
 * through settings. The list commands write the kind, choosing a row writes the index and name,
 * and the later commands look the object up again from those settings on each run. Commands that
 * change the task have it recalculated before they queue the next screen. A missing state or an
 * index outside the list leaves the task as it is.
 */
#include "Commands/HydroCommands/CurveEditCommands.h"

#include <cmath>
#include <limits>
#include <string>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Settings/Objects/ValueToSettingText.h"

namespace HydroGuidanceCommands {

const char* const kCreateCurve = "Stng/HydroGuidance/ScreensSelection/CreateCurve";
const char* const kTrimStart = "Stng/HydroGuidance/TrackCreation/StartPoint";
const char* const kTrimEnd = "Stng/HydroGuidance/TrackCreation/EndPoint";
const char* const kParallelTracksPeriod = "Stng/HydroGuidance/TrackCreation/ParallelTracksPeriod";

namespace {

int EditedKind() { return HydroGuidance::ClampCurveKind(ReadIntSetting(kCreateCurve)); }

// The curve TmpInd names in the list of the edited kind, null when it names none.
HydroGuidance::Curve* EditedCurve(HydroGuidance::GuidanceState& state) {
  // The result points into the task's own list, so it must not be kept across anything that adds
  // or removes curves.
  auto& curves = state.task.CurvesOfKind(EditedKind());
  const int index = ReadIntSetting(PointFields::kTmpInd);
  return InRange(index, curves) ? &curves[static_cast<std::size_t>(index)] : nullptr;
}

void OpenList(CGUICommand& command, int kind) {
  // The kind is written before the switch is queued, because the commands of the list screen read
  // it back to pick their list.
  WriteNumberSetting(kCreateCurve, kind);
  QueueSwitch(command, kCurveListToEditScreen);
}

}  // namespace

void RunListTracksForEditingScreenCommand::Do() { OpenList(*this, HydroGuidance::kTrackKind); }
void RunListBordersForEditingScreenCommand::Do() { OpenList(*this, HydroGuidance::kBorderKind); }
void RunListCommLinesForEditingScreenCommand::Do() { OpenList(*this, HydroGuidance::kPipeKind); }

void RunEditingOfSelectedTrackCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  const auto& curves = state->task.CurvesOfKind(EditedKind());
  // A missing row pointer becomes -1, which the range check then turns away like any row outside
  // the list.
  const int index = selected_ ? *selected_ : -1;
  if (!InRange(index, curves)) return;
  WriteSetting(PointFields::kPointName, curves[static_cast<std::size_t>(index)].name);
  WriteNumberSetting(PointFields::kTmpInd, index);
  WriteNumberSetting(kTrimStart, 40000000);
  WriteNumberSetting(kTrimEnd, 0);
  QueueSwitch(*this, kEditCurveScreen);
}

void DeleteTrackCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  const int kind = EditedKind();
  const auto& curves = state->task.CurvesOfKind(kind);
  const int index = selected_ ? *selected_ : -1;
  if (!InRange(index, curves)) return;
  const wchar_t* object = kind == HydroGuidance::kPipeKind     ? L"comm line:\n\n"
                          : kind == HydroGuidance::kBorderKind ? L"border:\n\n"
                                                               : L"track:\n\n";
  std::wstring question = Translate(L"You're going to delete the following %1% \n\nAre you sure?");
  const std::wstring text = Translate(object) + curves[static_cast<std::size_t>(index)].name;
  // The text is translated with its placeholder still in it, and the name is put in afterwards. A
  // translation that lacks the placeholder is shown unchanged, without the name.
  const auto at = question.find(L"%1%");
  if (at != std::wstring::npos) question.replace(at, 3, text);
  // Nothing is deleted here. The command handed over carries only the index and reads the kind
  // from the setting when it runs, so that setting must still hold the same kind by then.
  Ask(question, new PerformDeleteTrackCommand(index));
}

void PerformDeleteTrackCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  // The state keeps the followed track on what it named and recalculates.
  state->DeleteCurve(EditedKind(), index_);
  ReturnAfterEdit(*this, kCurveListToEditScreen);
}

void PerformSelectPointToTrimTrackCommand::Do() {
  auto* state = CurrentState();
  const HydroGuidance::Curve* curve = state ? EditedCurve(*state) : nullptr;
  const int row = selected_ ? *selected_ : -1;
  // A curve without points has no vertex to measure to, so it leaves the trim settings untouched.
  if (curve && !curve->points.empty() && InRange(row, state->task.specialPoints)) {
    const auto& p = state->task.specialPoints[static_cast<std::size_t>(row)].position;
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < curve->points.size(); ++i) {
      const float d = std::hypot(curve->points[i].x - p.x, curve->points[i].y - p.y);
      // Strictly less, so of two vertices equally far away the earlier one is taken.
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    // Sums the segments up to the nearest vertex, in x and y only. For vertices (0,0), (3,4),
    // (3,10.5) with the last one nearest, that is 5 + 6.5 = 11.5, written as 11. If the first
    // vertex is nearest, the loop does not run and 0 is written.
    double length = 0;
    for (std::size_t i = 1; i <= nearest; ++i)
      length += std::hypot(curve->points[i].x - curve->points[i - 1].x, curve->points[i].y - curve->points[i - 1].y);
    WriteNumberSetting(ReadBoolSetting(kIsPointForTrimStart) ? kTrimStart : kTrimEnd, std::trunc(length));
  }
  QueueSwitch(*this, kTrimTrackScreen);
}

void PerformCutTrackCommand::Do() {
  auto* state = CurrentState();
  if (!state || !points_ || !first_ || !last_) return;
  const int first = *first_, last = *last_;
  // Since first must lie below last, at least two points remain after the cut.
  if (first < 0 || first >= last || points_->size() < 2 || static_cast<std::size_t>(last) >= points_->size()) return;
  auto* curve = EditedCurve(*state);
  // The curve is looked up before the working copy is touched, so a failed lookup leaves that copy
  // whole.
  if (!curve) return;
  // The tail goes first, because erasing the front would shift the index of the last point. With
  // ten points, first 2 and last 5, points 6 to 9 go, then 0 and 1, and four remain.
  points_->erase(points_->begin() + last + 1, points_->end());
  points_->erase(points_->begin(), points_->begin() + first);
  curve->points = *points_;
  state->Recalculate();
  QueueSwitch(*this, kEditCurveScreen);
}

void RunEditingOfSelectedSnakeCommand::Do() {
  auto* state = CurrentState();
  const int index = selected_ ? *selected_ : -1;
  if (!state || !InRange(index, state->task.snakes)) return;
  const auto& snake = state->task.snakes[static_cast<std::size_t>(index)];
  WriteNumberSetting(PointFields::kTmpInd, index);
  WriteSetting(PointFields::kPointName, snake.name);
  // The step as float text: the editor reads back the float it was given.
  WriteSetting(kParallelTracksPeriod, Settings::ValueToSettingText(snake.step));
  QueueSwitch(*this, kEditSnakeScreen);
}

}  // namespace HydroGuidanceCommands
