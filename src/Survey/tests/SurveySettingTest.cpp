/*
 * Checks point naming, the start and stop delay, and the reading of survey settings. The name and
 * delay tests run on plain values, a stub map and a clock held in a local variable. The settings
 * tests write texts into the fixture's table, choose or fill a key record, and read the values
 * back through it.
 */
#include "Survey/PointNames.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"
#include "Survey/SurveySetting.h"
#include "Survey/AveragingActions.h"
#include "SurveyTestKit.h"

#include <gtest/gtest.h>

#include <climits>

#include "Coordinates/Systems/CoordinateSystem.h"

namespace {

// The digits at the end are counted up as text, so a number past 64 bits still works. Leading
// zeros are dropped (P007 gives P8), and a name that does not end in a digit gets a 1, as X1Y
// gives X1Y1.
TEST(SurveyNames, IncrementNameCountsTheDigitStringItself) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"P7", L"P8"},     {L"P9", L"P10"},   {L"Base", L"Base1"}, {L"12", L"13"},   {L"", L"1"},
      {L"A09", L"A10"},   {L"X1Y", L"X1Y1"}, {L"P007", L"P8"},    {L"0099", L"100"}, {L"0", L"1"},
      {L"P2147483647", L"P2147483648"},      {L"N99999999999999999999", L"N100000000000000000000"}};
  for (const auto& [before, after] : cases) {
    std::wstring name = before;
    SURVEY::IncrementName(name);
    EXPECT_EQ(name, after) << Util::WideToUtf8(before);
  }
}

// A map whose points take every name from P1 to P150000: the search goes on past them all.
TEST(SurveyNames, TheSearchForAFreeNameGoesPastAnyRunOfTakenNames) {
  struct TakenUpTo : SURVEY::ISurveyMapStore {
    bool AddShape(MapsDb::MapsDbShapeRecord&) override { return false; }
    bool LinkPointToPolyShape(const MapsDb::Guid&, const MapsDb::Guid&) override { return false; }
    bool ReadShape(MapsDb::MapsDbShapeRecord&, const MapsDb::Guid&, bool) override { return false; }
    bool UpdateShape(MapsDb::MapsDbShapeRecord&, bool) override { return false; }
    bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>&) override { return false; }
    // Skips the one-letter prefix and compares the number, so P150000 is taken and P150001 is the
    // first free name. std::stoi throws when no digits follow the first letter, so this stub
    // serves only names of that form.
    bool PointNameExists(const std::wstring& name) override { return std::stoi(name.substr(1)) <= 150000; }
    void QueuePendingResource(const std::wstring&, int, int) override {}
    void AttachPendingResources(const MapsDb::Guid&) override {}
    void ClearPendingResources() override {}
    void SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)>) override {}
  } map;
  const SURVEY::SurveyEnvironment saved = SURVEY::GetSurveyEnvironment();
  SURVEY::SurveyEnvironment environment = saved;
  environment.map = &map;
  SURVEY::SetSurveyEnvironment(environment);
  const std::wstring name = SURVEY::MakeUniquePointName(L"P1", nullptr);
  // The map is a local of this test, so the saved environment goes back before the function ends
  // and the pointer to it dies.
  SURVEY::SetSurveyEnvironment(saved);
  EXPECT_EQ(name, L"P150001");
}

// Type 5 in mode 2 gets the prefix once: t_12 stays t_12 and does not become t_t_12. Mode 1 takes
// it off again, and type 6 leaves the name alone even in mode 2.
TEST(SurveyNames, StopAndGoPrefixOnlyForType5) {
  SURVEY::CSurveyPoint five(5), six(6);
  five.SetMode(2);
  EXPECT_EQ(SURVEY::ApplyStopAndGoPrefix(L"12", &five), L"t_12");
  EXPECT_EQ(SURVEY::ApplyStopAndGoPrefix(L"t_12", &five), L"t_12");
  five.SetMode(1);
  EXPECT_EQ(SURVEY::ApplyStopAndGoPrefix(L"t_12", &five), L"12");
  six.SetMode(2);
  EXPECT_EQ(SURVEY::ApplyStopAndGoPrefix(L"12", &six), L"12");
}

TEST(SurveyDelay, ExpiresOnlyAfterMoreThanTheLimit) {
  double now = 100;
  SURVEY::SurveyDelay delay([&] { return now; });
  // A cancelled delay reports expired but not armed, so IsExpired alone does not tell that a wait
  // has run out.
  delay.Cancel();
  EXPECT_TRUE(delay.IsExpired());
  EXPECT_FALSE(delay.IsArmed());
  delay.ArmStart(3);
  EXPECT_EQ(delay.GetMode(), SURVEY::SurveyDelay::kStartPending);
  now = 102.9;
  EXPECT_FALSE(delay.IsExpired());
  // Armed at 100 for 3, the delay still runs at exactly 103.0 and has expired at 103.01: the limit
  // itself belongs to the wait.
  now = 103.0;
  EXPECT_FALSE(delay.IsExpired());
  now = 103.01;
  EXPECT_TRUE(delay.IsExpired());
  EXPECT_TRUE(delay.IsArmed());  // armed until cancelled
  // Arming again counts from the present time, 103.01, so the expiry seen just before no longer
  // holds.
  delay.ArmStop(1);
  EXPECT_FALSE(delay.IsExpired());
}

class SurveySettings : public SurveyTest::SurveyEnvironmentTest {};

TEST_F(SurveySettings, KeysFollowTheSurveyTypeText) {
  SURVEY::SurveySettingKeys keys;
  // An offset survey has no path of its own here; it shares the point survey's keys.
  settings.Set("Stng/Survey/Actions/ActionType", L"OffsetTraverseSurvey");
  SURVEY::SelectSettingKeys(keys);
  EXPECT_EQ(keys.name, "Stng/Common/Survey/PointSurvey/Name");
  EXPECT_EQ(keys.attributeValues.back(), "Stng/Common/Survey/PointSurvey/AttrValue_5");
  settings.Set("Stng/Survey/Actions/ActionType", L"Guidance");  // no keys of its own: kept
  SURVEY::SelectSettingKeys(keys);
  EXPECT_EQ(keys.comment, "Stng/Common/Survey/PointSurvey/Comment");
  settings.Set("Stng/Survey/Actions/ActionType", L"StakeOutLine");
  SURVEY::SelectSettingKeys(keys);
  EXPECT_EQ(keys.symbol, "Stng/Common/Survey/StakeOutLine/Symbol");
  // Drawing a point selects keys under a temporary path, yet as a survey type its text counts as
  // 0.
  settings.Set("Stng/Survey/Actions/ActionType", L"PointDraw");
  SURVEY::SelectSettingKeys(keys);
  EXPECT_EQ(keys.name, "Stng/Temporary/MapDraw/Point/Name");
  EXPECT_EQ(SURVEY::GetSurveyTypeFromSetting(), 0);
  // The text must match in case as well: PointSurvey gives 1 and pointsurvey gives 0.
  const std::pair<const wchar_t*, int> types[] = {{L"PointSurvey", 1}, {L"ParcelSurvey", 2}, {L"AutoStopAndGoSurvey", 6},
                                                  {L"OffsetIntersectionSurvey", 14}, {L"Reserved", 17}, {L"pointsurvey", 0}};
  for (const auto& [text, type] : types) EXPECT_EQ(SURVEY::SurveyTypeOfText(text), type);
}

TEST_F(SurveySettings, SettingReadsItsCurrentValues) {
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "P/");
  SURVEY::SurveySetting setting(&keys);
  settings.Set("P/Name", L"P1");
  // A code number that is not a number reads as INT_MAX. An unset symbol reads as an asterisk, and
  // a longer text gives its first character.
  settings.Set("P/CodeNumber", L"x");
  EXPECT_EQ(setting.GetPointName(), L"P1");
  EXPECT_EQ(setting.GetCodeNumber(), INT_MAX);
  EXPECT_EQ(setting.GetSymbol(), L'*');
  settings.Set("P/Symbol", L"#x");
  EXPECT_EQ(setting.GetSymbol(), L'#');
  EXPECT_EQ(setting.GetCoordinateSystemId(), CS::Wgs84SystemId);
  EXPECT_TRUE(std::isnan(setting.GetDeltaDistance()));

  settings.Set("Stng/Antenna/measured_height", L"1.5");
  settings.Set("Stng/Antenna/measured_height_offset", L"0.1");
  settings.Set("Stng/Antenna/Orientation", L"Vertical");
  settings.Set("Stng/Antenna/external/name", L"EXT");
  std::wstring name;
  double height = 0;
  int mode = 0;
  setting.GetAntennaInfo(name, height, mode);
  EXPECT_EQ(name, L"INTERNAL");
  // The internal antenna adds the offset, 1.5 + 0.1 = 1.6. With input 2 below, the external name
  // is used and the height is 1.5 without it.
  EXPECT_DOUBLE_EQ(height, 1.6);
  EXPECT_EQ(mode, 1);
  receiver.antennaInput = 2;
  setting.GetAntennaInfo(name, height, mode);
  EXPECT_EQ(name, L"EXT");
  EXPECT_DOUBLE_EQ(height, 1.5);
}

}  // namespace
