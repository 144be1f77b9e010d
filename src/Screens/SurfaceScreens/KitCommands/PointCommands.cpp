/*
 * Hands each button's run to a free function, with the engine and a new set of screens; a failed
 * point collection is passed on too.
 */
#include "Screens/SurfaceScreens/KitCommands/PointCommands.h"

namespace SurfaceCommands {

void GetPointsFromLayerCommand::Do() { ::GetPointsFromLayer(Engine(), *Screens()); }

void GetPointsFromListCommand::Do() {
  std::vector<SurfaceListPoint> points;
  const bool collected = list_.CollectPoints(points);
  ::GetPointsFromList(Engine(), *Screens(), collected, points);
}

void GetPointsFromTrajectoryCommand::Do() { ::GetPointsFromTrajectory(Engine(), *Screens(), trajectory_); }

}  // namespace SurfaceCommands
