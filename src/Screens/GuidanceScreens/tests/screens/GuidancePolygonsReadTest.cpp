// The polygon list of screen 119 read from a real map of the SQL stores.
#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListBoundary.h"

namespace {

class GuidancePolygonsReadTest : public MapAccessTest::CurrentMapTest {};

TEST_F(GuidancePolygonsReadTest, ListsEveryPolygonOfTheCurrentMapByItsIdentifier) {
  const auto meadow = AddShape(_DB_Specs_::e_Parcel, L"Meadow", 4);
  AddShape(_DB_Specs_::e_Polyline, L"Ditch", 4);  // not a polygon
  const auto sliver = AddShape(_DB_Specs_::e_Parcel, L"Sliver", 2);

  const auto polygons = CKP4GuidanceListBoundary::ReadPolygons();
  ASSERT_EQ(polygons.size(), 2u) << Util::WideToUtf8(polygons.back().name);
  EXPECT_EQ(polygons[0].name, L"Meadow");
  EXPECT_EQ(polygons[0].id, meadow);
  EXPECT_EQ(polygons[1].name, L"Sliver");
  EXPECT_EQ(polygons[1].id, sliver);
}

}  // namespace
