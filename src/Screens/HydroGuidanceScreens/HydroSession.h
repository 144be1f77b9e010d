#pragma once
// The hydro guidance state the screens share for the run, and the command environment that the
// action screen installs while it exists.

#include <functional>
#include <memory>
#include <string>

#include "Guidance/Hydro/Commands/CommandEnvironment.h"
#include "Guidance/Hydro/GuidanceState.h"

namespace HydroGuidanceScreens {

// Grid conversion without a survey system: every conversion fails, so no position is invented.
class NoGridConversion : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d&, Yt::YVector3d&) const override { return false; }
  bool Inverse(const Yt::YVector3d&, Yt::YVector3d&) const override { return false; }
};

class HydroSession {
 public:
  static HydroSession& Instance();
  HydroGuidance::GuidanceState& State() { return state_; }
  HydroGuidanceCommands::Environment& Environment() { return environment_; }
  // The name of the survey layer's coordinate system; unset, the warning check is not run.
  std::function<std::wstring()> surveySystemName;
  bool nonUtm = false;

 private:
  HydroSession();
  NoGridConversion grid_;
  HydroGuidance::GuidanceState state_;
  HydroGuidanceCommands::Environment environment_;
};

}  // namespace HydroGuidanceScreens
