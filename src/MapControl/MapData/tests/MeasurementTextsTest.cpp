// Shape lengths and areas as the map labels them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Core/Text/Translation.h"
#include "Core/Units/MeasurementTexts.h"
#include "MapControl/MapData/MeasurementTexts.h"

namespace {

// The translator is shared state outside the tests, so each test must leave none installed for the
// next.
class MeasurementTextsTest : public ::testing::Test {
 protected:
  // Runs even after a failed expectation. The lambda of the first test refers to a local string of
  // that test, so it must not stay installed.
  void TearDown() override { Core::SetTranslator(nullptr); }
};

TEST_F(MeasurementTextsTest, NumberAndUnitGoThroughTheMapScreensMask) {
  std::wstring context;
  // Answers only the joining mask with brackets and returns other texts unchanged; `context` keeps
  // the place named in the latest call.
  Core::SetTranslator([&context](const std::wstring& text, const std::wstring& where) {
    context = where;
    return text == L"%1%%2%" ? std::wstring(L"%1% [%2%]") : text;
  });
  std::wstring number, unit;
  FormatDistanceWithPrecision(12.5, number, unit, 2);
  // The brackets appear only if number and unit were joined through the translated mask.
  EXPECT_EQ(number + L" [" + unit + L"]", MapControl::MakeDistanceText(12.5));
  EXPECT_EQ(L"Map Screen", context);
  FormatArea(250.0, number, unit);
  EXPECT_EQ(number + L" [" + unit + L"]", MapControl::MakeAreaText(250.0));
  FormatVolume(3.75, number, unit);
  EXPECT_EQ(number + L" [" + unit + L"]", MapControl::MakeVolumeText(3.75));
}

TEST_F(MeasurementTextsTest, AnUnknownLengthIsTwoHyphens) {
  EXPECT_EQ(L"--", MapControl::MakeDistanceText(std::nan("")));
  EXPECT_EQ(L"--", MapControl::MakeVolumeText(std::nan("")));
  EXPECT_NE(L"--", MapControl::MakeAreaText(std::nan(""))) << "areas leave NaN to the area formatting";
}

// Every size keeps two decimals in the unit it is written in.
TEST_F(MeasurementTextsTest, DistancesHaveTwoDecimals) {
  // With no translator installed, the unit follows the number without a space. Half a metre
  // changes unit: 0.5 becomes 50.00cm, while 5.0 stays in metres.
  const struct {
    double meters;
    const wchar_t* text;
  } cases[] = {{80.0, L"80.00m"}, {5.0, L"5.00m"}, {250.0, L"250.00m"}, {0.5, L"50.00cm"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, MapControl::MakeDistanceText(c.meters)) << c.meters;
}

}  // namespace
