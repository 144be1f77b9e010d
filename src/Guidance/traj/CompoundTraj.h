#pragma once
// An owned chain of pieces with one running parameter (metres of path). Tracking keeps the piece
// under the vehicle so that a step costs one or two projections however long the chain is.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Guidance/traj/BaseTraj.h"
#include "Guidance/traj/BoundaryEdge.h"

namespace Guidance {
class CappedLog;
}

namespace traj {

// The diagnostics of every chain ("initTracking", "Tracking" and file failures) go to this log
// while it is set and open; nullptr stops them.
void SetTrajectoryLog(Guidance::CappedLog* log);
Guidance::CappedLog* GetTrajectoryLog();

// from below the range, to - 1e-10 above it; to itself stays.
double ClampToRange(const ParamRange& range, double x);

class CompoundTraj {
 public:
  using Pieces = std::list<std::unique_ptr<BaseTraj>>;
  using Position = Pieces::const_iterator;

  CompoundTraj() = default;
  CompoundTraj(const CompoundTraj& other);
  CompoundTraj& operator=(const CompoundTraj& other);
  CompoundTraj(CompoundTraj&&) noexcept = default;
  CompoundTraj& operator=(CompoundTraj&&) noexcept = default;
  virtual ~CompoundTraj() = default;

  void Append(std::unique_ptr<BaseTraj> piece);
  // Polyline building; a point within 1e-10 of the last one adds nothing.
  void AddPoint(const Vector2& p);
  // Appends a straight piece back to the start when the ends are more than 1 mm apart; false
  // for a chain without points.
  bool Close();
  void Reverse();
  void Clear();

  const BaseTraj* PieceAt(double t) const;
  bool PointAt(double t, Vector2& point, Vector2& tangent, Vector2& curvature) const;
  bool PointAt(double t, Vector2& point, Vector2& tangent) const;
  // paramTo + 1 when there is no piece (dev untouched).
  double Project(const Pose& pose, Deviation& dev) const;
  double initTracking(const Pose& pose, Deviation& dev);
  double Tracking(double previous, const Pose& pose, Deviation& dev);

  // from/to in chain parameters; to < 0 means the end. The last sample sits 1e-10 before the end.
  void SampleToVectors(std::vector<Vector2>& out, double step, double from = 0, double to = -1) const;
  void SampleToPoses(std::vector<Pose>& out, double step, double from = 0, double to = -1) const;
  // The same samples as (x, y, 0) in floats, for any point type made from three floats.
  template <typename Point3f>
  void SampleToPoints3f(std::vector<Point3f>& out, double step, double from = 0, double to = -1) const {
    std::vector<Vector2> points;
    SampleToVectors(points, step, from, to);
    for (const Vector2& p : points) out.push_back(Point3f{static_cast<float>(p.x), static_cast<float>(p.y), 0.0f});
  }
  void CutIntoEdges(std::vector<BoundaryEdge>& edges, double step, bool closed) const;
  // Start points of the straight pieces, in order, the first not repeated.
  std::size_t GetVertices(std::vector<double>& xs, std::vector<double>& ys) const;

  // One line per piece, numbers as printf's %g writes them.
  bool PrintPieces(std::ostream& out) const;
  bool Save(const std::string& path) const;
  bool Load(const std::string& path);
  // Appends the pieces of a file of blocks ("count kind" headers: 0 polyline points, 1 arcs).
  bool LoadBlocks(const std::string& path);

  bool Empty() const { return pieces_.empty(); }
  std::size_t Size() const { return pieces_.size(); }
  const Pieces& GetPieces() const { return pieces_; }
  ParamRange GetParamRange() const { return {mapping_.paramFrom, mapping_.paramTo}; }
  double ParamEnd() const { return mapping_.paramTo; }
  const BoundingBox& GetBoundingBox() const { return box_; }
  const Vector2& LastPoint() const { return lastPoint_; }
  bool IsTracking() const { return tracking_; }

  // The piece whose own range holds t (end() when t is outside the chain's range or no piece
  // holds it), and the piece of the smallest |cross-track offset| (ties keep the earlier one).
  Position FindPiece(double t) const;
  Position NearestPiece(const Pose& pose) const;

 private:
  template <typename Visit>
  void Sample(double step, double from, double to, Visit visit) const;
  void ResetMapping();
  // The six arc fields after the kind code; false when they do not parse.
  bool AppendArc(std::istream& fields);

  Pieces pieces_;
  Vector2 lastPoint_{1e10, 1e10};
  BoundingBox box_;
  bool tracking_ = false;
  ParamMapping mapping_{0, 0, 0, 0, 1, 0};
  Position current_ = pieces_.end();
  bool hasCurrent_ = false;
};

}  // namespace traj
