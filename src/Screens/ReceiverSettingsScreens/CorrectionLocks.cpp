/*
 * Turns the chosen formats of both directions and the device's conditions into enabled flags. The
 * Read functions take the formats from the settings model, and the two Compute functions work only
 * on what they are handed, so the caller must read first and pass both sides. Each of them starts
 * from the exclusive choice within its own side and then only switches flags off.
 */
#include "Screens/ReceiverSettingsScreens/CorrectionLocks.h"

#include "Settings/Model/SettingsAccess.h"

namespace ReceiverSettings {

// Indexed by ReceiveSource, so the order must follow that enum; the WIFI entry stands at
// kReceiveRtn.
const std::array<const char*, kReceiveSourceCount> kReceiveFormatIds = {
    "Stng/Gnss/ReceiveData/UHFModemFormat", "Stng/Gnss/ReceiveData/GSMFormat", "Stng/Gnss/ReceiveData/WIFIFormat",
    "Stng/Gnss/ReceiveData/BluetoothFormat", "Stng/Gnss/ReceiveData/TCPServerFormat"};
// Indexed by TransmitOutput, as are the periods below. TCP server comes before Bluetooth here, the
// reverse of the receive side.
const std::array<const char*, kTransmitOutputCount> kTransmitFormatIds = {
    "Stng/Gnss/TransmitData/UHFModemFormat", "Stng/Gnss/TransmitData/GSMFormat",
    "Stng/Gnss/TransmitData/TCPServerFormat", "Stng/Gnss/TransmitData/BluetoothFormat"};
const std::array<const char*, kTransmitOutputCount> kTransmitPeriodIds = {
    "Stng/Gnss/TransmitData/UHFModemPeriod", "Stng/Gnss/TransmitData/GSMPeriod",
    "Stng/Gnss/TransmitData/TCPServerPeriod", "Stng/Gnss/TransmitData/BluetoothPeriod"};
const char* const kTransmitGsmNmeaFormatId = "Stng/Gnss/TransmitData/GSMFormat1";

namespace {

const std::wstring kNone = L"None";

// The test is on the stored text, so every value other than exactly "None" counts as chosen.
bool Chosen(const std::wstring& format) { return format != kNone; }

template <std::size_t N>
std::array<bool, N> Exclusive(const std::array<std::wstring, N>& formats) {
  // The detour through vectors lets one ExclusiveChoice serve both sides, which have five and four
  // entries.
  std::vector<bool> chosen;
  for (const std::wstring& format : formats) chosen.push_back(Chosen(format));
  const std::vector<bool> enabled = ExclusiveChoice(chosen);
  std::array<bool, N> states{};
  for (std::size_t i = 0; i < N; ++i) states[i] = enabled[i];
  return states;
}

}  // namespace

// Returns as many flags as it is given. For {false, true, false, true} the result is {false, true,
// false, false}: the later choice is locked although it is chosen too.
std::vector<bool> ExclusiveChoice(const std::vector<bool>& chosen) {
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (!chosen[i]) continue;
    std::vector<bool> enabled(chosen.size(), false);
    enabled[i] = true;
    return enabled;
  }
  return std::vector<bool>(chosen.size(), true);
}

ReceiveStates ComputeReceiveStates(const ReceiveFormats& receive, const TransmitFormats& transmit,
                                   const DeviceConditions& device) {
  if (device.rtnActive) {
    // The running network connection is the source: every other one is locked. The RTN entry is
    // not a decision; the screen leaves that source's state as it was.
    ReceiveStates states{};
    states[kReceiveRtn] = true;
    return states;
  }
  // The locks below only clear flags, so they can also take away the one path left enabled. With
  // GSM chosen here and a GSM output other than "NMEA 183", all five sources end up disabled.
  ReceiveStates states = Exclusive(receive);
  const bool throughReceiver = device.controllingMode == 2;
  if (Chosen(transmit[kTransmitRadio]) || device.uhfTestMode) states[kReceiveRadio] = false;
  const std::wstring& gsmOut = transmit[kTransmitGsm];
  // An "NMEA 183" output leaves GSM free to receive; any other chosen format takes it.
  if (Chosen(gsmOut) && gsmOut != L"NMEA 183") states[kReceiveGsm] = false;
  if (Chosen(transmit[kTransmitTcpServer]) || throughReceiver) states[kReceiveTcpServer] = false;
  if (Chosen(transmit[kTransmitBluetooth]) || throughReceiver) states[kReceiveBluetooth] = false;
  return states;
}

TransmitStates ComputeTransmitStates(const TransmitFormats& transmit, const ReceiveFormats& receive,
                                     const DeviceConditions& device) {
  // Value-initialised, so all four outputs are locked while the network connection runs.
  if (device.rtnActive) return TransmitStates{};
  TransmitStates states = Exclusive(transmit);
  const bool throughReceiver = device.controllingMode == 2;
  // A running UHF test locks the radio in both directions, whatever the formats are.
  if (Chosen(receive[kReceiveRadio]) || device.uhfTestMode) states[kTransmitRadio] = false;
  if (Chosen(receive[kReceiveGsm])) states[kTransmitGsm] = false;
  if (Chosen(receive[kReceiveTcpServer]) || throughReceiver) states[kTransmitTcpServer] = false;
  if (Chosen(receive[kReceiveBluetooth]) || throughReceiver) states[kTransmitBluetooth] = false;
  return states;
}

const char* TransmitGsmFormatId(const std::wstring& receiveGsmFormat) {
  return Chosen(receiveGsmFormat) ? kTransmitGsmNmeaFormatId : kTransmitFormatIds[kTransmitGsm];
}

ReceiveFormats ReadReceiveFormats() {
  ReceiveFormats formats;
  for (std::size_t i = 0; i < formats.size(); ++i) formats[i] = Settings::GetObjectById(kReceiveFormatIds[i])->GetValue();
  return formats;
}

TransmitFormats ReadTransmitFormats(bool gsmRow) {
  TransmitFormats formats;
  // Read once before the loop, because the receive side decides which id stands for the GSM
  // output.
  const std::wstring receiveGsm = Settings::GetObjectById(kReceiveFormatIds[kReceiveGsm])->GetValue();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    const char* id = i == kTransmitGsm && gsmRow ? TransmitGsmFormatId(receiveGsm) : kTransmitFormatIds[i];
    formats[i] = Settings::GetObjectById(id)->GetValue();
  }
  return formats;
}

}  // namespace ReceiverSettings
