/*
 * Turns readings from the device state source into named, graded text values, and then into the
 * gSOAP element tree of a help-desk request. The builder collects a section in a std::map keyed by
 * label, which gives the byte-wise order, and Items flattens the map into the report. Number texts
 * pass through the translated formats. ToSnapshot works from the finished report alone, so no
 * device is read while the request is assembled. The OS version helpers share no state with the
 * builder.
 */
#include "HelpDesk/help_desk_client/DeviceStateReport.h"

#include "cppHelpDeskServiceNSH.h"

#include "Utils/Logging/Log.h"
#include "Utils/Registry/RegistryAccess.h"

#include <boost/format.hpp>

#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace NSHelpDeskServiceClasses {

using namespace cppHelpDeskServiceNS;

namespace {

// The labels in the order the sections list them; the report sorts them byte-wise as it goes.
const std::pair<const char*, int> kHardware[] = {
    {"CAL-En", 25},   {"CAL-L1/L2", 24}, {"Ex-LK", 23},    {"Ex-Ref", 22},   {"I-ExAnt", 12},  {"I-IntAnt", 15},
    {"I-UHF", 20},    {"LK-LO1,3", 8},   {"LK-LO2,4", 9},  {"LK-LO5", 10},   {"OV-ExAnt", 13}, {"OV-IntAnt", 16},
    {"UHF-LK", 21},   {"V-2.8A", 30},    {"V-2.8B", 31},   {"V-BT,WF", 17},  {"V-ExAnt", 11},  {"V-GSM", 18},
    {"V-IntAnt", 14}, {"V-LO1", 3},      {"V-LO2", 4},     {"V-LO3", 5},     {"V-LO4", 6},     {"V-LO5", 7},
    {"V-UHF", 19},    {"V1-GNSS", 26},   {"V2-GNSS", 27},  {"V3-GNSS", 28},  {"V5-GNSS", 29}};

// The number goes to the source's Counter and CounterRanges. Labels must stay unique, since a
// repeated one would overwrite the earlier row in Software().
const std::pair<const char*, int> kSoftware[] = {
    {"BATS_ER", 18},          {"CNV_ERR", 15},          {"COGO_ERR", 16},         {"COMM_ER", 12},
    {"COO_ERR", 14},          {"CSD_ERR", 13},          {"DL %", 30},             {"DL_ERR", 29},
    {"DL_OK", 28},            {"ETHR_ERR", 11},         {"GNSS_LB", 1},           {"GPRS_ERR", 8},
    {"GSM_ERR", 7},           {"GSM_OK", 6},            {"PWR_ERR", 17},          {"SOAP_ER", 20},
    {"SOAP_RQ", 19},          {"UHF_ERR", 5},           {"UHF_OK", 4},            {"USG_COMM_ALIVE)", 41},
    {"USG_COMM_FAILED", 42},  {"USG_COMM_START)", 40},  {"USG_GNSS_ALIVE)", 38},  {"USG_GNSS_FAILED", 39},
    {"USG_GNSS_START)", 37},  {"USG_LAST_ALIVE)", 35},  {"USG_LAST_FAILED", 36},  {"USG_LAST_START)", 34},
    {"USG_TOTAL_ALIVE", 32},  {"USG_TOTAL_FAILED", 33}, {"USG_TOTAL_START", 31},  {"USG_WINCE_ALIVE", 44},
    {"USG_WINCE_FILED", 45},  {"USG_WINCE_START", 43},  {"VRS_ERR", 9},           {"WIFI_ERR", 10}};

// How a raw power board reading becomes text: channel indexes the array filled by ReadPowerBoard,
// scale is multiplied in, and unit is appended after formatting. A reading of 1234 on channel 8
// gives 1234 * 0.01 = 12.34, shown as "12.3V" with the built-in format.
struct PowerChannel {
  const char* label;
  int channel;
  double scale;
  const char* unit;
};
const PowerChannel kPowerChannels[] = {{"ADC_BATA", 8, 0.01, "V"}, {"ADC_BATB", 9, 0.01, "V"},
                                       {"ADC_PWR", 10, 0.01, "V"}, {"CURR_A", 11, 0.001, "A"},
                                       {"CURR_B", 12, 0.001, "A"}, {"TEMP_BATA", 6, 0.1, "C"},
                                       {"TEMP_BATB", 7, 0.1, "C"}};

// These texts are both the key handed to translate and the fallback, so changing one also changes
// what the translator is asked for.
const char* const kTwoDecimals = "%1$.2lf";
const char* const kUnsigned = "%1$lu";
const char* const kOneDecimal = "%1$.1lf";

// Map order makes the result sorted by label. A status outside 1 to 3 is reported as 0 (unknown).
std::vector<ReportItem> Items(const std::map<std::string, ParameterState>& entries) {
  std::vector<ReportItem> items;
  for (const auto& entry : entries) {
    ParameterState state = entry.second;
    if (state.status < 1 || state.status > 3) state.status = 0;
    items.push_back(ReportItem{entry.first, state});
  }
  return items;
}

}  // namespace

DeviceStateReportBuilder::DeviceStateReportBuilder(IDeviceStateSource& source_, TranslateFormat translate_)
    : source(source_), translate(std::move(translate_)) {}

// boost::format throws on a malformed format string and also when the placeholders do not match
// the one argument, so a translated text without a placeholder ends in the catch block too.
std::string DeviceStateReportBuilder::Format(const char* format, double value) {
  const std::string text = translate ? translate(format) : std::string(format);
  // A language file's format is outside input: one that does not fit the number falls back to
  // the built-in one instead of failing the message.
  try {
    return (boost::format(text) % value).str();
  } catch (const std::exception&) {
    return (boost::format(format) % value).str();
  }
}

std::string DeviceStateReportBuilder::Format(const char* format, unsigned long value) {
  const std::string text = translate ? translate(format) : std::string(format);
  try {
    return (boost::format(text) % value).str();
  } catch (const std::exception&) {
    return (boost::format(format) % value).str();
  }
}

std::string DeviceStateReportBuilder::FormatOneDecimal(double value) { return Format(kOneDecimal, value); }

// Status is 0 when the source has no ranges for the type, 2 when no range holds the value, and 1
// when at least one does; both bounds belong to the range. The unrounded value is compared: with a
// single range ending at 3.3, a reading of 3.304 prints as "3.30" yet gets status 2.
ParameterState DeviceStateReportBuilder::MakeParameterState(int type) {
  ParameterState state;
  const double value = source.Parameter(type);
  state.value = Format(kTwoDecimals, value);
  if (const auto ranges = source.ParameterRanges(type)) {
    state.status = 2;
    for (const auto& range : *ranges)
      if (range.first <= value && value <= range.second) state.status = 1;
  }
  Util::Log("EParameterType state :: type[" + std::to_string(type) + "] ::  value[" + state.value + "] :: status[" +
                std::to_string(state.status) + "]",
            true, Util::LogDefault);
  return state;
}

ParameterState DeviceStateReportBuilder::MakeCounterState(int type) {
  ParameterState state;
  // A missing counter becomes 2147483647, the largest signed 32-bit value, which is then printed
  // and tested against the ranges like a real one.
  const std::uint32_t value = source.Counter(type).value_or(2147483647u);
  // The cast picks the unsigned long overload; where std::uint32_t is unsigned int, it would
  // convert equally well to double and make the call ambiguous.
  state.value = Format(kUnsigned, static_cast<unsigned long>(value));
  if (const auto ranges = source.CounterRanges(type)) {
    state.status = 2;
    // The range test uses the signed value while the text stays unsigned: 4294967295 prints in
    // full but is compared as -1.
    const auto signedValue = static_cast<std::int32_t>(value);
    for (const auto& range : *ranges)
      if (range.first <= signedValue && signedValue <= range.second) state.status = 1;
  }
  Util::Log("ECounterType state :: type[" + std::to_string(type) + "] ::  value[" + state.value + "] :: status[" +
                std::to_string(state.status) + "]",
            true, Util::LogDefault);
  return state;
}

std::vector<ReportItem> DeviceStateReportBuilder::Versions() {
  std::map<std::string, ParameterState> entries;
  if (!source.IsReady()) return {};
  entries["Power Board"].value = source.PowerBoardVersion();
  entries["Comm. Board"].value = source.CommBoardVersion();
  entries["GNSS Board"].value = source.GnssBoardVersion();
  entries["UHF"].value = source.UhfVersion();
  entries["WinCE"].value = source.OsVersion();
  entries["App."].value = source.ProgramVersion();
  return Items(entries);
}

// Empty while the source is not ready. RefreshParameters runs once before the loop, so the rows
// are graded after the same refresh.
std::vector<ReportItem> DeviceStateReportBuilder::Hardware() {
  if (!source.IsReady()) return {};
  source.RefreshParameters();
  std::map<std::string, ParameterState> entries;
  for (const auto& row : kHardware) entries[row.first] = MakeParameterState(row.second);
  return Items(entries);
}

// Unlike Hardware, this does not ask IsReady: a counter the source lacks still gets a row, with
// the substitute value from MakeCounterState.
std::vector<ReportItem> DeviceStateReportBuilder::Software() {
  std::map<std::string, ParameterState> entries;
  for (const auto& row : kSoftware) entries[row.first] = MakeCounterState(row.second);
  return Items(entries);
}

std::vector<ReportItem> DeviceStateReportBuilder::Battery() {
  std::map<std::string, ParameterState> entries;
  // Rounds to a whole degree, halves upwards, before formatting: 36.5 becomes 37 and reads
  // "37.0C", -2.5 becomes -2 and reads "-2.0C".
  if (const auto temperature = source.ReceiverTemperature())
    entries["TEMP_GNSS"] = ParameterState{0, FormatOneDecimal(std::floor(*temperature + 0.5)) + "C"};
  std::array<double, IDeviceStateSource::kPowerChannels> readings{};
  if (source.ReadPowerBoard(readings)) {
    const IDeviceStateSource::PowerStatus power = source.ReadPowerStatus();
    for (const PowerChannel& c : kPowerChannels)
      entries[c.label] = ParameterState{0, FormatOneDecimal(readings[c.channel] * c.scale) + c.unit};
    // 2 without external power, 1 with external power alone, 3 when further power is present as
    // well.
    entries["ADC_PWR"].status = !power.externalPower ? 2 : (power.furtherPower ? 3 : 1);
  }
  // operator[] creates the entry if the power board could not be read, so ADC_PWR then still
  // appears in the section, with an empty value and status 0.
  const ParameterState& supply = entries["ADC_PWR"];
  Util::Log("Battery state :: value[" + supply.value + "] :: status[" + std::to_string(supply.status) + "]", true,
            Util::LogDefault);
  entries["DVDT"] = ParameterState{0, FormatOneDecimal(source.NewestVoltageSlope())};
  const std::string commTemperature = source.CommBoardTemperature();
  // This temperature arrives as text, so it bypasses the number format; an empty text gives no row
  // rather than a bare "C".
  if (!commTemperature.empty()) entries["TEMP_COMM"] = ParameterState{0, commTemperature + "C"};
  return Items(entries);
}

// Logs a name ahead of each step, so the last one in the log shows how far a stalled build got.
// Settings keep the order QuickSettings gives them and have status 0. The environment is not part
// of the report; ToSnapshot writes fixed rows for it.
DeviceStateReport DeviceStateReportBuilder::Build() {
  DeviceStateReport report;
  Util::Log("Versions", true, Util::LogSurveyManager);
  report.versions = Versions();
  Util::Log("Settings", true, Util::LogSurveyManager);
  for (const auto& entry : source.QuickSettings()) report.settings.push_back(ReportItem{entry.first, {0, entry.second}});
  Util::Log("Hardware", true, Util::LogSurveyManager);
  report.hardware = Hardware();
  Util::Log("Counters", true, Util::LogSurveyManager);
  report.software = Software();
  Util::Log("Battery", true, Util::LogSurveyManager);
  report.battery = Battery();
  Util::Log("Environmental", true, Util::LogSurveyManager);
  return report;
}

// Reads the first two numbers of the release and ignores the rest: "6.1.55" with 1, 2 and 3 gives
// "6.1 (1.2sp3)". Numbers sscanf cannot match stay 0, so the empty release of a failed uname gives
// "0.0".
std::string FormatOsVersion(const std::string& kernelRelease, long major, long minor, long spin) {
  long osMajor = 0, osMinor = 0;
  std::sscanf(kernelRelease.c_str(), "%ld.%ld", &osMajor, &osMinor);
  return (boost::format("%ld.%ld (%ld.%ldsp%ld)") % osMajor % osMinor % major % minor % spin).str();
}

std::string ReadOsVersionText() {
  utsname name{};
  const std::string release = ::uname(&name) == 0 ? name.release : "";
  const Registry::Store store = Util::ProgramRegistryStore();
  // A value of a type other than Dword counts as 0, just like an absent one.
  auto read = [&](const wchar_t* value) -> long {
    Registry::Value out;
    if (store.GetValue(Registry::Root::LocalMachine, L"System\\ZOD\\Version", value, out) !=
            Registry::Status::Ok ||
        out.type != Registry::ValueType::Dword)
      return 0;
    return static_cast<long>(out.dword);
  };
  return FormatOsVersion(release, read(L"MAJOR"), read(L"MINOR"), read(L"SPIN"));
}

namespace {

// An explicit mapping keeps the report's numbering independent of the generated enum's; 0 and
// unlisted numbers become unknown.
enum xHelpDeskServiceNS2__status WireStatus(int status) {
  switch (status) {
    case 1:
      return xHelpDeskServiceNS2__status__good;
    case 2:
      return xHelpDeskServiceNS2__status__bad;
    case 3:
      return xHelpDeskServiceNS2__status__average;
    default:
      return xHelpDeskServiceNS2__status__unknown;
  }
}

// The soap context owns the element and releases it in soap_destroy, so callers must not delete
// it. The same holds for the other soap_new elements of the snapshot.
xHelpDeskServiceNS2__item* Item(soap* c, const std::string& name, const std::string& value, int status) {
  auto* item = soap_new_xHelpDeskServiceNS2__item(c);
  item->name = name;
  item->value = value;
  item->status = WireStatus(status);
  return item;
}

xHelpDeskServiceNS2__items* ItemList(soap* c, const std::vector<ReportItem>& entries) {
  auto* items = soap_new_xHelpDeskServiceNS2__items(c);
  for (const ReportItem& e : entries) items->item.push_back(Item(c, e.name, e.state.value, e.state.status));
  return items;
}

xHelpDeskServiceNS2__chart* Chart(soap* c, const std::string& name) {
  auto* chart = soap_new_xHelpDeskServiceNS2__chart(c);
  chart->name = name;
  chart->values = soap_new_xHelpDeskServiceNS2__chartvalues(c);
  return chart;
}

}  // namespace

xHelpDeskServiceNS2__statesnapshot* ToSnapshot(soap* c, const DeviceStateReport& report) {
  auto* snapshot = soap_new_xHelpDeskServiceNS2__statesnapshot(c);
  snapshot->settings = soap_new_xHelpDeskServiceNS2__settings(c);
  snapshot->settings->items = ItemList(c, report.settings);
  snapshot->versions = soap_new_xHelpDeskServiceNS2__versions(c);
  for (const ReportItem& e : report.versions)
    snapshot->versions->version.push_back(Item(c, e.name, e.state.value, 0));
  snapshot->hardware = soap_new_xHelpDeskServiceNS2__hardware(c);
  snapshot->hardware->items = ItemList(c, report.hardware);
  snapshot->software = soap_new_xHelpDeskServiceNS2__hardware(c);
  snapshot->software->items = ItemList(c, report.software);
  snapshot->battery = soap_new_xHelpDeskServiceNS2__battery(c);
  snapshot->battery->items = soap_new_xHelpDeskServiceNS2__batitems(c);
  // Battery rows have their own item type because they carry a chart beside value and status, so
  // ItemList cannot build them. The chart gets a name and an empty values element.
  for (const ReportItem& e : report.battery) {
    auto* item = soap_new_xHelpDeskServiceNS2__batitem(c);
    item->name = e.name;
    item->value = e.state.value;
    item->status = WireStatus(e.state.status);
    item->chart = Chart(c, e.name);
    snapshot->battery->items->item.push_back(item);
  }
  snapshot->environment = soap_new_xHelpDeskServiceNS2__environment(c);
  snapshot->environment->items = soap_new_xHelpDeskServiceNS2__envitems(c);
  // Fixed rows, whatever the report holds: five bands with five "n/a" values of unknown status, 25
  // values in total.
  for (const char* band : {"GPS L1", "GPS L2", "GPS L5", "GLN L1", "GLN L5"}) {
    auto* item = soap_new_xHelpDeskServiceNS2__envitem(c);
    item->name = band;
    item->values = soap_new_xHelpDeskServiceNS2__envvalues(c);
    for (const char* name : {"Interference Magn.", "RMS of Magnitude", "S/N loss (C/A)", "S/N loss (P)", "Number of sat."})
      item->values->value.push_back(Item(c, name, "n/a", 0));
    item->chart = Chart(c, band);
    snapshot->environment->items->item.push_back(item);
  }
  return snapshot;
}

}  // namespace NSHelpDeskServiceClasses
