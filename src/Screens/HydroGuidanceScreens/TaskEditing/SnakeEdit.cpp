#include "Screens/HydroGuidanceScreens/TaskEditing/SnakeEdit.h"

#include <cmath>

#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace HydroTaskEditing {

SnakeEditResult ApplySnakeEdit(HydroGuidance::GuidanceState& state, int index, const std::wstring& name, float step) {
  auto& snakes = state.task.snakes;
  if (index < 0 || static_cast<std::size_t>(index) >= snakes.size()) return SnakeEditResult::kStale;
  HydroGuidance::Snake& snake = snakes[static_cast<std::size_t>(index)];
  snake.name = name;
  if (std::fabs(step - snake.step) <= 0.005f) return SnakeEditResult::kRenamed;
  // The passes are laid out by the snake itself, which refuses a step it cannot lay them with
  // (none, or too many passes).
  if (!std::isfinite(step)) return SnakeEditResult::kRebuildRefused;
  HydroGuidance::Snake changed = snake;
  changed.step = step;
  if (!changed.Rebuild()) return SnakeEditResult::kRebuildRefused;
  snake = std::move(changed);
  const int passes = static_cast<int>(snake.tracks.size());
  if (state.followMode == 2 && state.followedSnake == index && state.followedTrack >= passes)
    state.followedTrack = passes - 1;
  state.Recalculate();
  return SnakeEditResult::kRebuilt;
}

}  // namespace HydroTaskEditing
