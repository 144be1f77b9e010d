// The device state report from readings the test decides: label order, formats, limits and the
// entries that go missing or fall back when a reading is not available.

#include "CategoryLog.h"
#include "FakeDeviceState.h"
#include "Core/Text/Translation.h"
#include "HelpDesk/help_desk_client/DeviceStateReport.h"
#include "HelpDesk/help_desk_client/NumberFormatTranslation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using NSHelpDeskServiceClasses::DeviceStateReportBuilder;
using NSHelpDeskServiceClasses::ReportItem;

std::vector<std::string> Names(const std::vector<ReportItem>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.name);
  return names;
}

// The pointer leads into the given vector, so the report must outlive it; null means that no entry
// has this label.
const ReportItem* Find(const std::vector<ReportItem>& items, const std::string& name) {
  for (const auto& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

TEST(DeviceStateReport, SectionsListTheirLabelsInByteOrder) {
  HelpDeskTest::FakeDeviceState state;
  // Both temperatures are set because their entries are left out of the battery section when there
  // is no reading.
  state.temperature = 20.0;
  state.commTemperature = "31";
  const auto report = DeviceStateReportBuilder(state).Build();
  EXPECT_EQ(Names(report.versions),
            (std::vector<std::string>{"App.", "Comm. Board", "GNSS Board", "Power Board", "UHF", "WinCE"}));
  EXPECT_EQ(Names(report.battery),
            (std::vector<std::string>{"ADC_BATA", "ADC_BATB", "ADC_PWR", "CURR_A", "CURR_B", "DVDT", "TEMP_BATA",
                                      "TEMP_BATB", "TEMP_COMM", "TEMP_GNSS"}));
  ASSERT_EQ(report.hardware.size(), 29u);
  ASSERT_EQ(report.software.size(), 36u);
  const auto hardware = Names(report.hardware);
  EXPECT_TRUE(std::is_sorted(hardware.begin(), hardware.end()));
  EXPECT_EQ(hardware.front(), "CAL-En");
  EXPECT_EQ(hardware.back(), "V5-GNSS");
  const auto software = Names(report.software);
  EXPECT_TRUE(std::is_sorted(software.begin(), software.end()));
  EXPECT_EQ(software.front(), "BATS_ER");
  EXPECT_EQ(software[6], "DL %");
  EXPECT_EQ(software.back(), "WIFI_ERR");
  // The quick settings keep the order of their source: RTK stays before Beep, where sorting would
  // swap them.
  EXPECT_EQ(Names(report.settings), (std::vector<std::string>{"RTK", "Beep"}));
  // One build refreshes the parameters once, not once per parameter.
  EXPECT_EQ(state.refreshes, 1);
}

// The per-value lines go to the default category; only the section names are the survey
// manager's.
TEST(DeviceStateReport, PerValueLinesAreLoggedInTheDefaultCategory) {
  HelpDeskTest::FakeDeviceState state;
  state.parameters = {{3, 5.0}};
  state.counters = {{19, 12}};
  std::string text;
  {
    // The inner block ends the capture before the expectations run, so the logger is already
    // restored if one of them fails; the text is copied because the sink goes with the object.
    HelpDeskTest::CategoryLog lines(Util::LogDefault);
    DeviceStateReportBuilder(state).Build();
    text = lines.Text();
  }
  EXPECT_NE(text.find("EParameterType state :: type[3] ::  value[5.00] :: status[0]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ECounterType state :: type[19] ::  value[12] :: status[0]\n"), std::string::npos);
  EXPECT_NE(text.find("Battery state :: value["), std::string::npos);
  // The section names are written in another category, which the capture switches off.
  EXPECT_EQ(text.find("Versions\n"), std::string::npos);
}

TEST(DeviceStateReport, ParametersAndCountersAgainstTheirLimits) {
  HelpDeskTest::FakeDeviceState state;
  // Type 3 is shown as V-LO1, type 4 as V-LO2 and so on. 5.004 is inside 4.5 to 5.5 and prints as
  // 5.00; 7.5 is outside both 0 to 1 and 2 to 3. Type 5 has a range but no value, which tells a
  // missing reading with limits (status 2) from one without (status 0).
  state.parameters = {{3, 5.004}, {4, 7.5}};
  state.parameterRanges = {{3, {{4.5, 5.5}}}, {4, {{0.0, 1.0}, {2.0, 3.0}}}, {5, {{0.0, 9.0}}}};
  // 4000000000 is printed unsigned, but as a signed 32-bit number it is -294967296, which is
  // outside 0 to 10.
  state.counters = {{19, 12}, {20, 4000000000u}};
  state.counterRanges = {{19, {{0, 100}}}, {20, {{0, 10}}}};
  const auto report = DeviceStateReportBuilder(state).Build();
  const struct {
    const std::vector<ReportItem>* section;
    const char* label;
    const char* value;
    int status;
  } cases[] = {
      {&report.hardware, "V-LO1", "5.00", 1},    // in range
      {&report.hardware, "V-LO2", "7.50", 2},    // in none of two ranges
      {&report.hardware, "V-LO3", "nan", 2},     // not held, ranges exist: NaN is in no range
      {&report.hardware, "V-LO4", "nan", 0},     // neither value nor ranges
      {&report.software, "SOAP_RQ", "12", 1},
      {&report.software, "SOAP_ER", "4000000000", 2},  // compared as signed 32-bit: negative, below 0
      {&report.software, "GSM_OK", "2147483647", 0},   // not held
  };
  for (const auto& c : cases) {
    const ReportItem* item = Find(*c.section, c.label);
    ASSERT_NE(item, nullptr) << c.label;
    EXPECT_EQ(item->state.value, c.value) << c.label;
    EXPECT_EQ(item->state.status, c.status) << c.label;
  }
}

TEST(DeviceStateReport, BatteryReadingsScaledRoundedAndMissing) {
  HelpDeskTest::FakeDeviceState state;
  // The channels have different scales: 1234 is divided by 100 and shown as 12.3V, 1500 by 1000 as
  // 1.5A, and 215 by 10 as 21.5C.
  state.readings[10] = 1234;
  state.readings[11] = 1500;
  state.readings[6] = 215;
  state.power = {true, true};
  // 0.25 is exact in binary, so one decimal is a true tie; it goes to the even digit and prints
  // 0.2, not 0.3.
  state.slope = 0.25;
  const struct {
    double temperature;
    const char* text;
  } temperatures[] = {{35.5, "36.0C"}, {35.49, "35.0C"}};
  // The receiver temperature is rounded to whole degrees before it is printed with one decimal:
  // 35.5 gives 36.0C and 35.49 gives 35.0C, where formatting alone would give 35.5C for both.
  for (const auto& t : temperatures) {
    state.temperature = t.temperature;
    const auto report = DeviceStateReportBuilder(state).Build();
    EXPECT_EQ(Find(report.battery, "TEMP_GNSS")->state.value, t.text);
    EXPECT_EQ(Find(report.battery, "ADC_PWR")->state.value, "12.3V");
    // The status combines the two power flags: the first adds 1 and the second adds 2, so both
    // together are 3.
    EXPECT_EQ(Find(report.battery, "ADC_PWR")->state.status, 3);
    EXPECT_EQ(Find(report.battery, "CURR_A")->state.value, "1.5A");
    EXPECT_EQ(Find(report.battery, "TEMP_BATA")->state.value, "21.5C");
    EXPECT_EQ(Find(report.battery, "DVDT")->state.value, "0.2");
    EXPECT_EQ(Find(report.battery, "TEMP_COMM"), nullptr);
  }
  state.power = {false, true};
  // The temporary report lives until the end of the full expression, so the pointer from Find is
  // still valid here.
  EXPECT_EQ(Find(DeviceStateReportBuilder(state).Build().battery, "ADC_PWR")->state.status, 2);
  state.power = {true, false};
  EXPECT_EQ(Find(DeviceStateReportBuilder(state).Build().battery, "ADC_PWR")->state.status, 1);

  // The power flags are still true and false from the step before, yet the status becomes 0:
  // without a board reading the flags are not used. The entries measured by the board go missing,
  // while ADC_PWR stays with an empty value.
  state.powerBoardReadable = false;
  state.temperature.reset();
  const auto report = DeviceStateReportBuilder(state).Build();
  EXPECT_EQ(Names(report.battery), (std::vector<std::string>{"ADC_PWR", "DVDT"}));
  EXPECT_EQ(Find(report.battery, "ADC_PWR")->state.value, "");
  EXPECT_EQ(Find(report.battery, "ADC_PWR")->state.status, 0);
}

TEST(DeviceStateReport, ASystemStateNotReadyLeavesVersionsAndHardwareEmpty) {
  HelpDeskTest::FakeDeviceState state;
  state.ready = false;
  const auto report = DeviceStateReportBuilder(state).Build();
  EXPECT_TRUE(report.versions.empty());
  EXPECT_TRUE(report.hardware.empty());
  // A state that is not ready is not asked to refresh its parameters either; the sections that do
  // not depend on it are still filled.
  EXPECT_EQ(state.refreshes, 0);
  EXPECT_EQ(report.software.size(), 36u);
  EXPECT_FALSE(report.settings.empty());
  EXPECT_FALSE(report.battery.empty());
}

TEST(DeviceStateReport, ALanguageFormatChangesTheNumbersAndABrokenOneFallsBack) {
  HelpDeskTest::FakeDeviceState state;
  state.slope = 1.25;
  DeviceStateReportBuilder comma(state, [](const std::string& f) { return f == "%1$.1lf" ? "%1$.3lf" : f; });
  EXPECT_EQ(comma.FormatOneDecimal(1.25), "1.250");
  // This format asks for a second argument that is not supplied. The builder must reject it and
  // use its own format, which prints the tie 1.25 as 1.2.
  DeviceStateReportBuilder broken(state, [](const std::string&) { return std::string("%1$.1lf %2$s"); });
  EXPECT_EQ(broken.FormatOneDecimal(1.25), "1.2");
}

TEST(DeviceStateReport, OsVersionText) {
  // Only the first two numbers of the release text are kept; the other three arguments form the
  // part in parentheses. With no release text both numbers are 0.
  EXPECT_EQ(NSHelpDeskServiceClasses::FormatOsVersion("6.1.0-18-amd64", 1, 2, 3), "6.1 (1.2sp3)");
  EXPECT_EQ(NSHelpDeskServiceClasses::FormatOsVersion("", 0, 0, 0), "0.0 (0.0sp0)");
}

}  // namespace

namespace {

TEST(DeviceStateReport, NumberFormatsGoThroughTheProgramsTranslator) {
  std::vector<std::wstring> asked;
  // The translator is shared by the whole process and holds a reference to a local vector, so it
  // has to be replaced before this test returns.
  Core::SetTranslator([&asked](const std::wstring& text, const std::wstring& context) {
    asked.push_back(context + L"|" + text);
    return text == L"%1$.2lf" ? std::wstring(L"%1$.3lf") : text;
  });
  EXPECT_EQ(NSHelpDeskServiceClasses::TranslateNumberFormat("%1$.2lf"), "%1$.3lf");
  EXPECT_EQ(NSHelpDeskServiceClasses::TranslateNumberFormat("%1$lu"), "%1$lu");
  EXPECT_EQ(NSHelpDeskServiceClasses::TranslateNumberFormat("%s"), "%s");  // not a report format
  Core::SetTranslator(Core::Translator());
  // Two entries for three calls: "%s" was returned without asking the translator.
  EXPECT_EQ(asked, (std::vector<std::wstring>{L"No name group|%1$.2lf", L"No name group|%1$lu"}));
}

}  // namespace
