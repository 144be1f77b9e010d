#pragma once
// Making curves and snakes: from a stretch of the recorded path, from special points picked in
// order, along a pipe or border, as parallel tracks, and a snake from three special points. The
// kind being made travels in "CreateCurve" (3 track, 4 pipe, 5 border; 0 and 1 make a track).

#include <vector>

#include "Guidance/Hydro/RecordedPath.h"
#include "Guidance/Hydro/Task.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class RunMakeTrackFromPathScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

// The screen's path points from the start index down to the end index (start > end).
class PerformMakeTrackFromRecordedPathCommand : public CGUICommand {
 public:
  PerformMakeTrackFromRecordedPathCommand(const std::vector<HydroGuidance::PathPoint>* points, const int* start,
                                          const int* end)
      : points_(points), start_(start), end_(end) {}
  void Do() override;

 private:
  const std::vector<HydroGuidance::PathPoint>* points_;
  const int* start_;
  const int* end_;
};

// A curve through the picked special points, in the order picked.
class BuildTrackFromPointsListCommand : public CGUICommand {
 public:
  explicit BuildTrackFromPointsListCommand(const std::vector<int>* selection) : selection_(selection) {}
  void Do() override;

 private:
  const std::vector<int>* selection_;
};

class FastAddTrackAlongCurveCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunMakeParallelTracksScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunAddParallelTracksFromEditTrackCommand : public CGUICommand {
 public:
  explicit RunAddParallelTracksFromEditTrackCommand(int track) : track_(track) {}
  void Do() override;

 private:
  int track_;
};

class SelectTrackToMakeParallelCommand : public CGUICommand {
 public:
  void Do() override;
  int selectedRow = 0;
};

class PerformMakeParallelTracksCommand : public CGUICommand {
 public:
  explicit PerformMakeParallelTracksCommand(const HydroGuidance::Curve* source) : source_(source) {}
  void Do() override;

 private:
  const HydroGuidance::Curve* source_;
};

class RunMakeSnakeScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

// The n-th base point of the snake being made (n = 1, 2, 3).
class SelectPointForSnakeCommand : public CGUICommand {
 public:
  explicit SelectPointForSnakeCommand(int n) : n_(n) {}
  void Do() override;
  int selectedRow = 0;

 private:
  int n_;
};

class SelectPoint1ForSnakeCommand : public SelectPointForSnakeCommand {
 public:
  SelectPoint1ForSnakeCommand() : SelectPointForSnakeCommand(1) {}
};
class SelectPoint2ForSnakeCommand : public SelectPointForSnakeCommand {
 public:
  SelectPoint2ForSnakeCommand() : SelectPointForSnakeCommand(2) {}
};
class SelectPoint3ForSnakeCommand : public SelectPointForSnakeCommand {
 public:
  SelectPoint3ForSnakeCommand() : SelectPointForSnakeCommand(3) {}
};

class PerformMakeSnakeCommand : public CGUICommand {
 public:
  PerformMakeSnakeCommand(const HydroGuidance::SpecialPoint* p1, const HydroGuidance::SpecialPoint* p2,
                          const HydroGuidance::SpecialPoint* p3)
      : points_{p1, p2, p3} {}
  void Do() override;

 private:
  const HydroGuidance::SpecialPoint* points_[3];
};

extern const char* const kParallelTracksLeft;
extern const char* const kParallelTracksRight;
extern const char* const kParallelTracksSource;
extern const char* const kSnakeSourcePoint[3];

}  // namespace HydroGuidanceCommands
