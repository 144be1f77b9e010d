/*
 * Checks the setting objects that give a survey action its point values, parcel name, averaging
 * time, distance step and antenna: one for a drawing, one built from an add-point model. The
 * fixture puts an in-memory table of texts into the survey environment before each test and an
 * empty environment back afterwards. Tests write texts into that table by path and read the
 * converted values through the getters, which look the text up on each call, so a later write
 * changes the next answer.
 */
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "MapControl/Controller/AddPointModelSurveySettings.h"
#include "MapControl/Controller/DrawPolySetting.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Text/TextConversion.h"

namespace {

class MapSettings : public SURVEY::ISettingsAccess {
 public:
  // Looks up with find rather than operator[], so reading an unset path adds no entry; it gives
  // empty text, and IsOn is then false.
  std::wstring GetText(const std::string& path) override {
    auto it = values.find(path);
    return it == values.end() ? std::wstring() : it->second;
  }
  void SetText(const std::string& path, const std::wstring& text) override { values[path] = text; }
  bool IsOn(const std::string& path) override { return GetText(path) == L"on"; }
  std::map<std::string, std::wstring> values;
};

class DrawPolySettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SURVEY::SurveyEnvironment environment;
    // The environment gets a plain pointer to a fixture member, so TearDown has to replace the
    // environment before the fixture is destroyed.
    environment.settings = &settings;
    SURVEY::SetSurveyEnvironment(environment);
  }
  void TearDown() override { SURVEY::SetSurveyEnvironment(SURVEY::SurveyEnvironment{}); }
  MapSettings settings;
};

TEST_F(DrawPolySettingTest, IsTheBlockTheAddPointCommandsFill) {
  std::shared_ptr<SURVEY::ISurveySetting> held =
      std::make_shared<MapControl::DrawPolySetting>([] { return std::wstring(); });
  // A cross-cast from the survey interface: it gives null unless the object also has
  // DrawPolyPointValues as a public base.
  EXPECT_NE(nullptr, dynamic_cast<Commands::DrawPolyPointValues*>(held.get()));
}

TEST_F(DrawPolySettingTest, CarriesTheCopiedPointValues) {
  // The callback's text feeds GetParcelName only; the point name below stays empty although the
  // callback would answer "Fence".
  MapControl::DrawPolySetting setting([] { return std::wstring(L"Fence"); });
  EXPECT_EQ(L"", setting.GetPointName());
  EXPECT_EQ(L"", setting.GetComment());
  EXPECT_EQ(0, setting.GetCodeNumber());
  // Never filled: no symbol at all (filling with an empty symbol text gives '1').
  EXPECT_EQ(L'\0', setting.GetSymbol());
  EXPECT_TRUE(setting.GetAttributeNames().empty());
  EXPECT_TRUE(setting.GetAttributeValues().empty());

  setting.SetName(L"P1");
  setting.SetComment(L"corner");
  setting.SetCodeName(L"FE");
  setting.SetCodeNumber(12);
  setting.SetCodeCategory(L"Lines");
  setting.SetCodeDescription(L"Fence");
  setting.SetSymbol(L'Q');
  setting.SetAttributeNames({L"Height"});
  setting.SetAttributeValues({L"1.2"});
  EXPECT_EQ(L"P1", setting.GetPointName());
  EXPECT_EQ(L"corner", setting.GetComment());
  EXPECT_EQ(L"FE", setting.GetCodeName());
  EXPECT_EQ(12, setting.GetCodeNumber());
  EXPECT_EQ(L"Lines", setting.GetCodeCategory());
  EXPECT_EQ(L"Fence", setting.GetCodeDescription());
  EXPECT_EQ(L'Q', setting.GetSymbol());
  EXPECT_EQ(std::vector<std::wstring>{L"Height"}, setting.GetAttributeNames());
  EXPECT_EQ(std::vector<std::wstring>{L"1.2"}, setting.GetAttributeValues());
}

TEST_F(DrawPolySettingTest, ShapeNameIsAskedEachTimeAndRefusedOutsideDrawing) {
  std::wstring current = L"Poly 1";
  // Captured by reference, so the assignment below reaches the callback; a name cached at
  // construction would still read "Poly 1".
  MapControl::DrawPolySetting setting([&current] { return current; });
  EXPECT_EQ(L"Poly 1", setting.GetParcelName());
  current = L"Renamed";
  EXPECT_EQ(L"Renamed", setting.GetParcelName());

  MapControl::DrawPolySetting notDrawing([]() -> std::wstring { throw std::runtime_error("Invalid controller"); });
  EXPECT_THROW(notDrawing.GetParcelName(), std::runtime_error);
  // An empty std::function called unchecked throws std::bad_function_call, which is no
  // runtime_error, so a missing source needs its own refusal.
  MapControl::DrawPolySetting noSource(nullptr);
  EXPECT_THROW(noSource.GetParcelName(), std::runtime_error);
}

TEST_F(DrawPolySettingTest, SurveyWideValuesComeFromTheSettings) {
  settings.values["Stng/Common/Survey/AverageTime"] = L"5";
  settings.values["Stng/Common/Survey/delta_distance"] = L"0.25";
  settings.values["Stng/Antenna/Orientation"] = L"Vertical";
  MapControl::DrawPolySetting setting(nullptr);
  EXPECT_EQ(5, setting.GetAverageTime());
  // Only a whole number text is an averaging time.
  for (const wchar_t* text : {L"12a", L" 5", L"", L"abc", L"99999999999"}) {
    settings.values["Stng/Common/Survey/AverageTime"] = text;
    // Trailing letters, a leading blank, no digits and a number beyond the int range all fall back
    // to the largest int, not to 0 or to the digits that could be read.
    EXPECT_EQ(2147483647, setting.GetAverageTime()) << Util::WideToUtf8(text);
  }
  EXPECT_DOUBLE_EQ(0.25, setting.GetDeltaDistance());
  std::wstring name;
  double height = 0;
  int mode = 0;
  setting.GetAntennaInfo(name, height, mode);
  EXPECT_EQ(1, mode);
  settings.values["Stng/Antenna/Orientation"] = L"Slant";
  setting.GetAntennaInfo(name, height, mode);
  EXPECT_EQ(2, mode);
  // Without a current map there is no survey layer, and so no system.
  EXPECT_EQ(GUID{}, setting.GetCoordinateSystemId());
}

// A point added from the add-point screens has a given position: the survey's averaging and
// antenna do not apply to it, and its parcel is named as the point.
TEST_F(DrawPolySettingTest, AnAddedPointHasNoAveragingNoAntennaAndItsOwnNameAsParcel) {
  // Filled in so that the zeros expected for averaging and antenna below cannot come from empty
  // settings.
  settings.values["Stng/Common/Survey/AverageTime"] = L"5";
  settings.values["Stng/Common/Survey/delta_distance"] = L"0.25";
  settings.values["Stng/Antenna/Orientation"] = L"Vertical";
  settings.values["Stng/Antenna/Height"] = L"1.8";
  SCREEN_MODEL::AddPointModel model;
  model.Name.SetValue(L"P7");
  MapControl::AddPointModelSurveySettings setting(model);
  EXPECT_EQ(L"P7", setting.GetPointName());
  EXPECT_EQ(L"P7", setting.GetParcelName());
  EXPECT_EQ(0, setting.GetAverageTime());
  EXPECT_DOUBLE_EQ(0.25, setting.GetDeltaDistance());
  // Only a whole number text is a distance step.
  for (const wchar_t* text : {L"12abc", L"", L"abc", L"inf"}) {
    settings.values["Stng/Common/Survey/delta_distance"] = text;
    // NaN equals nothing, itself included, hence isnan. The 0.25 accepted above shows that
    // fractions are fine: the text as a whole must be a number, and a finite one.
    EXPECT_TRUE(std::isnan(setting.GetDeltaDistance())) << Util::WideToUtf8(text);
  }
  // Starts from values other than the expected ones, to prove that all three outputs are
  // overwritten.
  std::wstring name = L"ant";
  double height = 2;
  int mode = 5;
  setting.GetAntennaInfo(name, height, mode);
  EXPECT_EQ(L"", name);
  EXPECT_EQ(0.0, height);
  EXPECT_EQ(0, mode);
}

}  // namespace
