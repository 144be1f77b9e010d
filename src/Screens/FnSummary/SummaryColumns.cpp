// The rows of the three summary columns: which settings each row shows, under which caption, in
// which order, and when a row is shown, merged or replaced.

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Screens/FnSummary/SummaryBuilder.h"

namespace FnScreen {
namespace {

const wchar_t* const kContext = L"Fn Screen";
// Serves both as the stored setting text that formats are compared with and as the word handed to
// translation. Changing it for the sake of the display would break the comparisons in this file.
const wchar_t* const kNone = L"None";

// Word keeps the translated form for rows whose whole value is one term. WordText gives a plain
// string instead, for values that are put together from several parts.
Localization::TranslatedText Word(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}
std::wstring WordText(const wchar_t* text) { return Localization::TranslateToWString(text, kContext); }
// Reads the setting by id from the group in use, whereas the builder's IsGroupValue reads the
// group being summarised. The two can differ: with "F2" in use and "F1" summarised, this one
// answers for "F2".
bool InForceIsNone(const char* id) { return Settings::GetValueTextById(id) == kNone; }

}  // namespace

// The order of the calls is the order of the rows. Some helpers add no row or several, so code
// that needs a certain row must look for its caption rather than count positions.
void SummaryBuilder::BuildReceiverColumn() {
  AddSettingRow(Caption(L"Name"), "Stng/Gnss/ReceiverName");
  AddSettingRow(Caption(L"Code"), "Stng/Common/System/ReceiverCode");
  AddTrackRow();
  AddSettingRow(Caption(L"Elevation Mask"), "Stng/Gnss/elevation_mask");
  AddSettingRow(Caption(L"Tracking Loops"), "Stng/Gnss_Advanced/tracking_loops");
  AddSettingRow(Caption(L"Reject In-Band Interf."), "Stng/Gnss/Interference_Rejection");
  AddSettingRow(Caption(L"Time"), "Stng/Gnss_Advanced/time_system");
  AddCameraRow(L"Front Cam", "Stng/Camera/FrontCamera/TakePicture", "Stng/Camera/FrontCamera/InternalMemory",
               "Stng/Camera/FrontCamera/SDCard");
  AddCameraRow(L"Bottom Cam", "Stng/Camera/BottomCamera/TakePicture", "Stng/Camera/BottomCamera/InternalMemory",
               "Stng/Camera/BottomCamera/SDCard");
  AddSettingRow(Caption(L"Rec. Voice"), "Stng/Survey/PhotoAndVoice/RecordVoicePeriod");
  AddSettingRow(Caption(L"Delay"), "Stng/Gnss/Duration/Delay");
  AddRecordingRows();
  AddSpectrumRow();
  AddMountingRows();
}

// Chooses between one phrase and a joined list. GPS, GLONASS, SBAS and QZSS all on give "All GNSS
// systems" under the caption "Track", whether Galileo is on or off; any other combination is
// spelled out system by system.
void SummaryBuilder::AddTrackRow() {
  const bool gps = IsGroupValueOn("Stng/Gnss/use_gps");
  const bool glonass = IsGroupValueOn("Stng/Gnss/use_glonass");
  const bool galileo = IsGroupValueOn("Stng/Gnss/use_galileo");
  const bool sbas = IsGroupValueOn("Stng/Gnss/use_sbas");
  const bool qzss = IsGroupValueOn("Stng/Gnss/use_qzss");
  // Galileo takes no part in "all": a receiver without it still tracks everything it offers.
  if (gps && glonass && sbas && qzss) {
    AddTextRow(Caption(L"Track"), Word(L"All GNSS systems"));
    return;
  }
  std::wstring value;
  const std::pair<bool, const wchar_t*> systems[] = {
      {gps, L"GPS"}, {glonass, L"GLN"}, {galileo, L"GAL"}, {sbas, L"SBAS"}, {qzss, L"QZSS"}};
  // The table order fixes the order of the names, and the "+" comes only between parts. GLONASS
  // and Galileo alone give "GLN+GAL".
  for (const auto& system : systems)
    if (system.first) AppendText(value, system.second, L"+");
  // The spelled-out list goes in without a caption, so "Track" appears only with the phrase for
  // all systems. With every system off, the value passed on is empty.
  AddRow(Localization::TranslatedText(), value);
}

// The picture setting is looked at first and wins over the storages: "-2.0" gives "None" even when
// both storages are on. Otherwise the value names the storages, for example "Int., SD", and with
// neither of them on the camera gets no row.
void SummaryBuilder::AddCameraRow(const wchar_t* caption, const char* takePicture, const char* internal,
                                  const char* card) {
  if (IsGroupValue(takePicture, L"-2.0")) {
    AddTextRow(Caption(caption), Word(kNone));
    return;
  }
  std::wstring value;
  if (IsGroupValueOn(internal)) AppendText(value, L"Int.", L", ");
  if (IsGroupValueOn(card)) AppendText(value, L"SD", L", ");
  if (!value.empty()) AddRow(Caption(caption), value);
}

// Two formats of "None" collapse into a single "Recording" row. Otherwise a row is added for each
// storage that has a format, so internal "BWX" with card "None" yields "Rec.GNSS" and neither
// "Rec.SD" nor "Recording".
void SummaryBuilder::AddRecordingRows() {
  const bool internal = !IsGroupValue("Stng/Gnss/RecordData/InternalMemoryFormat", kNone);
  const bool card = !IsGroupValue("Stng/Gnss/RecordData/SDCardFormat", kNone);
  if (!internal && !card) {
    AddTextRow(Caption(L"Recording"), Word(kNone));
    return;
  }
  if (internal)
    AddSettingPairRow(Caption(L"Rec.GNSS"), "Stng/Gnss/RecordData/InternalMemoryFormat",
                      "Stng/Gnss/RecordData/InternalMemoryPeriod");
  if (card)
    AddSettingPairRow(Caption(L"Rec.SD"), "Stng/Gnss/RecordData/SDCardFormat", "Stng/Gnss/RecordData/SDCardPeriod");
}

// A period of "0" means "None" whatever the storage switch says. With another period the row
// depends on the card switch: on gives "SD", off gives no row at all.
void SummaryBuilder::AddSpectrumRow() {
  if (IsGroupValue("Stng/Gnss/Spectrum/SpectrumPeriod", L"0"))
    AddTextRow(Caption(L"Rec.Spectrum"), Word(kNone));
  else if (IsGroupValueOn("Stng/Share/Spectrum/RecordInSDMemory"))
    AddRow(Caption(L"Rec.Spectrum"), L"SD");
}

void SummaryBuilder::AddMountingRows() {
  AddSettingRow(Caption(L"Lift&Tilt"), "Stng/Gnss/MountingMethod/AutoStartStopByTilt");
  const std::wstring placement = GetGroupValueText("Stng/Gnss/MountingMethod/Placement");
  // Stays empty for a placement that is not one of the three names below. The "Mounting" row is
  // still passed on then, with an empty value.
  std::wstring mounting;
  if (placement == L"HoldOnHand") mounting = WordText(L"Hold On Hand");
  if (placement == L"OnMonopod") mounting = WordText(L"On Monopod");
  if (placement == L"OnTripod") mounting = WordText(L"On Tripod");
  AddRow(Caption(L"Mounting"), mounting);
  // The order here is the order in the joined value. Levels and camera height switched on give "by
  // Level, Height by Camera"; with none of the four on, the "Correct" row is left out.
  const std::pair<const char*, const wchar_t*> corrections[] = {
      {"Stng/Gnss/MountingMethod/CorrectByLevels", L"by Level"},
      {"Stng/Gnss/MountingMethod/CorrectByCompass", L"by Compass"},
      {"Stng/Gnss/MountingMethod/CorrectCenterByCamera", L"Center by Camera"},
      {"Stng/Gnss/MountingMethod/HeightByCamera", L"Height by Camera"}};
  std::wstring correct;
  for (const auto& correction : corrections)
    if (IsGroupValueOn(correction.first)) AppendText(correct, WordText(correction.second), L", ");
  if (!correct.empty()) AddRow(Caption(L"Correct"), correct);
}

void SummaryBuilder::BuildDataLinkColumn() {
  // A heading with an empty value. The channel rows that follow carry no caption, so they read as
  // belonging to it and must come directly after it.
  AddRow(Caption(L"Transmit"), std::wstring());
  // One way of sending or receiving data: the word shown for it and the ids of its format and
  // period settings. The receive table leaves the period null, which is allowed because the
  // receive loop does not read that field.
  struct Channel {
    const wchar_t* word;
    const char* format;
    const char* period;
  };
  const Channel transmit[] = {
      {L"Ethernet", "Stng/Gnss/TransmitData/EthernetFormat", "Stng/Gnss/TransmitData/EthernetPeriod"},
      {L"UHF", "Stng/Gnss/TransmitData/UHFModemFormat", "Stng/Gnss/TransmitData/UHFModemPeriod"},
      {L"GSM", "Stng/Gnss/TransmitData/GSMFormat", "Stng/Gnss/TransmitData/GSMPeriod"},
      {L"USB", "Stng/Gnss/TransmitData/USBFormat", "Stng/Gnss/TransmitData/USBPeriod"},
      {L"BT", "Stng/Gnss/TransmitData/BluetoothFormat", "Stng/Gnss/TransmitData/BluetoothPeriod"}};
  bool anyTransmit = false;
  for (const Channel& channel : transmit) {
    // A channel counts as unused when its format is "None"; its period is not consulted. A used
    // one becomes word, format and period joined by commas.
    if (IsGroupValue(channel.format, kNone)) continue;
    std::wstring value = WordText(channel.word);
    AppendSettingText(value, channel.format, L", ");
    AppendSettingText(value, channel.period, L", ");
    AddRow(Localization::TranslatedText(), value);
    anyTransmit = true;
  }
  // Stands in for the channel list, so that the heading is never left without a line below it.
  if (!anyTransmit) AddTextRow(Localization::TranslatedText(), Word(kNone));

  AddRow(Caption(L"Receive"), std::wstring());
  const Channel receive[] = {{L"UHF", "Stng/Gnss/ReceiveData/UHFModemFormat", nullptr},
                             {L"GSM", "Stng/Gnss/ReceiveData/GSMFormat", nullptr}};
  for (const Channel& channel : receive) {
    // These rows describe the summarised group, while the test after the loop asks the group in
    // use. If "F1" receives over UHF but the group in use receives nothing, the column shows the
    // UHF row and then "None".
    if (IsGroupValue(channel.format, kNone)) continue;
    std::wstring value = WordText(channel.word);
    AppendSettingText(value, channel.format, L", ");
    AddRow(Localization::TranslatedText(), value);
  }
  // Whether corrections are used at all is decided by the group in use.
  if (InForceIsNone("Stng/Gnss/ReceiveData/UHFModemFormat") && InForceIsNone("Stng/Gnss/ReceiveData/GSMFormat")) {
    AddTextRow(Localization::TranslatedText(), Word(kNone));
  } else {
    AddSettingRow(Caption(L"Use data for up to"), "Stng/Gnss/ReceiveData/Extrapolate");
    AddSettingRow(Caption(L"RTK/DGPS Rate"), "Stng/Gnss/ReceiveData/RTKRate");
    AddSettingRow(Caption(L"RTK max.sats"), "Stng/Gnss/RTK/MaxSats");
  }

  const std::pair<const wchar_t*, const wchar_t*> actions[] = {
      {L"PointSurvey", L"Point Survey"},         {L"ParcelSurvey", L"Parcel Survey"},
      {L"TrajectorySurvey", L"Trajectory Survey"}, {L"StopAndGoSurvey", L"Stop&Go Survey"},
      {L"AutoStopAndGoSurvey", L"Auto Stop&Go Survey"}, {L"StakeOut", L"Stake-Out"},
      {L"StakeSurvey", L"Stake Survey"},         {L"MonitorStructure", L"Monitor Structure"},
      {L"Guidance", L"Guidance"}};
  // The action is read from the group in use, like the receive check above, and not from the
  // summarised group.
  const std::wstring actionType = Settings::GetValueTextById("Stng/Survey/Actions/ActionType");
  std::wstring action;
  // The stored names differ from one another, so at most one entry matches. A type that is not in
  // the table, such as "PointDraw", leaves the value empty and the "Action" row is still added.
  for (const auto& entry : actions)
    if (actionType == entry.first) action = WordText(entry.second);
  AddRow(Caption(L"Action"), action);

  AddAcceptRow();
  AddDurationRow();
  AddSettingRow(Caption(L"Auto Repeat"), "Stng/Gnss/Duration/AutoRepeat");
}

// The switches are tried from the widest acceptance to the narrowest and the first one that is on
// decides. If "AcceptAll" and "RTKFixedOnly" were both on, the row would say "All". With none on
// there is no row.
void SummaryBuilder::AddAcceptRow() {
  const std::pair<const char*, const wchar_t*> accepts[] = {
      {"Stng/Gnss/ReceiveData/AcceptPosition/AcceptAll", L"All"},
      {"Stng/Gnss/ReceiveData/AcceptPosition/DGPS_Float_Fixed", L"Better than 1m"},
      {"Stng/Gnss/ReceiveData/AcceptPosition/RTKFixedOnly", L"cm Level"}};
  for (const auto& accept : accepts) {
    if (!IsGroupValueOn(accept.first)) continue;
    AddTextRow(Caption(L"Accept"), Word(accept.second));
    return;
  }
}

// Which other setting matters depends on the type: "Timed" shows the length, "Accuracy" shows that
// word followed by the accuracy setting, and "Manual" needs neither. An unknown type gives the row
// an empty value.
void SummaryBuilder::AddDurationRow() {
  const std::wstring type = GetGroupValueText("Stng/Gnss/Duration/Duration_Type");
  std::wstring value;
  if (type == L"Manual") {
    value = WordText(L"Manually");
  } else if (type == L"Timed") {
    value = GetDisplayText("Stng/Gnss/Duration/Length");
  } else if (type == L"Accuracy") {
    value = WordText(L"Accuracy");
    AppendSettingText(value, "Stng/Gnss/Duration/Accuracy", L", ");
  }
  AddRow(Caption(L"Duration"), value);
}

// The last argument tells the UHF modem from the GSM one and so picks the details that may follow
// the use of the modem.
void SummaryBuilder::BuildCommunicationColumn() {
  AddModemBlock(L"UHF", "Stng/Gnss/TransmitData/UHFModemFormat", "Stng/Gnss/ReceiveData/UHFModemFormat", true);
  AddModemBlock(L"GSM", "Stng/Gnss/TransmitData/GSMFormat", "Stng/Gnss/ReceiveData/GSMFormat", false);
  AddAddressBlock(L"WiFi", "Stng/Connection/WiFiAdapter/");
  AddAddressBlock(L"LAN", "Stng/Connection/LAN/");
}

void SummaryBuilder::AddModemBlock(const wchar_t* caption, const char* transmitFormat, const char* receiveFormat,
                                   bool uhf) {
  // Both directions are taken from the group in use, so this row can disagree with the channel
  // rows of the data link column, which describe the summarised group.
  const bool transmit = !InForceIsNone(transmitFormat);
  const bool receive = !InForceIsNone(receiveFormat);
  const wchar_t* use = transmit ? (receive ? L"Transmitter/Receiver" : L"Transmitter") : (receive ? L"Receiver" : kNone);
  AddTextRow(Caption(caption), Word(use));
  // The details only when the modem works one way.
  if (transmit == receive) return;
  if (!uhf) {
    AddSimPinRow();
    return;
  }
  AddSettingPairRow(Localization::TranslatedText(), "Stng/Communication/UHFModem/Frequency",
                    "Stng/Communication/UHFModem/OutputPower");
  AddSettingRow(Caption(L"Protocol"), "Stng/Communication/UHFModem/ProtocolType");
  AddSettingRow(Caption(L"Antenna"), "Stng/Communication/UHFModem/AntennaType");
}

// The card selection comes first, and only the selected card's own "UsePin" switch decides whether
// there is a row. The PIN text must go through MaskSecret before it reaches AppendText or AddRow,
// because from there on the value is treated like any other.
void SummaryBuilder::AddSimPinRow() {
  // A PIN never leaves the settings in the clear: not on screen, in the report or in a log.
  if (IsGroupValue("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard1")) {
    if (!IsGroupValueOn("Stng/Communication/GSM_GPRS/SimCard1/UsePin")) return;
    // For the first card the word "Pin" is part of the value and the row has no caption, giving
    // "Pin, ****". The second card uses an ordinary captioned row.
    std::wstring value = Caption(L"Pin").Text.ToWide();
    AppendText(value, MaskSecret(GetDisplayText("Stng/Communication/GSM_GPRS/SimCard1/PIN")), L", ");
    AddRow(Localization::TranslatedText(), value);
  } else if (IsGroupValueOn("Stng/Communication/GSM_GPRS/SimCard2/UsePin")) {
    AddRow(Caption(L"Pin"), MaskSecret(GetDisplayText("Stng/Communication/GSM_GPRS/SimCard2/PIN")));
  }
}

// The prefix must end with a slash, since the setting names are appended to it directly. Automatic
// addressing takes one row, "AutoIP" or "AutoIP, AutoDNS"; fixed addressing takes a heading and
// three rows. The DNS switch is read only while the address is automatic.
void SummaryBuilder::AddAddressBlock(const wchar_t* caption, const std::string& prefix) {
  if (IsGroupValueOn(prefix + "ip_dhcp")) {
    std::wstring value = WordText(L"AutoIP");
    if (IsGroupValueOn(prefix + "dns_dhcp")) AppendText(value, WordText(L"AutoDNS"), L", ");
    AddRow(Caption(caption), value);
    return;
  }
  AddRow(Caption(caption), std::wstring());
  AddSettingRow(Caption(L"IP"), prefix + "ip_address");
  AddSettingRow(Caption(L"Gateway"), prefix + "gateway");
  AddSettingPairRow(Caption(L"DNS"), prefix + "dns1", prefix + "dns2");
}

}  // namespace FnScreen
