// The maps store over real map folders: opening, map lifecycle, names, the general database.
#include <cstdlib>
#include <fstream>
#include <type_traits>
#include <set>

#include <sqlite3.h>

#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapDatabase/Stores/MapsDbStyleRecord.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapsStoreFixture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

TEST_F(MapsStoreTest, OpensTheMapsRootWithItsFolders) {
  EXPECT_EQ(Util::Utf8ToWide(Root().string()), store.MapsRoot());
  EXPECT_EQ(store.MapsRoot(), GetResourceRoot());
  for (const char* folder : {"$Raw Data", "$Pictures", "$Media", "$Default"})
    EXPECT_TRUE(fs::is_directory(Root() / folder));
  EXPECT_TRUE(fs::is_regular_file(GeneralFile()));
  fs::create_directory(Root() / ".hidden");
  EXPECT_EQ(Result::Ok, store.ListMapFolders());
  EXPECT_TRUE(store.MapFolders().empty());
  EXPECT_EQ(Result::BadFolder, store.OpenAtDataFolder(L"///"));
  // The maps root is made one level deep: a data folder that is not there is not made for it.
  EXPECT_EQ(Result::BadFolder, store.OpenAtDataFolder(temp.Wide("Absent")));
  EXPECT_FALSE(fs::exists(temp.Path() / "Absent"));
  ASSERT_EQ(Result::Ok, store.OpenAtDataFolder(temp.Wide("Data")));
  EXPECT_EQ(Result::BadArgument, store.SetResourceRoot(Util::Utf8ToWide(GeneralFile().string())));
  EXPECT_EQ(store.MapsRoot(), GetResourceRoot());
  // A card whose "Maps" cannot be made (a file holds the name): the directory tree's failure.
  fs::create_directory(temp.Path() / "Card");
  std::ofstream(temp.Path() / "Card" / "Maps") << "x";
  EXPECT_EQ(Result::SqliteFailed, store.SetResourceRoot(temp.Wide("Card")));
  EXPECT_EQ(store.MapsRoot(), GetResourceRoot());
  EXPECT_EQ(Result::Ok, store.SetResourceRoot(L""));
  EXPECT_TRUE(GetResourceRoot().empty());
}

TEST_F(MapsStoreTest, CreateGivesTenLayersAndARow) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Survey"));
  MapDb& map = store.CurrentMap();
  ASSERT_TRUE(map.IsOpen());
  std::vector<MapsDbLayerRecord> layers;
  ASSERT_EQ(Result::Ok, map.GetLayers(layers, false));
  ASSERT_EQ(10u, layers.size());
  std::set<std::string> styles;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(L"Layer " + std::to_wstring(i), layers[static_cast<std::size_t>(i)].Name());
    EXPECT_EQ(i, layers[static_cast<std::size_t>(i)].layerNum);
    // Each layer has the default style a new layer gets, a row of its own.
    MapsDbStyleRecord style;
    ASSERT_EQ(Result::Ok, map.GetStyle(style, layers[static_cast<std::size_t>(i)].StyleID())) << i;
    EXPECT_EQ(0xFF0000FFu, style.color.value) << "layer " << i;
    EXPECT_EQ(L"FNT_16", style.Font()) << i;
    styles.insert(style.ID().ToString());
  }
  EXPECT_EQ(10u, styles.size());
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='Survey' AND \"Current\"=1"));
  EXPECT_EQ(std::vector<std::wstring>{L"Survey"}, store.MapFolders());
  MapDb other;
  EXPECT_EQ(Result::FileExists, store.CreateMap(L"Survey", &other));
  EXPECT_EQ(Result::MustBeClosed, store.OpenMap(L"Survey"));
}

// The map names as one block of texts: allocated for a caller without a buffer, refused with the
// size it needs for a buffer too small, and nothing at all for a map type no map has.
TEST_F(MapsStoreTest, MapNamesComeAsOneBlockInTheCallersBufferOrANewOne) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"North"));
  store.CloseCurrentMap();
  ASSERT_EQ(Result::Ok, store.CreateMap(L"East"));
  const std::string block("East\0North\0\0", 12);
  char* allocated = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(Result::Ok, store.GetMapNameList(&allocated, &size, 0));
  ASSERT_NE(nullptr, allocated);
  EXPECT_EQ(block, std::string(allocated, size));
  std::free(allocated);

  char small[8] = "unused";
  char* given = small;
  size = sizeof small;
  EXPECT_EQ(Result::TooLong, store.GetMapNameList(&given, &size, 0));
  EXPECT_EQ(block.size(), size);
  EXPECT_STREQ("unused", small);
  char room[32];
  given = room;
  size = sizeof room;
  ASSERT_EQ(Result::Ok, store.GetMapNameList(&given, &size, 0));
  EXPECT_EQ(block, std::string(room, size));

  given = nullptr;
  size = 5;
  ASSERT_EQ(Result::Ok, store.GetMapNameList(&given, &size, 7));
  EXPECT_EQ(0u, size);
  EXPECT_EQ(nullptr, given);
}

// Every report of a map's write goes to the general index as a write of its own: a shape with its
// pictures gives one commit per index row.
TEST_F(MapsStoreTest, EachReportIsItsOwnWriteOfTheGeneralIndex) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Survey"));
  MapDb& map = store.CurrentMap();
  MapsDbLayerRecord layer;
  ASSERT_EQ(Result::Ok, map.GetLayerByNumber(layer, 0));
  MapsDbShapeRecord shape;
  shape.SetType(1);
  shape.SetName(L"P1");
  shape.layer = layer.ID();
  for (int i = 0; i < 2; ++i) {
    MapsDbResourceRecord picture;
    picture.SetType(ObjectType::Picture);
    picture.SetStorePlace(StorePlace::FileSystem);
    picture.path = store.MapsRoot() + L"/Survey/Pictures/p" + std::to_wstring(i) + L".jpg";
    shape.resources.push_back(picture);
  }
  const long long before = GeneralCount("SELECT COUNT(*) FROM Objects");
  int commits = 0;
  sqlite3_commit_hook(
      store.General().Connection(), [](void* count) { return ++*static_cast<int*>(count), 0; }, &commits);
  ASSERT_EQ(Result::Ok, map.AddShape(shape, true));
  sqlite3_commit_hook(store.General().Connection(), nullptr, nullptr);
  const long long added = GeneralCount("SELECT COUNT(*) FROM Objects") - before;
  EXPECT_EQ(3, added);
  EXPECT_EQ(added, commits);
}

// Names from the user never reach outside the maps root.
TEST_F(MapsStoreTest, NamesThatWouldLeaveTheirFolderAreRefused) {
  fs::create_directories(temp.Path() / "Data" / "Keep");
  std::ofstream(temp.Path() / "Data" / "Keep" / "file.txt") << "keep";
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Real"));
  const std::wstring bad[] = {L"..",     L".",         L"../Keep", L"a/b",  L"a\\b",
                              L"/tmp/x", L"$Pictures", L".hidden", L"tab\t"};
  for (const std::wstring& name : bad) {
    SCOPED_TRACE(Util::WideToUtf8(name));
    MapDb scratch;
    EXPECT_EQ(Result::BadName, store.CreateMap(name, &scratch));
    EXPECT_EQ(Result::BadName, store.OpenMap(name, &scratch));
    EXPECT_EQ(Result::BadName, store.DeleteMap(name));
    EXPECT_NE(Result::Ok, store.RenameMap(L"Real", name, nullptr));
  }
  EXPECT_EQ(Result::BadArgument, store.DeleteMap(L""));
  EXPECT_EQ(Result::BadArgument, store.RenameMap(L"Real", L"$Other", nullptr));
  EXPECT_TRUE(fs::exists(temp.Path() / "Data" / "Keep" / "file.txt"));
  EXPECT_TRUE(fs::exists(GeneralFile()));
  EXPECT_TRUE(fs::is_directory(Root() / "$Pictures"));
  EXPECT_TRUE(fs::exists(Root() / "Real" / "data.db"));
  EXPECT_EQ(Result::BadArgument, store.OpenMap(std::wstring(300, L'n'), nullptr));
  // Creation asks the general database first, then whether the store is free, then the name.
  EXPECT_EQ(Result::FileExists, store.CreateMap(L"Real"));
  EXPECT_EQ(Result::MustBeClosed, store.CreateMap(std::wstring(300, L'n')));
  EXPECT_EQ(Result::MustBeClosed, store.CreateMap(L".."));
}

TEST_F(MapsStoreTest, DeleteRemovesOnlyTheMapsOwnFolderAndFiles) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Current"));
  EXPECT_EQ(Result::MustBeClosed, store.DeleteMap(L"Current"));
  MapDb other;
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Old", &other));
  const Guid point = AddPoint(other, L"P");
  const fs::path photo = Root() / "Old" / "Pictures" / "p.jpg";
  std::ofstream(photo) << "jpeg";
  const fs::path outside = temp.Path() / "outside.jpg";
  std::ofstream(outside) << "keep";
  for (const fs::path& file : {photo, outside}) {
    MapsDbResourceRecord r;
    r.SetType(ObjectType::Picture);
    r.SetStorePlace(StorePlace::FileSystem);
    r.objId = point;
    r.path = Util::Utf8ToWide(file.string());
    ASSERT_EQ(Result::Ok, other.InsertResource(r, true));
  }
  other.Close();
  ASSERT_EQ(Result::Ok, store.DeleteMap(L"Old"));
  EXPECT_FALSE(fs::exists(Root() / "Old"));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='Old'"));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=1"));

  // A folder without a database still goes, and the failure to open it is told.
  fs::create_directories(Root() / "Empty" / "Pictures");
  EXPECT_EQ(Result::FileMissing, store.DeleteMap(L"Empty"));
  EXPECT_FALSE(fs::exists(Root() / "Empty"));

  // A map folder that is a link: the link goes, what it points to stays.
  fs::create_directories(temp.Path() / "Elsewhere");
  std::ofstream(temp.Path() / "Elsewhere" / "data.db") << "x";
  fs::create_directory_symlink(temp.Path() / "Elsewhere", Root() / "Linked");
  store.DeleteMap(L"Linked");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Root() / "Linked")));
  EXPECT_TRUE(fs::exists(temp.Path() / "Elsewhere" / "data.db"));
  fs::remove_all(temp.Path() / "Elsewhere");
}

// A failed switch leaves the map that was current open and current.
TEST_F(MapsStoreTest, SwitchingMapsOnlyAfterTheNewOneOpened) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"First"));
  MapDb second;
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Second", &second));
  second.Close();
  fs::create_directories(Root() / "Broken");
  std::ofstream(Root() / "Broken" / "data.db") << "not a database";

  const std::uint64_t first = store.GetCurrentMapGeneration();
  for (const wchar_t* failing : {L"Missing", L"Broken", L"a/b"}) {
    EXPECT_NE(Result::Ok, store.ChooseCurrentMap(failing));
    EXPECT_TRUE(store.CurrentMap().IsOpen());
    EXPECT_EQ(L"First", store.CurrentMap().Name());
  }
  EXPECT_EQ(Result::FileExists, store.CreateCurrentMap(L"Second"));
  EXPECT_EQ(L"First", store.CurrentMap().Name());
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='First' AND \"Current\"=1"));
  EXPECT_EQ(first, store.GetCurrentMapGeneration()) << "no switch, no change to show";
  const std::wstring brief = L"OTH";
  ASSERT_EQ(Result::Ok, store.RenameMap(L"Second", L"Other", &brief));
  ASSERT_EQ(Result::Ok, store.RenameMap(L"Other", L"Second", nullptr));
  EXPECT_EQ(first, store.GetCurrentMapGeneration()) << "a map that is not current was renamed";

  ASSERT_EQ(Result::Ok, store.ChooseCurrentMap(L"Second"));
  EXPECT_EQ(L"Second", store.CurrentMap().Name());
  EXPECT_GT(store.GetCurrentMapGeneration(), first);
  const std::uint64_t chosen = store.GetCurrentMapGeneration();
  ASSERT_EQ(Result::Ok, store.RenameMap(L"Second", L"Second", &brief));
  EXPECT_GT(store.GetCurrentMapGeneration(), chosen) << "the current map's abbreviation changed";
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='Second' AND \"Current\"=1"));
  ASSERT_EQ(Result::Ok, store.CreateCurrentMap(L"Third"));
  EXPECT_EQ(L"Third", store.CurrentMap().Name());

  store.CurrentMap().Close();
  ASSERT_EQ(Result::Ok, store.OpenLastMap());
  EXPECT_EQ(L"Third", store.CurrentMap().Name());
  fs::remove_all(Root() / "Broken");  // not a database, so not for the closing check
}

TEST_F(MapsStoreTest, OpenLastMapWithoutMapsGivesNotFound) {
  EXPECT_EQ(Result::NotFound, store.OpenLastMap());
  EXPECT_FALSE(store.CurrentMap().IsOpen());
}

TEST_F(MapsStoreTest, RenameMovesFolderAndRow) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Before"));
  store.CurrentMap().Close();
  const std::wstring brief = L"BR";
  ASSERT_EQ(Result::Ok, store.RenameMap(L"Before", L"After", &brief));
  EXPECT_TRUE(fs::exists(Root() / "After" / "data.db"));
  EXPECT_FALSE(fs::exists(Root() / "Before"));
  EXPECT_EQ("BR", FileLook(GeneralFile()).Text("SELECT BriefName FROM Maps WHERE Name='After'"));
  const std::wstring second = L"B2";
  ASSERT_EQ(Result::Ok, store.RenameMap(L"After", L"After", &second));
  EXPECT_EQ("B2", FileLook(GeneralFile()).Text("SELECT BriefName FROM Maps WHERE Name='After'"));
  EXPECT_EQ(Result::NotFound, store.RenameMap(L"Nobody", L"X", nullptr));

  // A rename onto a folder that is there fails; the brief name is given all the same.
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Taken"));
  store.CloseCurrentMap();
  const std::wstring third = L"B3";
  EXPECT_EQ(Result::SqliteFailed, store.RenameMap(L"After", L"Taken", &third));
  EXPECT_TRUE(fs::exists(Root() / "After" / "data.db"));
  EXPECT_EQ("B3", FileLook(GeneralFile()).Text("SELECT BriefName FROM Maps WHERE Name='After'"));
}

// The stores' map file is "data.db"; a folder holding only the repositories' "data.db3" is no map of
// theirs: it is not registered, not opened, and its file is left as it is.
TEST_F(MapsStoreTest, AFolderHoldingOnlyTheRepositoriesFileIsNoMapOfTheStores) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Repo"));
  AddPoint(store.CurrentMap(), L"P1");
  store.CloseCurrentMap();
  fs::rename(Root() / "Repo" / "data.db", Root() / "Repo" / "data.db3");
  // The general database is made again from the map folders, as after an update.
  store.General().Close();
  fs::remove(GeneralFile());

  ASSERT_EQ(Result::Ok, store.OpenAtDataFolder(temp.Wide("Data")));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='Repo'"));
  EXPECT_NE(Result::Ok, store.OpenMap(L"Repo"));
  EXPECT_FALSE(store.CurrentMap().IsOpen());
  EXPECT_FALSE(fs::exists(Root() / "Repo" / "data.db"));
  EXPECT_EQ(1, FileLook(Root() / "Repo" / "data.db3").Int("SELECT COUNT(*) FROM GeometryObjects"));
}

// An unusable general database is deleted and made anew; the maps come back from their folders.
TEST_F(MapsStoreTest, UnusableGeneralDatabaseIsMadeAnew) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"Kept"));
  AddPoint(store.CurrentMap(), L"P");
  store.CurrentMap().Close();
  store.General().Close();
  {
    FileLook look(GeneralFile());
    look.Exec("UPDATE Params SET Value='999999' WHERE Name='DBVersion'");
  }
  MapsStore reopened;
  ASSERT_EQ(Result::Ok, reopened.OpenAtDataFolder(temp.Wide("Data")));
  EXPECT_EQ("120517", FileLook(GeneralFile()).Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(Root())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(1u, files);
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='Kept'"));
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=1"));
  reopened.General().Close();
}

TEST_F(MapsStoreTest, ListenerFileDeletionStaysInsideTheRoots) {
  const fs::path inside = Root() / "$Pictures" / "a.jpg";
  const fs::path outside = temp.Path() / "b.jpg";
  std::ofstream(inside) << "x";
  std::ofstream(outside) << "x";
  EXPECT_EQ(Result::Ok, store.DeleteFile(StorePlace::FileSystem, Util::Utf8ToWide(inside.string())));
  EXPECT_FALSE(fs::exists(inside));
  EXPECT_EQ(Result::BadName, store.DeleteFile(StorePlace::FileSystem, Util::Utf8ToWide(outside.string())));
  EXPECT_EQ(Result::BadName, store.DeleteFile(StorePlace::FileSystem,
                                              Util::Utf8ToWide((Root() / ".." / ".." / "b.jpg").string())));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(Result::NotSupported, store.DeleteFile(2, L"/any"));
  EXPECT_EQ(Result::NoReceiverManager, store.DeleteFile(StorePlace::Receiver, L"/any"));
  MapsDbResourceRecord raw;
  raw.SetID(Guid::New());
  raw.SetType(ObjectType::RawData);
  raw.SetStorePlace(StorePlace::Receiver);
  EXPECT_EQ(Result::NoReceiverManager, store.ResourceDeleted(raw, Guid::New()));
}

// A receiver that answers as it is told and remembers what it was asked to remove.
class ScriptedReceiverFiles : public IReceiverFileManager {
 public:
  bool RemoveFile(const std::wstring& path) override {
    asked.push_back(path);
    return answer;
  }
  bool answer = false;
  std::vector<std::wstring> asked;
};

// The map's row is its only trace of a file on the receiver: it goes only once the receiver
// removed the file, and the caller learns of a refusal.
TEST_F(MapsStoreTest, AResourceOnTheReceiverStaysUntilTheReceiverRemovedIt) {
  ASSERT_EQ(Result::Ok, store.CreateMap(L"M"));
  MapDb& map = store.CurrentMap();
  const Guid point = AddPoint(map, L"P");
  MapsDbResourceRecord raw;
  raw.SetType(ObjectType::RawData);
  raw.objId = point;
  raw.SetStorePlace(StorePlace::Receiver);
  raw.path = L"P_001.jps";
  ASSERT_EQ(Result::Ok, map.InsertResource(raw, true));
  const std::string rowOfMap = "SELECT COUNT(*) FROM Resources WHERE ID=" + BlobLiteral(raw.ID());
  const std::string rowOfIndex = "SELECT COUNT(*) FROM Objects WHERE ID=" + BlobLiteral(raw.ID());
  const std::string rawCount = "SELECT RawCount FROM GeometryObjects WHERE ID=" + BlobLiteral(point);
  ASSERT_EQ(1, GeneralCount(rowOfIndex));

  // No way to ask the receiver, then a receiver that refuses or stays silent: all keep the row.
  EXPECT_EQ(Result::NoReceiverManager, map.DeleteResource(raw.ID(), true));
  auto receiver = std::make_shared<ScriptedReceiverFiles>();
  store.SetReceiverFileManager(receiver);
  EXPECT_NE(Result::Ok, map.DeleteResource(raw.ID(), true));
  EXPECT_EQ(std::vector<std::wstring>{L"P_001.jps"}, receiver->asked);
  {
    FileLook look(Root() / "M" / "data.db");
    EXPECT_EQ(1, look.Int(rowOfMap));
    EXPECT_EQ(1, look.Int(rawCount));
  }
  EXPECT_EQ(1, GeneralCount(rowOfIndex));

  receiver->answer = true;
  EXPECT_EQ(Result::Ok, map.DeleteResource(raw.ID(), true));
  {
    FileLook look(Root() / "M" / "data.db");
    EXPECT_EQ(0, look.Int(rowOfMap));
    EXPECT_EQ(0, look.Int(rawCount));
  }
  EXPECT_EQ(0, GeneralCount(rowOfIndex));
}

TEST_F(MapsStoreTest, PendingFilesAttachToTheCurrentMap) {
  EXPECT_EQ(Result::NotOpen, store.AddFileResource(L"/x/a.jpg", 9, 3, Guid::New()));
  // Attaching answers nothing: files that could not be attached stay listed for another try.
  static_assert(std::is_void_v<decltype(store.AttachPendingFiles(Guid{}, false))>);
  store.AddPendingFile({L"/x/early.jpg", ObjectType::Picture, StorePlace::FileSystem});
  store.AttachPendingFiles(Guid::New(), false);
  EXPECT_EQ(1u, store.PendingFiles().size());
  store.ClearPendingFiles();
  ASSERT_EQ(Result::Ok, store.CreateMap(L"M"));
  const Guid point = AddPoint(store.CurrentMap(), L"P");
  const std::wstring longName = std::wstring(40, L'n') + L".jpg";
  store.AddPendingFile({L"/x/" + longName, ObjectType::Picture, StorePlace::FileSystem});
  store.AddPendingFile({L"/x/", ObjectType::Media, StorePlace::FileSystem});
  store.AttachPendingFiles(point, false);
  EXPECT_EQ(2u, store.PendingFiles().size());
  std::vector<MapsDbResourceRecord> resources;
  ASSERT_EQ(Result::Ok, store.CurrentMap().GetResourcesOfObject(resources, point));
  ASSERT_EQ(2u, resources.size());
  EXPECT_EQ(std::wstring(31, L'n'), resources[0].Name());
  EXPECT_FALSE(resources[1].Name().empty());
  store.AttachPendingFiles(point, true);
  EXPECT_TRUE(store.PendingFiles().empty());
  EXPECT_EQ(4, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType IN (9,10)"));
  MapsDbRecord stamped;
  EXPECT_EQ(Result::Ok, store.NewRecordStamp(stamped));
  EXPECT_FALSE(stamped.ID().IsNil());

  ASSERT_EQ(Result::Ok, store.SetParamEverywhere("Operator", "Anna", Guid{}));
  ParamValue value;
  ASSERT_EQ(Result::Ok, store.GetGeneralParam(value, "Operator", Guid{}));
  EXPECT_EQ("Anna", value.TextValue());
  std::wstring text;
  ASSERT_EQ(Result::Ok, store.CurrentMap().GetOperator(text));
  EXPECT_EQ(L"Anna", text);
}

}  // namespace
}  // namespace MapsDbTest
