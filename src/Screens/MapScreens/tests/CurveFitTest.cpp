// The arranging steps over plain shape records: the mean leaves out what has no position or
// cannot be expressed in the layer's system, and the joined shape numbers its members in order.

#include <gtest/gtest.h>

#include "ScreenModel/Ids/ObjectIds.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"

namespace {

namespace Map = _MapAnticorruptionLayer_;

// The shape has no coordinate record, so to the averaging it is a point without a position. The
// generated id tells shapes apart where members are compared by id.
Map::ShapeObject Point(const std::wstring& name) {
  Map::ShapeObject point;
  point.ID.GenerateNew();
  point.Name.Set(name);
  point.OType.Set(_DB_Specs_::e_Point);
  return point;
}

// Adds a single coordinate record to a plain point. The defaults give record type 1 and the nil
// GUID, which stands for "no system"; a given system is converted to storage order first, the form
// the record's field holds.
Map::ShapeObject PointAt(const std::wstring& name, double a, double b, double c, int type = 1,
                         const GUID& system = GUID{}) {
  Map::ShapeObject point = Point(name);
  Map::CoordObject record;
  record.R1.Set(a);
  record.R2.Set(b);
  record.R3.Set(c);
  record.CoordsType.Set(static_cast<decltype(record.CoordsType.Value)>(type));
  record.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(system));
  point.Coords.Value.push_back(record);
  return point;
}

TEST(CurveFitTest, MeanSkipsPointsWithoutPositionAndPrefersSurveyedRecords) {
  Map::ShapeObject twoRecords = PointAt(L"B", 100, 100, 100, 1);
  // The copy keeps the first record's system, so the two records of "B" differ only in values and
  // type.
  Map::CoordObject surveyed = twoRecords.Coords.GetValue().front();
  surveyed.R1.Set(30);
  surveyed.R2.Set(40);
  surveyed.R3.Set(5);
  surveyed.CoordsType.Set(static_cast<decltype(surveyed.CoordsType.Value)>(2));
  twoRecords.Coords.Value.push_back(surveyed);
  const std::vector<Map::ShapeObject> points = {PointAt(L"A", 10, 20, 1), Point(L"empty"), twoRecords};
  // "A" gives (10, 20, 1) and "B" its type 2 record (30, 40, 5), so the mean is (20, 30, 3) over
  // two points. Taking the type 1 record of "B" instead would make the first value (10 + 100) / 2
  // = 55.
  const SCREEN_MODEL::MeanPosition mean = SCREEN_MODEL::AveragePositions(points, GUID{});
  EXPECT_EQ(mean.count, 2);
  EXPECT_DOUBLE_EQ(mean.first, 20);
  EXPECT_DOUBLE_EQ(mean.second, 30);
  EXPECT_DOUBLE_EQ(mean.third, 3);
  EXPECT_EQ(SCREEN_MODEL::AveragePositions({Point(L"only")}, GUID{}).count, 0);
}

TEST(CurveFitTest, PointInAnUnknownSystemIsLeftOut) {
  const GUID unknown = SCREEN_MODEL::Ids::GuidOfText(L"{12345678-1234-1234-1234-123456789abc}");
  const GUID layer = SCREEN_MODEL::Ids::GuidOfText(L"{87654321-4321-4321-4321-cba987654321}");
  const std::vector<Map::ShapeObject> points = {PointAt(L"A", 1, 2, 3, 1, layer), PointAt(L"B", 50, 60, 70, 1, unknown)};
  // Only "A" is already in the layer's system. If "B" were averaged in unconverted, the first
  // value would be 25.5 instead of 1.
  const SCREEN_MODEL::MeanPosition mean = SCREEN_MODEL::AveragePositions(points, layer);
  EXPECT_EQ(mean.count, 1);
  EXPECT_DOUBLE_EQ(mean.first, 1);
  EXPECT_EQ(mean.system, layer);

  // Without the layer's system the first point's is the mean's; a point without a system does
  // not join one that has.
  const std::vector<Map::ShapeObject> unkeyed = {Point(L"empty"), PointAt(L"A", 1, 2, 3, 1, layer),
                                                 PointAt(L"B", 3, 4, 5, 1, layer), PointAt(L"C", 9, 9, 9)};
  // "empty" comes first but has no position, so the system is taken from "A". The third value is
  // (3 + 5) / 2 = 4; letting "C" in would raise the count to 3 and the value to 17 / 3.
  const SCREEN_MODEL::MeanPosition first = SCREEN_MODEL::AveragePositions(unkeyed, GUID{});
  EXPECT_EQ(first.count, 2);
  EXPECT_EQ(first.system, layer);
  EXPECT_DOUBLE_EQ(first.third, 4);
}

TEST(CurveFitTest, ConnectedShapeNumbersItsMembersInListOrder) {
  // The names are deliberately out of alphabetical order: "P3" must get number 0, so sorting by
  // name would fail the id comparison below.
  const std::vector<Map::ShapeObject> points = {Point(L"P3"), Point(L"P1"), Point(L"P2")};
  const GUID layer = SCREEN_MODEL::Ids::GuidOfText(L"{87654321-4321-4321-4321-cba987654321}");
  auto shape = SCREEN_MODEL::BuildConnectedShape(_DB_Specs_::e_Parcel, points, L"", layer);
  EXPECT_EQ(shape->OType.GetValue(), _DB_Specs_::e_Parcel);
  EXPECT_EQ(shape->Name.GetValue(), L"");
  EXPECT_EQ(shape->Layer.Value, SCREEN_MODEL::Ids::ToStorageOrder(layer));
  const auto& members = shape->Components.GetValue();
  // Stops the test here on a wrong count, since the loop indexes the members without a bounds
  // check.
  ASSERT_EQ(members.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(members[i].ObjNum.GetValue(), i);
    EXPECT_EQ(members[i].ID.Value, points[i].ID.Value);
    EXPECT_EQ(members[i].OType.GetValue(), _DB_Specs_::e_Point);
  }
}

}  // namespace
