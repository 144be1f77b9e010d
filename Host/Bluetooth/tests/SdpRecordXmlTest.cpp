/*
 * Checks the XML made from SDP records: one complete record compared character by character, then
 * a text that needs hexadecimal and several broken records. Broken input must give an empty text,
 * not the part that could be read.
 */
#include <gtest/gtest.h>

#include "Bluetooth/SdpRecordXml.h"

namespace {

// The program's serial service record: SPP class, L2CAP and RFCOMM channel 1, English/UTF-8
// language base, name "SSA".
const std::vector<std::uint8_t> kSerialRecord = {
    0x35, 0x3D, 0x09, 0x00, 0x01, 0x35, 0x11, 0x1C, 0x00, 0x00, 0x11, 0x01, 0x00, 0x00, 0x10, 0x00,
    0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB, 0x09, 0x00, 0x04, 0x35, 0x0C, 0x35, 0x03, 0x19,
    0x01, 0x00, 0x35, 0x05, 0x19, 0x00, 0x03, 0x08, 0x01, 0x09, 0x00, 0x06, 0x35, 0x09, 0x09, 0x65,
    0x6E, 0x09, 0x00, 0x6A, 0x09, 0x01, 0x00, 0x09, 0x01, 0x00, 0x25, 0x03, 0x53, 0x53, 0x41};

// The first bytes show the scheme: 0x35 0x3D opens a sequence of 61 bytes, the rest of the 63.
// 0x09 0x00 0x01 is the 16-bit attribute id 1, and 0x35 0x11 a sequence of 17 bytes: 0x1C and a
// 16-byte UUID. 0x19 marks a 16-bit UUID, which stays short in the XML.
TEST(SdpRecordXml, TheSerialRecordElementByElement) {
  EXPECT_EQ(Bluetooth::SdpRecordXml(kSerialRecord),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<record>\n"
            "  <attribute id=\"0x0001\">\n"
            "    <sequence>\n"
            "      <uuid value=\"00001101-0000-1000-8000-00805f9b34fb\" />\n"
            "    </sequence>\n"
            "  </attribute>\n"
            "  <attribute id=\"0x0004\">\n"
            "    <sequence>\n"
            "      <sequence>\n"
            "        <uuid value=\"0x0100\" />\n"
            "      </sequence>\n"
            "      <sequence>\n"
            "        <uuid value=\"0x0003\" />\n"
            "        <uint8 value=\"0x01\" />\n"
            "      </sequence>\n"
            "    </sequence>\n"
            "  </attribute>\n"
            "  <attribute id=\"0x0006\">\n"
            "    <sequence>\n"
            "      <uint16 value=\"0x656e\" />\n"
            "      <uint16 value=\"0x006a\" />\n"
            "      <uint16 value=\"0x0100\" />\n"
            "    </sequence>\n"
            "  </attribute>\n"
            "  <attribute id=\"0x0100\">\n"
            "    <text value=\"SSA\" />\n"
            "  </attribute>\n"
            "</record>\n");
}

TEST(SdpRecordXml, TextsThatXmlCannotHoldAsTheyStandAndBrokenRecords) {
  // A name with a quote and a line end goes as hexadecimal.
  const std::vector<std::uint8_t> quoted = {0x35, 0x08, 0x09, 0x01, 0x00, 0x25, 0x03, 'a', '"', '\n'};
  // The three characters are 0x61, 0x22 and 0x0A, hence 61220a.
  EXPECT_NE(Bluetooth::SdpRecordXml(quoted).find("<text encoding=\"hex\" value=\"61220a\" />"), std::string::npos);
  EXPECT_EQ(Bluetooth::SdpRecordXml({}), "");
  // The header promises 5 bytes, but only 2 follow.
  EXPECT_EQ(Bluetooth::SdpRecordXml({0x35, 0x05, 0x09, 0x00}), "") << "shorter than its length";
  // The length of 3 is right here, but the attribute id uses it up.
  EXPECT_EQ(Bluetooth::SdpRecordXml({0x35, 0x03, 0x09, 0x00, 0x01}), "") << "an attribute without a value";
  // The outer length fits; the inner sequence claims 9 bytes with none left.
  EXPECT_EQ(Bluetooth::SdpRecordXml({0x35, 0x05, 0x09, 0x00, 0x01, 0x35, 0x09}), "") << "a sequence past the end";
  // All lengths fit; only the element type 0x00 is refused.
  EXPECT_EQ(Bluetooth::SdpRecordXml({0x35, 0x04, 0x09, 0x00, 0x01, 0x00}), "") << "nil is not a value here";
}

}  // namespace
