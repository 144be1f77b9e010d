// One arbiter over the receiver, radio, total-station and laser-meter claims, with both models
// on the real settings model; the link's teardown is counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Controllers/BluetoothPower.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "InstrumentFixture.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Instruments/LeicaDistoD8ConnectionModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"

namespace {

using SCREEN_MODEL::BluetoothLinkArbiter;
using SCREEN_MODEL::LeicaDistoD8ConnectionModel;
using SCREEN_MODEL::TotalStationConnectionModel;

class LinkArbitrationTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void SetUp() override {
    ModelSettingsTest::SetUp();
    link_ = std::make_shared<InstrumentsTest::RecordingLink>();
    SCREEN_MODEL::SetVirtualSerialLink(link_);
    Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
    Write(BluetoothLinkArbiter::kRadioConnectionMode, L"ExternalRadio");
  }
  void TearDown() override {
    meter_.reset();
    station_.reset();
    SCREEN_MODEL::SetVirtualSerialLink(nullptr);
    ModelSettingsTest::TearDown();
  }
  void MakeModels() {
    station_ = std::make_unique<TotalStationConnectionModel>();
    meter_ = std::make_unique<LeicaDistoD8ConnectionModel>();
  }
  // The models go, the settings are stored and read again.
  void Restart() {
    meter_.reset();
    station_.reset();
    CloseSettings();
    OpenSettings();
  }
  // As the screens set a claim: through its setting.
  static void Claim(Settings::TSmartProperty<std::wstring>& claim, const wchar_t* value) {
    Write(claim.GetSettingId(), value);
  }
  static std::wstring Receiver() { return Value(BluetoothLinkArbiter::kReceiverConnectionType); }
  std::wstring Radio() { return station_->RadioConnectType().GetValue(); }
  std::wstring Station() { return station_->TotalStationConnectType().GetValue(); }
  std::wstring Meter() { return meter_->TotalStationConnectType().GetValue(); }

  std::shared_ptr<InstrumentsTest::RecordingLink> link_;
  std::unique_ptr<TotalStationConnectionModel> station_;
  std::unique_ptr<LeicaDistoD8ConnectionModel> meter_;
};

TEST_F(LinkArbitrationTest, StoredConflictsAreRepairedAtStart) {
  MakeModels();
  Claim(station_->TotalStationConnectType(), L"Bluetooth");
  Restart();
  // The claim was stored; the receiver is set while no arbiter watches.
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"Bluetooth");
  MakeModels();
  EXPECT_EQ(Receiver(), L"None");
  EXPECT_EQ(Station(), L"None");
  // The repair goes to the claim's property, not to the store: the stored claim comes back.
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"None");
  Restart();
  MakeModels();
  EXPECT_EQ(Station(), L"Bluetooth");

  // One claimant alone stays.
  Claim(station_->TotalStationConnectType(), L"None");
  Claim(station_->RadioConnectType(), L"Bluetooth");
  Restart();
  MakeModels();
  EXPECT_EQ(Radio(), L"Bluetooth");
  EXPECT_EQ(Station(), L"None");
}

TEST_F(LinkArbitrationTest, AnInstrumentClaimTakesTheLinkFromEveryOther) {
  MakeModels();
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"Bluetooth");
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  EXPECT_EQ(Receiver(), L"None");
  EXPECT_EQ(Station(), L"Bluetooth");
  EXPECT_EQ(link_->closes, 0);

  // The meter takes it from the total station, and back; the link is never released.
  meter_->TotalStationConnectType().SetValue(L"Bluetooth");
  EXPECT_EQ(Station(), L"None");
  EXPECT_TRUE(meter_->IsBluetoothFreeForTotalStation());
  // The meter's claim greys none of the other links' Bluetooth choice.
  EXPECT_TRUE(station_->IsBluetoothFreeForTotalStation());
  EXPECT_TRUE(station_->IsBluetoothFreeForReceiver());
  EXPECT_TRUE(station_->IsBluetoothFreeForRadio());
  station_->RadioConnectType().SetValue(L"Bluetooth");
  EXPECT_EQ(Meter(), L"Bluetooth");  // a radio claim does not clear an instrument's
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  EXPECT_EQ(Meter(), L"None");
  EXPECT_EQ(Radio(), L"None");
  EXPECT_EQ(link_->closes, 0);
  // Nor does the total station's claim grey the meter's: the meter's claim would take it back.
  EXPECT_TRUE(meter_->IsBluetoothFreeForTotalStation());

  // Neither instrument's observers release the link while the other holds it.
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"Serial");
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  meter_->TotalStationConnectType().SetValue(L"None");
  EXPECT_EQ(link_->closes, 0);
  station_->TotalStationConnectType().SetValue(L"None");
  EXPECT_EQ(link_->closes, 1);
}

TEST_F(LinkArbitrationTest, AReceiverClaimLeavesTheInstrumentsClaim) {
  MakeModels();
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  station_->RadioConnectType().SetValue(L"Bluetooth");  // leaves the total station's claim too
  EXPECT_EQ(Station(), L"Bluetooth");
  station_->SetReceiverConnectionTypeBluetooth();  // as the Bluetooth screen does
  EXPECT_EQ(Receiver(), L"Bluetooth");
  EXPECT_EQ(Radio(), L"None");
  EXPECT_EQ(Station(), L"Bluetooth");
  EXPECT_FALSE(station_->IsBluetoothFreeForTotalStation());
  EXPECT_FALSE(meter_->IsBluetoothFreeForTotalStation());
  EXPECT_FALSE(station_->IsBluetoothFreeForReceiver());
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  EXPECT_TRUE(station_->IsBluetoothFreeForTotalStation());
  EXPECT_TRUE(meter_->IsBluetoothFreeForTotalStation());
  EXPECT_FALSE(station_->IsBluetoothFreeForRadio());
}

TEST_F(LinkArbitrationTest, TheLinkIsReleasedWhenTheLastClaimGoes) {
  MakeModels();
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"InternalRadio");
  // Each mode change with nobody on the link released it again.
  EXPECT_EQ(link_->closes, 2);
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  EXPECT_EQ(link_->closes, 2);
  station_->TotalStationConnectType().SetValue(L"None");
  EXPECT_EQ(link_->closes, 3);

  // An internal receiver is no Bluetooth user, whatever its connection type says.
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"Bluetooth");
  const int before = link_->closes;
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  EXPECT_EQ(link_->closes, before + 1);
}

// The program's Bluetooth steps as the default link drives them.
class RecordingBluetooth : public Core::IBluetoothControl {
 public:
  int GetUhfModemType() override { return 2; }
  void DisconnectReceiver() override { steps.push_back("disconnect receiver"); }
  void CloseUhfModemPort() override { steps.push_back("close uhf"); }
  void ReopenUhfModemPort() override {}
  void CloseBluetoothModelPort() override { steps.push_back("close bt model"); }
  void DeregisterVirtualPort() override { steps.push_back("deregister"); }
  void RegisterVirtualPort(const std::string&) override {}
  bool StopStack() override { return true; }
  bool StartStack() override { return true; }
  bool IsHardwareRunning() override { return true; }
  void SetPowerBoardChannel(int, int) override {}
  void SetCommBoardPowerLine(int, int) override {}
  std::vector<std::string> steps;
};

class InternalBoardHost : public Core::IReceiverPortHost {
 public:
  int GetControllingMode() override { return Core::kInternalBoardMode; }
  int GetCurrentInputKind() override { return 1; }
  void SetCurrentInputKind(int) override {}
  int GetCurrentOutputKind() override { return 1; }
  void SetCurrentOutputKind(int) override {}
  void ConfigureReceiverPortInput(int, const std::string&) override {}
  void ConfigureReceiverPortOutput(int, int, const std::string&) override {}
};

TEST_F(LinkArbitrationTest, TheProgramsLinkReleaseUnbindsThePortAndForgetsThePairedDevice) {
  SCREEN_MODEL::SetVirtualSerialLink(nullptr);
  RecordingBluetooth bluetooth;
  InternalBoardHost host;
  Core::SetBluetoothControl(&bluetooth);
  Core::SetReceiverPortHost(&host);
  const char* const address = "Stng/Connection/Bluetooth/DeviceBTAddress";
  Write(address, L"00001234:5678abcd");
  MakeModels();
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"InternalRadio");
  EXPECT_TRUE(bluetooth.steps.empty());
  EXPECT_EQ(Value(address), L"00001234:5678abcd");

  station_->TotalStationConnectType().SetValue(L"None");
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"close bt model", "deregister"}));
  EXPECT_EQ(Value(address), L"");
  Core::SetReceiverPortHost(nullptr);
  Core::SetBluetoothControl(nullptr);
}

TEST_F(LinkArbitrationTest, ReadinessAndSerialQueries) {
  MakeModels();
  EXPECT_FALSE(station_->IsTotalStationBluetoothReady());
  station_->TotalStationConnectType().SetValue(L"Bluetooth");
  EXPECT_TRUE(station_->IsTotalStationBluetoothReady());
  EXPECT_FALSE(meter_->IsTotalStationBluetoothReady());
  link_->registered = false;
  EXPECT_FALSE(station_->IsTotalStationBluetoothReady());

  for (const wchar_t* type : {L"Serial", L"Internet", L"None", L"serial"}) {
    Write(BluetoothLinkArbiter::kNetServerConnectionType, type);
    const bool serial = std::wstring(type) == L"Serial";
    EXPECT_EQ(station_->IsNetServerOffSerial(), !serial) << type;
    EXPECT_EQ(station_->IsSerialFreeForReceiver(), !serial) << type;
  }
  // NetServer's serial port is taken only by the total station, never by the receiver's link.
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  Write(BluetoothLinkArbiter::kReceiverConnectionType, L"Serial");
  EXPECT_TRUE(station_->IsSerialPortFree());
  // The receiver's own view of the serial port: an external receiver on it holds it.
  EXPECT_FALSE(station_->IsReceiverOffSerial());
  EXPECT_FALSE(station_->IsSerialFreeForNetServer());
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  EXPECT_TRUE(station_->IsSerialFreeForNetServer());
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  station_->TotalStationConnectType().SetValue(L"Serial");
  EXPECT_EQ(station_->IsSerialPortFree(), station_->TotalStationConnectType().GetValue() != L"Serial");
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  EXPECT_TRUE(station_->IsSerialPortFree());
}

TEST_F(LinkArbitrationTest, BothModelsShareTheOneArbiter) {
  MakeModels();
  EXPECT_EQ(&station_->Arbiter(), &meter_->Arbiter());
  EXPECT_EQ(&station_->RadioConnectType(), &meter_->RadioConnectType());
  EXPECT_EQ(station_->TotalStationConnectType().GetSettingId(),
            "Stng/__Custom__/TotalStationConnectionModel_totalStationConnectType");
  EXPECT_EQ(meter_->TotalStationConnectType().GetSettingId(),
            "Stng/__Custom__/LeicaDistoD8ConnectionModel_totalStationConnectType");
}

}  // namespace
