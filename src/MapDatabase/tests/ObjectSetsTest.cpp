// Members of object sets: numbering, gaps, stale measures and layers.
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

// Follows the members of one line through appends, inserts, removals, batches and a rollback, and
// checks that their positions run from 0 without gaps. The fixture adds the line and three points
// to the open map; the tests change the set through the store and read it back with Members, which
// compares each stored position with its place in the list. A changed set also makes the line's
// length and area stale, which shows as -1 in both.
class ObjectSets : public OpenMap {
 protected:
  void SetUp() override {
    // The base opens the map, so it has to run before shapes can be added.
    OpenMap::SetUp();
    line = AddShape("Line");
    for (int i = 0; i < 3; ++i) points.push_back(AddShape("P" + std::to_string(i)));
  }
  // Fails on any gap in the numbering, so a test that leaves one on purpose must read the links
  // itself.
  std::vector<Guid> Members() {
    std::vector<ObjectSetLink> links;
    EXPECT_EQ(Result::Ok, map.GetSetMembers(links, line));
    std::vector<Guid> ids;
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_EQ(static_cast<int>(i), links[i].objNum);
      ids.push_back(links[i].objId);
    }
    return ids;
  }
  // Inside a transaction of the test's own the append has none of its own.
  void Append(const Guid& id, bool ownTransaction = true) {
    // The position keeps its default, which the store takes as a request to append.
    ObjectSetLink link;
    link.objId = id;
    ASSERT_EQ(Result::Ok, map.AddSetMember(line, 0, link, ownTransaction));
  }
  bool MeasuresStale() {
    return Count("SELECT Length=-1 AND Area=-1 FROM GeometryObjects WHERE ID=" + BlobLiteral(line)) == 1;
  }
  Guid line;
  std::vector<Guid> points;
};

TEST_F(ObjectSets, AppendInsertRemoveKeepPositionsDense) {
  ObjectSetLink first;
  first.objId = points[0];
  ASSERT_EQ(Result::Ok, map.AddSetMember(line, 0, first, true));
  // The store writes the position and the time it chose back into the caller's link.
  EXPECT_EQ(0, first.objNum);
  EXPECT_GT(first.linkTime, 50000.0);
  EXPECT_TRUE(MeasuresStale());
  Append(points[1]);
  Append(points[2]);
  ObjectSetLink inserted;
  inserted.objId = shapeA;
  // Inserting at 1 moves the points at 1 and 2 up to 2 and 3.
  inserted.objNum = 1;
  ASSERT_EQ(Result::Ok, map.AddSetMember(line, 0, inserted, true));
  EXPECT_EQ((std::vector<Guid>{points[0], shapeA, points[1], points[2]}), Members());

  ASSERT_EQ(Result::Ok, map.RemoveSetMember(line, shapeA, 1, true));
  EXPECT_EQ((std::vector<Guid>{points[0], points[1], points[2]}), Members());
  EXPECT_EQ(Result::NotFound, map.RemoveSetMember(line, shapeB, -1, true));
  EXPECT_EQ(3u, Members().size());

  // Every occurrence of a member that stands twice goes, and the rest close up.
  Append(points[0]);
  Append(points[2]);
  // A position of -1 means wherever the member stands: the places 0 and 3 of five go, and the
  // other three are renumbered 0 to 2.
  ASSERT_EQ(Result::Ok, map.RemoveSetMember(line, points[0], -1, true));
  EXPECT_EQ((std::vector<Guid>{points[1], points[2], points[2]}), Members());
  EXPECT_EQ(Result::BadArgument, map.RemoveSetMember(Guid{}, points[0], -1, true));
  EXPECT_TRUE(Consistent());
}

// The end of a set is remembered between appends; an append that was rolled back is not.
TEST_F(ObjectSets, AppendAfterARolledBackAppend) {
  Append(points[0]);
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  Append(points[1], false);
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  // The rolled-back append had taken position 1, so this one must take 1 again; a stale end would
  // give 2 and leave a gap.
  Append(points[2]);
  EXPECT_EQ((std::vector<Guid>{points[0], points[2]}), Members());
  // Position 5 leaves 2 to 4 empty. The next append gets 6, one past the highest position, not 3
  // as the number of members would suggest.
  ASSERT_EQ(Result::Ok, map.AddSetMembers(line, 0, {ObjectSetLink{points[1], 0, 5, 0.0}}, false, true));
  Append(points[1]);
  std::vector<ObjectSetLink> links;
  ASSERT_EQ(Result::Ok, map.GetSetMembers(links, line));
  EXPECT_EQ(6, links.back().objNum);
}

TEST_F(ObjectSets, BatchReplaceAndClear) {
  std::vector<ObjectSetLink> links(3);
  for (int i = 0; i < 3; ++i) links[static_cast<std::size_t>(i)].objId = points[static_cast<std::size_t>(i)];
  links[2].objNum = 7;  // numbered by list position, as the first link asks
  ASSERT_EQ(Result::Ok, map.AddSetMembers(line, 5, links, true, true));
  EXPECT_EQ(points, Members());
  EXPECT_EQ(5, Count("SELECT DISTINCT SetOType FROM ObjectSets"));
  // All links of one batch share a single time.
  EXPECT_EQ(1, Count("SELECT COUNT(DISTINCT LinkTime) FROM ObjectSets"));

  // Links without a position are appended in list order.
  links[0].objNum = links[2].objNum = -1;
  ASSERT_EQ(Result::Ok, map.ReplaceSetMembers({links[2], links[0]}, line, true));
  EXPECT_EQ((std::vector<Guid>{points[2], points[0]}), Members());
  // Earlier changes left both measures at -1 already, so they are set to 5 first; only the
  // replacement itself can then make them stale.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE GeometryObjects SET Length=5,Area=5"));
  // Replacing with an empty list empties the set.
  ASSERT_EQ(Result::Ok, map.ReplaceSetMembers({}, line, true));
  EXPECT_TRUE(Members().empty());
  EXPECT_TRUE(MeasuresStale());
  EXPECT_EQ(Result::BadArgument, map.ClearSetMembers(Guid{}, true));
}

TEST_F(ObjectSets, OwnersAndMoves) {
  Append(points[0]);
  std::vector<Guid> owners;
  ASSERT_EQ(Result::Ok, map.GetSetsOfObject(owners, points[0]));
  EXPECT_EQ(std::vector<Guid>{line}, owners);
  EXPECT_EQ(Result::BadArgument, map.MoveLinkedShapesToLayer(line, 2, Guid{}, true));
  // A refused move must not leave its own transaction open.
  EXPECT_FALSE(map.InTransaction());
  ObjectSetLink noMember;
  EXPECT_EQ(Result::BadArgument, map.AddSetMember(line, 0, noMember, true));
}

}  // namespace
}  // namespace MapsDbTest
