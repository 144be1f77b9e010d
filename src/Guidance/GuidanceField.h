#pragma once
// The tractor field: AB line, swath width, turns, boundary, the planned path and its tracking.

#include <vector>

#include "Guidance/FieldBoundary.h"
#include "Guidance/HeadlandTurns.h"

struct SwathOffset {
  double offset = 0;
  bool flipped = false;
};

struct PathPosition {
  int index = -1;
  float param = 0;
  bool justReversed = false;
};

namespace Guidance {
// The AB capture takes B only this far from A.
constexpr double kMinimumAbLength = 2.0;
// Far more rows than any field holds. An effective width of a tenth of a millimetre (an overlap
// typed one digit short of the implement width) would otherwise lay millions of rows and take
// minutes and gigabytes; such a plan is refused.
constexpr double kMaximumSwathRows = 100000;

// Crossings of the line x = c with edges oriented x0 <= x1 and sorted by (x0, y0).
void ScanLineCrossings(const std::vector<BoundaryEdge>& edges, double step, double c, std::vector<double>& out);
// Only the outermost crossings count: a point in a bay of a concave outline is inside.
bool IsInsideOnScanLine(const std::vector<BoundaryEdge>& edges, const traj::Vector2& point, double step);
}  // namespace Guidance

class GuidanceField {
 public:
  static GuidanceField& Instance();

  void SetAbLine(const traj::Vector2& a, const traj::Vector2& b, double width, bool turns, double radius);
  // False when the boundary has fewer than 2 edges or A and B coincide (no field frame); true also
  // when no row fits.
  bool PlanSwaths(traj::Vector2 a, traj::Vector2 b, double width, bool turns, double radius);
  // Joins successive rows whose orders differ by 2 with a turn of the order between them; entries
  // stay sorted by order. Uses nothing else of the field.
  static void AddTurns(std::vector<PathEntry>& entries, double width, double radius);
  // Path entry `index` (the boundary's outline `index`) appended to a drawing list of floats.
  bool SampleSwath(std::size_t index, std::vector<Yt::YVector3f>& points, double step) const;
  bool SampleBoundary(std::size_t index, std::vector<Yt::YVector3f>& points, double step) const {
    return boundary.SampleOne(index, points, step);
  }

  PathPosition StartTracking(const traj::Pose& pose, traj::Deviation& dev);
  PathPosition Track(const traj::Pose& pose, traj::Deviation& dev);
  void ResetTracking();
  void StopTracking() { started = false; }

  std::vector<traj::Vector2> abPoints;
  double width = 0;
  bool turnsEnabled = false;
  double turningRadius = 0;
  FieldBoundary boundary;
  std::vector<traj::CompoundTraj> path;
  bool started = false;
  double progress = 0;
  int currentIndex = -1;
  bool reversed = false;
  std::vector<bool> isRow;
};
