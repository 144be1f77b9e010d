#pragma once
// The tractor guidance step without its drawing: boundary recording, coverage, tracking with the
// strayed check and AB capture, in that order, once per redraw on the GUI thread. The drawing of
// strips and arrows comes with the field view.

#include <array>
#include <vector>

#include "Guidance/Coverage.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/FieldState.h"
#include "Guidance/GuidanceField.h"

namespace Guidance {

class GuidanceEngine {
 public:
  GuidanceEngine(GuidanceField& field, Coverage& coverage, LocalFrame& frame, const EngineParameters& parameters)
      : field_(field), coverage_(coverage), frame_(frame), parameters_(parameters) {}

  // heading in radians clockwise from north. Answers the number of recorded boundary points.
  std::size_t UpdateField(double east, double north, double heading);

  // The next taken position becomes the frame's origin.
  void StartBoundaryRecording();
  // Three or more points become the field's boundary; fewer are dropped.
  void StopBoundaryRecording();
  bool SetBoundaryFromPoints(const std::vector<std::array<float, 2>>& points);
  // Plans from the captured A and B with the effective width and the turning radius (turns on).
  bool PlanFromAB();
  PathPosition StartTracking();
  void StopTracking();
  bool GetCrossTrackError(float& offset) const;
  void ClearField();

  FieldState& State() { return state_; }
  const traj::Deviation& Deviation() const { return deviation_; }
  const PathPosition& Nearest() const { return nearest_; }
  bool BoundaryRecording() const { return boundaryRecording_; }
  const std::vector<std::array<float, 2>>& RecordedBoundary() const { return recordedBoundary_; }

 private:
  void ClearPath();

  GuidanceField& field_;
  Coverage& coverage_;
  LocalFrame& frame_;
  const EngineParameters& parameters_;
  FieldState state_;
  traj::Pose pose_;
  traj::Deviation deviation_;
  PathPosition nearest_;
  bool boundaryRecording_ = false;
  std::vector<std::array<float, 2>> recordedBoundary_;
};

}  // namespace Guidance
