/*
 * Runs ports against pseudo-terminals, so the test plays the far end of the line and sees the
 * settings and bytes that really reach it. An address text is parsed and handed to a connection,
 * which picks the port by kind; BasicPort sits above that and takes text or a pending
 * configuration. Port names are mapped to devices in a table shared by the whole process, so tests
 * use their own COM numbers and undo their mappings. Return values differ by layer: connections
 * count bytes, while BasicPort answers 1 or 0.
 */
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/CBluetoothPort.h"
#include "Utils/Ports/CSerialPort.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Ports/PortDataAdapters.h"
#include "Utils/Streams/DataStream.h"
#include "Utils/Time/Clock.h"

#include "PortTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Communication::PortAddress;
using Communication::PortConnection;
using ::testing::HasSubstr;
using TestSupport::MappedTerminal;

// The parser's verdict is dropped, so a refused text still yields an address and the failure shows
// when it is opened.
PortAddress Parsed(const std::wstring& text) {
  PortAddress address;
  Communication::ParsePortAddress(text, address);
  return address;
}

using TestSupport::ElapsedSince;

TEST(SerialTimeoutsTest, ReadAndWriteTimeoutRules) {
  struct Case {
    int total, gap, charTime, wantTotal, wantGap;
  };
  // -1 asks for the default: a total of 500 and a gap equal to the character time, but at least
  // 50. An explicit gap has the same floor, so 20 becomes 50 while 200 stays. A total of 0 means
  // no waiting and forces the gap to 0 as well.
  const Case cases[] = {
      {-1, -1, 6, 500, 50},     // 115200 baud: the 50 ms floor
      {-1, -1, 134, 500, 134},  // 4800 baud
      {100, 20, 6, 100, 50},   {100, 200, 6, 100, 200}, {0, 200, 6, 0, 0},
  };
  for (const Case& c : cases) {
    const Communication::ReadTimeouts got = Communication::ComputeReadTimeouts(c.total, c.gap, c.charTime);
    EXPECT_EQ(got.totalMs, c.wantTotal);
    EXPECT_EQ(got.gapMs, c.wantGap);
  }
  // For 64 bytes the default -1 becomes 740, and a positive value is taken as given.
  EXPECT_EQ(Communication::ComputeWriteTimeout(-1, 64), 740);
  EXPECT_EQ(Communication::ComputeWriteTimeout(30, 64), 30);
  EXPECT_EQ(Communication::ComputeWriteTimeout(0, 64), -1) << "0 sets no write time-out";
  // Values rise as the rate falls. From 9600 down they pass the 50 floor of the gap, so there the
  // default gap follows the line's speed.
  const std::pair<int, int> charTimes[] = {{1500000, 4}, {921600, 4}, {115200, 6}, {57600, 12},
                                           {38400, 18},  {19200, 34}, {9600, 68},  {4800, 134}};
  for (const auto& entry : charTimes)
    EXPECT_EQ(Communication::CSerialPort::CharTimeFor(entry.first), entry.second);
}

TEST(SerialPortTest, FreshConnectionReportsNothingOpen) {
  PortConnection connection;
  char byte = 0;
  EXPECT_FALSE(connection.IsOpen());
  // On a closed connection Read gives 0, just as a quiet line does, whereas the read with
  // time-outs and Write give -1.
  EXPECT_EQ(connection.Read(&byte, 1), 0);
  EXPECT_EQ(connection.ReadWithTimeouts(&byte, 1, 0, 0), -1);
  EXPECT_EQ(connection.Write("x", 1, -1), -1);
  EXPECT_EQ(connection.GetHandle(), -1);
  EXPECT_EQ(connection.GetKind(), 0);
  EXPECT_FALSE(connection.SetBaudRate(9600));
  EXPECT_FALSE(connection.WriteString("x"));
}

TEST(SerialPortTest, OpensTheMappedDeviceWithRateAndFlowControlVisibleOnTheLine) {
  MappedTerminal line(L"COM0");
  ASSERT_TRUE(line->IsOpen());
  PortConnection connection;
  // The last field, 1, asks for hardware flow control; the checks on the terminal's side show that
  // it reached the device and was not merely recorded.
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM0:115200:1")));
  EXPECT_EQ(connection.GetKind(), 2);
  EXPECT_NE(connection.GetHandle(), -1);
  EXPECT_EQ(line->GetBaudRate(), 115200);
  EXPECT_TRUE(line->IsHardwareFlowControl());
  EXPECT_TRUE(connection.IsHardwareFlowControl());

  EXPECT_TRUE(connection.SetBaudRate(9600, true));
  EXPECT_EQ(line->GetBaudRate(), 9600);
  EXPECT_EQ(connection.GetBaudRate(), 9600);
  // The rate in force before the change stays available, so a caller can go back to it.
  EXPECT_EQ(connection.GetPreviousBaudRate(), 115200);
  EXPECT_TRUE(connection.SetHardwareFlowControl(false));
  EXPECT_FALSE(line->IsHardwareFlowControl());
  // 2 sets two stop bits on the line, while 1 is refused even though the port is open.
  EXPECT_TRUE(connection.SetStopBits(2));
  EXPECT_TRUE(line->IsTwoStopBits());
  EXPECT_FALSE(connection.SetStopBits(1));
}

TEST(SerialPortTest, RefusedRateIsNotRecorded) {
  MappedTerminal line(L"COM1");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM1")));
  // After a refusal both the recorded rate and the line keep 115200, the default of an address
  // without a rate, so the two cannot drift apart.
  EXPECT_FALSE(connection.SetBaudRate(12345));
  EXPECT_EQ(connection.GetBaudRate(), 115200);
  EXPECT_EQ(line->GetBaudRate(), 115200);
}

TEST(SerialPortTest, ReadsStopAtTheTotalAtTheGapOrWhenComplete) {
  MappedTerminal line(L"COM2");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM2")));
  char buffer[64];

  std::uint64_t start = Util::GetTimeMs();
  // A total of 0 wins over the gap of 500: the read takes what is there and returns 0, not an
  // error.
  EXPECT_EQ(connection.ReadWithTimeouts(buffer, 64, 0, 500), 0);
  EXPECT_LT(ElapsedSince(start), 50u);

  start = Util::GetTimeMs();
  // The gap does not run before the first byte, or this read would end after 50 ms instead of the
  // full 120. The bounds leave room for clock steps and a busy machine.
  EXPECT_EQ(connection.ReadWithTimeouts(buffer, 64, 120, 50), 0);
  EXPECT_GE(ElapsedSince(start), 110u);
  EXPECT_LT(ElapsedSince(start), 400u);

  ASSERT_TRUE(line->Write("abc"));
  // Having all 3 bytes asked for ends the read at once, without waiting out the gap.
  EXPECT_EQ(connection.ReadWithTimeouts(buffer, 3, 1000, 50), 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");

  ASSERT_TRUE(line->Write("held"));
  start = Util::GetTimeMs();
  // Not waiting still hands over bytes that have already arrived.
  EXPECT_EQ(connection.ReadWithTimeouts(buffer, 64, 0, 0), 4);
  EXPECT_LT(ElapsedSince(start), 50u);
}

TEST(SerialPortTest, LongWritesArriveWholeInChunks) {
  MappedTerminal line(L"COM3");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM3")));
  connection.SetWriteChunkSize(10);
  // A chunk size below 32 is raised to 32, so 10 is not kept.
  EXPECT_EQ(connection.GetWriteChunkSize(), 32);
  connection.SetWriteChunkSize(1024);

  // With chunks of 1024 the 5000 bytes go out as four full chunks and one of 904. The pattern
  // repeats after 26, which does not divide 1024, so a lost or swapped chunk changes the text.
  std::string payload(5000, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 26);
  std::string received;
  // The far end reads while the write runs, because a terminal holds a limited amount of unread
  // data and the writer would otherwise stall.
  std::thread reader([&] { received = line->ReadExactly(payload.size(), 2000); });
  EXPECT_EQ(connection.Write(payload.data(), static_cast<int>(payload.size()), -1), 5000);
  reader.join();
  EXPECT_EQ(received, payload);
}

// A write time-out of 0 is none: on a slow line whose output is full the write waits until the
// far end has taken every byte, as the firmware uploads need.
TEST(SerialPortTest, WriteWithTimeoutZeroWaitsUntilEveryByteIsOut) {
  MappedTerminal line(L"COM4");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM4")));
  const std::string chunk(4096, 'f');
  std::size_t queued = 0;
  // Fills the line: writes with a 1 ms limit go on until one takes nothing, and the bytes accepted
  // so far are summed, since they will arrive before the block under test.
  for (int n; (n = connection.Write(chunk.data(), static_cast<int>(chunk.size()), 1)) > 0;) queued += static_cast<std::size_t>(n);
  ASSERT_GT(queued, 0u);
  const std::string block(8192, 'b');
  // Starts at a value that is neither a byte count nor the -1 of a failed write.
  int written = -2;
  std::thread writer([&] { written = connection.Write(block.data(), static_cast<int>(block.size()), 0); });
  // The far end takes the bytes a little at a time, so the line stays full while the write runs.
  std::string received;
  while (received.size() < queued + block.size()) {
    // The request is capped at what is still due; asking for a full 256 at the end would wait for
    // bytes that never come, up to the 20 second limit.
    const std::string piece = line->ReadExactly(std::min<std::size_t>(256, queued + block.size() - received.size()), 20000);
    if (piece.empty()) break;
    received += piece;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  writer.join();
  EXPECT_EQ(written, 8192);
  EXPECT_EQ(received.size(), queued + block.size());
  // The filler comes first, so the block must start right at offset `queued`, unbroken.
  EXPECT_EQ(received.substr(queued), block);
}

// The owner retries a missing line on every pass: the reason goes to the error text, never to the
// log.
TEST(SerialPortTest, MissingDeviceFailsAtOnceWithItsReasonAndNoLogLine) {
  TestSupport::PortLogCapture log;
  PortConnection connection;
  const std::uint64_t start = Util::GetTimeMs();
  // COM77 has no mapping, so there is no device path to try; the error text must still name the
  // port.
  EXPECT_FALSE(connection.Open(Parsed(L"serial:COM77")));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_THAT(Util::WideToUtf8(connection.GetLastErrorText()), HasSubstr("COM77"));

  // Here the name is mapped and the device behind it is missing, a different failure that must
  // also leave a reason.
  Communication::SetPortMapping(L"COM78", L"/dev/yq-no-such-device");
  EXPECT_FALSE(connection.Open(Parsed(L"serial:COM78")));
  Communication::SetPortMapping(L"COM78", L"");
  EXPECT_FALSE(connection.GetLastErrorText().empty());
  // The limit covers both failed opens together, so neither may retry or wait.
  EXPECT_LT(ElapsedSince(start), 200u);
  EXPECT_FALSE(connection.Open(Parsed(L"usb:NOTHING")));
  EXPECT_EQ(log.Text(), "");
}

TEST(SerialPortTest, PortMapComesFromTheEnvironmentToo) {
  Communication::PseudoTerminal line;
  ::setenv("YQ_PORT_MAP", ("COM9=/dev/null;COM5 = " + line.GetDevicePath()).c_str(), 1);
  std::string path;
  // Entries are separated by semicolons, and blanks around the "=" are ignored. The lookup ignores
  // case and a trailing colon, so "com5:" finds "COM5 = ...".
  EXPECT_TRUE(Communication::ResolvePortPath(L"com5:", path));
  EXPECT_EQ(path, line.GetDevicePath());
  // A mapping set in code hides the one from the environment; removing it with an empty path
  // brings the environment's back, which the open below relies on.
  Communication::SetPortMapping(L"COM5", L"/dev/other");
  EXPECT_TRUE(Communication::ResolvePortPath(L"COM5", path));
  EXPECT_EQ(path, "/dev/other");
  Communication::SetPortMapping(L"COM5", L"");
  PortConnection connection;
  EXPECT_TRUE(connection.Open(Parsed(L"serial:COM5")));
  ::unsetenv("YQ_PORT_MAP");
  // The lookup follows the environment as it is now, so a path found earlier is gone once the
  // variable is.
  EXPECT_FALSE(Communication::ResolvePortPath(L"COM5", path));
}

TEST(SerialPortTest, BluetoothPortHasNoLineOperations) {
  // Takes away the pause after opening. The setting belongs to the class, not to one port, so it
  // stays for ports opened later.
  Communication::CBluetoothPort::SetOpenSettleTimeMs(0);
  MappedTerminal line(L"COM6");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"bluetooth:COM6")));
  EXPECT_EQ(connection.GetKind(), 6);
  EXPECT_TRUE(connection.SetBaudRate(9600));  // recorded only
  // Flow control and stop bits fail on this port, unlike the rate, which is accepted although it
  // does not touch the line.
  EXPECT_FALSE(connection.SetHardwareFlowControl(true));
  EXPECT_FALSE(connection.SetStopBits(2));
  ASSERT_TRUE(connection.WriteString("ping"));
  EXPECT_EQ(line->Read(500), "ping");
}

TEST(SerialPortTest, UsbAddressOpensNoPortEvenWhereTheDeviceExists) {
  Communication::CBluetoothPort::SetOpenSettleTimeMs(0);
  MappedTerminal line(L"COM7");
  PortConnection connection;
  // The name is mapped to a working terminal, so the refusal comes from the usb kind and not from
  // a missing device.
  EXPECT_FALSE(connection.Open(Parsed(L"usb:COM7")));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_EQ(connection.GetKind(), 0);
}

TEST(BasicPortTest, ClosedPortPausesAndWritesNothing) {
  BasicPort port;
  std::vector<unsigned char> out = {1};
  const std::uint64_t start = Util::GetTimeMs();
  // A closed port pauses for about 100 ms even with a time-out of 0, which keeps a polling loop
  // from spinning. It also empties the caller's buffer, so old bytes are not taken for new ones.
  EXPECT_EQ(port.Read(out, 0), 0);
  EXPECT_GE(ElapsedSince(start), 90u);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(port.Write({1, 2}), 0);
  EXPECT_EQ(port.Write(std::vector<unsigned char>()), 0);
  // No address has been set, so there is nothing to open; a text of unknown kind fails the same
  // way.
  EXPECT_EQ(port.Open(), 0);
  EXPECT_EQ(port.Open(L"nonsense:COM1"), 0);
  EXPECT_EQ(port.IsOpen(), 0);
}

TEST(BasicPortTest, OpenByTextSetsTheAddressRateOnTheLine) {
  MappedTerminal line(L"COM10");
  BasicPort port;
  EXPECT_EQ(port.Open(L"Serial:COM10:115200"), 1);
  EXPECT_EQ(line->GetBaudRate(), 115200);
  // Opening again while open replaces the connection's settings, here the rate on the same line.
  EXPECT_EQ(port.Open(L"Serial:COM10:9600"), 1);
  EXPECT_EQ(line->GetBaudRate(), 9600);
  EXPECT_EQ(port.GetPort()->GetBaudRate(), 9600);

  ASSERT_TRUE(line->Write("data"));
  std::vector<unsigned char> out;
  // 1 means that data came, not how many bytes; the buffer is sized to them.
  EXPECT_EQ(port.Read(out, 500), 1);
  EXPECT_EQ(std::string(out.begin(), out.end()), "data");
  EXPECT_EQ(port.Write(reinterpret_cast<const unsigned char*>("back"), 4), 1);
  EXPECT_EQ(line->Read(500), "back");
  // No bytes on an open port are all of them written; the vector form refuses an empty block.
  EXPECT_EQ(port.Write(reinterpret_cast<const unsigned char*>("back"), 0), 1);
  EXPECT_EQ(port.Write(std::vector<unsigned char>()), 0);
  // The parsed address is not kept.
  EXPECT_EQ(port.GetCurrentAddress().name, L"");
}

TEST(BasicPortTest, PendingConfigurationOpensOnlyForItsOwnPort) {
  MappedTerminal line(L"COM11");
  PortAddress configuration = Parsed(L"serial:COM11:57600");
  // The parser leaves the name as "serial", but a configuration is matched by comparing its name
  // with the full text given to SetAddress.
  configuration.name = L"serial:COM11";

  BasicPort other;
  other.SetAddress(L"serial:COM12");
  other.SetConfiguration(configuration);
  // COM12 is wanted but the configuration is for COM11, so nothing opens and the configuration
  // stays pending.
  EXPECT_EQ(other.Open(), 0);
  EXPECT_EQ(other.IsOpen(), 0);
  EXPECT_TRUE(other.HasPendingConfiguration());

  BasicPort port;
  port.SetAddress(L"serial:COM11");
  port.SetConfiguration(configuration);
  // On a match the pending configuration is used up and becomes the current address.
  EXPECT_EQ(port.Open(), 1);
  EXPECT_FALSE(port.HasPendingConfiguration());
  EXPECT_EQ(port.GetCurrentAddress().deviceName, L"COM11");
  port.Close();
  EXPECT_EQ(port.Open(), 1);  // again, with the address that is now current
}

TEST(BasicPortTest, DataStreamAndAdaptersOverAPort) {
  MappedTerminal line(L"COM13");
  BasicPort port;
  ASSERT_EQ(port.Open(L"serial:COM13"), 1);
  // The stream, the source and the destination all work on the same port through its pointer, so
  // the port must outlive them.
  Util::DataStream<BasicPort> stream(&port, "serial:COM13");
  Util::DataSource<BasicPort> source(&port);
  Util::DataDestination<BasicPort> destination(&port);
  EXPECT_EQ(source.GetType(), 1);
  EXPECT_EQ(destination.GetType(), 1);

  std::vector<unsigned char> out;
  const std::uint64_t start = Util::GetTimeMs();
  EXPECT_EQ(stream.Read(out, 2000), 0);  // the stream's own time-out is 0
  EXPECT_LT(ElapsedSince(start), 50u);
  ASSERT_TRUE(line->Write("xyz"));
  EXPECT_EQ(source.Read(out, 500), 1);
  EXPECT_EQ(out.size(), 3u);
  EXPECT_EQ(destination.Write({'o', 'k'}), 1);
  EXPECT_EQ(line->Read(500), "ok");
}

TEST(SerialPortTest, ReceiverExchangesOverTheLine) {
  MappedTerminal line(L"COM14");
  PortConnection connection;
  ASSERT_TRUE(connection.Open(Parsed(L"serial:COM14")));
  // The "%fsinit%" in front is the tag that the reply has to carry back.
  const std::string query = "%fsinit%print,/par/stat/fsinit\n";
  struct Case {
    const char* reply;
    bool ready;
  };
  // Ready means two equal numbers in braces under the right tag. "{ 12,12 }" passes despite its
  // blanks; unequal numbers, a missing comma, missing braces, an empty pair or another tag do not.
  const Case cases[] = {{"RE00A%fsinit%{ 12,12 }\r\n", true}, {"RE00A%fsinit%{12,13}\r\n", false},
                        {"RE00A%fsinit%{1213}\r\n", false},   {"RE00A%fsinit%12,12\r\n", false},
                        {"RE00A%fsinit%{}\r\n", false},       {"RE00A%other%{1,1}\r\n", false},
                        // the tag is found by its "%" signs, whatever stands between the id and it
                        {"RE%fsinit%{3,3}\r\n", true},        {"ER0%fsinit%{3,3}\r\n", true}};
  for (const Case& c : cases) {
    // The thread plays the receiver. It takes in the whole query before replying, and is joined
    // within the loop because it uses this round's row by reference.
    std::thread board([&] {
      EXPECT_EQ(line->ReadExactly(query.size(), 1000), query);
      line->Write(c.reply);
    });
    EXPECT_EQ(connection.IsFileSystemInitialized(), c.ready) << c.reply;
    board.join();
  }
  std::thread board([&] {
    // 12 is the length of "%PORT TEST%" with its line end.
    line->ReadExactly(12, 1000);
    line->Write("garbage\r\n");
  });
  std::string tag, body;
  // A reply that is no frame still counts as a reply: the tag stays empty and the whole text
  // becomes the body.
  EXPECT_TRUE(connection.SendCommandAndReadReply("%PORT TEST%\n", tag, body));
  board.join();
  EXPECT_EQ(tag, "");
  EXPECT_EQ(body, "garbage\r\n");
}

}  // namespace
