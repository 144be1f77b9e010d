#pragma once
// Guidance without a receiver: a kinematic single-track vehicle integrated with classic
// fourth-order Runge-Kutta, advanced once per drawn frame (0.05 s in 5 steps).

#include "Guidance/traj/Vector2.h"

namespace Guidance {

// theta counts counter-clockwise from the x axis; views keep heading = pi/2 - theta.
struct SimulationState {
  double x = 0;
  double y = 0;
  double theta = 0;
};

// What the tractor field control hands the simulator (the control owns it).
struct TractorPose {
  double x = 0;
  double y = 0;
  // Single precision, as the keys and the simulator store them (their arithmetic runs in double).
  float heading = 0;  // radians clockwise from north
  float steeringAngle = 0;
  float speed = 0;  // m/s
};

// The part of the hydro-guidance state that the boat simulation reads and writes.
class IBoatPose {
 public:
  virtual ~IBoatPose() = default;
  virtual traj::Vector2 Position() const = 0;
  virtual void SetPosition(const traj::Vector2& position) = 0;
  virtual traj::Vector2 Velocity() const = 0;
  virtual void SetVelocity(const traj::Vector2& velocity) = 0;
  // Counter-clockwise from the x axis.
  virtual double HeadingAngle() const = 0;
  virtual void SetHeadingAngle(double theta) = 0;
  // The unit heading the state derives from its angle.
  virtual traj::Vector2 HeadingVector() const = 0;
  virtual float SteeringAngle() const = 0;
  // Returns whether a no-heading speed threshold is in use, and its value.
  virtual bool NoHeadingThreshold(double& threshold) const = 0;
  virtual void SetHeadingInvalid(bool invalid) = 0;
};

class VehicleSimulator {
 public:
  static VehicleSimulator& Instance();

  // r is the setting's minimum turning radius (before the engine's margin).
  void SetSimulatorWheelbase(double r);
  double Wheelbase() const { return wheelbase_; }
  double GetMaxSteeringAngle() const { return maxSteeringAngle_; }
  void SetMaxSteeringAngle(double angle) { maxSteeringAngle_ = angle; }
  void ResetSimulatorTime() { time_ = 0; }
  double Time() const { return time_; }

  void SimulateFrame(SimulationState& state, double tanSteering, double speed);
  // The first call takes the pose as the start; later calls keep integrating their own state.
  void SimulateTractorFrame(TractorPose& pose);
  void SimulateBoatFrame(IBoatPose& boat);
  void ResetBoatSimulation() { boatStarted_ = false; }

 private:
  double frameTime_ = 0.05;
  [[maybe_unused]] int subSteps_ = 5;  // the integration steps per frame, as step_ spells them
  double step_ = 0.05 / 5;
  double wheelbase_ = 3.0;
  double maxSteeringAngle_ = 0.45;
  double time_ = 0;
  SimulationState tractor_;
  bool tractorStarted_ = false;
  SimulationState boat_;
  bool boatStarted_ = false;
};

}  // namespace Guidance
