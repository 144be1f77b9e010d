/*
 * Drives a virtual serial link through hooks that record what it calls. One test ties registration
 * to the existence of the device node mapped to the link's port name; the other checks which hooks
 * closing runs, and in what order, for two controlling modes. Port mappings outlive a single link,
 * so the fixture clears them after each test.
 */
#include "Bluetooth/DeviceNodeVirtualSerialLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Generic/LogCapture.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Ports/PseudoTerminal.h"
#include "Utils/Text/TextConversion.h"

namespace {

// The hooks capture this, so a Recorder must outlive, and stay at the same address as long as, any
// link that may call them. The port name is copied into its hook instead.
struct Recorder {
  int mode = 1;
  std::vector<std::string> steps;
  Bluetooth::VirtualSerialLinkHooks Hooks(const std::wstring& name) {
    Bluetooth::VirtualSerialLinkHooks hooks;
    hooks.portName = [name] { return name; };
    hooks.controllingMode = [this] { return mode; };
    hooks.disconnectReceiver = [this] { steps.push_back("disconnect receiver"); };
    hooks.closeInstrumentPort = [this] { steps.push_back("close instrument port"); };
    return hooks;
  }
};

class VirtualSerialLinkTest : public ::testing::Test {
 protected:
  void TearDown() override { Communication::ClearPortMappings(); }
};

TEST_F(VirtualSerialLinkTest, RegisteredExactlyWhileTheMappedNodeExists) {
  Recorder recorder;
  auto pty = std::make_unique<Communication::PseudoTerminal>();
  ASSERT_TRUE(pty->IsOpen());
  const std::string path = pty->GetDevicePath();
  Communication::SetPortMapping(L"COM57", Util::Utf8ToWide(path));
  Bluetooth::DeviceNodeVirtualSerialLink link(recorder.Hooks(L"COM57"));
  EXPECT_TRUE(link.IsVirtualPortRegistered());
  pty.reset();  // the pty's node goes with its last descriptor
  EXPECT_FALSE(link.IsVirtualPortRegistered());

  // COM58 was never mapped, and an empty name has no node either; both must read as unregistered.
  Bluetooth::DeviceNodeVirtualSerialLink unmapped(recorder.Hooks(L"COM58"));
  EXPECT_FALSE(unmapped.IsVirtualPortRegistered());
  Bluetooth::DeviceNodeVirtualSerialLink unnamed(recorder.Hooks(L""));
  EXPECT_FALSE(unnamed.IsVirtualPortRegistered());
}

TEST_F(VirtualSerialLinkTest, CloseDisconnectsARemoteReceiverFirst) {
  Recorder recorder;
  Bluetooth::DeviceNodeVirtualSerialLink link(recorder.Hooks(L"COM4"));
  {
    // Scoped so that this capture ends before the second one below starts.
    TestSupport::LogCapture log;
    link.CloseVirtualSerialPort();
    EXPECT_EQ(log.Text().find(L"disconnecting the receiver"), std::wstring::npos);
  }
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{"close instrument port"}));

  recorder.steps.clear();
  // The hook reads mode when called, so the existing link sees 2 without being rebuilt.
  recorder.mode = 2;
  TestSupport::LogCapture log;
  link.CloseVirtualSerialPort();
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{"disconnect receiver", "close instrument port"}));
  EXPECT_NE(log.Text().find(L"CloseVirtualSerialPort: disconnecting the receiver"), std::wstring::npos);
}

}  // namespace
