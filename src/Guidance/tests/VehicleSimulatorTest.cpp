/*
 * Steps the simulator on a tractor pose, a bare state and a fake boat, and compares the outcome
 * with motion worked out by hand. A frame lasts 0.05 s and updates the caller's object in place,
 * so repeated calls continue from the last position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Guidance/VehicleSimulator.h"

namespace {
constexpr double kPiRadians = 3.14159265358979323846;
}

TEST(VehicleSimulatorTest, StraightStillAndCircle) {
  Guidance::VehicleSimulator simulator;
  Guidance::TractorPose pose{10, 20, 0, 0, 4};
  simulator.SimulateTractorFrame(pose);
  EXPECT_NEAR(pose.x, 10, 1e-9);
  EXPECT_NEAR(pose.y, 20.2, 1e-9);  // north at 4 m/s for 0.05 s
  // At speed 0 the steering angle must not move the tractor.
  pose.speed = 0;
  pose.steeringAngle = 0.45;
  simulator.SimulateTractorFrame(pose);
  EXPECT_NEAR(pose.y, 20.2, 1e-12);

  // Full lock at 3 m wheelbase: a circle of 3 / tan(0.45) in 2 pi R / v.
  Guidance::VehicleSimulator circle;
  Guidance::SimulationState state;
  const double radius = 3 / std::tan(0.45);
  // The radius is about 6.21 m, so a lap at 2 m/s takes 19.5 s or 390 frames. Rounding to whole
  // frames leaves about 2 cm open, within the 5 cm allowed below.
  const int frames = static_cast<int>(std::lround(2 * kPiRadians * radius / 2.0 / 0.05));
  for (int i = 0; i < frames; ++i) circle.SimulateFrame(state, std::tan(0.45), 2.0);
  EXPECT_NEAR(std::hypot(state.x, state.y), 0, 0.05);
  EXPECT_NEAR(circle.Time(), frames * 0.05, 1e-9);
}

TEST(VehicleSimulatorTest, HeadingWrapsAndWheelbaseFollowsTheSettingRadius) {
  Guidance::VehicleSimulator simulator;
  // Heading 0.02 rad turning left at full lock leaves [0, 2 pi) below zero.
  Guidance::TractorPose pose{0, 0, 0.02f, 0.45, 5};
  // The frame turns by 5 / 3 * tan(0.45) * 0.05, about 0.04 rad, so the heading goes from 0.02 to
  // -0.02 and wraps to about 6.26.
  simulator.SimulateTractorFrame(pose);
  EXPECT_GT(pose.heading, 6.0f);
  EXPECT_LT(pose.heading, static_cast<float>(2 * kPiRadians));
  // The argument is a turning radius, not a wheelbase: 6.2 m at full lock gives about 3 m.
  simulator.SetSimulatorWheelbase(6.2);
  EXPECT_NEAR(simulator.Wheelbase(), std::tan(0.45) * 6.2, 1e-12);
}

namespace {

// Keeps the pose in public members so that a test can read back what the simulator wrote. The
// angle runs counter-clockwise from +x, so pi / 2 points along +y, unlike the tractor's heading
// from north.
class FakeBoat : public Guidance::IBoatPose {
 public:
  traj::Vector2 Position() const override { return position; }
  void SetPosition(const traj::Vector2& p) override { position = p; }
  traj::Vector2 Velocity() const override { return velocity; }
  void SetVelocity(const traj::Vector2& v) override { velocity = v; }
  double HeadingAngle() const override { return theta; }
  void SetHeadingAngle(double t) override { theta = t; }
  traj::Vector2 HeadingVector() const override { return {std::cos(theta), std::sin(theta)}; }
  float SteeringAngle() const override { return 0; }
  bool NoHeadingThreshold(double& threshold) const override {
    threshold = 0.5;
    return true;
  }
  void SetHeadingInvalid(bool invalid) override { headingInvalid = invalid; }
  traj::Vector2 position{100, 200};
  traj::Vector2 velocity{0, 0.4};
  double theta = kPiRadians / 2;
  bool headingInvalid = false;
};

}  // namespace

TEST(VehicleSimulatorTest, BoatMovesAlongItsHeadingAndFlagsSlowSpeed) {
  Guidance::VehicleSimulator simulator;
  FakeBoat boat;
  simulator.SimulateBoatFrame(boat);
  EXPECT_NEAR(boat.position.x, 100, 1e-9);
  // 0.4 m/s for 0.05 s is 0.02 m. That speed is below the fake's threshold of 0.5, which is why
  // the heading gets flagged.
  EXPECT_NEAR(boat.position.y, 200.02, 1e-9);
  EXPECT_NEAR(boat.velocity.y, 0.4, 1e-9);
  EXPECT_TRUE(boat.headingInvalid);
}
