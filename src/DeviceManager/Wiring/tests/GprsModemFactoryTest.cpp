#include <gtest/gtest.h>

#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/GprsModemFactory.h"
#include "DialUp/RecordingDialUp.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"

namespace {

TEST(WQGprsModemTest, DeviceManagerHandsOutOneModemThroughItsFactory) {
  WQKP4DeviceManager manager;
  EXPECT_EQ(manager.GetGprsModem(), nullptr);
  Gprs::GprsModemOptions options;
  options.modemAddress = L"Serial:COM199:115200";
  EXPECT_EQ(Gprs::MakeGprsModem(manager, options), nullptr) << "no dial-up";
  options.dialUp = std::make_shared<Host::DialUp::RecordingDialUp>();
  std::shared_ptr<WQGprsModem> made = Gprs::MakeGprsModem(manager, options);
  ASSERT_NE(made, nullptr);
  // Without the communication board the phone stays off.
  EXPECT_FALSE(made->SwitchOn());
  EXPECT_EQ(made->GetState(), WQGprsModem::SwitchedOff);
}

}  // namespace
