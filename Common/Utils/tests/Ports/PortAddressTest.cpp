/*
 * Checks how address text such as "serial:COM1:9600:1" is split at its colons into a kind code,
 * names, rate, flow control and TCP fields. A table covers the general grammar, and separate tests
 * cover TCP fields, empty text and the kind words alone. Parsing succeeds on many odd values, so
 * the expected numbers matter as much as the returned bool.
 */
#include "Utils/Ports/PortAddress.h"
#include "Utils/Ports/PortKindNames.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Communication::ParsePortAddress;
using Communication::PortAddress;

// One address text with the result and the fields expected from it; the fields are compared even
// where parsing is refused.
struct ParseCase {
  const wchar_t* text;
  bool ok;
  int kind;
  const wchar_t* name;
  const wchar_t* display;
  const wchar_t* device;
  int baud;
  int flow;
};

TEST(PortAddressTest, ParsesEveryKindByItsGrammar) {
  // An empty field is skipped, not kept: in "serial::115200" the digits become the device name and
  // the rate stays at its default of 115200. A rate that is no number gives 0, as for
  // "bluetooth:COM6:abc", and flow control ends as 0 or 1, so "x" gives 0 and a huge number gives
  // 1. An unknown kind is refused, yet its word is still stored as the name.
  const ParseCase cases[] = {
      {L"Serial:COM0:115200", true, 2, L"Serial", L"COM0", L"COM0", 115200, 0},
      {L"SERIAL:COM3", true, 2, L"SERIAL", L"COM3", L"COM3", 115200, 0},
      {L"serial:COM1:9600:1", true, 2, L"serial", L"COM1", L"COM1", 9600, 1},
      {L"serial:COM1:9600:0", true, 2, L"serial", L"COM1", L"COM1", 9600, 0},
      {L"serial:COM1:9600:x", true, 2, L"serial", L"COM1", L"COM1", 9600, 0},
      {L"serial::115200", true, 2, L"serial", L"115200", L"115200", 115200, 0},
      {L"bluetooth:COM6:abc", true, 6, L"bluetooth", L"COM6", L"COM6", 0, 0},
      {L"virtser:COM7", true, 3, L"virtser", L"COM7", L"COM7", 115200, 0},
      {L"usb:DEV1", true, 5, L"usb", L"DEV1", L"", 115200, 0},
      {L"sharedmem:GTA1", true, 8, L"sharedmem", L"GTA1", L"GTA1", 115200, 0},
      {L"TCPIP:10.0.0.5:80", false, 0, L"TCPIP", L"", L"", 115200, 0},
      {L"serial2:COM1", false, 0, L"serial2", L"", L"", 115200, 0},
      {L":", false, 0, L"", L"", L"", 115200, 0},
      // Numbers past 32 bits saturate as the C library's 32-bit reading does, never wrap.
      {L"serial:COM1:99999999999", true, 2, L"serial", L"COM1", L"COM1", INT_MAX, 0},
      {L"serial:COM1:5000000000", true, 2, L"serial", L"COM1", L"COM1", INT_MAX, 0},
      {L"serial:COM1:9600:99999999999", true, 2, L"serial", L"COM1", L"COM1", 9600, 1},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text);
    // A new address for each row keeps one row's fields from passing as the next row's defaults.
    PortAddress address;
    EXPECT_EQ(ParsePortAddress(c.text, address), c.ok);
    EXPECT_EQ(address.kind, c.kind);
    EXPECT_EQ(address.name, c.name);
    EXPECT_EQ(address.displayText, c.display);
    EXPECT_EQ(address.deviceName, c.device);
    EXPECT_EQ(address.baudRate, c.baud);
    EXPECT_EQ(address.hardwareFlowControl, c.flow);
  }
}

TEST(PortAddressTest, TcpFieldsAndExtras) {
  PortAddress address;
  ASSERT_TRUE(ParsePortAddress(L"tcp:10.0.0.5:5000", address));
  EXPECT_EQ(address.kind, 4);
  EXPECT_EQ(address.host, L"10.0.0.5");
  EXPECT_EQ(address.tcpPort, 5000);
  // The device name joins host and port again and ends in a colon.
  EXPECT_EQ(address.deviceName, L"10.0.0.5:5000:");

  PortAddress bad;
  // A port that is not a plain whole number still parses, but is stored as INT_MAX, which lies
  // outside the TCP range.
  ASSERT_TRUE(ParsePortAddress(L"tcp:somehost:abc", bad));
  EXPECT_EQ(bad.tcpPort, INT_MAX);
  // A blank on either side spoils the number. 4294967376 is 2^32 + 80, so a reading that wrapped
  // at 32 bits would yield the valid port 80.
  for (const wchar_t* notWhole : {L"tcp:h: 80", L"tcp:h:80 ", L"tcp:h:4294967376"}) {
    SCOPED_TRACE(testing::Message() << notWhole);
    PortAddress padded;
    ASSERT_TRUE(ParsePortAddress(notWhole, padded));
    EXPECT_EQ(padded.tcpPort, INT_MAX);
  }

  // A single field after the port goes to the second extra, not the first; the first is filled
  // when two fields follow, as in "user:secret".
  PortAddress passwordOnly;
  ParsePortAddress(L"tcp:h:1:secret", passwordOnly);
  EXPECT_EQ(passwordOnly.firstExtra, L"");
  EXPECT_EQ(passwordOnly.secondExtra, L"secret");
  PortAddress both;
  ParsePortAddress(L"tcp:h:1:user:secret", both);
  EXPECT_EQ(both.firstExtra, L"user");
  EXPECT_EQ(both.secondExtra, L"secret");
}

TEST(PortAddressTest, EmptyTextLeavesTheAddressUntouched) {
  // Empty text is refused before any field is written, so a caller's earlier values, here "kept"
  // and 4800, survive.
  PortAddress address(L"kept");
  address.baudRate = 4800;
  EXPECT_FALSE(ParsePortAddress(L"", address));
  EXPECT_EQ(address.name, L"kept");
  EXPECT_EQ(address.baudRate, 4800);
}

TEST(PortAddressTest, KindWordsMatchWholeWordsOnly) {
  // Case is ignored, but the whole word must match: "tcpip" starts with a known word and still
  // gives 0.
  EXPECT_EQ(Communication::ParsePortKind(L"TcP"), 4);
  EXPECT_EQ(Communication::ParsePortKind(L"SharedMem"), 8);
  EXPECT_EQ(Communication::ParsePortKind(L"tcpip"), 0);
  EXPECT_EQ(Communication::ParsePortKind(L""), 0);
  // Every kind name parses to its code; an address written with a capital has the same kind.
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindTcp), 4);
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindUsb), 5);
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindBluetooth), 6);
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindVirtualSerial), 3);
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindSerial), 2);
  EXPECT_EQ(Communication::ParsePortKind(Communication::PortKindSharedMem), 8);
  Communication::PortAddress address;
  // Building the text from the shared separator constant ties that constant to what the parser
  // splits on.
  ASSERT_TRUE(Communication::ParsePortAddress(L"Serial" + Communication::PortAddressSeparator + L"COM0:115200", address));
  EXPECT_EQ(address.kind, 2);
}

}  // namespace
