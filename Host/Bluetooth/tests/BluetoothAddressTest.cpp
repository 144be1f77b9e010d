/*
 * Checks the two text forms of a 48-bit address in both directions, and that malformed texts give
 * no value.
 */
#include <gtest/gtest.h>

#include "Bluetooth/BluetoothAddress.h"

using namespace Bluetooth;

TEST(BluetoothAddress, SettingAndColonTexts) {
  EXPECT_EQ(FormatSettingAddress(0x0012A1B2C3D4ULL), "00000012:a1b2c3d4");
  EXPECT_EQ(FormatSettingAddress(0), "00000000:00000000");
  EXPECT_EQ(ParseSettingAddress("00000012:A1B2C3D4"), 0x0012A1B2C3D4ULL);
  // The left half is the upper 32 bits: 1 becomes 0x100000000, and the right half adds 2.
  EXPECT_EQ(ParseSettingAddress("1:2"), 0x100000002ULL);
  // Only the lower 48 bits count.
  EXPECT_EQ(ParseSettingAddress("ffffffff:00000001"), 0xFFFF00000001ULL);
  // Nine digits are refused because each half holds at most eight.
  for (const char* bad : {"", ":", "12", "123456789:0", "0:123456789", "zz:1", "1:2:3", "0x1:2"})
    EXPECT_FALSE(ParseSettingAddress(bad)) << bad;

  EXPECT_EQ(FormatColonAddress(0x0012A1B2C3D4ULL), "00:12:A1:B2:C3:D4");
  EXPECT_EQ(ParseColonAddress("00:12:a1:B2:c3:D4"), 0x0012A1B2C3D4ULL);
  for (const char* bad : {"", "00:12:A1:B2:C3", "00-12-A1-B2-C3-D4", "00:12:A1:B2:C3:D4:", "0G:12:A1:B2:C3:D4"})
    EXPECT_FALSE(ParseColonAddress(bad)) << bad;
}
