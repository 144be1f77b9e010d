#pragma once
// The ids of the task-editing screens and of the two screens they return to.
namespace HydroTaskEditing {

enum ScreenId : int {
  kHydroGuidance = 127,
  kAddBorder = 128,
  kAddCommLine = 129,
  kPointViaCoords = 130,
  kAddSpecialPoint = 131,
  kAddTrack = 132,
  kTrimCurve = 134,
  kEditSnake = 136,
  kEditSpecialPoint = 137,
  kEditTask = 138,
  kEditCurve = 139,
  kCurvesInFile = 140,
  kCurveFiles = 141,
  kSnakePoint1 = 143,
  kSnakePoint2 = 144,
  kSnakePoint3 = 145,
  kPointsInFile = 146,
  kTrackBasePoints = 147,
  kPointsToEdit = 148,
  kPointsToFollow = 149,
  kPointsToProject = 150,
  kSnakesToEdit = 151,
  kCurvesToEdit = 154,
  kParallelSources = 155,
  kMakeParallelTracks = 156,
  kMakeSnake = 157,
  kCurveFromPath = 158,
  kTaskOptions = 167,
};

}  // namespace HydroTaskEditing
