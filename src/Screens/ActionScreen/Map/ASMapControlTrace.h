#pragma once
// The trace family of overlays: every position the survey action took as a small square in its
// solution type's colour, the newest larger and red, and a square around the action's averaged
// position. The trace keeps its first point at the centre (north-up); the trajectory keeps the
// newest point there and moves the others; monitoring starts again when its action does.

#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Screens/ActionScreen/Map/BaseASMapControl.h"
#include "Screens/ActionScreen/Map/TracePointLimits.h"
#include "Screens/ActionScreen/Map/TraceVertexBatch.h"

namespace ActionScreen {

struct AveragedPositionMarker {
  double halfSize = 8.0;
  double x = 0, y = 0;
  bool hidden = false;
};

class BaseASMapControlWithTrace : public BaseASMapControl {
 public:
  void Update() override;
  void Draw() override;

  const std::vector<SURVEY::SurveyedTrace>& Points() const { return points_; }
  const SURVEY::SurveyedTrace& Reference() const { return reference_; }
  const AveragedPositionMarker& AveragedMarker() const { return averaged_; }
  const TraceVertexBatch& Batch() const { return batch_; }
  // Builds the vertex lists of a frame without drawing them (Draw builds, then flushes).
  void BuildBatch();

 protected:
  void OnReset() override;
  void OnActivate() override;
  void OnScaleChanged(double scale) override;
  virtual void AddPoint(SURVEY::SurveyedTrace& point) = 0;

  void AppendPoint(const SURVEY::SurveyedTrace& point);
  void ReprojectAll();
  void UpdateAveragedPosition();
  void DrawAveragedPosition();
  void ReadViewSwitches();
  std::vector<SURVEY::SurveyedTrace>& MutablePoints() { return points_; }
  void SetReference(const SURVEY::SurveyedTrace& reference) { reference_ = reference; }

 private:
  void AddCoordinate(const CoordPoint& coordinate);

  std::vector<SURVEY::SurveyedTrace> points_;
  TraceVertexBatch batch_;
  AveragedPositionMarker averaged_;
  bool showEachPosition_ = true;
  bool showAveragedPosition_ = true;
  int pointLimit_ = kTracePointLimit;
  std::vector<CoordPoint> newCoordinates_;
  SURVEY::SurveyedTrace reference_;
};

class ASMapControl_Trace : public BaseASMapControlWithTrace {
 protected:
  void AddPoint(SURVEY::SurveyedTrace& point) override;
};

class ASMapControl_Trace_MonStruct : public ASMapControl_Trace {
 public:
  void Update() override;
};

class ASMapControl_Trajectory : public BaseASMapControlWithTrace {
 protected:
  void AddPoint(SURVEY::SurveyedTrace& point) override;
};

}  // namespace ActionScreen
