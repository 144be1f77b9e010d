/*
 * Sets the guidance parameters through the free functions and checks them both through the
 * matching getters and in the shared EngineParameters instance. Functions and instance are two
 * views of one state, so a value set by a function is at once visible in the instance.
 */
#include "Guidance/EngineParameters.h"

#include <gtest/gtest.h>

namespace {

class EngineParametersTest : public ::testing::Test {
 protected:
  // The instance outlives a test; assigning a default-constructed one keeps flags such as logging
  // and traceActive from reaching the next test.
  void TearDown() override { Guidance::EngineParameters::Instance() = Guidance::EngineParameters{}; }
};

// The radius and the speed threshold are stored in the engine's own form; the getters give the
// setting's value back, and every setter answers with what it took.
TEST_F(EngineParametersTest, SettersAnswerTheirValueAndGettersGiveTheSettingBack) {
  auto& engine = Guidance::EngineParameters::Instance();
  EXPECT_FLOAT_EQ(Guidance::SetTurnRadius(5), 5);
  // The stored radius carries a factor of 1.3, so 5 becomes 6.5; the getter takes the factor out
  // again, which is why it is compared with a tolerance.
  EXPECT_FLOAT_EQ(engine.turnRadius, 6.5f);
  EXPECT_NEAR(Guidance::GetTurnRadius(), 5, 1e-5);
  EXPECT_FLOAT_EQ(Guidance::SetSpeedThreshold(0.8f), 0.8f);
  // The threshold is kept squared, 0.8 * 0.8 = 0.64, and the getter returns the root.
  EXPECT_FLOAT_EQ(engine.speedThresholdSquared, 0.64f);
  EXPECT_FLOAT_EQ(Guidance::GetSpeedThreshold(), 0.8f);
  EXPECT_FLOAT_EQ(Guidance::SetSwathWidth(2.8f), 2.8f);
  EXPECT_FLOAT_EQ(Guidance::SetImplementWidth(3), 3);
  EXPECT_FLOAT_EQ(Guidance::SetHitch(1.5f), 1.5f);
  EXPECT_FLOAT_EQ(Guidance::GetSwathWidth(), 2.8f);
  EXPECT_FLOAT_EQ(Guidance::GetImplementWidth(), 3);
  EXPECT_FLOAT_EQ(Guidance::GetHitch(), 1.5f);
  EXPECT_EQ(Guidance::SetUseOnlyFixed(1), 1);
  EXPECT_EQ(Guidance::GetUseOnlyFixed(), 1);
  EXPECT_EQ(Guidance::SetLogging(1), 1);
  EXPECT_EQ(Guidance::GetLogging(), 1);
  EXPECT_TRUE(engine.useOnlyFixed && engine.logging);

  EXPECT_FALSE(Guidance::IsSimulatorOn());
  Guidance::SetSimulatorOn(true);
  EXPECT_TRUE(Guidance::IsSimulatorOn());
  Guidance::SetTraceActive(1);
  EXPECT_TRUE(engine.traceActive);
  Guidance::MarkVehicleGeometryChanged();
  EXPECT_TRUE(engine.vehicleGeometryChanged);
}

}  // namespace
