// The port state's model parameters and predicates, the port channel's refusals and listeners,
// and the raw stream buffer's bound.

#include "ReceiverConnection/PortChannel.h"
#include "ReceiverConnection/RawStreamBuffer.h"
#include "ReceiverConnection/ReceiverModelState.h"

#include "Utils/Ports/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace WQRM {
namespace {

// Each parameter goes in as text and is read back through its typed getter, so the test pins down
// how strictly texts are parsed as well as which path feeds which predicate. A state nobody has
// configured allows both sending and commanding.
TEST(ReceiverModelStateTest, ModelParametersFromTheirTexts) {
  ReceiverModelState state;
  EXPECT_TRUE(state.CanSend());
  EXPECT_TRUE(state.CanCommand());
  state.SetModelParameter("/mpar/ant/height", "1.85");
  EXPECT_DOUBLE_EQ(state.GetAntennaHeight(), 1.85);
  // "1.85m" begins with a valid number, so NaN here means the whole text has to parse. It also
  // means a bad text replaces the earlier 1.85 instead of leaving it in force.
  for (const char* text : {"1.85m", "abc", ""}) {
    state.SetModelParameter("/mpar/ant/height", text);
    EXPECT_TRUE(std::isnan(state.GetAntennaHeight())) << text;
  }
  struct Case {
    const char* text;
    bool value;
  };
  // Being non-zero is not enough: "-1" gives false while "+1" gives true, and words such as "true"
  // count as false.
  for (const Case& c : {Case{"1", true}, Case{"+1", true}, Case{"0", false}, Case{"-0", false}, Case{"on", false},
                        Case{"true", false}, Case{"-1", false}, Case{"", false}}) {
    // Set to true before each case, so that a false result must come from the text under test and
    // not from the case before it.
    state.SetModelParameter("/mpar/pos/orient", "1");
    state.SetModelParameter("/mpar/pos/orient", c.text);
    EXPECT_EQ(state.GetOrientation(), c.value) << c.text;
  }
  // Switching outgoing data off stops both predicates, while switching incoming data off stops
  // only CanCommand: a command needs both directions, a plain send just the outgoing one.
  state.SetModelParameter("/mpar/io/outdata/usage", "0");
  EXPECT_FALSE(state.CanSend());
  EXPECT_FALSE(state.CanCommand());
  state.SetModelParameter("/mpar/io/outdata/usage", "1");
  state.SetModelParameter("/mpar/io/indata/usage", "0");
  EXPECT_TRUE(state.CanSend());
  EXPECT_FALSE(state.CanCommand());
  state.SetModelParameter("/mpar/io/indata/usage", "1");
  state.SetModelParameter("/mpar/par_reader/freezeX", "1");  // only the exact path counts
  EXPECT_FALSE(state.GetReaderFreeze());
  state.SetModelParameter("/mpar/par_reader/freeze", "1");
  EXPECT_TRUE(state.GetReaderFreeze());
  // The state is itself the pole settings object that ApplyPoleTilt reaches through an epoch's
  // source.
  EXPECT_EQ(state.GetEpochSource().GetPoleSettings(), &state);
}

// Joins the reported writes into one string, so a single comparison checks their content, their
// order and the absence of refused ones.
class WriteRecorder : public IWriteListener {
 public:
  void OnWrite(const char* data, int length) override { bytes.append(data, static_cast<std::size_t>(length)); }
  std::string bytes;
};

TEST(PortChannelTest, RefusesUntilAttachedAndAfterClose) {
  Communication::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.IsOpen());
  Communication::PortAddress address;
  ASSERT_TRUE(Communication::ParsePortAddress(L"serial:" + std::wstring(terminal.GetDevicePath().begin(),
                                                                          terminal.GetDevicePath().end()),
                                              address));
  auto port = std::make_shared<Communication::PortConnection>();
  ASSERT_TRUE(port->Open(address));

  ReceiverModelState state;
  PortChannel channel(state);
  WriteRecorder listener;
  channel.AddWriteListener(&listener);
  // Passing true to WriteString does not make up for a missing port.
  EXPECT_EQ(channel.Write("x", 1), 0);
  EXPECT_FALSE(channel.WriteString("x", true));
  channel.Attach(port);
  EXPECT_TRUE(channel.IsOpen());
  EXPECT_EQ(channel.GetPortKind(), Communication::PortKind::Serial);
  EXPECT_EQ(channel.Write("ab", 2), 2);
  state.SetDataMode(false);  // another mode owns the port
  EXPECT_FALSE(channel.WriteString("cd", false));
  EXPECT_TRUE(channel.WriteString("ef", true));
  // "x" and "cd" were refused and are absent here, so the listener hears of accepted writes only;
  // the far end of the terminal must show the same four bytes.
  EXPECT_EQ(listener.bytes, "abef");
  EXPECT_EQ(terminal.ReadExactly(4, 1000), "abef");

  // Detach hands back the same connection still open, which is why attaching it again needs no
  // second Open.
  PortHandle taken = channel.Detach();
  EXPECT_EQ(taken, port);
  EXPECT_FALSE(channel.IsOpen());
  channel.Attach(taken);
  EXPECT_TRUE(channel.IsOpen());
  // Close shuts the connection but keeps the object: GetPort still returns it, while the kind
  // reads 0.
  channel.Close();
  EXPECT_FALSE(channel.IsOpen());
  EXPECT_EQ(channel.GetPortKind(), 0);
  EXPECT_TRUE(channel.GetPort());
}

TEST(RawStreamBufferTest, EmptiedOnlyOnceAboveItsLimit) {
  RawStreamBuffer buffer;
  // Filled beforehand to show that Take on an empty buffer clears the caller's vector rather than
  // leaving or extending it.
  std::vector<char> out{'o', 'l', 'd'};
  buffer.Take(out);
  EXPECT_TRUE(out.empty());
  const std::string block(RawStreamBuffer::kLimit, 'a');
  buffer.OnData(block.data(), static_cast<int>(block.size()));
  // The bound is tested against the size held before the new bytes: kLimit is not above the limit,
  // so "b" makes kLimit + 1, and only the next call finds the buffer too full.
  buffer.OnData("b", 1);  // exactly at the limit: kept
  EXPECT_EQ(buffer.Size(), RawStreamBuffer::kLimit + 1);
  buffer.OnData("c", 1);  // above: the old bytes go at once
  buffer.Take(out);
  EXPECT_EQ(std::string(out.begin(), out.end()), "c");
  buffer.OnData("d", 1);
  buffer.Take(out);
  EXPECT_EQ(std::string(out.begin(), out.end()), "d");
}

}  // namespace
}  // namespace WQRM

#include "ReceiverConnection/ReceiverPortHolder.h"

namespace WQRM {
namespace {

// No port here is ever opened: whether SetPort accepts one depends on the address text alone.
TEST(ReceiverPortHolderTest, KeepsThePortOnlyForAnAddressThatParses) {
  ReceiverPortHolder holder;
  EXPECT_FALSE(holder.Get()->IsOpen());  // a placeholder, never empty
  auto port = std::make_shared<Communication::PortConnection>();
  EXPECT_TRUE(holder.SetPort(port, L"serial:COM3:9600"));
  EXPECT_EQ(holder.Get(), port);
  EXPECT_EQ(holder.GetAddress().baudRate, 9600);
  // A new port object goes in with each bad text, so comparing Get() with the first port shows
  // whether a swap took place.
  EXPECT_FALSE(holder.SetPort(std::make_shared<Communication::PortConnection>(), L""));
  EXPECT_EQ(holder.Get(), port);  // the previous port stays
  // A text the parser gets part way through must not leave the held port described by the
  // half-read address: the connection takes its baud rate and rate list from it.
  EXPECT_FALSE(holder.SetPort(std::make_shared<Communication::PortConnection>(), L"nowhere:COM9:4800"));
  EXPECT_EQ(holder.Get(), port);
  EXPECT_EQ(holder.GetAddress().kind, Communication::PortKind::Serial);
  EXPECT_EQ(holder.GetAddress().baudRate, 9600);
  holder.Clear();
  EXPECT_NE(holder.Get(), port);
}

}  // namespace
}  // namespace WQRM
