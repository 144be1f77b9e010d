// Spot values of the catalogue: defaults exactly as written, ids with odd characters, items
// whose names hold "/", and the views of single keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RecordingFactories.h"

namespace Quillet::Testing {
namespace {

// One row of the table below: a key and everything its creators are expected to set. The default
// is the text itself, not a parsed number, and value type 8 is an enumeration.
struct ExpectedSetting {
  const char* id;
  const wchar_t* defaultText;
  int unitKind;
  int valueType;
  // In registration order; empty for a setting without a view.
  std::vector<int> viewKinds;
};

// GoogleTest prints a parameter through this operator when a test fails. Without it the message
// would show the raw bytes of the struct instead of the id.
std::ostream& operator<<(std::ostream& out, const ExpectedSetting& setting) { return out << setting.id; }

// Needs no members of its own; it ties the rows below to the test body.
class CatalogueSetting : public testing::TestWithParam<ExpectedSetting> {};

// Runs once per row, so one wrong key does not hide the others.
TEST_P(CatalogueSetting, HasItsValueAndViews) {
  const ExpectedSetting& expected = GetParam();
  const RecordedKey& key = FindKey(expected.id);
  EXPECT_FALSE(key.isItem);
  // Compares text, so "+7.2" and "7.2" differ although they are the same number, and so do "1.0"
  // and "1".
  EXPECT_EQ(key.defaultText, expected.defaultText);
  EXPECT_EQ(key.unitKind, expected.unitKind);
  EXPECT_EQ(key.valueType, expected.valueType);
  // Compares vectors, so the order counts: "TakePicture" has to register 16 before 8, while
  // "Resolution" of the same camera has to register 8 before 16.
  EXPECT_EQ(key.viewKinds, expected.viewKinds);
}

// A default, type or view changed in the catalogue has to be changed in its row here too. The rows
// are picked for their odd cases: signs and trailing zeros, empty texts, a slash inside a default,
// misspelt ids that have to stay as they are, and pairs of views in both orders.
INSTANTIATE_TEST_SUITE_P(
    SpotValues, CatalogueSetting,
    testing::Values(
        ExpectedSetting{"Stng/Setup/SetupName", L"SUR", 0, 4, {2}},
        ExpectedSetting{"Stng/Counters/WinCE/Failed", L"0", 0, 4, {16}},
        ExpectedSetting{"Stng/ActionScreen/View/standalne_position", L"on", 0, 1, {}},
        // Reals keep their written form: sign, trailing zero and all.
        ExpectedSetting{"Stng/Antenna/internal/L1offset/Deg10", L"+7.2", 0, 3, {}},
        ExpectedSetting{"Stng/Antenna/internal/L1offset/Deg40", L"-0.3", 0, 3, {}},
        ExpectedSetting{"Stng/Antenna/internal/L5offset/Deg40", L"+0.8", 0, 3, {}},
        ExpectedSetting{"Stng/Antenna/measured_height", L"1.543", 11, 3, {8192}},
        ExpectedSetting{"Stng/Antenna/internal/mph", L"25.9", 13, 3, {4}},
        ExpectedSetting{"Stng/Antenna/CableType", L"RG174/U", 0, 8, {8}},
        ExpectedSetting{"Stng/Camera/BottomCamera/Resolution", L"800x600", 0, 8, {8, 16}},
        ExpectedSetting{"Stng/Camera/BottomCamera/TakePicture", L"-2.0", 0, 3, {16, 8}},
        ExpectedSetting{"Stng/Cogo/Common/SelectedEdge", L"-1", 0, 2, {}},
        ExpectedSetting{"Stng/Cogo/Common/SelectedEdgeName", L"", 0, 4, {2}},
        ExpectedSetting{"Stng/Cogo/DivideLine/PointIncrement", L"1.0", 0, 3, {8192}},
        ExpectedSetting{"Stng/Cogo/Inverse/Point2/CS", L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}", 0, 4, {2}},
        ExpectedSetting{"Stng/Common/DeviceModelType", L"YQ", 0, 8, {8}},
        ExpectedSetting{"Stng/Common/PositionCom/DGPS", L"18", 7, 2, {16, 8}},
        ExpectedSetting{"Stng/Common/DebugLogging/PortAddress", L"Serial:COM33:115200", 0, 4, {2}},
        ExpectedSetting{"Stng/Communication/GSM_GPRS/UseSimCard", L"simcard1", 0, 8, {8}},
        ExpectedSetting{"Stng/Communication/GSM_GPRS/SimCard1/PIN", L"3759", 0, 4, {2048}},
        ExpectedSetting{"Stng/Communication/LBand/DataOutput", L"Raw Data", 0, 8, {8}},
        ExpectedSetting{"Stng/Connection/Bluetooth/Profile/PIN", L"2967", 0, 4, {2048}},
        // The one default that is none of its items.
        ExpectedSetting{"Stng/Gnss/ReceiveData/SBASFormat", L"None", 0, 8, {8}},
        ExpectedSetting{"Stng/Maps/DbName", L"", 0, 4, {2}},
        ExpectedSetting{"Stng/Maps/Draw/DebugParameters/OverridedZoomValue", L"18001410", 0, 3, {}},
        ExpectedSetting{"Stng/Maps/Position/EA", L"0", 13, 3, {16, 8}},
        ExpectedSetting{"Stng/Survey/BasePosition/Position/EA", L"0", 13, 2, {16, 8}},
        ExpectedSetting{"Stng/Prototype/Map/Symbol", L"1", 0, 4, {8}},
        ExpectedSetting{"Stng/Temporary/LowerPower/CutOffVoltage", L"6.26", 0, 3, {4}},
        ExpectedSetting{"Stng/RemoteControl/Server/TCP/Address", L"127.0.0.1", 0, 9, {2}},
        ExpectedSetting{"Stng/Support/UpdateFirmware/RetryDownload", L"Infinity", 0, 8, {8}},
        ExpectedSetting{"Stng/Time/OnTime/Alarm_3/Reminder", L"Wake up", 0, 4, {2}},
        ExpectedSetting{"Stng/Vrs/NetworkServices/ntrip_client/settings/Mountpoint", L"/", 0, 4, {2}},
        ExpectedSetting{
            "Stng/Vrs/NetworkServices/fenwic_client/settings/IPAddress", L"000.000.000.000", 0, 9, {512}},
        ExpectedSetting{"Stng/Common/Survey/MonitorStructure/Name", L"Yellow Stone 1", 0, 4, {2}},
        ExpectedSetting{"Stng/Common/Survey/AutoStopAndGoSurvey/Name", L"Yellow Stone 84", 0, 4, {2}},
        ExpectedSetting{"Stng/Common/PositionCom/RTKFloat", L"6", 7, 2, {16, 8}},
        ExpectedSetting{"Stng/Common/PositionCom/RTKFixed", L"17", 7, 2, {16, 8}},
        ExpectedSetting{"Stng/Common/MapDraw/CursorMotion", L"-1", 11, 3, {16, 8}},
        ExpectedSetting{"Stng/Communication/GSM_GPRS/SimCard2/PIN", L"3759", 0, 4, {2048}},
        ExpectedSetting{"Stng/Connection/PowerBoard/External_UART", L"To MCU", 0, 8, {8}},
        ExpectedSetting{"Stng/Gnss/Duration/Manual/DurationValue", L"Until Terminated Manually", 0, 8, {8}},
        ExpectedSetting{"Stng/Gnss_Advanced/TimingSignals/PPSPulseOffset", L"0", 8, 2, {64}},
        ExpectedSetting{"Stng/Gnss_Advanced/TimingSignals/PPSPulseDuration", L"2000000", 0, 2, {16, 8}},
        ExpectedSetting{"Stng/Guidance/Field/Scale/FlatViewFit", L"on", 0, 1, {}},
        ExpectedSetting{"Stng/Guidance/Field/Scale/FlatViewDefault", L"on", 0, 1, {}},
        ExpectedSetting{"Stng/HydroGuidance/TrackCreation/SnakeSourcePoint3", L"-1", 0, 2, {}},
        ExpectedSetting{"Stng/HydroGuidance/ScreensSelection/CreateCurve", L"1", 0, 2, {}}));

// The integer settings that the program shows on a bounded control (the level sliders of the
// pop-ups and the camera screens), with the control's range: a default beyond it shows as the
// control's end and is sent to the device unchanged.
TEST(CatalogueValues, EveryDefaultLiesInItsControlsRange) {
  // Both limits belong to the range: for "RedBrightness" 0 and 10 pass and 11 fails.
  struct Ranged {
    const char* id;
    int minimum, maximum;
  };
  const Ranged ranged[] = {
      {"Stng/Common/DisplayAudio/Brightness", 0, 100},      {"Stng/Common/DisplayAudio/AudioVolume", 0, 100},
      {"Stng/Common/DisplayAudio/PrevAudioVolume", 0, 100}, {"Stng/Common/DisplayAudio/RedBrightness", 0, 10},
      {"Stng/Common/DisplayAudio/GreenBrightness", 0, 10},  {"Stng/Camera/Brightness", 0, 100},
      {"Stng/Camera/Contrast", 0, 100},                     {"Stng/Camera/Saturation", 0, 100},
  };
  for (const Ranged& setting : ranged) {
    const RecordedKey& key = FindKey(setting.id);
    // stoi reads the leading integer and ignores what follows, so "50.7" would be checked as 50. A
    // default that does not start with a number makes it throw, and the test fails at that key
    // without reaching the rest of the list.
    const int value = std::stoi(key.defaultText);
    EXPECT_GE(value, setting.minimum) << setting.id;
    EXPECT_LE(value, setting.maximum) << setting.id;
  }
}

// Compares the complete call list of each setting, so a missing, repeated or extra call fails just
// as a changed order does. Items are skipped because they name a parent and an item instead of
// setting a value.
TEST(CatalogueValues, ValueCreatorsCallTheBuilderInOrder) {
  for (const auto& key : RecordedCatalogue()) {
    if (key.isItem) continue;
    // Ends the test at the first wrong key. Many keys share a creator, and one wrong creator would
    // otherwise be reported for each of them.
    ASSERT_EQ(key.builderCalls, (std::vector<std::string>{"SetDefault", "SetUnitKind", "SetValueType"}))
        << key.id;
  }
}

// One row of the item table: the full id, and the two parts that the item's creator has to report
// separately.
struct ExpectedItem {
  const char* id;
  const char* parent;
  const wchar_t* name;
};

std::ostream& operator<<(std::ostream& out, const ExpectedItem& item) { return out << item.id; }

class CatalogueItem : public testing::TestWithParam<ExpectedItem> {};

// The parent comes from the item's creator, not from cutting the id at its last "/".
TEST_P(CatalogueItem, NamesItsParentAndName) {
  // The row of "RG174/U" shows the difference. Cutting "Stng/Antenna/CableType/RG174/U" at its
  // last slash would give the parent "Stng/Antenna/CableType/RG174" and the name "U", while the
  // creator has to name "Stng/Antenna/CableType" and "RG174/U".
  const ExpectedItem& expected = GetParam();
  const RecordedKey& key = FindKey(expected.id);
  EXPECT_TRUE(key.isItem);
  EXPECT_EQ(key.item.parentId, expected.parent);
  EXPECT_EQ(key.item.itemName, expected.name);
  EXPECT_EQ(key.viewKinds, std::vector<int>{1});
}

// An id is the parent, one slash and the name as it stands. The name "/dev/ser/a" starts with a
// slash itself, hence the double slash in "KordaName//dev/ser/a"; joining the parts as a path that
// merges slashes would not find the key.
INSTANTIATE_TEST_SUITE_P(
    SpotItems, CatalogueItem,
    testing::Values(
        ExpectedItem{"Stng/Units/Distance/LENGTH_US_FEET", "Stng/Units/Distance", L"LENGTH_US_FEET"},
        ExpectedItem{"Stng/Antenna/CableType/RG174/U", "Stng/Antenna/CableType", L"RG174/U"},
        ExpectedItem{"Stng/Antenna/Attached_to/Left screw", "Stng/Antenna/Attached_to", L"Left screw"},
        ExpectedItem{"Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/KordaName//dev/ser/a",
                     "Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/KordaName", L"/dev/ser/a"},
        ExpectedItem{"Stng/Gnss/ReceiveData/GSMFormat/RTK - CMR/CMR+", "Stng/Gnss/ReceiveData/GSMFormat",
                     L"RTK - CMR/CMR+"},
        ExpectedItem{"Stng/Communication/LBand/DataOutput/Unsolisicited",
                     "Stng/Communication/LBand/DataOutput", L"Unsolisicited"},
        ExpectedItem{"Stng/Time/OnTime/Schedule_5/ScheduleCommands/Start Survey",
                     "Stng/Time/OnTime/Schedule_5/ScheduleCommands", L"Start Survey"}));

// Choice lists whose names differ only in case or blanks, or hold a single choice: each item is
// registered as written and in list order.
TEST(CatalogueValues, EnumerationsOfferTheirItemsInOrder) {
  // The lists are complete: an added, dropped or moved item fails. Spelling counts as well, so
  // "GLONASS" in one list and "Glonass" in another are both right.
  const struct {
    const char* parent;
    std::vector<std::wstring> items;
  } expected[] = {
      {"Stng/Common/DeviceModelType", {L"YQ", L"QX"}},
      {"Stng/Common/Language/Language",
       {L"en-US", L"ru-RU", L"pl-PL", L"sr-Latn-CS", L"de-DE", L"cs-CZ", L"hu-HU", L"zh-CHT", L"zh-TW", L"tr-TR"}},
      {"Stng/Connection/PowerBoard/External_UART", {L"To ASIC", L"To MCU"}},
      {"Stng/Gnss/Duration/Manual/DurationValue", {L"Until Terminated Manually"}},
      {"Stng/Gnss_Advanced/time_system", {L"GPS", L"GLONASS"}},
      {"Stng/Gnss_Advanced/TimingSignals/synch_to", {L"GPS", L"Glonass", L"UTC", L"UTC SU"}},
  };
  for (const auto& enumeration : expected) {
    std::vector<std::wstring> names;
    for (const auto& key : RecordedCatalogue()) {
      // Picks items by the parent they report, since item names may hold slashes and an id alone
      // does not show where the parent ends. A misspelt parent collects nothing and fails, as no
      // expected list is empty.
      if (key.isItem && key.item.parentId == enumeration.parent) names.push_back(key.item.itemName);
    }
    EXPECT_EQ(names, enumeration.items) << enumeration.parent;
  }
}

// Keys repeated under many paths: every copy keeps the shared default.
TEST(CatalogueValues, RepeatedBlocksShareTheirDefaults) {
  // Five counters with three counts each make 15 keys, such as "Stng/Counters/Comm/Alive".
  for (const char* counter : {"Total", "Last", "GNSS", "Comm", "WinCE"}) {
    for (const char* count : {"Start", "Alive", "Failed"}) {
      const RecordedKey& key = FindKey(std::string("Stng/Counters/") + counter + "/" + count);
      EXPECT_EQ(key.defaultText, L"0") << key.id;
      EXPECT_EQ(key.viewKinds, std::vector<int>{16}) << key.id;
    }
  }
  int pointSystems = 0;
  for (const auto& key : RecordedCatalogue()) {
    // rfind with position 0 looks only at the start of the id, so this is a prefix test. The size
    // is tested before the subtraction, which would wrap around for an id shorter than three
    // characters. The slash in "/CS" makes it match a whole last part, as in
    // "Stng/Cogo/Inverse/Point2/CS", and not a longer name that happens to end in CS.
    if (key.id.rfind("Stng/Cogo/", 0) != 0 || key.id.size() < 3 || key.id.compare(key.id.size() - 3, 3, "/CS") != 0)
      continue;
    ++pointSystems;
    EXPECT_EQ(key.defaultText, L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}") << key.id;
  }
  // Without this count the test would also pass if the filter matched no key at all.
  EXPECT_EQ(pointSystems, 31);
}

TEST(CatalogueValues, KeysThatDifferOnlyInCaseAreDistinct) {
  for (const char* base :
       {"Stng/Temporary/MapDraw/Point/PositionFromMap/", "Stng/Temporary/MapDraw/Point/PositionInType/"}) {
    for (const char* pair : {"Xx", "Yy"}) {
      // The one-character string is needed: adding a char to the base pointer would move the
      // pointer instead of appending a letter. "Xx" gives the ids ending in "/X" and "/x", and
      // each has to be found as a key of its own.
      const RecordedKey& upper = FindKey(base + std::string(1, pair[0]));
      const RecordedKey& lower = FindKey(base + std::string(1, pair[1]));
      EXPECT_EQ(upper.unitKind, 11) << upper.id;
      EXPECT_EQ(lower.unitKind, 11) << lower.id;
    }
  }
}

TEST(CatalogueValues, ResolutionListsOfBothCamerasAreTheSame) {
  // Collects the item names of one enumeration in registration order, so comparing two results
  // compares the order too.
  auto itemsOf = [](const std::string& parent) {
    std::vector<std::wstring> names;
    for (const auto& key : RecordedCatalogue())
      if (key.isItem && key.item.parentId == parent) names.push_back(key.item.itemName);
    return names;
  };
  const auto bottom = itemsOf("Stng/Camera/BottomCamera/Resolution");
  // Ends the test when the count is wrong, because front(), back() and index 4 below rely on a
  // list that is long enough.
  ASSERT_EQ(bottom.size(), 16u);
  EXPECT_EQ(bottom.front(), L"2048x1536");
  EXPECT_EQ(bottom[4], L"800x600");
  EXPECT_EQ(bottom.back(), L"854x480");
  // Compares against the list checked above, so a resolution added to one camera has to be added
  // to the other at the same place.
  EXPECT_EQ(itemsOf("Stng/Camera/FrontCamera/Resolution"), bottom);
  EXPECT_EQ(itemsOf("Stng/Common/DeviceModelType"), (std::vector<std::wstring>{L"YQ", L"QX"}));
}

}  // namespace
}  // namespace Quillet::Testing
