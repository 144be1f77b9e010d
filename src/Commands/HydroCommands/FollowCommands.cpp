/*
 * Starts and stops following, deletes points and snakes, and chooses which end of a track is
 * trimmed. The follow and delete commands fetch the current guidance state afresh each time they
 * run and do no work on it when there is none. Deleting takes two commands: the first only asks,
 * and the second, run on "Yes", changes the task and returns to the list.
 */
#include "Commands/HydroCommands/FollowCommands.h"

#include "Commands/HydroCommands/CommandEnvironment.h"

namespace HydroGuidanceCommands {

namespace {

// Mode 0 goes together with both indexes at -1, so no snake or track stays named once following
// ends.
void StopFollowing(HydroGuidance::GuidanceState& state) {
  state.followMode = 0;
  state.followedSnake = -1;
  state.followedTrack = -1;
  state.alongTrack = true;
  state.targetPoint = {};
}

}  // namespace

void CancelCurrentTrackingCommand::Do() {
  if (auto* state = CurrentState()) {
    StopFollowing(*state);
    state->SetStatusText(Translate(L"Tracking cancelled"), 20);
  }
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void SelectPointToFollowCommand::Do() {
  auto* state = CurrentState();
  // A null selection pointer becomes -1, so a missing selection takes the same range test as a
  // real row.
  const int index = selected_ ? *selected_ : -1;
  if (state && InRange(index, state->task.specialPoints)) {
    const auto& point = state->task.specialPoints[static_cast<std::size_t>(index)];
    state->followMode = 1;
    state->targetPoint = point.position;
    state->targetName = point.name;
    // The guidance step draws the line from the vessel to the target again.
    HydroGuidance::SetGuideStrip(state->task.display, {}, {}, 1, HydroGuidance::GuidanceState::kGuideWidth * 0.5f);
    // One read of the setting feeds both flags, so they start out equal.
    state->autoScale = state->autoScaleWhileGuiding = ReadBoolSetting(kIsAutoScale);
  }
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void DeletePointCommand::Do() {
  auto* state = CurrentState();
  const int index = selected_ ? *selected_ : -1;
  if (!state || !InRange(index, state->task.specialPoints)) return;
  Ask(DeletionQuestion(L"You're going to delete the following point:\n\n",
                       state->task.specialPoints[static_cast<std::size_t>(index)].name),
      new PerformDeletePointCommand(index));
}

void PerformDeletePointCommand::Do() {
  auto* state = CurrentState();
  // A refused deletion ends here, with no recalculation and no change of screen.
  if (!state || !state->task.DeleteSpecialPoint(index_)) return;
  state->Recalculate();
  ReturnAfterEdit(*this, kPointListToEditScreen);
}

void DeleteSnakeCommand::Do() {
  auto* state = CurrentState();
  const int index = selected_ ? *selected_ : -1;
  if (!state || !InRange(index, state->task.snakes)) return;
  Ask(DeletionQuestion(L"You're going to delete the following snake:\n\n",
                       state->task.snakes[static_cast<std::size_t>(index)].name),
      new PerformDeleteSnakeCommand(index));
}

void PerformDeleteSnakeCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  // The state keeps the follow indexes on what they named (the followed snake stops, a later
  // one moves down) and recalculates.
  state->DeleteSnake(index_);
  ReturnAfterEdit(*this, kSnakeListToEditScreen);
}

void RunListPointsForTrimmingTrackStartCommand::Do() {
  // Both trim commands open the same list, so this flag alone tells start from end.
  WriteBoolSetting(kIsPointForTrimStart, true);
  QueueSwitch(*this, kPointListToProjectScreen);
}

void RunListPointsForTrimmingTrackEndCommand::Do() {
  WriteBoolSetting(kIsPointForTrimStart, false);
  QueueSwitch(*this, kPointListToProjectScreen);
}

}  // namespace HydroGuidanceCommands
