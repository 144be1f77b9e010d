#include "Commands/HydroCommands/CurveBuildCommands.h"

#include <cmath>
#include <string>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"

namespace HydroGuidanceCommands {

const char* const kParallelTracksLeft = "Stng/HydroGuidance/TrackCreation/ParallelTracksLeft";
const char* const kParallelTracksRight = "Stng/HydroGuidance/TrackCreation/ParallelTracksRight";
const char* const kParallelTracksSource = "Stng/HydroGuidance/TrackCreation/ParallelTracksSource";
const char* const kSnakeSourcePoint[3] = {"Stng/HydroGuidance/TrackCreation/SnakeSourcePoint1",
                                          "Stng/HydroGuidance/TrackCreation/SnakeSourcePoint2",
                                          "Stng/HydroGuidance/TrackCreation/SnakeSourcePoint3"};

namespace {

// "New Track n" and its kin, n the curves of that kind before this one; false for a kind that
// makes no curve.
bool AddNamedCurve(HydroGuidance::GuidanceState& state, int kind, HydroGuidance::Curve curve) {
  switch (kind) {
    case HydroGuidance::kTrackKind:
      curve.name = L"New Track " + std::to_wstring(state.task.tracks.size());
      state.task.AddTrack(curve);
      return true;
    case HydroGuidance::kPipeKind:
      curve.name = L"New Communication " + std::to_wstring(state.task.pipes.size());
      state.task.AddPipe(curve);
      return true;
    case HydroGuidance::kBorderKind:
      curve.name = L"New Border " + std::to_wstring(state.task.borders.size());
      state.task.AddBorder(curve);
      return true;
    default:
      return false;
  }
}

int AddScreenOf(int kind) {
  switch (kind) {
    case HydroGuidance::kTrackKind:
      return kAddTrackScreen;
    case HydroGuidance::kPipeKind:
      return kAddCommLineScreen;
    case HydroGuidance::kBorderKind:
      return kAddBorderScreen;
    default:
      return -1;
  }
}

void ResetParallelDialogue() {
  WriteNumberSetting(kParallelTracksLeft, 2.0f);
  WriteNumberSetting(kParallelTracksRight, 2.0f);
  WriteNumberSetting(kParallelTracksSource, -1.0f);
  WriteNumberSetting(kParallelTracksPeriod, 3.0f);
}

// A step under a metre truncates to 0: every copy would lie on its source and a snake would
// have no passes. Refused with a message; the screen stays for another step.
bool StepRefused() {
  const double period = ReadNumberSetting(kParallelTracksPeriod);
  if (period >= 1.0) return false;
  ShowMessage(L"Step must be at least 1 m");
  return true;
}

// The period in whole metres; NaN reads as 0.
float WholePeriod() {
  const double period = ReadNumberSetting(kParallelTracksPeriod);
  return std::isfinite(period) ? static_cast<float>(std::trunc(period)) : 0.0f;
}

}  // namespace

void RunMakeTrackFromPathScreenCommand::Do() {
  WriteNumberSetting(kTrimStart, 6000);
  WriteNumberSetting(kTrimEnd, 0);
  QueueSwitch(*this, kCurveFromPathScreen);
}

void PerformMakeTrackFromRecordedPathCommand::Do() {
  auto* state = CurrentState();
  if (!state || !points_ || !start_ || !end_) return;
  const int start = *start_, end = *end_;
  if (end < 0 || end >= start || points_->size() < 2 || static_cast<std::size_t>(start) >= points_->size()) return;
  HydroGuidance::Curve curve;
  for (int i = start; i >= end; --i) curve.points.push_back((*points_)[static_cast<std::size_t>(i)].position);
  AddNamedCurve(*state, NewCurveKind(), curve);
  state->Recalculate();
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void BuildTrackFromPointsListCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  if (!selection_ || selection_->size() < 2) {
    ShowMessage(L"Too few points selected");
    return;
  }
  HydroGuidance::Curve curve;
  for (int index : *selection_) {
    // A point deleted since it was picked is skipped.
    if (index >= 0 && static_cast<std::size_t>(index) < state->task.specialPoints.size())
      curve.points.push_back(state->task.specialPoints[static_cast<std::size_t>(index)].position);
  }
  if (curve.points.size() < 2) {
    ShowMessage(L"Too few points selected");
    return;
  }
  const int kind = NewCurveKind();
  AddNamedCurve(*state, kind, curve);
  state->Recalculate();
  if (AddScreenOf(kind) >= 0) QueueSwitch(*this, AddScreenOf(kind));
}

void FastAddTrackAlongCurveCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  const int kind = ReadIntSetting(kCreateCurve);
  if (kind != HydroGuidance::kPipeKind && kind != HydroGuidance::kBorderKind) return;
  const auto& curves = state->task.CurvesOfKind(kind);
  const int index = ReadIntSetting(PointFields::kTmpInd);
  if (index < 0 || static_cast<std::size_t>(index) >= curves.size()) return;
  const HydroGuidance::Curve source = curves[static_cast<std::size_t>(index)];
  const int added = state->task.MakeParallelTrack(source.points, 0, -1, -1);
  // A curve of one vertex gives no track: saying "Track added" then would be false, so the
  // failure is said instead; the field view follows either way.
  if (added >= 0) state->task.tracks[static_cast<std::size_t>(added)].name = source.name + L"_along";
  state->Recalculate();
  if (added >= 0)
    state->SetStatusText(Translate(L"Track added"), 40);
  else
    ShowMessage(L"Failed to add track");
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void RunMakeParallelTracksScreenCommand::Do() {
  ResetParallelDialogue();
  QueueSwitch(*this, kMakeParallelTracksScreen);
}

void RunAddParallelTracksFromEditTrackCommand::Do() {
  ResetParallelDialogue();
  WriteNumberSetting(kParallelTracksSource, track_);
  QueueSwitch(*this, kMakeParallelTracksScreen);
}

void SelectTrackToMakeParallelCommand::Do() {
  WriteNumberSetting(kParallelTracksSource, selectedRow);
  QueueSwitch(*this, kMakeParallelTracksScreen);
}

void PerformMakeParallelTracksCommand::Do() {
  auto* state = CurrentState();
  if (!state || !source_ || StepRefused()) return;
  // A copy: appending tracks may move the source.
  const HydroGuidance::Curve source = *source_;
  const float period = WholePeriod();
  const int left = ReadIntSetting(kParallelTracksLeft), right = ReadIntSetting(kParallelTracksRight);
  const auto add = [&](int count, float sign, const wchar_t* side) {
    // A count whose text is no integer reads as the largest one, and the editor takes nine
    // digits: either would lay tracks until memory ran out, so a side asking for more passes
    // than a task lays gets none.
    if (count > HydroGuidance::Snake::kMaximumPasses) return;
    for (int i = 1; i <= count; ++i) {
      const int added = state->task.MakeParallelTrack(source.points, sign * static_cast<float>(i) * period, -1, -1);
      if (added >= 0) state->task.tracks[static_cast<std::size_t>(added)].name = source.name + side + std::to_wstring(i);
    }
  };
  add(left, -1, L" Left ");
  add(right, 1, L" Right ");
  state->Recalculate();
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void RunMakeSnakeScreenCommand::Do() {
  for (const char* id : kSnakeSourcePoint) WriteNumberSetting(id, -1.0f);
  WriteNumberSetting(kParallelTracksPeriod, 3.0f);
  QueueSwitch(*this, kMakeSnakeScreen);
}

void SelectPointForSnakeCommand::Do() {
  if (n_ >= 1 && n_ <= 3) WriteNumberSetting(kSnakeSourcePoint[n_ - 1], selectedRow);
  QueueSwitch(*this, kMakeSnakeScreen);
}

void PerformMakeSnakeCommand::Do() {
  auto* state = CurrentState();
  if (!state || !points_[0] || !points_[1] || !points_[2] || StepRefused()) return;
  const std::array<Yt::YVector3f, 3> base{points_[0]->position, points_[1]->position, points_[2]->position};
  const std::wstring name = L"Snake " + std::to_wstring(state->task.snakes.size());
  // Points too close to lay a snake out add none, without a word; more passes than a task holds
  // are refused with the reason. The screen moves on either way.
  if (state->task.MakeSnake(base, WholePeriod(), name, 0) < 0 &&
      state->task.LastMessage() == HydroGuidance::kSnakeTooManyPasses)
    ShowMessage(HydroGuidance::kSnakeTooManyPasses);
  state->Recalculate();
  QueueSwitch(*this, kHydroGuidanceScreen);
}

}  // namespace HydroGuidanceCommands
