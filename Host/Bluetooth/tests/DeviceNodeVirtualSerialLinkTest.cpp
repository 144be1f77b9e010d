/*
 * Checks when the virtual serial port counts as registered and in which order closing it acts. The
 * link under test reaches the rest of the program only through hooks, so a Recorder supplies the
 * port name and mode and notes the calls. The port map is shared by the whole process and is
 * emptied after each test.
 */
#include "Bluetooth/DeviceNodeVirtualSerialLink.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "Generic/LogCapture.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace {

// The hooks keep a pointer to this object, so it must be declared before the link and outlive it.
// The mode is read at each call, so a test can change it while the link exists.
struct Recorder {
  int mode = 1;
  std::vector<std::string> steps;
  Bluetooth::VirtualSerialLinkHooks Hooks(const std::wstring& name) {
    Bluetooth::VirtualSerialLinkHooks hooks;
    // The name is captured by value: the parameter may be gone when the hook runs.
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
  // A node in a folder of the test's own: a pty's "/dev/pts/N" is free for any other process to
  // take again the moment it goes, so a parallel test's pty would keep "the same" node alive.
  char pattern[] = "/tmp/yq-vsl-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string node = std::string(pattern) + "/rfcomm0";
  // A FIFO is a file system node that can be made without special rights.
  ASSERT_EQ(::mkfifo(node.c_str(), 0600), 0);
  Recorder recorder;
  Communication::SetPortMapping(L"COM57", Util::Utf8ToWide(node));
  Bluetooth::DeviceNodeVirtualSerialLink link(recorder.Hooks(L"COM57"));
  EXPECT_TRUE(link.IsVirtualPortRegistered());
  // Only the node goes, the mapping stays: the answer must come from the file system at each call.
  ASSERT_EQ(::unlink(node.c_str()), 0);
  ::rmdir(pattern);
  EXPECT_FALSE(link.IsVirtualPortRegistered());

  // COM58 has no mapping, and the next link has no port name at all.
  Bluetooth::DeviceNodeVirtualSerialLink unmapped(recorder.Hooks(L"COM58"));
  EXPECT_FALSE(unmapped.IsVirtualPortRegistered());
  Bluetooth::DeviceNodeVirtualSerialLink unnamed(recorder.Hooks(L""));
  EXPECT_FALSE(unnamed.IsVirtualPortRegistered());
}

TEST_F(VirtualSerialLinkTest, CloseDisconnectsARemoteReceiverFirst) {
  Recorder recorder;
  Bluetooth::DeviceNodeVirtualSerialLink link(recorder.Hooks(L"COM4"));
  {
    TestSupport::LogCapture log;
    link.CloseVirtualSerialPort();
    EXPECT_EQ(log.Text().find(L"disconnecting the receiver"), std::wstring::npos);
  }
  // In mode 1 the receiver is left alone and nothing about it is logged.
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{"close instrument port"}));

  recorder.steps.clear();
  recorder.mode = 2;
  TestSupport::LogCapture log;
  link.CloseVirtualSerialPort();
  // The order counts: the receiver must be disconnected while the instrument port is still open.
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{"disconnect receiver", "close instrument port"}));
  EXPECT_NE(log.Text().find(L"CloseVirtualSerialPort: disconnecting the receiver"), std::wstring::npos);
}

}  // namespace
