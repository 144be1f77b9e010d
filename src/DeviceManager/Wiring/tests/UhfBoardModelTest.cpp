// The board-driven UHF model gets the GNSS board's receiver model once, when it is made: with a
// receiver it has one, without one it has none, and its reads leave what the caller held.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Paths/TempRoots.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {
namespace {

class UhfBoardModelTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    set_.reset();
    if (manager_) manager_->Close();
    manager_.reset();
    TempRootsTest::TearDown();
  }
  UhfDevice::UhfDeviceOptions Options() {
    UhfDevice::UhfDeviceOptions options;
    options.internalAddress = L"Serial:COM_UHF_BOARD:115200";
    options.sleeper = &sleeper_;
    return options;
  }
  ReceiverUhfModemModel* BoardModel(IUhfDevices& devices) {
    modem_ = devices.GetUhfModemByType(UHF_MODEL::ReceiverModem);
    return modem_ ? dynamic_cast<ReceiverUhfModemModel*>(modem_->GetModel()) : nullptr;
  }

  Util::ManualSleeper sleeper_;
  std::unique_ptr<WQKP4DeviceManager> manager_ = std::make_unique<WQKP4DeviceManager>();
  std::unique_ptr<IUhfDevices> set_;
  std::shared_ptr<WQUhfModem> modem_;
};

TEST_F(UhfBoardModelTest, WithoutAReceiverTheModelHasNoReceiverModel) {
  ASSERT_EQ(nullptr, manager_->GetReceiver());
  set_ = UhfDevice::MakeUhfDevices(*manager_, Options());
  ReceiverUhfModemModel* model = BoardModel(*set_);
  ASSERT_NE(nullptr, model);
  std::string value = "kept";
  EXPECT_TRUE(model->GetParameter(0, value));
  EXPECT_EQ("kept", value);
  EXPECT_FALSE(model->SetReceiverModemMode(true));
  EXPECT_FALSE(model->SetLinkDirection(true));
}

TEST_F(UhfBoardModelTest, WithAReceiverTheModelHoldsItsReceiverModel) {
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  host.backlightFolder = Host("no-backlight");
  host.uhfDevices = [this](WQKP4DeviceManager& owner) { return UhfDevice::MakeUhfDevices(owner, Options()); };
  manager_->Init(host);
  ASSERT_NE(nullptr, manager_->GetReceiver());
  modem_ = manager_->GetUhfModemByType(UHF_MODEL::ReceiverModem);
  ASSERT_NE(nullptr, modem_);
  auto* model = dynamic_cast<ReceiverUhfModemModel*>(modem_->GetModel());
  ASSERT_NE(nullptr, model);
  // The board is not connected, so nothing is read, but the model has a receiver model to ask.
  EXPECT_TRUE(model->SetLinkDirection(true));
}

}  // namespace
}  // namespace UhfDeviceTest
