// The return to data mode: the leave line alone, never preceded by a command-mode entry (which
// would also read and drop what the radio sent meanwhile).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "UhfFakes.h"

namespace UhfDeviceTest {
namespace {

TEST(WQUhfModemDataMode, ReturnToDataModeSendsOnlyTheLeaveLine) {
  FakeHost host;
  host.type = 4;
  Util::ManualSleeper sleeper;
  WQUhfModem modem(host, sleeper);
  EXPECT_FALSE(modem.ReturnToDataMode()) << "no model yet";
  auto owned = std::make_unique<FakeModel>();
  FakeModel* model = owned.get();
  modem.SetModel(std::move(owned));
  EXPECT_TRUE(modem.ReturnToDataMode());
  EXPECT_THAT(model->Calls(), ::testing::ElementsAre("leave"));
}

}  // namespace
}  // namespace UhfDeviceTest
