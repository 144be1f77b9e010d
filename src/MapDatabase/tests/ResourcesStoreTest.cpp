// Resources with their counters, their files and what the listener is told.
#include <cstdlib>
#include <fstream>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "StoreFixture.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

class ResourcesStore : public OpenMap {
 protected:
  void TearDown() override {
    SetResourceRoot(L"");
    OpenMap::TearDown();
  }
  // A picture file in the map's own folder, stored as a file of the device.
  MapsDbResourceRecord Picture(const Guid& owner, const std::string& file = "p.jpg") {
    const fs::path path = temp.Path() / "Field" / "Pictures" / file;
    std::ofstream(path) << "jpeg";
    MapsDbResourceRecord r;
    r.SetType(ObjectType::Picture);
    r.objId = owner;
    r.SetStorePlace(StorePlace::FileSystem);
    r.path = Util::Utf8ToWide(path.string());
    return r;
  }
  long long Counter(const char* column, const Guid& shape) {
    return Count(std::string("SELECT ") + column + " FROM GeometryObjects WHERE ID=" + BlobLiteral(shape));
  }
};

TEST_F(ResourcesStore, InsertFillsInAndCounts) {
  MapsDbResourceRecord r = Picture(shapeA);
  r.SetType(0);
  r.SetType(ObjectType::Picture);
  ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
  EXPECT_FALSE(r.ID().IsNil());
  EXPECT_FALSE(r.Name().empty());
  EXPECT_GT(r.CTime(), 50000.0);
  EXPECT_EQ(1, Counter("PicturesCount", shapeA));
  EXPECT_EQ(std::vector<std::string>{"added " + r.ID().ToString()}, listener.events);

  MapsDbResourceRecord loose;
  ASSERT_EQ(Result::Ok, map.InsertResource(loose, true));
  EXPECT_EQ(ObjectType::Resource, loose.Type());

  // A kind without counter cannot be tied to an object; nothing of it stays.
  MapsDbResourceRecord other;
  other.objId = shapeA;
  EXPECT_EQ(Result::NotSupported, map.InsertResource(other, true));
  EXPECT_EQ(2, Count("SELECT COUNT(*) FROM Resources"));
}

// A path longer than the old 259-unit buffer is stored and read back whole: a cut path would name
// another file, or none.
TEST_F(ResourcesStore, ALongPathIsKeptWhole) {
  MapsDbResourceRecord r;
  r.SetType(ObjectType::Media);
  r.path = L"/card/" + std::wstring(300, L'v') + L".wav";
  ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
  MapsDbResourceRecord back;
  ASSERT_EQ(Result::Ok, map.GetResource(back, r.ID()));
  EXPECT_EQ(r.path, back.path);
  EXPECT_EQ(1, Count(std::string("SELECT COUNT(*) FROM ") + MapsDbResourceRecord::TableName()));
  EXPECT_STREQ("GeometryObjects", MapsDbResourceRecord::CounterTableName());
}

TEST_F(ResourcesStore, MovingAResourceMovesItsCount) {
  MapsDbResourceRecord raw = Picture(shapeA, "r.bwx");
  raw.SetType(ObjectType::RawData);
  ASSERT_EQ(Result::Ok, map.InsertResource(raw, true));
  raw.objId = shapeB;
  ASSERT_EQ(Result::Ok, map.UpdateResource(raw, true));
  EXPECT_EQ(0, Counter("RawCount", shapeA));
  EXPECT_EQ(1, Counter("RawCount", shapeB));
  ASSERT_EQ(Result::Ok, map.UpdateResource(raw, true));
  EXPECT_EQ(1, Counter("RawCount", shapeB));
  MapsDbResourceRecord unknown;
  unknown.SetID(Guid::New());
  EXPECT_EQ(Result::RowMissing, map.UpdateResource(unknown, true));
  EXPECT_EQ(Result::Ok, map.AddResourceCount(shapeB, ObjectType::RawData, -5));
  EXPECT_EQ(0, Counter("RawCount", shapeB));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Resources SET StorePlace=7"));
  MapsDbResourceRecord back;
  ASSERT_EQ(Result::Ok, map.GetResource(back, raw.ID()));
  EXPECT_EQ(0, back.StorePlace());
  EXPECT_EQ(Result::NotFound, map.GetResource(back, Guid::New()));
}

TEST_F(ResourcesStore, DeleteRemovesFileRowAndOneCount) {
  MapsDbResourceRecord one = Picture(shapeA, "1.jpg");
  MapsDbResourceRecord two = Picture(shapeA, "2.jpg");
  ASSERT_EQ(Result::Ok, map.InsertResource(one, true));
  ASSERT_EQ(Result::Ok, map.InsertResource(two, true));
  listener.events.clear();
  ASSERT_EQ(Result::Ok, map.DeleteResource(one.ID(), true));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(one.path)));
  EXPECT_TRUE(fs::exists(Util::WideToUtf8(two.path)));
  EXPECT_EQ(1, Counter("PicturesCount", shapeA));
  EXPECT_EQ(std::vector<std::string>{"deleted " + one.ID().ToString()}, listener.events);
  EXPECT_EQ(Result::NotFound, map.DeleteResource(one.ID(), true));
}

// Whatever path a database holds, only files in this map's resource folders are deleted.
TEST_F(ResourcesStore, FilesOutsideTheMapsFoldersAreNeverDeleted) {
  const fs::path outside = temp.Path() / "precious.txt";
  std::ofstream(outside) << "keep";
  fs::create_directories(temp.Path() / "Other" / "Pictures");
  const fs::path otherMap = temp.Path() / "Other" / "Pictures" / "x.jpg";
  std::ofstream(otherMap) << "keep";
  const std::string escapes[] = {outside.string(), otherMap.string(),
                                 (temp.Path() / "Field" / "Pictures" / ".." / ".." / "precious.txt").string(),
                                 (temp.Path() / "Field" / "data.db").string()};
  for (const std::string& path : escapes) {
    MapsDbResourceRecord r = Picture(shapeA, "dummy.jpg");
    r.path = Util::Utf8ToWide(path);
    ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
    EXPECT_EQ(Result::Ok, map.DeleteResource(r.ID(), true));
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(otherMap));
  EXPECT_TRUE(fs::exists(temp.Path() / "Field" / "data.db"));
  EXPECT_TRUE(map.IsOwnResourceFile(Util::Utf8ToWide((temp.Path() / "Field" / "Media" / "a.wav").string())));
}

// A survey records raw data on the card beside the maps, not in a map's folder; the point's
// deletion takes those files along, and still nothing else on the card.
TEST_F(ResourcesStore, RawDataRecordedOnTheCardGoesWithItsResource) {
  const fs::path card = temp.Path() / "card";
  fs::create_directories(card / "Raw Data");
  fs::create_directories(card / "Elsewhere");
  const char* before = getenv("YQ_SDCARD_ROOT");
  const std::string kept = before != nullptr ? before : "";
  setenv("YQ_SDCARD_ROOT", card.c_str(), 1);
  Util::ReloadFolderRoots();
  const fs::path recorded = card / "Raw Data" / "P1_0101.bwx";
  const fs::path foreign = card / "Elsewhere" / "P1_0101.bwx";
  const fs::path escaped = card / "Raw Data" / ".." / "Elsewhere" / "P1_0101.bwx";
  std::ofstream(recorded) << "raw";
  std::ofstream(foreign) << "keep";
  int results[3] = {};
  const fs::path paths[] = {recorded, foreign, escaped};
  for (int i = 0; i < 3; ++i) {
    MapsDbResourceRecord r;
    r.SetType(ObjectType::RawData);
    r.objId = shapeA;
    r.SetStorePlace(StorePlace::FileSystem);
    r.path = Util::Utf8ToWide(paths[i].string());
    ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
    results[i] = map.DeleteResource(r.ID(), true);
  }
  if (before != nullptr) {
    setenv("YQ_SDCARD_ROOT", kept.c_str(), 1);
  } else {
    unsetenv("YQ_SDCARD_ROOT");
  }
  Util::ReloadFolderRoots();
  EXPECT_EQ(Result::Ok, results[0]);
  EXPECT_FALSE(fs::exists(recorded));
  EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(ResourcesStore, DeleteManyResetsCountersAndReports) {
  MapsDbResourceRecord a1 = Picture(shapeA, "a1.jpg");
  MapsDbResourceRecord a2 = Picture(shapeA, "a2.jpg");
  MapsDbResourceRecord b1 = Picture(shapeB, "b1.jpg");
  for (auto* r : {&a1, &a2, &b1}) ASSERT_EQ(Result::Ok, map.InsertResource(*r, true));
  listener.events.clear();
  ASSERT_EQ(Result::Ok, map.DeleteResources(0, &shapeA, true));
  EXPECT_EQ(std::vector<std::string>{"listDeleted 2"}, listener.events);
  EXPECT_EQ(0, Counter("PicturesCount", shapeA));
  EXPECT_EQ(1, Counter("PicturesCount", shapeB));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(a1.path)));
  listener.events.clear();
  ASSERT_EQ(Result::Ok, map.DeleteResources(ObjectType::Picture, nullptr, true));
  EXPECT_EQ(std::vector<std::string>{"typeDeleted 9"}, listener.events);
  EXPECT_EQ(0, Counter("PicturesCount", shapeB));
  listener.events.clear();
  EXPECT_EQ(Result::Ok, map.DeleteResources(0, nullptr, true));
  EXPECT_TRUE(listener.events.empty());
}

TEST_F(ResourcesStore, SaveMakesTheOwnersResourcesEqualToTheList) {
  MapsDbResourceRecord kept = Picture(shapeA, "kept.jpg");
  MapsDbResourceRecord dropped = Picture(shapeA, "dropped.jpg");
  ASSERT_EQ(Result::Ok, map.InsertResource(kept, true));
  ASSERT_EQ(Result::Ok, map.InsertResource(dropped, true));
  kept.SetName(L"renamed");
  std::vector<MapsDbResourceRecord> list = {kept, Picture(Guid{}, "new.jpg")};
  ASSERT_EQ(Result::Ok, map.SaveObjectResources(list, shapeA, true));
  std::vector<MapsDbResourceRecord> now;
  ASSERT_EQ(Result::Ok, map.GetResourcesOfObject(now, shapeA));
  ASSERT_EQ(2u, now.size());
  EXPECT_EQ(L"renamed", now[0].Name());
  EXPECT_EQ(2, Counter("PicturesCount", shapeA));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(dropped.path)));
  EXPECT_EQ(Result::Ok, map.GetResourcesOfObject(now, shapeB));
  EXPECT_TRUE(now.empty());
}

// A file goes only once the transaction around the deletion of its row has committed: a
// rolled-back caller's transaction keeps the file. A write without a transaction of its own that
// fails after deleting a row leaves that deletion to the caller's transaction, and its file goes
// with the commit.
TEST_F(ResourcesStore, FilesOfRolledBackDeletionsStay) {
  MapsDbResourceRecord first = Picture(shapeB, "first.jpg");
  MapsDbResourceRecord nested = Picture(shapeA, "nested.jpg");
  MapsDbResourceRecord undone = Picture(shapeB, "undone.jpg");
  MapsDbResourceRecord later = Picture(shapeB, "later.jpg");
  for (MapsDbResourceRecord* r : {&first, &nested, &undone, &later}) ASSERT_EQ(Result::Ok, map.InsertResource(*r, true));
  MapsDbShapeRecord shape;
  ASSERT_EQ(Result::Ok, map.GetShape(shape, shapeA, false, false, true, false));
  ASSERT_EQ(1u, shape.resources.size());
  shape.resources.clear();
  ASSERT_EQ(Result::Ok, map.ExecuteSql("CREATE TEMP TRIGGER injected BEFORE UPDATE OF Name ON GeometryObjects "
                                       "BEGIN SELECT RAISE(ABORT, 'injected'); END"));

  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  // A transaction of its own cannot begin inside the caller's.
  EXPECT_NE(Result::Ok, map.DeleteResource(first.ID(), true));
  ASSERT_EQ(Result::Ok, map.DeleteResource(first.ID(), false));
  // Removes the picture's row, then fails on the shape's own row.
  EXPECT_NE(Result::Ok, map.UpdateShape(shape, false, false, true, false, false));
  EXPECT_TRUE(fs::exists(Util::WideToUtf8(first.path)));
  EXPECT_TRUE(fs::exists(Util::WideToUtf8(nested.path)));
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(first.path)));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(nested.path)));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Resources WHERE ID=" + BlobLiteral(nested.ID())));

  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  ASSERT_EQ(Result::Ok, map.DeleteResource(undone.ID(), false));
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  ASSERT_EQ(Result::Ok, map.DeleteResource(later.ID(), true));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(later.path)));
  EXPECT_TRUE(fs::exists(Util::WideToUtf8(undone.path)));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Resources WHERE ID=" + BlobLiteral(undone.ID())));
}

// The prefix is compared over its own length: a map folder's name that begins another's moves
// that one's paths as well.
TEST_F(ResourcesStore, PathPrefixesAreComparedOverTheirLength) {
  MapsDbResourceRecord r1;
  r1.path = L"/maps/Map1/Pictures/a.jpg";
  MapsDbResourceRecord r10;
  r10.path = L"/maps/Map10/Pictures/b.jpg";
  ASSERT_EQ(Result::Ok, map.InsertResource(r1, true));
  ASSERT_EQ(Result::Ok, map.InsertResource(r10, true));
  ASSERT_EQ(Result::Ok, map.ReplaceResourcePathPrefix(L"/maps/Map1", L"/maps/North"));
  MapsDbResourceRecord back;
  map.GetResource(back, r1.ID());
  EXPECT_EQ(L"/maps/North/Pictures/a.jpg", back.path);
  map.GetResource(back, r10.ID());
  EXPECT_EQ(L"/maps/North0/Pictures/b.jpg", back.path);
  ASSERT_EQ(Result::Ok, map.ReplaceResourcePathPrefix(L"/maps/Other", L"/x"));
  map.GetResource(back, r10.ID());
  EXPECT_EQ(L"/maps/North0/Pictures/b.jpg", back.path);
  ASSERT_EQ(Result::Ok, map.ReplaceResourcePathPrefix(L"", L"/sd"));
  map.GetResource(back, r10.ID());
  EXPECT_EQ(L"/sd/maps/North0/Pictures/b.jpg", back.path);
  // A prefix of 260 units or more is no folder of the device: refused, nothing rewritten.
  const std::wstring overlong = L"/" + std::wstring(259, L'x');
  EXPECT_EQ(Result::BadArgument, map.ReplaceResourcePathPrefix(L"/sd", overlong));
  EXPECT_EQ(Result::BadArgument, map.ReplaceResourcePathPrefix(overlong, L"/sd"));
  EXPECT_EQ(Result::Ok, map.ReplaceResourcePathPrefix(L"/sd", L"/" + std::wstring(258, L'y')));
  map.GetResource(back, r10.ID());
  EXPECT_EQ(L"/" + std::wstring(258, L'y') + L"/maps/North0/Pictures/b.jpg", back.path);
}

// A renamed map's resources on the storage card move with it: left under the old name they would
// lie outside the folders its deletes reach, in the folder a new map of that name gets.
TEST_F(ResourcesStore, RenameTakesTheMapsCardFolderAlong) {
  const std::wstring card = temp.Wide("card");
  SetResourceRoot(card);
  ASSERT_EQ(Result::Ok, map.CreateMapFolders(card));
  MapsDbResourceRecord r;
  r.path = card + L"/Field/Pictures/a.jpg";
  std::ofstream(Util::WideToUtf8(r.path)) << "jpeg";
  ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
  ASSERT_EQ(Result::Ok, map.Rename(L"North"));
  EXPECT_FALSE(fs::exists(temp.Path() / "card" / "Field"));
  EXPECT_TRUE(fs::exists(temp.Path() / "card" / "North" / "Pictures" / "a.jpg"));
  MapsDbResourceRecord back;
  ASSERT_EQ(Result::Ok, map.GetResource(back, r.ID()));
  EXPECT_EQ(card + L"/North/Pictures/a.jpg", back.path);
}

TEST_F(ResourcesStore, CursorsOfAnotherKindAreRefused) {
  CursorHolder layers = std::make_unique<StatementCursor>(CursorKind::Layers);
  MapsDbResourceRecord r;
  EXPECT_EQ(Result::BadArgument, map.FirstResource(layers, r, 0, nullptr, SortOrder{}));
  EXPECT_EQ(CursorKind::Layers, layers->Kind());
  const Guid nil;
  CursorHolder cursor;
  EXPECT_EQ(Result::NotFound, map.FirstResource(cursor, r, 0, &nil, SortOrder{}));
}

}  // namespace
}  // namespace MapsDbTest
