// The list read by page over a map of 10 000 points: the pages follow sqlite3's order of the
// rows (name, then stored order) and the whole read's, the ids come in the same order, the end of
// the list and past it, the layer and type filter, and what cannot be paged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CurrentMapFixture.h"
#include "MapAccess/ShapeNamePages.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "TestSupport.h"
#include "Utils/Text/TextConversion.h"

namespace MapAccessTest {
namespace {

// The expected counts build on this number: half of it is the number of different names, a fifth
// of it the points on layer 1, and the page cases have 10000 written in as the end of the list.
constexpr int kPoints = 10000;

class ShapeNamePagesTest : public CurrentMapTest {
 protected:
  void SetUp() override {
    CurrentMapTest::SetUp();
    // Every name twice, in an order unlike the stored one; every fifth point on layer 1.
    MapsDb::MapDb& map = Store().CurrentMap();
    MapsDb::MapsDbLayerRecord layers[2];
    ASSERT_EQ(MapsDb::Result::Ok, map.GetLayerByNumber(layers[0], 0));
    ASSERT_EQ(MapsDb::Result::Ok, map.GetLayerByNumber(layers[1], 1));
    // One transaction spans all the inserts, so SQLite need not commit each of the 10 000
    // separately.
    ASSERT_EQ(MapsDb::Result::Ok, map.BeginTransaction());
    for (int i = 0; i < kPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(_DB_Specs_::e_Point);
      // 7919 shares no factor with 5000, so the first 5000 points take every number once and the
      // next 5000 repeat them in the same sequence: 0 gives N0, 1 gives N2919, 2 gives N838, and
      // 5000 gives N0 again.
      shape.SetName(L"N" + std::to_wstring(i * 7919 % (kPoints / 2)));
      shape.layer = layers[i % 5 == 0 ? 1 : 0].ID();
      ASSERT_EQ(MapsDb::Result::Ok, map.AddShape(shape, false));
    }
    ASSERT_EQ(MapsDb::Result::Ok, map.CommitTransaction());
    criteria.objectType = _DB_Specs_::e_Point;
    criteria.currentMapOnly = true;
    criteria.sortMode = MapsDb::SortColumn::Name;
  }

  // The reference for the paged reads, taken under the same criteria. A failed read is reported
  // and may give an empty list, so callers compare sizes before they index into it.
  std::vector<std::wstring> WholeReadNames() {
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    EXPECT_TRUE(Run(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, false, false, false)));
    std::vector<std::wstring> names;
    if (shapes)
      for (const ShapeObject& shape : *shapes) names.push_back(shape.Name.Value);
    return names;
  }

  // Ids are appended to the caller's vector, not put in place of its contents, so pass an empty
  // one for each page.
  std::vector<std::wstring> PageNames(int first, int count, std::vector<uuid>* ids = nullptr) {
    std::vector<MapAccess::ShapeNameRow> rows;
    EXPECT_TRUE(MapAccess::ReadShapeNamePage(criteria, first, count, rows));
    std::vector<std::wstring> names;
    for (const auto& row : rows) {
      names.push_back(row.name);
      if (ids) ids->push_back(row.id);
    }
    return names;
  }

  // Shared by the whole read and the paged ones: a test changes it once and both sides see the
  // same filter and order.
  ShapesFilterCriteria criteria;
};

TEST_F(ShapeNamePagesTest, PagesFollowTheStoredOrderToTheEnd) {
  MapsDbTest::FileLook look(SiteFile());
  std::vector<std::wstring> expected;
  // Each name occurs twice, so ordering by name alone would leave the order within a pair open;
  // rowid settles it.
  for (const std::string& name : look.Column("SELECT Name FROM GeometryObjects WHERE OType=1 ORDER BY Name, rowid"))
    expected.push_back(Util::Utf8ToWide(name));
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kPoints));
  const std::vector<std::wstring> whole = WholeReadNames();
  ASSERT_EQ(whole, expected) << "the whole read lists the same rows in the same order";

  std::vector<uuid> ids;
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kPoints));

  struct Case {
    int first, count;
    std::size_t rows;
  };
  // The cases are the start, a page across the middle, one cut short by the end (9990 + 50 leaves
  // 10 rows), one starting exactly at the end, one far past it, and a count of zero. The last
  // three must succeed with no rows.
  for (const Case& c : {Case{0, 50, 50}, Case{4975, 50, 50}, Case{9990, 50, 10}, Case{10000, 50, 0},
                        Case{20000, 50, 0}, Case{7, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count));
    std::vector<uuid> pageIds;
    const std::vector<std::wstring> names = PageNames(c.first, c.count, &pageIds);
    ASSERT_EQ(names.size(), c.rows);
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(names[i], expected[c.first + i]);
      // The two points of a pair have the same name, so only the id shows that they were not
      // swapped.
      EXPECT_EQ(pageIds[i], ids[c.first + i]) << "the page's id at its list position";
    }
  }
  std::vector<MapAccess::ShapeNameRow> rows;
  // A negative start or count is a failure, unlike a page past the end, which is merely empty.
  EXPECT_FALSE(MapAccess::ReadShapeNamePage(criteria, -1, 10, rows));
  EXPECT_FALSE(MapAccess::ReadShapeNamePage(criteria, 0, -1, rows));
}

TEST_F(ShapeNamePagesTest, TheFilterOfTheWholeReadHolds) {
  // Layer 1 alone, by creation time.
  criteria.SelectOnly(1);
  criteria.sortMode = MapsDb::SortColumn::CTime;
  std::vector<uuid> ids;
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kPoints / 5));
  const std::vector<std::wstring> whole = WholeReadNames();
  ASSERT_EQ(whole.size(), ids.size());
  // Asking for 10 000 rows of a list of 2000 gives the whole list.
  EXPECT_EQ(PageNames(0, kPoints), whole);

  // No layer chosen (a layer not found, -1) lists nothing; neither do polylines here.
  criteria.SelectOnly(-1);
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  // The vector still held 2000 ids from the read above, so the read must empty its output even
  // when nothing matches.
  EXPECT_TRUE(ids.empty());
  criteria.layerFlags.assign(10, true);
  criteria.objectType = _DB_Specs_::e_Polyline;
  const uuid fence = AddShape(_DB_Specs_::e_Polyline, L"Fence");
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  EXPECT_EQ(ids, std::vector<uuid>{fence});

}

TEST_F(ShapeNamePagesTest, AcrossMapsOnlyWhileTheCurrentMapAloneHoldsSuchObjects) {
  criteria.currentMapOnly = false;
  std::vector<uuid> ids;
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kPoints));
  const std::vector<std::wstring> whole = WholeReadNames();
  ASSERT_EQ(whole.size(), ids.size());
  // Start 100 and count 30 cover positions 100 to 129.
  EXPECT_EQ(PageNames(100, 30), std::vector<std::wstring>(whole.begin() + 100, whole.begin() + 130));

  // Another map with a point of its own: the maps' lists are merged elsewhere.
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  // The new map is now the current one and has layers of its own, so the fixture's layer must be
  // replaced before a shape is added to it.
  layer0 = layers->front().ID.Value;
  AddShape(_DB_Specs_::e_Point, L"Elsewhere");
  // The criteria still pass this check, yet the read itself refuses once a second map holds
  // points: a caller must be ready for false from the read as well.
  EXPECT_TRUE(MapAccess::CanReadShapeNamesByPage(criteria));
  EXPECT_FALSE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  EXPECT_EQ(WholeReadNames().size(), static_cast<std::size_t>(kPoints + 1));
  criteria.currentMapOnly = true;
  ASSERT_TRUE(MapAccess::ReadShapeIdsInListOrder(criteria, ids));
  // Limited to the current map, which is now "Other", the list can be read again and holds its
  // single point.
  EXPECT_EQ(ids.size(), 1u);
}

}  // namespace
}  // namespace MapAccessTest
