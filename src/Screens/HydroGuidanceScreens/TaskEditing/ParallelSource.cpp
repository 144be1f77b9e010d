#include "Screens/HydroGuidanceScreens/TaskEditing/ParallelSource.h"

namespace HydroTaskEditing {

std::vector<const HydroGuidance::Curve*> ParallelSources(const HydroGuidance::Task& task) {
  std::vector<const HydroGuidance::Curve*> curves;
  for (const auto* list : {&task.pipes, &task.tracks, &task.borders})
    for (const auto& curve : *list) curves.push_back(&curve);
  return curves;
}

const HydroGuidance::Curve* FindParallelSourceCurve(const HydroGuidance::Task& task, int index) {
  if (index < 0) return nullptr;
  auto at = static_cast<std::size_t>(index);
  for (const auto* list : {&task.pipes, &task.tracks, &task.borders}) {
    if (at < list->size()) return &(*list)[at];
    at -= list->size();
  }
  return nullptr;
}

int ParallelSourceIndex(const HydroGuidance::Task& task, int kind, int index) {
  const int pipes = static_cast<int>(task.pipes.size()), tracks = static_cast<int>(task.tracks.size());
  if (kind == HydroGuidance::kPipeKind) return index;
  if (kind == HydroGuidance::kBorderKind) return pipes + tracks + index;
  return pipes + index;
}

}  // namespace HydroTaskEditing
