// Shape lengths and areas as the map labels them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Core/Text/Translation.h"
#include "Core/Units/MeasurementTexts.h"
#include "MapControl/MapData/MeasurementTexts.h"

namespace {

class MeasurementTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { Core::SetTranslator(nullptr); }
};

TEST_F(MeasurementTextsTest, NumberAndUnitGoThroughTheMapScreensMask) {
  std::wstring context;
  Core::SetTranslator([&context](const std::wstring& text, const std::wstring& where) {
    context = where;
    return text == L"%1%%2%" ? std::wstring(L"%1% [%2%]") : text;
  });
  std::wstring number, unit;
  FormatDistanceWithPrecision(12.5, number, unit);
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

// A line whose measures are still to be computed has no perimeter to show.
TEST_F(MeasurementTextsTest, APerimeterIsShownOnlyWhenTheStoreHasOne) {
  for (const double unknown : {-1.0, -0.5, std::nan("")}) EXPECT_EQ(L"", MapControl::MakePerimeterText(unknown)) << unknown;
  for (const double known : {0.0, 12.5}) EXPECT_EQ(MapControl::MakeDistanceText(known), MapControl::MakePerimeterText(known));
}

}  // namespace
