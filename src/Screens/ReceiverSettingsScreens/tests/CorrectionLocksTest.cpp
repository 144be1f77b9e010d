// The lock rules of the receive and transmit screens as tables of cases, without a window.

#include <gtest/gtest.h>

#include "Screens/ReceiverSettingsScreens/CorrectionLocks.h"

using namespace ReceiverSettings;

namespace {

// Receive order: radio, GSM, RTN, Bluetooth, TCP server. Transmit order: radio, GSM, TCP server,
// Bluetooth. "-" is "None".
std::wstring F(const char* text) { return text[0] == '-' ? L"None" : std::wstring(text, text + std::char_traits<char>::length(text)); }

// One row of the receive table. Position matters in each array: the formats and `enabled` follow
// the receive order, `transmit` its own order, in which TCP server and Bluetooth stand at 2 and 3
// instead of 4 and 3. An empty `{}` for the device leaves its default conditions, so the row tests
// formats alone.
struct ReceiveCase {
  const char* name;
  std::array<const char*, 5> receive;
  std::array<const char*, 4> transmit;
  DeviceConditions device;
  std::array<bool, 5> enabled;
};

// Changes the controlling mode and nothing else, so a lock seen in a case has a single cause. The
// two helpers below do the same for their own flag.
DeviceConditions Mode(int controllingMode) {
  DeviceConditions device;
  device.controllingMode = controllingMode;
  return device;
}
DeviceConditions Rtn() {
  DeviceConditions device;
  device.rtnActive = true;
  return device;
}
DeviceConditions UhfTest() {
  DeviceConditions device;
  device.uhfTestMode = true;
  return device;
}

}  // namespace

// Three kinds of lock meet here. A chosen source locks the others, the first in receive order
// winning: with radio (0) and Bluetooth (3) both set, only 0 stays enabled. A transmitting output
// locks its counterpart, except that NMEA on GSM does not lock GSM in. The device adds its own
// locks, and a running network leaves only RTN enabled, even when the radio is the chosen source.
TEST(CorrectionLocks, ReceiveSourcesFollowTheChoiceTheTransmitSideAndTheDevice) {
  const ReceiveCase cases[] = {
      {"nothing chosen", {"-", "-", "-", "-", "-"}, {"-", "-", "-", "-"}, {}, {true, true, true, true, true}},
      {"GSM chosen", {"-", "RTK - RTCM 3.0", "-", "-", "-"}, {"-", "-", "-", "-"}, {}, {false, true, false, false, false}},
      {"radio before Bluetooth", {"RTK - BWX", "-", "-", "RTK - CMR/CMR+", "-"}, {"-", "-", "-", "-"}, {},
       {true, false, false, false, false}},
      {"NMEA out leaves GSM in", {"-", "-", "-", "-", "-"}, {"-", "NMEA 183", "-", "-"}, {}, {true, true, true, true, true}},
      {"corrections out lock GSM in", {"-", "-", "-", "-", "-"}, {"-", "DGPS full", "-", "-"}, {},
       {true, false, true, true, true}},
      {"radio transmits", {"-", "-", "-", "-", "-"}, {"RTK - CMR", "-", "-", "-"}, {}, {false, true, true, true, true}},
      {"TCP and Bluetooth transmit", {"-", "-", "-", "-", "-"}, {"-", "-", "NMEA 183", "NMEA 183"}, {},
       {true, true, true, false, false}},
      {"board through the receiver", {"-", "-", "-", "-", "-"}, {"-", "-", "-", "-"}, Mode(2),
       {true, true, true, false, false}},
      {"UHF test", {"-", "-", "-", "-", "-"}, {"-", "-", "-", "-"}, UhfTest(), {false, true, true, true, true}},
      // A chosen source that is cross-locked stays locked; the others are locked by the choice.
      {"chosen radio while it transmits", {"RTK - BWX", "-", "-", "-", "-"}, {"RTK - CMR", "-", "-", "-"}, {},
       {false, false, false, false, false}},
      {"network running", {"RTK - BWX", "-", "-", "-", "-"}, {"-", "-", "-", "-"}, Rtn(),
       {false, false, true, false, false}},
  };
  for (const ReceiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiveFormats receive;
    TransmitFormats transmit;
    for (std::size_t i = 0; i < receive.size(); ++i) receive[i] = F(c.receive[i]);
    for (std::size_t i = 0; i < transmit.size(); ++i) transmit[i] = F(c.transmit[i]);
    // The side being judged goes first and the opposite side second; ComputeTransmitStates takes
    // them the other way round. The result is indexed like the receive formats, so it can be
    // compared with `enabled` place by place.
    const ReceiveStates states = ComputeReceiveStates(receive, transmit, c.device);
    for (std::size_t i = 0; i < states.size(); ++i) EXPECT_EQ(states[i], c.enabled[i]) << "source " << i;
  }
}

// The outputs differ from the sources in one rule: a running network locks all four, since no
// output stands for the network itself as RTN does on the receive side. The local struct lists the
// transmit formats first, unlike ReceiveCase, so rows cannot be copied between the tables
// unchanged.
TEST(CorrectionLocks, TransmitOutputsMirrorTheReceiveRules) {
  struct TransmitCase {
    const char* name;
    std::array<const char*, 4> transmit;
    std::array<const char*, 5> receive;
    DeviceConditions device;
    std::array<bool, 4> enabled;
  };
  const TransmitCase cases[] = {
      {"nothing chosen", {"-", "-", "-", "-"}, {"-", "-", "-", "-", "-"}, {}, {true, true, true, true}},
      {"TCP server chosen", {"-", "-", "RTK - RTCM 3.0", "-"}, {"-", "-", "-", "-", "-"}, {}, {false, false, true, false}},
      {"radio before Bluetooth", {"RTK - CMR", "-", "-", "DGPS full"}, {"-", "-", "-", "-", "-"}, {},
       {true, false, false, false}},
      {"GSM receives", {"-", "-", "-", "-"}, {"-", "RTK - BWX", "-", "-", "-"}, {}, {true, false, true, true}},
      {"radio receives", {"-", "-", "-", "-"}, {"RTK - BWX", "-", "-", "-", "-"}, {}, {false, true, true, true}},
      {"board through the receiver", {"-", "-", "-", "-"}, {"-", "-", "-", "-", "-"}, Mode(2), {true, true, false, false}},
      {"UHF test", {"-", "-", "-", "-"}, {"-", "-", "-", "-", "-"}, UhfTest(), {false, true, true, true}},
      {"network running", {"-", "-", "-", "-"}, {"-", "-", "RTK - BWX", "-", "-"}, Rtn(), {false, false, false, false}},
  };
  for (const TransmitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiveFormats receive;
    TransmitFormats transmit;
    for (std::size_t i = 0; i < receive.size(); ++i) receive[i] = F(c.receive[i]);
    for (std::size_t i = 0; i < transmit.size(); ++i) transmit[i] = F(c.transmit[i]);
    const TransmitStates states = ComputeTransmitStates(transmit, receive, c.device);
    for (std::size_t i = 0; i < states.size(); ++i) EXPECT_EQ(states[i], c.enabled[i]) << "output " << i;
  }
}

// The setting behind the GSM output row depends on the GSM receive format: "None" gives the plain
// format, a correction format gives the separate NMEA one. A screen has to ask again when that
// receive format may have changed.
TEST(CorrectionLocks, TheGsmOutputRowEditsTheNmeaFormatWhileGsmReceives) {
  EXPECT_STREQ(TransmitGsmFormatId(L"None"), "Stng/Gnss/TransmitData/GSMFormat");
  EXPECT_STREQ(TransmitGsmFormatId(L"RTK - RTCM 3.0"), "Stng/Gnss/TransmitData/GSMFormat1");
}

// The second argument is the fallback for kinds without a name of their own. Kind 4 passes a
// different text, "UHF Modem", to show that the argument itself comes back and not a fixed "UHF";
// kinds 2 and 3 ignore it.
TEST(CorrectionLocks, RadioCaptionFollowsTheModemKind) {
  EXPECT_STREQ(RadioCaption(1, L"UHF"), L"UHF");
  EXPECT_STREQ(RadioCaption(2, L"UHF"), L"FQ915");
  EXPECT_STREQ(RadioCaption(3, L"UHF"), L"L-Band");
  EXPECT_STREQ(RadioCaption(4, L"UHF Modem"), L"UHF Modem");
}
