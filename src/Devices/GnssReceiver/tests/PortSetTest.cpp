// The port set without a board: which model answers for a port in either mode, the refused port
// numbers, and the data streams kept per port and mode.

#include "Devices/GnssReceiver/ReceiverPortSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace WQRM {
namespace {

// A new set starts in three-port mode. In single mode the other two ports answer with the command
// model, and switching back must return the very same models, not new ones. The pointers held here
// keep the first models alive, so equal addresses do mean the same object.
TEST(ReceiverPortSetTest, ModelsFollowTheMode) {
  ReceiverPortSet ports;
  const ReceiverModelPtr command = ports.GetReceiverModel(Command);
  const ReceiverModelPtr raw = ports.GetReceiverModel(RawData);
  const ReceiverModelPtr corrections = ports.GetReceiverModel(Corrections);
  EXPECT_NE(command, raw);
  EXPECT_NE(command, corrections);
  EXPECT_NE(raw, corrections);
  ports.SetThreePortMode(false);
  EXPECT_EQ(ports.GetReceiverModel(RawData), command);
  EXPECT_EQ(ports.GetReceiverModel(Corrections), command);
  ports.SetThreePortMode(true);
  EXPECT_EQ(ports.GetReceiverModel(RawData), raw);
  EXPECT_EQ(ports.GetReceiverModel(Corrections), corrections);
}

TEST(ReceiverPortSetTest, PortsOutsideTheThreeAreRefusedInBothModes) {
  ReceiverPortSet ports;
  for (bool three : {true, false}) {
    ports.SetThreePortMode(three);
    for (int port : {-1, 3, 5}) {
      // Caught by hand because EXPECT_THROW would check the type but not the text; reaching the
      // line after the call is itself the failure.
      try {
        ports.GetReceiverModel(port);
        ADD_FAILURE() << port;
      } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "wrong port type");
      }
      EXPECT_THROW(ports.GetPortDataStream(port), std::out_of_range);
      // The port number is refused with this exception even though a port name is given.
      EXPECT_THROW(ports.ConnectPort(L"sharedmem:GTA1", port), std::out_of_range);
      EXPECT_THROW(ports.CompletePortConnection(port), std::out_of_range);
      EXPECT_THROW(ports.DisconnectPort(port), std::out_of_range);
    }
  }
}

TEST(ReceiverPortSetTest, StreamsAreKeptPerPortAndMode) {
  ReceiverPortSet ports;
  Util::CDataStream* raw = ports.GetPortDataStream(RawData);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw->GetName(), "rawDS");
  EXPECT_EQ(ports.GetPortDataStream(RawData), raw);
  EXPECT_EQ(ports.GetPortDataStream(Command)->GetName(), "cmdDS");
  EXPECT_EQ(ports.GetPortDataStream(Corrections)->GetName(), "corrDS");
  ports.SetThreePortMode(false);
  Util::CDataStream* single = ports.GetPortDataStream(RawData);
  EXPECT_NE(single, raw);
  EXPECT_EQ(single->GetName(), "rawDS");
  // Although the ports share one model in this mode, each still has its own stream. The name
  // follows the port and not the mode, so only the address tells the two "rawDS" streams apart.
  EXPECT_NE(ports.GetPortDataStream(Command), single);
  ports.SetThreePortMode(true);
  // The first stream outlived the mode changes.
  EXPECT_EQ(ports.GetPortDataStream(RawData), raw);
}

TEST(ReceiverPortSetTest, NothingConnectedReadsAsNothing) {
  ReceiverPortSet ports;
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ports.GetPortDataStream(Command)->Read(bytes, 0), 0);
  ports.CompletePortConnection(Command);  // no ready port: nothing happens
  EXPECT_FALSE(ports.GetReceiverModel(Command)->IsConnected());
  // Must also work when no port was ever connected.
  ports.DisconnectAll();
}

}  // namespace
}  // namespace WQRM
