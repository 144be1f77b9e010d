#pragma once
// The tractor engine's parameters that the settings appliers set (GUI thread only, no lock).

#include <cmath>

namespace Guidance {

// The turning radius is kept with a 30 % margin over the setting's value.
constexpr float kTurnRadiusMargin = 1.3f;
constexpr float kTurnRadiusBack = 0.7692308f;

// The start values hold until the tractor settings are first accepted; a refused first check
// writes them back into the settings, where each passes the checks again.
struct EngineParameters {
  float turnRadius = 6.07f;  // setting value x kTurnRadiusMargin
  float implementWidth = 8.0f;
  float swathWidth = 10.01f;  // implement width minus overlap
  float hitch = 1.0f;
  double speedThresholdSquared = 0.25;
  bool useOnlyFixed = false;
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

// The program's parameters are reached through these; each setter hands back the value it took.
inline float SetTurnRadius(float setting) {
  EngineParameters::Instance().turnRadius = setting * kTurnRadiusMargin;
  return setting;
}
inline float GetTurnRadius() { return EngineParameters::Instance().turnRadius * kTurnRadiusBack; }
inline float SetSwathWidth(float width) { return EngineParameters::Instance().swathWidth = width; }
inline float GetSwathWidth() { return EngineParameters::Instance().swathWidth; }
inline float SetImplementWidth(float width) { return EngineParameters::Instance().implementWidth = width; }
inline float GetImplementWidth() { return EngineParameters::Instance().implementWidth; }
inline float SetHitch(float hitch) { return EngineParameters::Instance().hitch = hitch; }
inline float GetHitch() { return EngineParameters::Instance().hitch; }
inline float SetSpeedThreshold(float speed) {
  EngineParameters::Instance().speedThresholdSquared = static_cast<double>(speed) * speed;
  return speed;
}
inline float GetSpeedThreshold() {
  return static_cast<float>(std::sqrt(EngineParameters::Instance().speedThresholdSquared));
}
inline unsigned char SetUseOnlyFixed(unsigned char on) {
  EngineParameters::Instance().useOnlyFixed = on != 0;
  return on;
}
inline unsigned char GetUseOnlyFixed() { return EngineParameters::Instance().useOnlyFixed ? 1 : 0; }
inline unsigned char SetLogging(unsigned char on) {
  EngineParameters::Instance().logging = on != 0;
  return on;
}
inline unsigned char GetLogging() { return EngineParameters::Instance().logging ? 1 : 0; }
inline void SetTraceActive(unsigned char on) { EngineParameters::Instance().traceActive = on != 0; }
inline bool IsSimulatorOn() { return EngineParameters::Instance().simulatorOn; }
inline void SetSimulatorOn(bool on) { EngineParameters::Instance().simulatorOn = on; }
inline void MarkVehicleGeometryChanged() { EngineParameters::Instance().vehicleGeometryChanged = true; }

}  // namespace Guidance
