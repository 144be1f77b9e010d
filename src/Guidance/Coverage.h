#pragma once
// The ground the implement has covered, logged in runs of right/left edge pairs (a triangle strip
// per run), and its "cover" shapefile of quadrilaterals.

#include <array>
#include <string>
#include <vector>

#include "Guidance/LocalFrame.h"

namespace Guidance {

using CoveragePoint = std::array<float, 2>;

class Coverage {
 public:
  // Implement width and hitch distance (metres behind the antenna) from the engine parameters.
  void SetImplement(double implementWidth, double hitch);
  // heading is (sin h, cos h). A pending toggle opens or closes a run with this pair; an open run
  // adds a pair when the left edge moved more than 3 m.
  void Step(const traj::Vector2& position, const traj::Vector2& heading);
  void RequestToggle() { toggleRequest_ = true; }
  // Nothing happens while a run is open.
  void Clear();
  // Closed runs only. False when the shapefile or its ".prj" could not be made.
  bool Save(const std::wstring& dir, const LocalFrame& frame = LocalFrame::Instance()) const;
  // Refused files leave the coverage as it was.
  bool Load(const std::wstring& dir, LocalFrame& frame = LocalFrame::Instance());

  // Right then left edge of the implement for a pose.
  void EdgePoints(const traj::Vector2& position, const traj::Vector2& heading, CoveragePoint& right,
                  CoveragePoint& left) const;

  const std::vector<CoveragePoint>& Points() const { return points_; }
  const std::vector<std::size_t>& RunEnds() const { return runEnds_; }
  bool RunOpen() const { return runOpen_; }
  // The quadrilaterals Save writes: one per two consecutive pairs of each closed run.
  std::size_t SavedQuadCount() const;
  bool ToggleRequested() const { return toggleRequest_; }

 private:
  double implementWidth_ = 0;
  double hitch_ = 0;
  std::vector<CoveragePoint> points_;
  std::vector<std::size_t> runEnds_;
  bool runOpen_ = false;
  bool toggleRequest_ = false;
};

}  // namespace Guidance
