#pragma once
// The tractor guidance step: boundary recording, coverage, tracking with the strayed check and AB
// capture, in that order, once per redraw on the GUI thread; then the drawing of the covered area,
// the path, the boundary, the recorded boundary, the AB line and the guidance arrows.

#include <array>
#include <string>
#include <vector>

#include "Guidance/CappedLog.h"
#include "Guidance/Coverage.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/FieldDrawing.h"
#include "Guidance/GuidanceColours.h"
#include "Guidance/FieldState.h"
#include "Guidance/GuidanceField.h"

namespace Guidance {

class GuidanceEngine {
 public:
  GuidanceEngine(GuidanceField& field, Coverage& coverage, LocalFrame& frame, const EngineParameters& parameters)
      : field_(field), coverage_(coverage), frame_(frame), parameters_(parameters) {}
  ~GuidanceEngine();
  GuidanceEngine(const GuidanceEngine&) = delete;
  GuidanceEngine& operator=(const GuidanceEngine&) = delete;

  // The folder of "compound_traj.log": the log opens (emptied) on the next step and stays open
  // for the engine's life, whatever the logging parameter says. Without a folder nothing is logged.
  // Opens (empties) "compound_traj.log" there at once; the program names the device root as it
  // starts, and the log stays open for the engine's life.
  void SetLogFolder(const std::wstring& hostFolder) {
    logFolder_ = hostFolder;
    SyncTrajectoryLog();
  }
  const CappedLog& TrajectoryLog() const { return trajLog_; }

  // heading in radians clockwise from north. Answers the number of recorded boundary points.
  std::size_t UpdateField(double east, double north, double heading);
  // The step and its drawing. Bit 0 of flags: thin lines in place of bands.
  std::size_t UpdateAndDrawField(double east, double north, double heading, unsigned flags, IGuidanceCanvas& canvas,
                                 const GuidanceColours& colours);
  void DrawField(IGuidanceCanvas& canvas, const GuidanceColours& colours, bool thin);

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
  // Forgets the path and the AB points, keeps the boundary.
  void ClearSwaths();
  void ClearField();
  // After the field changed behind the engine's back (a folder opened): both kinds of strips.
  void RebuildStrips();
  void RebuildBoundaryStrips();
  void RebuildSwathStrips();
  bool HasBoundary() const { return !field_.boundary.Outlines().empty(); }
  bool HasABLine() const { return field_.abPoints.size() == 2; }

  FieldState& State() { return state_; }
  const traj::Deviation& Deviation() const { return deviation_; }
  const PathPosition& Nearest() const { return nearest_; }
  bool BoundaryRecording() const { return boundaryRecording_; }
  const std::vector<std::array<float, 2>>& RecordedBoundary() const { return recordedBoundary_; }
  const std::vector<Strip>& BoundaryStrips() const { return boundaryStrips_; }
  const std::vector<Strip>& SwathStrips() const { return swathStrips_; }

 private:
  void ClearPath();
  void SyncTrajectoryLog();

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
  std::vector<Strip> boundaryStrips_;
  std::vector<Strip> swathStrips_;
  std::wstring logFolder_;
  CappedLog trajLog_;
  // A log that would not open is not tried again for the engine's life.
  bool logOpenFailed_ = false;
};

}  // namespace Guidance
