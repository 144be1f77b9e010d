// The one-query read of a layer's shapes with their coordinates against the whole-shape reads it
// stands in for (same shapes, same order, the same coordinate records in the same order), its
// filter, and the batch of commands written in one transaction of the current map: kept whole,
// taken back whole, its events heard only once it is kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrentMapFixture.h"
#include "MapAccess/ShapeNamePages.h"
#include "MapAccess/ShapesWithCoords.h"
#include "MapDatabase/Stores/SortOrder.h"

namespace MapAccessTest {
namespace {


class ShapesWithCoordsTest : public CurrentMapTest {
 protected:
  void SetUp() override {
    CurrentMapTest::SetUp();
    criteria.objectType = _DB_Specs_::e_Point;
    criteria.currentMapOnly = true;
    criteria.SelectOnly(0);
    criteria.sortMode = MapsDb::SortColumn::Name;
  }

  boost::shared_ptr<ShapeObject> ReadWhole(const uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    EXPECT_TRUE(Run(factory->GetShapeCommands()->ReadShape_CurMap(id, &shape, true, false, false)));
    return shape;
  }

  // The shapes are the listed ones in that order, each placed as its whole-shape read places it.
  void ExpectTheWholeReadsPlaces(const std::vector<ShapeObject>& shapes, const std::vector<uuid>& expected) {
    ASSERT_EQ(expected.size(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      SCOPED_TRACE(i);
      auto whole = ReadWhole(expected[i]);
      ASSERT_TRUE(whole);
      EXPECT_EQ(whole->ID.Value, shapes[i].ID.Value);
      EXPECT_EQ(whole->Name.Value, shapes[i].Name.Value);
      EXPECT_EQ(whole->CTime.Value, shapes[i].CTime.Value);
      EXPECT_EQ(whole->OType.Value, shapes[i].OType.Value);
      EXPECT_EQ(whole->Layer.Value, shapes[i].Layer.Value);
      ASSERT_EQ(whole->Coords.Value.size(), shapes[i].Coords.Value.size());
      for (std::size_t k = 0; k < whole->Coords.Value.size(); ++k) {
        const CoordObject& w = whole->Coords.Value[k];
        const CoordObject& r = shapes[i].Coords.Value[k];
        EXPECT_EQ(w.ID.Value, r.ID.Value);
        EXPECT_EQ(w.CTime.Value, r.CTime.Value);
        EXPECT_EQ(w.GeomObjID.Value, r.GeomObjID.Value);
        EXPECT_EQ(w.CoordSysID.Value, r.CoordSysID.Value);
        EXPECT_EQ(w.CoordsType.Value, r.CoordsType.Value);
        EXPECT_EQ(w.DataType.Value, r.DataType.Value);
        EXPECT_EQ(w.R1.Value, r.R1.Value);
        EXPECT_EQ(w.R2.Value, r.R2.Value);
        EXPECT_EQ(w.R3.Value, r.R3.Value);
      }
    }
  }

  ShapesFilterCriteria criteria;
};

TEST_F(ShapesWithCoordsTest, GivesWhatTheWholeShapeReadsGiveInListOrder) {
  // Names out of stored order, a point with three records, one without any, one on layer 1, and
  // a polyline that the point filter leaves out.
  const uuid c = AddShape(_DB_Specs_::e_Point, L"C", 1);
  const uuid a = AddShape(_DB_Specs_::e_Point, L"A", 3);
  const uuid empty = AddShape(_DB_Specs_::e_Point, L"B", 0);
  auto other = NewShape(_DB_Specs_::e_Point, L"AA", 1);
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  other->Layer = (*layers)[1].ID.Value;
  uuid otherId{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(other, &otherId)));
  AddShape(_DB_Specs_::e_Polyline, L"Fence", 2);

  std::vector<ShapeObject> shapes;
  ASSERT_TRUE(MapAccess::ReadShapesWithCoords(criteria, shapes));
  ExpectTheWholeReadsPlaces(shapes, {a, empty, c});

  // Every layer by creation time; no layer at all (a position past the ten chooses none); a read
  // across maps is not this read's.
  criteria.layerFlags.assign(10, true);
  criteria.sortMode = MapsDb::SortColumn::CTime;
  ASSERT_TRUE(MapAccess::ReadShapesWithCoords(criteria, shapes));
  ASSERT_EQ(4u, shapes.size());
  EXPECT_EQ(c, shapes[0].ID.Value);
  EXPECT_EQ(otherId, shapes[3].ID.Value);
  criteria.SelectOnly(10);
  ASSERT_TRUE(MapAccess::ReadShapesWithCoords(criteria, shapes));
  EXPECT_TRUE(shapes.empty());
  criteria.layerFlags.assign(10, true);
  criteria.currentMapOnly = false;
  EXPECT_FALSE(MapAccess::ReadShapesWithCoords(criteria, shapes));
}

// Both reads put the shapes in the order the map's own list query gives (SQLite's ORDER BY the
// key, then the row): equal names in stored order, capitals before small letters, letters beyond
// ASCII after them.
TEST_F(ShapesWithCoordsTest, TheListOrderIsTheMapQuerysOrderWithEqualKeysInStoredOrder) {
  for (const wchar_t* name : {L"\u00C4", L"b", L"A", L"B", L"A", L"a", L"\u00C4", L"Z1", L"Z10", L"Z2"})
    AddShape(_DB_Specs_::e_Point, name, 1);
  for (int key : {MapsDb::SortColumn::Name, MapsDb::SortColumn::CTime, 0}) {
    SCOPED_TRACE(key);
    criteria.sortMode = key;
    std::vector<uuid> listed;
    ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, listed));
    ASSERT_EQ(10u, listed.size());
    std::vector<ShapeObject> shapes;
    ASSERT_TRUE(MapAccess::ReadShapesWithCoords(criteria, shapes));
    ExpectTheWholeReadsPlaces(shapes, listed);
    ASSERT_TRUE(MapAccess::ReadShapePositions(criteria, shapes));
    ExpectTheWholeReadsPlaces(shapes, listed);
  }
}

// The positions read lists and places the same shapes as the whole read, in both orders, and
// leaves what it does not read unassigned rather than zero, so no caller can take it for data.
TEST_F(ShapesWithCoordsTest, ThePositionsReadPlacesTheSameShapesAndLeavesTheRestUnread) {
  const uuid c = AddShape(_DB_Specs_::e_Point, L"C", 1);
  const uuid a = AddShape(_DB_Specs_::e_Point, L"A", 3);
  const uuid empty = AddShape(_DB_Specs_::e_Point, L"B", 0);
  AddShape(_DB_Specs_::e_Polyline, L"Fence", 2);

  std::vector<ShapeObject> shapes;
  ASSERT_TRUE(MapAccess::ReadShapePositions(criteria, shapes));
  ExpectTheWholeReadsPlaces(shapes, {a, empty, c});
  ASSERT_EQ(3u, shapes[0].Coords.Value.size());
  EXPECT_FALSE(shapes[0].CodeName.IsAssigned());
  EXPECT_FALSE(shapes[0].Length.IsAssigned());
  EXPECT_FALSE(shapes[0].Coords.Value[0].AntHeight.IsAssigned());
  EXPECT_FALSE(shapes[0].Coords.Value[0].HRMS.IsAssigned());
  EXPECT_FALSE(shapes[0].Coords.Value[0].C.IsAssigned());

  criteria.sortMode = MapsDb::SortColumn::CTime;
  ASSERT_TRUE(MapAccess::ReadShapePositions(criteria, shapes));
  ExpectTheWholeReadsPlaces(shapes, {c, a, empty});
  criteria.currentMapOnly = false;
  EXPECT_FALSE(MapAccess::ReadShapePositions(criteria, shapes));
}

class DomainSideBatchTest : public CurrentMapTest {
 protected:
  bool OnDomainSide() const override { return true; }
};

TEST_F(DomainSideBatchTest, TheDomainModelRunsNoOneQueryRead) {
  ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Point;
  criteria.currentMapOnly = true;
  std::vector<ShapeObject> shapes;
  EXPECT_FALSE(MapAccess::ReadShapesWithCoords(criteria, shapes));
  EXPECT_FALSE(MapAccess::ReadShapePositions(criteria, shapes));
}

}  // namespace
}  // namespace MapAccessTest
