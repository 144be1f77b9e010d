#pragma once
// The hydro guidance state the screens share for the run, the command environment that the
// action screen installs while it exists, and the task store over the data folder's "Guidance".

#include <functional>
#include <memory>
#include <string>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/TaskStore.h"

class CoordinateSystem;

namespace HydroGuidanceScreens {

// The survey layer's system as it is at each call (the user may pick another between frames);
// without a coordinate-systems manager every conversion fails, so no position is invented.
class SurveyLayerConversion : public HydroGuidance::IConversion {
 public:
  // Unset, the program's manager and survey layer serve.
  std::function<const CoordinateSystem*()> system;
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override;
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override;
  // The system's name, empty without one.
  std::wstring Name() const;

 private:
  const CoordinateSystem* Current() const;
};

// Geodetic to the WGS-84 earth-centred system, built on its first use.
class EcefConversion : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override;
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override;
};

class HydroSession {
 public:
  static HydroSession& Instance();
  HydroGuidance::GuidanceState& State() { return state_; }
  HydroGuidanceCommands::Environment& Environment() { return environment_; }
  SurveyLayerConversion& Grid() { return grid_; }
  // A store over the data folder as it is now (the action screen renews it when it is built).
  void RenewStore();
  // The name of the survey layer's coordinate system; unset, the grid conversion's name serves.
  std::function<std::wstring()> surveySystemName;
  bool nonUtm = false;
  // False until the vessel view has opened the tractor field named in the settings (on its second
  // frame); clearing it opens the field again.
  bool fieldLoaded = false;
  // What the status bar was last given as the title: the followed object or the task's name.
  std::wstring title;
  // Runs the non-UTM check of activation.
  void CheckSystemName();

 private:
  HydroSession();
  SurveyLayerConversion grid_;
  EcefConversion ecef_;
  HydroGuidance::GuidanceState state_;
  std::unique_ptr<HydroGuidance::TaskStore> store_;
  HydroGuidanceCommands::Environment environment_;
};

}  // namespace HydroGuidanceScreens
