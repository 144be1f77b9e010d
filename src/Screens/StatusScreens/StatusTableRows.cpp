/*
 * Builds the rows of the four status pop-ups from snapshots, without touching a device. Many
 * values start as "--" or blank and are replaced when the snapshot's flags say they apply.
 * LinkRows supplies the six correction-link rows that the four tables share. What must last
 * between refreshes belongs to the caller: BluetoothRows updates a LinkDuration and GsmRows a
 * GsmAddresses, so a screen passes the same object each time.
 */
#include "Screens/StatusScreens/StatusTableRows.h"

#include <cctype>
#include <cstdio>

#include "Utils/Text/TextConversion.h"

namespace StatusTables {

namespace {

const wchar_t kMissing[] = L"--";

std::wstring Wide(const std::string& text) { return Util::Utf8ToWide(text); }

TableRow Row(std::wstring caption, std::wstring value, bool translateCaption = true, bool translateValue = false) {
  return TableRow{std::move(caption), std::move(value), translateCaption, translateValue};
}

std::wstring Hex(unsigned value, bool withZero) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, withZero ? L"%X.0" : L"%X", value);
  return buffer;
}

std::wstring Joined(const std::wstring& first, const std::wstring& second) {
  return first.empty() ? second : first + L", " + second;
}

bool IsRtnAllowed(const NetworkSnapshot& s) { return s.clientType == "RTN" && s.wifiFormat != "None"; }

}  // namespace

// Output order differs from storage order: texts a to f come out as e, f, a, b, c, d. Six rows
// come back whatever the input, which GsmRows needs for its rows 18 to 23. With two texts,
// `eachItem` shows LQ and Delay and leaves the rest at "--"; without it all six stay "--".
Rows LinkRows(const LinkTexts& texts, bool use, bool eachItem) {
  std::wstring item[6] = {kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
  if (use && (texts.size() >= 6 || (eachItem && !texts.empty())))
    for (std::size_t i = 0; i < 6 && i < texts.size(); ++i) item[i] = Wide(texts[i]);
  return {Row(L"Station ID", item[4]), Row(L"Distance", item[5]), Row(L"LQ", item[0]),
          Row(L"Delay", item[1]),      Row(L"Received", item[2]), Row(L"Lost", item[3])};
}

// Values from 1 to 227 give "--", and so does 256, which BluetoothRows treats as no link.
std::wstring BluetoothRssiWord(int value) {
  if (value == 0) return L"Excellent";
  if (value >= 228 && value <= 237) return L"Low";
  if (value >= 238 && value <= 247) return L"Good";
  if (value >= 248 && value <= 255) return L"Excellent";
  return kMissing;
}

// Drops the first four digits and keeps the next 13 characters, whose own colon becomes the second
// separator: "0000aabb:ccddeeff" is cut to "aabb:ccddeeff" and ends as "AA:BB:CC:DD:EE:FF".
std::wstring BluetoothRemoteAddress(const std::string& stored) {
  if (stored.size() < 15) return kMissing;
  std::string text = stored.substr(4, 13);
  // Positions count the colons already inserted, so they must stay in ascending order. The minimum
  // of 15 stored characters leaves 11 here, which three inserts bring to 14, just enough for the
  // last position; with a shorter text insert would throw.
  for (std::size_t position : {2u, 8u, 11u, 14u}) text.insert(position, 1, ':');
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return Wide(text);
}

std::wstring DurationText(std::uint32_t seconds) {
  // Whole days are dropped: 90061 seconds leave 3661, shown as "01 : 01 : 01".
  const std::uint32_t ofDay = seconds % 86400u;
  wchar_t buffer[32];
  std::swprintf(buffer, 32, L"%.2lu : %.2lu : %.2lu", static_cast<unsigned long>(ofDay / 3600u),
                static_cast<unsigned long>(ofDay / 60u % 60u), static_cast<unsigned long>(ofDay % 60u));
  return buffer;
}

// stored_ holds the frozen count, 0 meaning that nothing is frozen. A connected call clears it,
// the first call after a loss takes the current count, and later calls keep it however far `since`
// has grown. One second is taken off for display: a loss seen at 75 shows "00 : 01 : 14". A count
// of 0 freezes nothing and is shown as zero.
std::wstring LinkDuration::Text(bool connected, std::optional<std::uint32_t> since) {
  if (!since) return kMissing;
  if (connected) {
    stored_ = 0;
    return DurationText(*since);
  }
  if (stored_ == 0) stored_ = *since;
  return DurationText(stored_ == 0 ? 0 : stored_ - 1);
}

Rows BluetoothRows(const BluetoothSnapshot& s, LinkDuration& duration) {
  Rows rows = {Row(L"BT Name", s.localName),
               Row(L"MAC Address", s.localAddress),
               Row(L"Manufacturer", s.manufacturer),
               Row(L"HCI Version", Hex(s.hciVersion, true)),
               Row(L"HCI Subversion", Hex(s.hciRevision, false)),
               Row(L"LMP Version", Hex(s.lmpVersion, true)),
               Row(L"LMP Subversion", Hex(s.lmpSubversion, false)),
               Row(L"Stack", s.stack),
               Row(L"FCC ID", kBluetoothFccId, true, true),
               Row(L"", L""),
               Row(L"", L"")};
  const bool connected = s.linkValue != 256;
  std::wstring name = kMissing, address = kMissing, time = kMissing;
  // Without a registered port the remote rows stay "--" and LinkDuration is not called, so its
  // frozen count is left as it was.
  if (s.portRegistered) {
    if (!s.remoteName.empty()) name = Wide(s.remoteName);
    address = BluetoothRemoteAddress(s.remoteAddress);
    time = duration.Text(connected, s.secondsSinceConnection);
  }
  const std::wstring state = connected ? L"Connected" : !s.remoteAddress.empty() ? L"Connecting" : kMissing;
  rows.push_back(Row(L"Remote BT Name", name));
  rows.push_back(Row(L"MAC Address", address));
  rows.push_back(Row(L"RSSI", BluetoothRssiWord(s.linkValue)));
  rows.push_back(Row(L"State", state));
  rows.push_back(Row(L"Duration", time));
  for (TableRow& row : LinkRows(s.links, s.internetConnectionType == 6, true)) rows.push_back(std::move(row));
  return rows;
}

Rows LanRows(const NetworkSnapshot& s) {
  const bool cableRuns = s.lanLink && s.overCable && !s.gprsConnected;
  // Without an address yet ("0.0.0.0") there are neither statistics nor a client row.
  const bool addressed = s.ipAddress.find(L"0.0.0.0") == std::wstring::npos;
  Rows rows = LinkRows(s.links, cableRuns && addressed, true);
  if (s.clientType == "RTN" && cableRuns && addressed && s.wifiFormat != "None")
    rows.push_back(Row(Wide(s.clientType), Wide(s.ntripStatus), false));
  return rows;
}

std::wstring WifiAuthText(int code) {
  switch (code) {
    case 0: return L"OPEN";
    case 1: return L"SHARED";
    case 4: return L"WPA-PSK";
    default: return L"WPA2-PSK";
  }
}

// Bounds are inclusive and tested from strongest to weakest: -56 gives "Excellent(-56 dBm)", -57
// gives "Very good(-57 dBm)", and -90 or lower is "No signal".
std::wstring WifiSignalText(int dbm) {
  const wchar_t* word = dbm >= -56   ? L"Excellent"
                        : dbm >= -66 ? L"Very good"
                        : dbm >= -70 ? L"Good"
                        : dbm >= -80 ? L"Low"
                        : dbm >= -89 ? L"Very low"
                                     : L"No signal";
  return std::wstring(word) + L"(" + std::to_wstring(dbm) + L" dBm)";
}

Rows WifiRows(const NetworkSnapshot& s) {
  Rows rows = {Row(L"Access Point", L"", false), Row(L"Auth. Mode", L"", false), Row(L"RSSI", L"", false)};
  if (s.wifiActive && s.hasNetworks && s.accessPoint != L"--") {
    rows[0].value = s.accessPoint;
    rows[1].value = WifiAuthText(s.authMode);
    rows[2].value = WifiSignalText(s.signalDbm);
  }
  const bool overWifi = s.internetConnectionType == 5 && !s.overCable && !s.gprsConnected;
  for (TableRow& row : LinkRows(s.links, overWifi && s.ipAddress.find(L"0.0.0.0") == std::wstring::npos))
    rows.push_back(std::move(row));
  // This row is optional, so "FCC ID" is the tenth row returned without it and the eleventh with
  // it.
  if (overWifi && IsRtnAllowed(s))
    rows.push_back(s.wifiActive ? Row(Wide(s.clientType), Wide(s.ntripStatus), false)
                                : Row(Wide(s.clientType), kMissing, false, true));
  rows.push_back(Row(L"FCC ID", kWifiFccId, true, true));
  return rows;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::wstring GsmFccId(int moduleType) {
  if (moduleType == 1) return L"RI7P56JE1";
  if (moduleType == 2) return L"RI7P56KL1 / RI7P56KL2";
  return L"RI7T56FV1";
}

namespace {

std::wstring CallStateText(const GsmSnapshot& s) {
  switch (s.callRole) {
    case 0:
    case 3: return L"Ready";
    case 1:
      if (s.dialState >= 0 && s.dialState <= 2) return L"Dialing";
      return s.dialState == 4 ? L"Connected" : kMissing;
    case 2:
      if (s.answerState >= 0 && s.answerState <= 2) return L"Ready";
      return s.answerState == 3 ? L"Connected" : kMissing;
    default: return kMissing;
  }
}

std::wstring GprsStateText(const GsmSnapshot& s) {
  if (s.gprsConnected) return L"Connected";
  switch (s.gprsState) {
    case 1: return L"Off";
    case 2: return L"On";
    case 3: return L"Initialized";
    case 4: return L"Connecting";
    case 6: return L"Not Connected";
    default: return kMissing;
  }
}

}  // namespace

// Fills a fixed frame: row 0 is the state, the modem rows follow, then five address and identity
// rows from `a`, with 12 to 17 for the card's profile and 18 to 23 for the link. Module type 1 has
// two modem rows fewer, so its addresses start at 3 instead of 5 and rows 8 to 11 stay blank,
// otherwise just 10 and 11.
Rows GsmRows(const GsmSnapshot& s, GsmAddresses& addresses) {
  // The blank rows: the caption translated from " ", the value " " as it stands.
  Rows rows(24, Row(L" ", L" "));
  const bool direct = s.controllingMode == 1;
  // Separate from `direct`: this one decides where row 0 comes from, `direct` where the network
  // texts come from. Mode 2 with connection type 2 takes row 0 from the call or GPRS state codes
  // but the other texts from the receiver side.
  const bool directModem = s.controllingMode != 2 || s.internetConnectionType == 2;
  const std::string upperState = Upper(s.receiverState.first);
  bool pairCopied = false;

  if (s.dataCallMode) {
    const bool receive = s.receiveFormat != "None", transmit = s.transmitFormat != "None";
    rows[0] = Row(receive ? L"GSM Master" : transmit ? L"GSM Slave" : kMissing, kMissing, false);
    if (directModem) {
      rows[0].value = CallStateText(s);
    } else {
      rows[0].value = Wide(upperState);
      pairCopied = true;
    }
  } else {
    rows[0] = Row(s.moduleType == 1 ? L"CDMA" : L"GPRS", kMissing, true, true);
    if (directModem) {
      rows[0].value = GprsStateText(s);
    } else {
      // Rebuilt to switch value translation off: the receiver's state text is shown as it is,
      // unlike the fixed words of GprsStateText.
      rows[0] = Row(rows[0].caption, Wide(upperState), true, false);
      pairCopied = true;
    }
  }

  int a = 5;
  if (s.moduleType == 1) {
    rows[1] = Row(L"Network", direct ? s.network : Wide(s.receiverNetwork));
    // The receiver-side modem has no signal text: its network text stands in.
    rows[2] = Row(L"RSSI", direct ? s.rssi : Wide(s.receiverNetwork));
    a = 3;
  } else {
    rows[1] = Row(L"SIM Card", direct ? s.simStatus : Wide(s.receiverSim));
    rows[2] = Row(L"Operator", direct ? Joined(s.operatorText, s.operatorDetail)
                                      : Joined(Wide(s.receiverOperator), Wide(Upper(s.receiverOperatorDetail))));
    rows[3] = Row(L"Network", direct ? Joined(s.network, s.rssi) : Wide(s.receiverNetwork));
    std::wstring gprsNetwork = s.gprsNetwork;
    // Outside a data call, the pair's second text is shown only if row 0 came from the same pair;
    // otherwise the value is blank.
    if (!direct)
      gprsNetwork = s.dataCallMode ? Wide(s.receiverNetwork)
                                   : (pairCopied ? Wide(Upper(s.receiverState.second)) : std::wstring());
    rows[4] = Row(L"GPRS Network", gprsNetwork);
  }

  std::wstring address[3] = {kMissing, kMissing, kMissing};
  if (s.gprsConnected) {
    if (addresses.ip == "0.0.0.0") {
      addresses.ip = Util::WideToUtf8(s.adapterIp);
      addresses.mask = Util::WideToUtf8(s.adapterMask);
      addresses.gateway = Util::WideToUtf8(s.adapterGateway);
    }
    if (addresses.ip != "127.0.0.1" && addresses.ip != "0.0.0.0") {
      address[0] = Wide(addresses.ip);
      address[1] = Wide(addresses.mask);
      address[2] = Wide(addresses.gateway);
    }
  }
  rows[static_cast<std::size_t>(a)] = Row(L"IP Address", address[0]);
  rows[static_cast<std::size_t>(a + 1)] = Row(L"Subnet Mask", address[1]);
  rows[static_cast<std::size_t>(a + 2)] = Row(L"Def. Gateway", address[2]);
  rows[static_cast<std::size_t>(a + 3)] = Row(L"FCC ID", GsmFccId(s.moduleType), false);
  rows[static_cast<std::size_t>(a + 4)] = Row(L"IMEI", s.imei);

  if (s.dataCallMode) {
    rows[12] = Row(L"Active Card", s.simSlot == 1 ? L"SIM 1" : L"SIM 2", true, true);
    rows[13] = Row(L"Dial Number", s.profile[0]);
    rows[14] = Row(L"PSTN", s.profile[1]);
    rows[15] = Row(L"TX Timeout", s.profile[2]);
    rows[16] = Row(L"RX Timeout", s.profile[3]);
    rows[17] = Row(L" ", L" ", true, true);
  } else {
    // Names the card chosen in the settings, whereas the data-call branch names the slot taken
    // from the board.
    rows[12] = Row(L"Active Card", s.simCard1 ? L"SIM 1" : L"SIM 2", true, true);
    rows[13] = Row(L"Number", Wide(s.number));
    rows[14] = Row(L"AP Name", Wide(s.apn));
    rows[15] = Row(L"User Name", Wide(s.user));
    // One star per wide character, so just the password's length reaches the table.
    rows[16] = Row(L"Password", std::wstring(Util::Utf8ToWide(s.password).size(), L'*'));
    TableRow rtn = Row(L"RTN", kMissing, true, true);
    if (direct) {
      // Not connected: "--" as well rather than what an earlier refresh left.
      if (s.clientType == "RTN" && s.gprsConnected && s.gprsState != 1) rtn = Row(L"RTN", Wide(s.ntripStatus));
    } else {
      rtn = Row(L"RTN", Wide(Upper(s.receiverClientStatus)));
    }
    rows[17] = rtn;
  }

  // The comparison needs the lower-case status as received; row 17 shows an upper-cased copy of
  // it.
  const bool copy = direct ? (s.gprsConnected || s.dataCallMode)
                           : (s.receiverClientStatus == "connected" || s.dataCallMode);
  const Rows links = LinkRows(s.links, copy);
  for (std::size_t i = 0; i < links.size(); ++i) rows[18 + i] = links[i];
  return rows;
}

}  // namespace StatusTables
