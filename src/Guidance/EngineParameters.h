#pragma once
// The tractor engine's parameters that the settings appliers set (GUI thread only, no lock).

namespace Guidance {

// The turning radius is kept with a 30 % margin over the setting's value.
constexpr float kTurnRadiusMargin = 1.3f;
constexpr float kTurnRadiusBack = 0.7692308f;

struct EngineParameters {
  float turningRadius = 0;  // setting value x kTurnRadiusMargin
  float implementWidth = 0;
  float effectiveWidth = 0;  // implement width minus overlap
  float hitch = 0;
  float speedThresholdSquared = 0;
  bool rtkFixedOnly = false;
  bool logging = false;
  // Set by the commands that start a boundary recording, point A or tracking; cleared by those
  // that stop them. The trace lines are written only while this and logging are on.
  bool traceActive = false;
  float ledDeviation = 0;
  unsigned char ledCount = 0;
  bool showDebugInfo = false;
  bool simulatorOn = false;
  // The setting's radius r; the simulator derives its wheelbase from it.
  float simulatorTurnRadius = 0;
  bool vehicleGeometryChanged = false;
  bool lightBarChanged = false;

  static EngineParameters& Instance();
};

}  // namespace Guidance
