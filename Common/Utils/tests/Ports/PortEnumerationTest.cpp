/*
 * Checks the lists a user picks from: port addresses found through the port map, and fixed choices
 * of connection type, firmware load mode and baud rate. Devices come from mappings whose path
 * exists, and the address list is then made from them for a requested kind. The choice functions
 * replace the old content of the list they are given.
 */
#include "Utils/Ports/PortEnumeration.h"

#include "PortTestSupport.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace Communication;

TEST(PortEnumerationTest, MappedExistingComDevicesBecomeSerialAddresses) {
  // Four names are mapped but two count: COM4 leads to a path that does not exist, and GPS leads
  // to a real device but is no COM name.
  TestSupport::MappedTerminal first(L"COM1");
  TestSupport::MappedTerminal second(L"com3:");
  SetPortMapping(L"COM4", L"/dev/yq-missing");
  SetPortMapping(L"GPS", L"/dev/null");

  ActiveDeviceList devices;
  ASSERT_EQ(devices.GetEntries().size(), 2u);
  // Listed names end in exactly one colon, whether the mapping was given with it or without.
  EXPECT_EQ(devices.GetEntries()[0]->GetName(), L"COM1:");
  EXPECT_EQ(devices.GetEntries()[1]->GetName(), L"com3:");

  // The "old" entry shows that false as the last argument empties the list first.
  std::list<PortAddress> addresses = {PortAddress(L"old")};
  EnumeratePortAddresses(addresses, PortKind::Serial, false);
  ASSERT_EQ(addresses.size(), 2u);
  const PortAddress& com3 = addresses.back();
  EXPECT_EQ(com3.kind, PortKind::Serial);
  // An enumerated address carries rate 0, unlike a parsed serial address without a rate, which
  // gets 115200.
  EXPECT_EQ(com3.baudRate, 0);
  EXPECT_EQ(com3.name, L"com3");
  EXPECT_EQ(com3.deviceName, L"com3");
  EXPECT_EQ(com3.displayText.rfind(L"com3", 0), 0u);

  // True appends: the 2 serial entries stay and the same 2 devices join them as Bluetooth, making
  // 4.
  EnumeratePortAddresses(addresses, PortKind::Bluetooth, true);
  EXPECT_EQ(addresses.size(), 4u);
  EnumeratePortAddresses(addresses, PortKind::Tcp, false);
  EXPECT_TRUE(addresses.empty());
  // An empty path removes a mapping, which would otherwise outlive this test.
  SetPortMapping(L"COM4", L"");
  SetPortMapping(L"GPS", L"");
}

TEST(PortEnumerationTest, ChoiceLists) {
  std::list<ChoiceItem> items = {{L"stale", 1}};
  GetConnectionTypes(items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.back().name, L"TCP/IP (Ethernet)");
  EXPECT_EQ(items.back().value, 4);

  GetFirmwareLoadModes(items, PortKind::Serial);
  EXPECT_EQ(items.size(), 3u);
  GetFirmwareLoadModes(items, PortKind::Tcp);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.front().name, L"File uploading into receiver memory");
  EXPECT_EQ(items.front().value, 2);

  GetBaudRates(items, PortKind::Serial);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items.front().name, L"1500000");
  EXPECT_EQ(items.back().value, 4800);
  GetBaudRates(items, PortKind::SharedMemory);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.front().name, L"Max. possible speed");
  GetBaudRates(items, PortKind::AcceptedTcp);
  EXPECT_TRUE(items.empty());
}

}  // namespace
