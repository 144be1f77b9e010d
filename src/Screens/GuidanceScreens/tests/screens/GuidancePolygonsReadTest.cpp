// The polygon list of screen 119 read from a real map of the SQL stores.
#include <gtest/gtest.h>

#include <set>

#include "CurrentMapFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidancePolygons.h"

namespace {

class GuidancePolygonsReadTest : public MapAccessTest::CurrentMapTest {};

TEST_F(GuidancePolygonsReadTest, ListsEveryPolygonOfTheCurrentMapPlacedInDegrees) {
  AddShape(_DB_Specs_::e_Parcel, L"Meadow", 4);
  AddShape(_DB_Specs_::e_Polyline, L"Ditch", 4);   // not a polygon
  AddShape(_DB_Specs_::e_Parcel, L"Sliver", 2);    // listed; too few corners to load

  const auto polygons = CKP4GuidancePolygons::ReadPolygons();
  ASSERT_EQ(polygons.size(), 2u) << Util::WideToUtf8(polygons.back().name);
  EXPECT_EQ(polygons[0].name, L"Meadow");
  EXPECT_EQ(polygons[1].name, L"Sliver");
  EXPECT_EQ(polygons[1].corners.size(), 2u);
  ASSERT_EQ(polygons[0].corners.size(), 4u);
  // The fixture's corners share one time, so only the values are checked, not their order.
  std::multiset<double> latitudes;
  for (const auto& c : polygons[0].corners) {
    latitudes.insert(c[0]);
    EXPECT_DOUBLE_EQ(c[1], 19.0);
    EXPECT_DOUBLE_EQ(c[2], 100.0);
  }
  EXPECT_EQ(latitudes, (std::multiset<double>{47, 48, 49, 50}));
}

}  // namespace
