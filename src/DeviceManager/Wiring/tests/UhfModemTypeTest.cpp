// A change of the UHF modem type lets the old type's object go: the next request makes the
// model of the new type, while a holder of the old handle keeps its object.

#include <gtest/gtest.h>

#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "ModemBench.h"
#include "Paths/TempRoots.h"
#include "UhfModemSimulator.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {
namespace {

class UhfModemTypeTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    if (manager_) manager_->Close();
    manager_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<UhfSim::UhfModemSimulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(UhfModemTypeTest, ANewTypeGetsAModemObjectOfItsOwnModel) {
  sim_ = std::make_unique<UhfSim::UhfModemSimulator>(UhfSimTest::Scenario("dialect fq915\n"));
  sim_->Open(L"COM_UHF_TYPE");
  ASSERT_TRUE(sim_->Start());
  manager_ = std::make_unique<WQKP4DeviceManager>();
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  host.backlightFolder = Host("no-backlight");
  host.uhfDevices = [this](WQKP4DeviceManager& owner) {
    UhfDevice::UhfDeviceOptions options;
    options.internalAddress = L"Serial:COM_UHF_TYPE:115200";
    options.sleeper = &sleeper_;
    return UhfDevice::MakeUhfDevices(owner, options);
  };
  manager_->SetUhfModemType(2);
  manager_->Init(host);
  const std::shared_ptr<WQUhfModem> hopping = manager_->GetUhfModem();
  ASSERT_NE(hopping, nullptr);
  ASSERT_NE(dynamic_cast<Fq915UhfModemModel*>(hopping->GetModel()), nullptr);

  manager_->SetUhfModemType(1);
  const std::shared_ptr<WQUhfModem> board = manager_->GetUhfModem();
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board, hopping);
  EXPECT_NE(dynamic_cast<ReceiverUhfModemModel*>(board->GetModel()), nullptr);
  EXPECT_NE(dynamic_cast<Fq915UhfModemModel*>(hopping->GetModel()), nullptr) << "the old handle keeps its object";
}

}  // namespace
}  // namespace UhfDeviceTest
