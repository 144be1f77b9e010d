#pragma once
// The tractor engine's parameters that the settings appliers set (GUI thread only, no lock).

namespace Guidance {

// The turning radius is kept with a 30 % margin over the setting's value.
constexpr float kTurnRadiusMargin = 1.3f;
constexpr float kTurnRadiusBack = 0.7692308f;

// The start values hold until the tractor settings are first accepted; a refused first check
// writes them back into the settings, where each passes the checks again.
struct EngineParameters {
  float turningRadius = 6.07f;  // setting value x kTurnRadiusMargin
  float implementWidth = 8.0f;
  float effectiveWidth = 10.01f;  // implement width minus overlap
  float hitch = 1.0f;
  float speedThresholdSquared = 0.25f;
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
