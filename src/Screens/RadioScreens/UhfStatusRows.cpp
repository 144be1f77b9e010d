/*
 * Turns a snapshot of the correction link and the stored radio settings into the twenty rows of
 * the status pop-up. MakeStatusRows fills rows 0 to 9 from the link and then hands rows 10 to 19
 * to one of two fillers, chosen by modem type. The radio filler in turn leaves the protocol's
 * values to a third. Since an unset label or value keeps what the cell showed before, a row that
 * must go blank is given an empty or blank text explicitly.
 */
#include "Screens/RadioScreens/UhfStatusRows.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>

#include "Core/Settings/SettingAccessors.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Localization/Translate.h"
#include "Screens/RadioScreens/RadioTexts.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Text/TextConversion.h"

namespace RadioScreens {

namespace {

const wchar_t* const kNone = L"--";
// No certification identifier is known for the radios on this device.
const wchar_t* const kUnknownId = L"--";

std::wstring Label(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"UHF2")).Text.ToWide();
}

std::wstring Setting(const std::string& id) { return Settings::GetValueTextById(id); }

// A miss gives nullopt, which goes into a row's value as "unset", so an unknown setting leaves the
// old cell text rather than clearing it.
std::optional<std::wstring> Lookup(const std::wstring& key, const std::map<std::wstring, std::wstring>& table) {
  const auto found = table.find(key);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::wstring AntennaText() {
  // Any text other than InternalAntenna, an empty one included, shows as External.
  return Setting("Stng/Communication/UHFModem/AntennaType") == L"InternalAntenna" ? L"Internal" : L"External";
}

// Each protocol's radio knows only some of the spacings; a value outside its list leaves the cell as it was.
const std::map<std::wstring, std::wstring> kKelvoSpacings = {
    {L"6.25", L"6.25 KHz"}, {L"12.5", L"12.5 KHz"}, {L"20.0", L"20.0 KHz"}, {L"25.0", L"25.0 KHz"}};
const std::map<std::wstring, std::wstring> kDmskSpacings = {{L"12.5", L"12.5 KHz"}, {L"25.0", L"25.0 KHz"}};
const std::map<std::wstring, std::wstring> kSatelSpacings = {
    {L"12.5", L"12.5 KHz"}, {L"20.0", L"20.0 KHz"}, {L"25.0", L"25.0 KHz"}};

void FillProtocolRows(StatusRows& rows) {
  const std::string base = "Stng/Communication/UHFModem/";
  const std::wstring protocol = Setting(base + "ProtocolType");
  std::string group;
  std::string spacing;
  // The Trimble and Pacific Crest branches keep this default; Kelvo and Satel point it at their
  // own tables.
  const std::map<std::wstring, std::wstring>* spacings = &kDmskSpacings;
  if (protocol == L"KelvoProtocol") {
    group = base + "KelvoProtocol/";
    rows[12].value = L"KELVO";
    rows[13].value = Lookup(Setting(group + "Modulation"),
                            {{L"DBPSK", L"DBPSK"}, {L"DQPSK", L"DQPSK"}, {L"D8PSK", L"D8PSK"}, {L"D16QAM", L"D16QAM"}});
    spacing = "ChannelSpacing/ChannelSpacingDBPSK";
    spacings = &kKelvoSpacings;
  } else if (protocol == L"TrimbleProtocol") {
    group = base + "TrimbleProtocol/";
    rows[12].value = Lookup(Setting(group + "TrimGroup"), {{L"TrimTalk", L"TRIMTALK"}, {L"TrimMark", L"TRIMMARK"}});
    rows[13].value = L"GMSK";
    spacing = "ChannelSpacing/ChannelSpacingDMSK";
  } else if (protocol == L"PacificCrestProtocol") {
    group = base + "PacificCrestProtocol/";
    rows[12].value = Lookup(Setting(group + "EOTGroup"), {{L"EOTTimeout", L"PCC(EOT TIMEOUT)"},
                                                          {L"EOTCharacter", L"PCC(EOT CHARACTER)"},
                                                          {L"FastAsynchronous", L"PCC(FAST ASYNCH)"}});
    rows[13].value = Lookup(Setting(group + "Modulation"), {{L"GMSK", L"GMSK"}, {L"4FSK", L"4FSK"}});
    spacing = "ChannelSpacing/ChannelSpacingDMSK";
  } else if (protocol == L"SatelProtocol") {
    group = base + "SatelProtocol/";
    rows[12].value = L"SATEL";
    rows[13].value = L"4FSK";
    spacing = "ChannelSpacing/ChannelSpacing4FSK";
    spacings = &kSatelSpacings;
  } else {
    // With an unknown protocol the values of rows 12 to 16 stay unset, although their labels have
    // already been filled by the caller.
    return;
  }
  // Every protocol keeps its spacing, FEC and scrambling under its own group, so these three lines
  // serve all four once the branch has set the group. A spacing of 12.5 under Satel, for example,
  // is looked up in kSatelSpacings and shown as "12.5 KHz".
  rows[14].value = Lookup(Setting(group + spacing), *spacings);
  rows[15].value = Settings::GetValueBoolById(group + "FEC") ? L"On" : L"Off";
  rows[16].value = Settings::GetValueBoolById(group + "Scrambling") ? L"255" : L"0";
}

void FillRadioRows(StatusRows& rows, const StatusInputs& in) {
  rows[10] = {L"Output Power", OutputPowerText(in.modemType)};
  rows[11] = {L"Frequency", FrequencyText(Setting("Stng/Communication/UHFModem/Frequency"))};
  const wchar_t* const settingsLabels[] = {L"Protocol", L"Modulation", L"Channel Spacing", L"FEC", L"Scrambling"};
  // Only the labels are set here; FillProtocolRows at the end adds the values of the same five
  // rows.
  for (std::size_t i = 0; i < 5; ++i) rows[12 + i].label = settingsLabels[i];
  if (in.modemType == kExternalRadio) {
    rows[17] = {L"FCC ID", kUnknownId};
    rows[18] = {L"Name", std::wstring(L"External ") + ExternalRadioName(in.radioTypeCode)};
    // The external radio has no antenna row, so its id and name sit one row higher and the last
    // row is emptied. Leaving it unset would keep the name an internal radio had shown there.
    rows[19] = {L"", L""};
  } else {
    rows[17] = {L"Antenna", AntennaText()};
    rows[18] = {L"FCC ID", kUnknownId};
    rows[19] = {L"Name", L"Internal UHF"};
  }
  FillProtocolRows(rows);
}

// The region text in the settings decides the layout: Europe shows receive and transmit
// frequencies and a channel spacing, the USA and Australia show hopping rules instead. For any
// other region the value of row 10 and the whole of rows 11 to 18 stay unset.
void FillFq915Rows(StatusRows& rows) {
  const std::wstring region = Setting("Stng/Communication/FQ915/Region");
  rows[10].label = L"REGION";
  if (region == L"Europe") {
    const std::string g = "Stng/Communication/FQ915/EuropeRegion/";
    rows[10].value = L"EUROPE";
    rows[11] = {L"FREQ RX", Setting(g + "FrequencyRx")};
    rows[12] = {L"FREQ TX", Setting(g + "FrequencyTx")};
    rows[13] = {L"TPO", Setting(g + "OutputPower")};
    rows[14] = {L"CS", Lookup(Setting(g + "ChannelSpacingEurope"), {{L"6.25", L"6.25 KHz"}, {L"12.5", L"12.5 KHz"}, {L"25.0", L"25.0 KHz"}})};
    rows[15] = {L"FEC", Setting(g + "FEC")};
    rows[16] = {L"SCRAM", Setting(g + "Scrambling")};
    rows[17] = {L"ANT", AntennaText()};
    rows[18] = {L"FCC ID", kUnknownId};
  } else if (region == L"USA" || region == L"Australia") {
    const bool usa = region == L"USA";
    const std::string g = usa ? "Stng/Communication/FQ915/USARegion/" : "Stng/Communication/FQ915/AustraliaRegion/";
    rows[10].value = usa ? L"USA" : L"AUSTRALIA";
    rows[11] = {L"TPO", Setting(g + "OutputPower")};
    rows[12] = {L"PROT", L"KELVO"};
    rows[13] = {L"FHOP", Setting(g + (usa ? "FHopRules" : "FHopRulesAust"))};
    rows[14] = {L"FEC", Setting(g + "FEC")};
    rows[15] = {L"SCRAM", Setting(g + "Scrambling")};
    rows[16] = {L"ANT", AntennaText()};
    rows[17] = {L"FCC ID", kUnknownId};
    // This layout is one row shorter than the European one, so row 18 is blanked to remove an id
    // left there.
    rows[18] = {Label(L" "), L" "};
  }
  rows[19] = {L"", L""};
}

}  // namespace

const wchar_t* StatusCaption(int modemType) {
  switch (modemType) {
    case kFq915: return L"FQ915 STATUS";
    case kLBand: return L"L-BAND STATUS";
    default: return L"RADIO STATUS";
  }
}

std::wstring OutputPowerText(int modemType) {
  const int dbm = Settings::GetValueIntById(modemType == kExternalRadio ? "Stng/Communication/UHFModem/OutputPowerHigh"
                                                                         : "Stng/Communication/UHFModem/OutputPower");
  // The setting holds dBm and the milliwatts are derived from it, so both figures come from one
  // stored value.
  wchar_t text[64];
  std::swprintf(text, 64, L"%ls(%d) mW(dBm)", std::to_wstring(SURVEY::DbmToMilliwatts(dbm)).c_str(), dbm);
  return text;
}

std::wstring FrequencyText(const std::wstring& settingText) { return settingText + L" Hz"; }

StatusRows MakeStatusRows(const StatusInputs& in) {
  StatusRows rows;
  const RadioLinkStatus& link = in.link;
  std::array<std::wstring, 6> quality;
  quality.fill(kNone);
  // The figures are taken all together or not at all: a list shorter than six, or corrections from
  // another connection, leaves "--" in all of them.
  if (link.connectionType == 2 && link.linkQuality.size() >= quality.size())
    for (std::size_t i = 0; i < quality.size(); ++i) quality[i] = Util::Utf8ToWide(link.linkQuality[i]);

  switch (link.linkMode) {
    case 1: rows[0] = {Label(L"UHF RX"), Setting("Stng/Gnss/ReceiveData/UHFModemFormat")}; break;
    case 2:
      rows[0] = {Label(L"UHF TX"), link.testSignalOn ? Util::Utf8ToWide(link.testSignalName)
                                                     : Setting("Stng/Gnss/TransmitData/UHFModemFormat")};
      break;
    case 0: rows[0] = {Label(kNone), kNone}; break;
    // Another mode leaves row 0 unset, so the pop-up keeps the direction it last showed.
    default: break;
  }
  rows[1] = {Label(L"Sent"), kNone};
  // The amount is shown only while transmitting: 1536 bytes read "1.500 Kb". With the test signal
  // on, a fixed text takes its place whatever the count is.
  if (link.linkMode == 2) {
    wchar_t sent[64];
    std::swprintf(sent, 64, L"%.3f Kb", double(link.bytesSent) / 1024.0);
    rows[1].value = link.testSignalOn ? std::wstring(L"TSTSGL 3") : std::wstring(sent);
  }
  // Each pair is a label and its index in linkQuality, because the display order differs from the
  // order of the list: row 2 shows entry 4, the station id, and row 4 shows entry 0, the link
  // quality.
  const std::pair<const wchar_t*, std::size_t> figures[] = {{L"Station ID", 4}, {L"Distance", 5}, {L"LQ", 0},
                                                           {L"Delay", 1},      {L"Received", 2}, {L"Lost", 3}};
  for (std::size_t i = 0; i < 6; ++i) rows[2 + i] = {Label(figures[i].first), quality[figures[i].second]};
  rows[8] = {Label(L"RSSI"), kNone};
  // Row 9 belongs to the bit errors for the internal radio only. For the others firstBlank stays 9
  // and the loop further down blanks that row; at 10 the loop does nothing.
  std::size_t firstBlank = 9;
  if (in.modemType == kInternalUhf) {
    rows[9] = {Label(L"BER"), kNone};
    firstBlank = 10;
  }
  // Outside receiving, or without a level, rows 8 and 9 keep the "--" set above.
  if (link.linkMode == 1 && !link.signal.empty()) {
    std::string level = link.signal[0];
    const double dbm = WQUhfModem::ParseRssi(level);
    // A level of exactly -115 already counts as no signal, and the bit-error row then stays at
    // "--" even if the radio sent a text for it.
    if (dbm > -115.0) {
      // The quality word is chosen from whole dBm, cut towards zero (-75.9 becomes -75), while the
      // brackets show the level's own text.
      rows[8].value = Util::Utf8ToWide(WQUhfModem::GetRssiQualityText(int(std::trunc(dbm))) + "(" + level + " dBm)");
      if (in.modemType == kInternalUhf && link.signal.size() > 1) rows[9].value = Util::Utf8ToWide(link.signal[1]);
    } else {
      rows[8].value = L"No signal";
    }
  }
  for (std::size_t row = firstBlank; row <= 9; ++row) rows[row] = {Label(L" "), L" "};
  if (in.modemType == kFq915)
    FillFq915Rows(rows);
  else
    FillRadioRows(rows, in);
  return rows;
}

}  // namespace RadioScreens
