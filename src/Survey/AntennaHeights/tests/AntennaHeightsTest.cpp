// The antenna heights over the real settings model: the slant reduction, the antenna chosen by
// the receiver's input, the slant taken as measured, and what is never handed to the receiver (NaN).

#include <gtest/gtest.h>

#include <cmath>

#include "Core/tests/CoreTestKit.h"
#include "Survey/AntennaHeights/AntennaHeights.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyPorts.h"
#include "Utils/tests/Generic/LogCapture.h"

using namespace AntennaHeights;

TEST(AntennaHeights, SlantToVerticalReducesAPossibleSlantAndKeepsAShortOne) {
  EXPECT_NEAR(SlantToVertical(1.5, 0.08, 0.03), std::sqrt(1.5 * 1.5 - 0.08 * 0.08) - 0.03, 1e-12);
  EXPECT_NEAR(SlantToVertical(1.5, 0.08, 0.03), 1.46787, 1e-5);
  EXPECT_DOUBLE_EQ(SlantToVertical(1.0, 0.0, 0.0), 1.0);
  // Shorter than the radius, or reaching the edge below the mount point: taken as measured.
  for (const double shortSlant : {0.05, 0.085}) {
    EXPECT_DOUBLE_EQ(SlantToVertical(shortSlant, 0.08, 0.03), shortSlant);
  }
  // A number that is none stays none, however short the rest.
  EXPECT_TRUE(std::isnan(SlantToVertical(std::nan(""), 0.08, 0.03)));
  EXPECT_TRUE(std::isnan(SlantToVertical(0.05, std::nan(""), 0.03)));
  EXPECT_TRUE(std::isnan(SlantToVertical(1.5, 0.08, std::nan(""))));
}

namespace {

// The survey engine reads the measured height through its environment: here the settings model.
class ModelSettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetObjectById(path)->GetValue(); }
  void SetText(const std::string& path, const std::wstring& text) override {
    Settings::GetObjectById(path)->SetValue(text.c_str(), Settings::kDeferChange);
  }
  bool IsOn(const std::string& path) override { return GetText(path) == L"on"; }
};

class AntennaHeightsModel : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    SURVEY::SurveyEnvironment environment;
    environment.settings = &settings_;
    SURVEY::SetSurveyEnvironment(environment);
    Set("Stng/Antenna/measured_height", L"1.5");
    Set("Stng/Antenna/internal/radius", L"80");
    Set("Stng/Antenna/internal/mph", L"30");
    Set("Stng/Antenna/internal/L1offset/DegAll/Up", L"100");
    Set("Stng/Antenna/external/radius", L"0");
    Set("Stng/Antenna/external/mph", L"50");
    Set("Stng/Antenna/external/L1offset/DegAll/Up", L"20");
  }
  void TearDown() override {
    SURVEY::SetSurveyEnvironment(SURVEY::SurveyEnvironment());
    CoreSettingsTest::TearDown();
  }
  static void Set(const char* id, const wchar_t* value) { Settings::GetObjectById(id)->SetValue(value, Settings::kDeferChange); }

  ModelSettings settings_;
};

}  // namespace

TEST_F(AntennaHeightsModel, ASlantIsReducedWithTheDimensionsOfTheAntennaInUse) {
  Set("Stng/Antenna/Orientation", L"Slant");
  EXPECT_NEAR(GetVerticalAntennaHeight(true), 1.46787, 1e-5);
  EXPECT_NEAR(GetL1PhaseCenterHeight(true), 1.46787 + 0.1, 1e-5);
  EXPECT_NEAR(GetVerticalAntennaHeight(false), 1.45, 1e-12);
  EXPECT_NEAR(GetL1PhaseCenterHeight(false), 1.47, 1e-12);
  // No receiver: the external antenna.
  EXPECT_FALSE(IsCurrentAntennaInternal());
  EXPECT_DOUBLE_EQ(GetCurrentL1PhaseCenterHeight(), GetL1PhaseCenterHeight(false));

  Set("Stng/Antenna/Orientation", L"Vertical");
  EXPECT_DOUBLE_EQ(GetVerticalAntennaHeight(true), 1.5);
  EXPECT_NEAR(GetL1PhaseCenterHeight(true), 1.6, 1e-12);
}

TEST_F(AntennaHeightsModel, AShortSlantGoesOutAsMeasuredAndNoNumberGivesNoHeight) {
  Set("Stng/Antenna/Orientation", L"Slant");
  Set("Stng/Antenna/measured_height", L"0.05");
  {
    // The heights are computed on every mapper run: they write nothing to the log.
    TestSupport::LogCapture log;
    EXPECT_DOUBLE_EQ(GetVerticalAntennaHeight(true), 0.05);
    EXPECT_NEAR(GetL1PhaseCenterHeight(true), 0.15, 1e-12);
    EXPECT_EQ(log.TextNow(), L"");
  }
  // No receiver: the external antenna (radius 0, mph 50 mm), which cannot take 0.04 m.
  Set("Stng/Antenna/measured_height", L"0.04");
  EXPECT_DOUBLE_EQ(GetCurrentVerticalAntennaHeight(), 0.04);
  Set("Stng/Antenna/measured_height", L"0.06");
  EXPECT_NEAR(GetCurrentVerticalAntennaHeight(), 0.01, 1e-12)
      << "0.06 m reaches the external antenna's mount point";

  Set("Stng/Antenna/Orientation", L"Slant");
  Set("Stng/Antenna/measured_height", L"1.5");
  Set("Stng/Antenna/internal/L1offset/DegAll/Up", L"abc");
  EXPECT_TRUE(std::isnan(GetL1PhaseCenterHeight(true)));
  Set("Stng/Antenna/internal/radius", L"abc");
  EXPECT_TRUE(std::isnan(GetVerticalAntennaHeight(true)));
}
