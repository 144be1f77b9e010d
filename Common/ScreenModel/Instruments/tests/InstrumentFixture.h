#pragma once
// The instruments' world: the real settings model and a real map ("Site", ten layers, UTM 33N),
// "Code.db3" in the test's folder, a device manager (not started) whose port manager holds the
// instrument port, and an instrument simulator on a pty mapped to "COM<n>" with the virtual
// serial port index set to n. The link's teardown is recorded instead of run.

#include <memory>
#include <string>
#include <vector>

#include "CodeFolder.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "InstrumentSimulator.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "Survey/tests/MapWorld/PointMapFixture.h"
#include "Utils/Ports/CBluetoothPort.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace InstrumentsTest {

// Counts the link's teardowns; registered while `registered` says so.
class RecordingLink : public Bluetooth::IVirtualSerialLink {
 public:
  bool IsVirtualPortRegistered() override { return registered; }
  void CloseVirtualSerialPort() override { ++closes; }
  bool registered = true;
  int closes = 0;
};

class InstrumentTest : public ScreenModelsTest::PointMapTest {
 protected:
  static constexpr int kPortIndex = 7;

  void SetUp() override {
    PointMapTest::SetUp();
    codes_ = std::make_unique<ScreenModelsTest::CodeFolder>(Host("codes"));
    Communication::CBluetoothPort::SetOpenSettleTimeMs(0);
    devices_ = std::make_unique<WQKP4DeviceManager>();
    link_ = std::make_shared<RecordingLink>();
    SCREEN_MODEL::SetVirtualSerialLink(link_);
    simulator_ = std::make_unique<InstrumentSim::InstrumentSimulator>();
    ASSERT_TRUE(simulator_->IsOpen());
    Communication::SetPortMapping(L"COM" + std::to_wstring(kPortIndex), Util::Utf8ToWide(simulator_->GetDevicePath()));
    Write(SCREEN_MODEL::kVirtualSerialPortIndexId, std::to_wstring(kPortIndex));
  }
  void TearDown() override {
    simulator_.reset();
    storage_.reset();
    devices_.reset();
    SCREEN_MODEL::SetVirtualSerialLink(nullptr);
    Communication::ClearPortMappings();
    codes_.reset();
    PointMapTest::TearDown();
  }

  void Play(const std::string& text) {
    InstrumentSim::Script script;
    std::string error;
    ASSERT_TRUE(InstrumentSim::ParseScript(text, script, error)) << error;
    simulator_->Play(script);
  }
  std::vector<std::string> CodeRows(const std::string& sql) const { return Rows(Host("codes/Code.db3"), sql); }

  std::unique_ptr<ScreenModelsTest::CodeFolder> codes_;
  std::unique_ptr<WQKP4DeviceManager> devices_;
  std::shared_ptr<RecordingLink> link_;
  std::unique_ptr<InstrumentSim::InstrumentSimulator> simulator_;
};

}  // namespace InstrumentsTest
