// Coordinate systems (take-over by key, identifier change with re-pointing) and the map's own
// lifecycle (own row, rename, names that would leave the maps folder).
#include <algorithm>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"
#include "StoreFixture.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

// The tests here run against an open map that already holds one system, the WGS84 geodetic one
// that its own row refers to. Counts of CoordSystems therefore start at 1.
class CoordSysStore : public OpenMap {
 protected:
  // Every record from here has the same system and zone, and only the name differs. A test that
  // needs a second separate system must change the zone itself.
  MapsDbCoordSysRecord Grid(const std::wstring& name) {
    MapsDbCoordSysRecord r;
    r.SetName(name);
    r.Set(L"CSP_UTM", L"32N", L"", L"", L"<TRANSFORM_LIST/>", CoordSysType::Grid);
    return r;
  }
};

TEST_F(CoordSysStore, SameKeyTakesOverTheStoredSystem) {
  MapsDbCoordSysRecord first = Grid(L"first");
  ASSERT_EQ(Result::Ok, map.InsertCoordSys(first));
  // Both records carry CSP_UTM and 32N, so the second insert finds the stored row by its key
  // instead of adding one. It hands the stored ID and creation time back to the record passed in
  // and overwrites the name.
  MapsDbCoordSysRecord second = Grid(L"second");
  ASSERT_EQ(Result::Ok, map.InsertCoordSys(second));
  EXPECT_EQ(first.ID(), second.ID());
  EXPECT_EQ(first.CTime(), second.CTime());
  MapsDbCoordSysRecord back;
  ASSERT_EQ(Result::Ok, map.GetCoordSys(back, first.ID()));
  EXPECT_EQ(L"second", back.Name());

  // The copy keeps the stored ID but names another zone. A plain update cannot move a row to
  // another key: SQLite reports the failure and the row stays at 32N.
  MapsDbCoordSysRecord otherZone = back;
  otherZone.SetZone(L"33N");
  EXPECT_EQ(Result::SqliteFailed, map.UpdateCoordSys(otherZone));
  ASSERT_EQ(Result::Ok, map.GetCoordSys(back, first.ID()));
  EXPECT_EQ(L"32N", back.Zone());
  // Two rows are the map's WGS84 system and the one grid; a second grid row would make it 3.
  EXPECT_EQ(2, Count("SELECT COUNT(*) FROM CoordSystems"));
}

TEST_F(CoordSysStore, ChangedIdentifierKeepsDefinitionAndEveryReference) {
  const Guid oldId = Wgs84GeodeticId();
  const Guid newId = Guid::New();
  // The fixture's map and layer already point at WGS84. This coordinate adds a reference from a
  // third table, so the identifier change has to re-point Coords, Layers and Maps.
  MapsDbCoordRecord c;
  c.geomObjId = shapeA;
  c.coordSysId = oldId;
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(c, nullptr, false));
  // A system in use is not deleted, and the references are reported by a result of their own
  // rather than as an SQLite failure.
  EXPECT_EQ(Result::StillReferenced, map.DeleteCoordSys(oldId));

  ASSERT_EQ(Result::Ok, map.ChangeCoordSysId(oldId, newId, true));
  MapsDbCoordSysRecord moved;
  // The old identifier must be gone, not left beside the new one. The count of 1 further down
  // confirms that the row was moved and not copied.
  EXPECT_EQ(Result::NotFound, map.GetCoordSys(moved, oldId));
  ASSERT_EQ(Result::Ok, map.GetCoordSys(moved, newId));
  EXPECT_EQ(L"CSG_WGS_84", moved.Sys());
  EXPECT_EQ(L"WGS84", moved.Name());
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Coords WHERE CoordSysID=" + BlobLiteral(oldId)));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Layers WHERE CoordSysID=" + BlobLiteral(newId)));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Maps WHERE CoordSysID=" + BlobLiteral(newId)));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM CoordSystems"));
  EXPECT_TRUE(Consistent());
  // Changing an identifier to itself succeeds without effect, while a nil old identifier is
  // refused before any lookup result matters.
  EXPECT_EQ(Result::Ok, map.ChangeCoordSysId(newId, newId, true));
  EXPECT_EQ(Result::BadArgument, map.ChangeCoordSysId(Guid{}, newId, true));
}

TEST_F(CoordSysStore, CursorWalksAllSystemsAndStaysUsable) {
  MapsDbCoordSysRecord grid = Grid(L"g");
  ASSERT_EQ(Result::Ok, map.InsertCoordSys(grid));
  CursorHolder cursor;
  MapsDbCoordSysRecord row;
  // The find already delivers the first row. With two systems stored, one further step gives the
  // second and the next one reports NotFound, so a loop must use the row from the find before
  // stepping.
  ASSERT_EQ(Result::Ok, map.FindCoordSys(cursor, row, CoordSysFilter{}));
  ASSERT_EQ(Result::Ok, map.NextCoordSys(cursor.get(), row));
  EXPECT_EQ(Result::NotFound, map.NextCoordSys(cursor.get(), row));
  // The same holder is used again after its walk has run out. Filter fields left unset do not
  // restrict the search: only the system is given here, and the grid is found although it has a
  // zone.
  CoordSysFilter utm;
  utm.sys = L"CSP_UTM";
  ASSERT_EQ(Result::Ok, map.FindCoordSys(cursor, row, utm));
  EXPECT_EQ(L"g", row.Name());
}

TEST_F(CoordSysStore, NotifiedInsertTakesTheGeneralIdentifier) {
  // The listener can supply an identifier during the notified insert. The record then carries that
  // one, so callers must read the ID after the call and not before.
  listener.generalId = Guid::New();
  MapsDbCoordSysRecord grid = Grid(L"g");
  ASSERT_EQ(Result::Ok, map.AddCoordSysNotify(grid, false));
  EXPECT_EQ(listener.generalId, grid.ID());
  listener.insertResult = 1;
  MapsDbCoordSysRecord refused = Grid(L"h");
  // The new zone gives this record a key of its own; with 32N it would match the grid already
  // stored.
  refused.SetZone(L"34N");
  EXPECT_EQ(1, map.AddCoordSysNotify(refused, false));
  // A nonzero listener result comes back unchanged as the result of the call, and the stored row
  // is not touched. The record in memory still says "renamed", so it has to be read again to match
  // the database.
  listener.updateResult = 1;
  grid.SetName(L"renamed");
  EXPECT_EQ(1, map.UpdateCoordSysNotify(grid, true));
  MapsDbCoordSysRecord back;
  map.GetCoordSys(back, grid.ID());
  EXPECT_EQ(L"g", back.Name());
  // An unknown system leaves the map on its previous one. A known one is also written to the map's
  // own row, which the count below reads directly.
  EXPECT_EQ(Result::NotFound, map.SetMapCoordSys(Guid::New()));
  EXPECT_EQ(Wgs84GeodeticId(), map.CoordSysID());
  ASSERT_EQ(Result::Ok, map.SetMapCoordSys(grid.ID()));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Maps WHERE CoordSysID=" + BlobLiteral(grid.ID())));
}

TEST(CoordSysRecord, PlaceholderAndTypeNames) {
  MapsDbCoordSysRecord r;
  // The placeholder's system and name are both built from the record's own ID with dashes turned
  // into underscores, which makes them differ from one placeholder to the next.
  ASSERT_EQ(Result::Ok, r.MakeUnknownLocal());
  std::string id = r.ID().ToString();
  std::replace(id.begin(), id.end(), '-', '_');
  EXPECT_EQ(L"CSL_NONE_" + Util::Utf8ToWide(id), r.Sys());
  EXPECT_EQ(L"Unknown_" + Util::Utf8ToWide(id), r.Name());
  EXPECT_EQ(CoordSysType::Local, r.CoordSysType());
  EXPECT_TRUE(r.HasNoTransformation());
  EXPECT_EQ(Result::BadArgument, r.SetSys(L""));
  // Set takes all six or nothing; the type code is kept as given, a code above 4 without a name.
  EXPECT_EQ(Result::BadArgument, r.Set(L"", L"Z", L"V", L"VZ", L"<x/>", 3));
  EXPECT_EQ(L"", r.Zone());
  EXPECT_EQ(CoordSysType::Local, r.CoordSysType());
  ASSERT_EQ(Result::Ok, r.Set(L"CSG_X", L"Z", L"V", L"VZ", L"<x/>", 7));
  EXPECT_EQ(7u, r.CoordSysType());
  EXPECT_STREQ("", r.GetTypeName());
  const MapsDbCoordSysRecord copy(r);
  EXPECT_EQ(r.ID(), copy.ID());
  EXPECT_EQ(L"VZ", copy.VZone());
  EXPECT_EQ(7u, copy.CoordSysType());
  EXPECT_EQ(ObjectType::CoordSys, copy.Type());
  // Type names are matched whole and with their case. Lower case, a longer word and an empty text
  // all give 0.
  EXPECT_EQ(2u, CoordSysTypeFromName(std::string("ECEF")));
  for (const char* other : {"ecef", "ECEFX", ""}) EXPECT_EQ(0u, CoordSysTypeFromName(std::string(other)));
  MapsDbCoordSysRecord itrf;
  ASSERT_EQ(Result::Ok, MakeWellKnownCoordSystem(itrf, Itrf2005Id()));
  EXPECT_EQ(L"ITRF2005", itrf.Name());
  EXPECT_TRUE(itrf.Transform().empty());
  // Only identifiers from the built-in set can be made; a random one yields NotFound.
  EXPECT_EQ(Result::NotFound, MakeWellKnownCoordSystem(itrf, Guid::New()));
}

TEST_F(OpenMap, ObjectInfoAndGeodeticTypes) {
  // Rows of 32 or more UTF-16 units (a character beyond the first plane counts two) are left out.
  const std::wstring fits = std::wstring(29, L'x') + L"\U0001F600";
  // The text "fits" is 29 letters plus a character of two units, 31 in all, and is kept. With one
  // more letter it reaches 32 and is dropped, like the 40-unit value and the 32-unit name. Two of
  // the five pairs remain, and the call still returns Ok.
  ObjectInfoList pairs = {{L"colour", L"red"},         {L"long", std::wstring(40, L'x')},
                          {std::wstring(32, L'n'), L"v"}, {L"edge", fits},
                          {L"over", fits + L"y"}};
  ASSERT_EQ(Result::Ok, map.ReplaceObjectInfo(pairs, shapeA, true));
  // Writing the same list twice must still leave two rows: the object's former pairs are removed
  // first, not added to.
  ASSERT_EQ(Result::Ok, map.ReplaceObjectInfo(pairs, shapeA, true));
  ObjectInfoList back;
  ASSERT_EQ(Result::Ok, map.ReadObjectInfo(back, shapeA));
  ASSERT_EQ(2u, back.size());
  EXPECT_EQ(L"colour", back[0].name);
  EXPECT_EQ(fits, back[1].value);
  // An empty list is a valid replacement and clears the object's pairs.
  ASSERT_EQ(Result::Ok, map.ReplaceObjectInfo({}, shapeA, true));
  ASSERT_EQ(Result::Ok, map.ReadObjectInfo(back, shapeA));
  EXPECT_TRUE(back.empty());

  GeodeticTypeRecord type;
  ASSERT_EQ(Result::Ok, map.ReadGeodeticType(type, Guid::Parse("{F8F69DE9-5A4E-4B0D-9863-F393D4F29CE4}")));
  EXPECT_EQ(L"Point", type.Name());
  EXPECT_TRUE(type.styleId.IsNil());
  // A missing geodetic type is reported as RowMissing, not as the NotFound used for coordinate
  // systems.
  EXPECT_EQ(Result::RowMissing, map.ReadGeodeticType(type, Guid::New()));
  EXPECT_EQ(Result::BadArgument, map.ReadGeodeticType(type, Guid{}));
}

TEST_F(OpenMap, OwnRowFollowsTheFields) {
  const Guid id = map.MapId();
  ASSERT_EQ(Result::Ok, map.SetBriefName(L"F7"));
  // The brief name is read back through a second map object, which proves that it reached the
  // database and was not just held in the field.
  ASSERT_EQ(Result::Ok, map.Close());
  MapDb again;
  again.SetFolder(temp.Wide("Field"));
  ASSERT_EQ(Result::Ok, again.Open());
  EXPECT_EQ(id, again.MapId());
  EXPECT_EQ(L"F7", again.BriefName());
  Guid found;
  EXPECT_EQ(Result::Ok, again.FindIdByName(1, L"A", found));
  // The three refusals differ: 21 and 22 are no valid type codes for these calls, 2 is one that
  // cannot be deleted this way, and NotFound means the object itself is absent.
  EXPECT_EQ(Result::BadArgument, again.FindIdByName(21, L"A", found));
  EXPECT_EQ(Result::NotSupported, again.DeleteObject(layerId, 2, true));
  EXPECT_EQ(Result::BadArgument, again.DeleteObject(layerId, 22, true));
  EXPECT_EQ(Result::NotFound, again.DeleteObject(Guid::New(), 0, true));
  std::wstring folder;
  EXPECT_EQ(Result::Ok, again.GetResourceFolderIn(10, 2, folder));
  EXPECT_EQ(temp.Wide("Field") + L"/Media", folder);
  again.Close();
}

// A map's folder on the storage card is a device path too: 259 units at most, nothing made beyond.
TEST_F(OpenMap, MapFoldersOnTheCardStopAtTheDevicePathLength) {
  const std::wstring base = temp.Wide("card") + L"/";
  // The root is filled so that root plus "/Field" is exactly 259 units. With a base of 40 units,
  // the fill is 259 - 40 - 6 = 213.
  const std::size_t fill = 259 - base.size() - std::wstring(L"/Field").size();
  // Common file systems limit a single folder name to 255, which would fail for another reason.
  // The check also catches a base that is too long, where the unsigned subtraction wraps to a huge
  // number.
  ASSERT_LE(fill, 255u);
  const std::wstring fits = base + std::wstring(fill, L'r');
  const std::wstring tooLong = base + std::wstring(fill + 1, L's');
  EXPECT_EQ(Result::Ok, map.CreateMapFolders(fits));
  // The limit counts the map's folder alone: Pictures below it ends at 268 units and is still
  // made.
  EXPECT_TRUE(fs::is_directory(Util::WideToUtf8(fits + L"/Field/Pictures")));
  EXPECT_EQ(Result::TooLong, map.CreateMapFolders(tooLong));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(tooLong)));
}

// A root the file system cannot take as given is a bad path: the conversion would cut it at the
// NUL, or empty it and make the folders beside the program.
// A root is a device text that ends at its first NUL; one the file system cannot be given at all
// is a bad path. Run from a working folder of the test's own, so that no folder lands elsewhere.
TEST_F(OpenMap, MapFoldersOnARootEndAtItsNulAndAnUnwritableRootIsABadPath) {
  const fs::path working = temp.Path() / "working";
  fs::create_directories(working);
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process. Both results are therefore kept in variables
  // and checked after it has been restored.
  fs::current_path(working);
  const std::wstring card = temp.Wide("card");
  // The NUL is added as a one-character string, since appending a literal would stop at it and
  // lose it.
  const int cut = map.CreateMapFolders(card + std::wstring(1, L'\0') + L"/elsewhere");
  // 0xD800 is half of a surrogate pair and has no UTF-8 form.
  const int unwritable = map.CreateMapFolders(card + L"/" + wchar_t(0xD800));
  fs::current_path(before);
  EXPECT_EQ(Result::Ok, cut);
  EXPECT_TRUE(fs::is_directory(Util::WideToUtf8(card + L"/Field/Pictures")));
  EXPECT_FALSE(fs::exists(temp.Path() / "card" / "elsewhere"));
  EXPECT_EQ(Result::BadFolder, unwritable);
  // A root that became empty would turn into a relative path, and its folders would show up here.
  EXPECT_TRUE(fs::is_empty(working));
}

TEST_F(OpenMap, RenameMovesFolderAndResourcePaths) {
  MapsDbResourceRecord r;
  // Resource paths are kept in full, including the map's folder, so a rename has to rewrite them
  // as well as move the folder.
  r.path = temp.Wide("Field") + L"/Pictures/a.jpg";
  ASSERT_EQ(Result::Ok, map.InsertResource(r, true));
  // Renaming to the present name is accepted and leaves the folder where it is.
  EXPECT_EQ(Result::Ok, map.Rename(L"Field"));
  for (const wchar_t* bad : {L"..", L".", L"a/b", L"..\\x", L"$Raw Data", L".hidden"}) {
    EXPECT_EQ(Result::BadName, map.Rename(bad)) << Util::WideToUtf8(bad);
  }
  ASSERT_EQ(Result::Ok, map.Rename(L"North"));
  EXPECT_TRUE(map.IsOpen());
  EXPECT_EQ(L"North", map.Name());
  EXPECT_FALSE(fs::exists(temp.Path() / "Field"));
  MapsDbResourceRecord back;
  ASSERT_EQ(Result::Ok, map.GetResource(back, r.ID()));
  EXPECT_EQ(temp.Wide("North") + L"/Pictures/a.jpg", back.path);
  // The map is closed before its file is opened directly under the new folder, where its own row
  // must carry the new name too.
  map.Close();
  FileLook look(temp.Path() / "North" / "data.db");
  EXPECT_EQ("North", look.Text("SELECT Name FROM Maps"));
}

TEST(MapNames, FoldersThatWouldLeaveTheMapsRootAreRefused) {
  TempFolder temp;
  MapDb map;
  // The map's name comes from the last part of its folder, here "..", so creation is refused.
  map.SetFolder(temp.Wide() + L"/..");
  EXPECT_EQ(Result::BadName, map.Create());
  EXPECT_FALSE(IsValidMapName(L"a\x01"));
  EXPECT_TRUE(IsValidMapName(L"Field 7"));
}

}  // namespace
}  // namespace MapsDbTest
