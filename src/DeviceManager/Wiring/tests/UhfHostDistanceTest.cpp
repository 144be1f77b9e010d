// The modem host's distance to the base is what the start-up's hook answers; without a hook there
// is none, and a hook that finds none leaves no stale figure behind.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Paths/TempRoots.h"

namespace UhfDeviceTest {
namespace {

class UhfHostDistanceTest : public TestSupport::TempRootsTest {
 protected:
  WQKP4DeviceManager manager_;
};

TEST_F(UhfHostDistanceTest, WithoutAHookThereIsNoDistance) {
  UhfDevice::UhfDeviceSet set(manager_);
  double metres = 5.0;
  EXPECT_FALSE(set.GetHost().GetDistanceToBase(metres));
  EXPECT_TRUE(std::isnan(metres));
}

TEST_F(UhfHostDistanceTest, TheSetsHostAnswersWithTheHookOfItsOptions) {
  bool known = true;
  UhfDevice::UhfDeviceOptions options;
  options.distanceToBase = [&known](double& metres) {
    if (known) metres = 1234.5;
    return known;
  };
  UhfDevice::UhfDeviceSet set(manager_, std::move(options));
  double metres = 0;
  EXPECT_TRUE(set.GetHost().GetDistanceToBase(metres));
  EXPECT_DOUBLE_EQ(1234.5, metres);

  known = false;
  EXPECT_FALSE(set.GetHost().GetDistanceToBase(metres));
  EXPECT_TRUE(std::isnan(metres));
}

}  // namespace
}  // namespace UhfDeviceTest
