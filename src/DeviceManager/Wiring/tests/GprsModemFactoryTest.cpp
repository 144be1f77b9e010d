/*
 * Checks that the GPRS modem factory refuses to make a modem until its prerequisites exist, then
 * that the modem it makes shares the GSM device's model. The second test runs against simulated
 * hardware: it starts a data call, switches the GPRS modem on and sees the call's worker ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/GprsModemFactory.h"
#include "DialUp/RecordingDialUp.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Paths/TempRoots.h"
#include "SimulatedGsmDevices.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

TEST(WQGprsModemTest, DeviceManagerHandsOutOneModemThroughItsFactory) {
  WQKP4DeviceManager manager;
  EXPECT_EQ(manager.GetGprsModem(), nullptr);
  Gprs::GprsModemOptions options;
  options.modemAddress = L"Serial:COM199:115200";
  EXPECT_EQ(Gprs::MakeGprsModem(manager, options), nullptr) << "no dial-up";
  options.dialUp = std::make_shared<Host::DialUp::RecordingDialUp>();
  // The manager was not initialised, so a dial-up alone is not enough.
  EXPECT_EQ(Gprs::MakeGprsModem(manager, options), nullptr) << "no GSM modem device to share";
}

class GprsOverTheGsmModel : public TestSupport::TempRootsTest {
 protected:
  // The simulated devices close before the base fixture's own teardown runs.
  void TearDown() override {
    sim_.Stop();
    TempRootsTest::TearDown();
  }
  DeviceTests::SimulatedGsmDevices sim_;
};

// The packet link's dialogue runs on the GSM modem device's own model, whose data call it ends
// first: a second model would open the module's tty a second time beside the call's worker.
TEST_F(GprsOverTheGsmModel, TheGsmDevicesModelIsUsedAndItsCallWorkerStoppedFirst) {
  ASSERT_TRUE(sim_.Start(L"COM_GPRSFAC", Host("no-backlight")));
  WQGsmModem* gsm = sim_.manager->GetGsmModem();
  ASSERT_NE(gsm, nullptr);
  auto* model = dynamic_cast<GsmModemModel*>(&gsm->GetModel());
  ASSERT_NE(model, nullptr);
  Gprs::GprsModemOptions options;
  // Start names the simulated modem's port by adding _M to the prefix, so this is the port the GSM
  // device already uses.
  options.modemAddress = L"Serial:COM_GPRSFAC_M:115200";
  options.dialUp = std::make_shared<Host::DialUp::RecordingDialUp>();
  std::shared_ptr<WQGprsModem> made = Gprs::MakeGprsModem(*sim_.manager, options);
  ASSERT_NE(made, nullptr);
  ASSERT_TRUE(gsm->StartCall(BaseGSMModel::Originate, 1));
  // Without this wait, the later check for a stopped worker could pass because the worker had not
  // started yet.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return model->IsRunning(); }, 20000)) << "the data call is under way";
  EXPECT_TRUE(made->SwitchOn()) << "the module answers through the shared model";
  EXPECT_FALSE(model->IsRunning()) << "the data call's worker ended before the dialogue";
  EXPECT_EQ(made->GetState(), WQGprsModem::SwitchedOn);
  // Released while the manager and its GSM modem still exist, before TearDown closes them.
  made.reset();
}

}  // namespace
