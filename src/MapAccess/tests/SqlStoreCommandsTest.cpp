// The SQL-store commands over real map folders: what the rows hold afterwards, the failures that
// must leave everything as it was, and the shape load cancelled from another thread.

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/SqlStore/CoordCommands.h"
#include "MapAccess/SqlStore/MapWriteCommands.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace MapAccessTest;

class SqlStoreCommandsTest : public CurrentMapTest {};

// A choose or an add closes the current map before it opens or makes the other one: after a
// failure no map is open, and the event that says so is still handed on.
TEST_F(SqlStoreCommandsTest, AFailedChooseOrAddLeavesNoMapOpen) {
  auto* curMap = factory->GetCurMapCommands();
  bool done = true;
  DatabaseEvents events = EventsOf(curMap->ChooseCurMapByName(L"Missing"), &done);
  EXPECT_FALSE(done);
  EXPECT_FALSE(Store().CurrentMap().IsOpen());
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectChanged, events.front()->GetEventType());
  EXPECT_EQ(0, events.front()->GetObjectType());
  bool connected = true;
  EXPECT_TRUE(Run(curMap->CheckConnection_CurMap(&connected)));
  EXPECT_FALSE(connected);
  EXPECT_FALSE(Run(curMap->CheckConnection_CurMap(nullptr)));

  ASSERT_TRUE(Run(curMap->ChooseCurMapByName(L"Site")));
  done = true;
  events = EventsOf(factory->GetMapCommands()->AddMap(L"Site", L"again"), &done);
  EXPECT_FALSE(done);
  EXPECT_FALSE(Store().CurrentMap().IsOpen());
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectAdded, events.front()->GetEventType());
  EXPECT_EQ(_DB_Specs_::e_Map, events.front()->GetObjectType());

  // The current map's own name changes nothing; an object no map holds leaves the map open.
  ASSERT_TRUE(Run(curMap->ChooseCurMapByName(L"Site")));
  EXPECT_TRUE(EventsOf(curMap->ChooseCurMapByName(L"Site"), &done).empty());
  EXPECT_TRUE(done);
  EXPECT_FALSE(Run(curMap->ChooseCurMapByPoint(ToGuid(uuid{{7, 7}}))));
  EXPECT_EQ(L"Site", Store().CurrentMap().Name());
}

// The current map is refused by the store and the command still answers true; a name no map has
// and an empty one are failures. Every run records its one event.
TEST_F(SqlStoreCommandsTest, TheCurrentMapIsNotDeletedAndTheAnswerIsStillTrue) {
  bool done = false;
  DatabaseEvents events = EventsOf(factory->GetMapCommands()->DeleteMap(L"Site"), &done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(std::filesystem::exists(SiteFile()));
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectDeleted, events.front()->GetEventType());
  EXPECT_EQ(_DB_Specs_::e_Map, events.front()->GetObjectType());
  for (const wchar_t* name : {L"Missing", L""}) {
    done = true;
    EXPECT_EQ(1u, EventsOf(factory->GetMapCommands()->DeleteMap(name), &done).size());
    EXPECT_FALSE(done);
  }
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  EXPECT_TRUE(Run(factory->GetMapCommands()->DeleteMap(L"Site")));
  EXPECT_FALSE(std::filesystem::exists(SiteFile()));
}

TEST_F(SqlStoreCommandsTest, InitMapOnStartOpensTheMarkedMapOrMakesOne) {
  Store().CurrentMap().Close();
  EXPECT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  EXPECT_EQ(L"Site", Store().CurrentMap().Name());

  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  Store().CurrentMap().Close();
  Store().DeleteMap(L"Other");
  Store().DeleteMap(L"Site");
  bool started = false;
  EXPECT_TRUE(EventsOf(factory->GetCurMapCommands()->InitMapOnStart(), &started).empty());
  EXPECT_TRUE(started);
  ASSERT_TRUE(Store().CurrentMap().IsOpen());
  const std::wstring made = Store().CurrentMap().Name();
  EXPECT_EQ(L"Map ", made.substr(0, 4));
  EXPECT_GT(made.size(), 4u);
  EXPECT_EQ(L"Map", Store().CurrentMap().BriefName());
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  EXPECT_EQ(10u, layers->size());
}

// Run through the context, a command that throws fails: it either returns false or its exception
// leaves the context; here the exception's type counts.
template <class Exception>
bool FailsOrThrows(const std::function<bool()>& run) {
  try {
    return !run();
  } catch (const Exception&) {
    return true;
  }
}

TEST_F(SqlStoreCommandsTest, ShortAccuracyListOrUnreadableCoordinateFailsCleanly) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  CoordObject coordinate;
  coordinate.GeomObjID.Set(point);
  coordinate.C.Set(std::vector<double>(9, 0.5));
  EXPECT_TRUE(FailsOrThrows<std::out_of_range>(
      [&] { return Run(factory->GetCoordCommands()->AddCoord_CurMap(&coordinate)); }));
  EXPECT_THROW(SqlStore::AddCoordCommand_CurMap(&coordinate).Execute(), std::out_of_range);
  // The conversion copies the values there are before it throws.
  MapsDb::MapsDbCoordRecord partly;
  EXPECT_THROW(SqlStore::ObjectToRecord(coordinate, partly), std::out_of_range);
  EXPECT_DOUBLE_EQ(0.5, partly.c[8]);
  auto shape = NewShape(_DB_Specs_::e_Point, L"Q", 1);
  auto shortTerms = shape->Coords.GetValue();
  shortTerms.front().C.Set(std::vector<double>(3, 1.0));
  shape->Coords.Set(shortTerms);
  EXPECT_TRUE(FailsOrThrows<std::out_of_range>(
      [&] { return Run(factory->GetShapeCommands()->AddShape_CurMap(shape, nullptr)); }));
  // A coordinate that cannot be read throws, and the holder keeps what it held; the run through
  // the context fails one way or the other.
  auto earlier = boost::make_shared<CoordObject>();
  auto read = earlier;
  bool ran = true;
  try {
    ran = Run(factory->GetCoordCommands()->ReadCoordById_CurMap(uuid{{9, 9}}, &read));
  } catch (const std::runtime_error& error) {
    ran = false;
    EXPECT_STREQ("Can't read coords", error.what());
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(earlier, read);
  try {
    SqlStore::ReadCoordByIdCommand_CurMap(uuid{{9, 9}}, &read).Execute();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Can't read coords", error.what());
  }
  EXPECT_EQ(earlier, read);
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM Coords"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));

  coordinate.C.Set(std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  EXPECT_TRUE(Run(factory->GetCoordCommands()->AddCoord_CurMap(&coordinate)));
  EXPECT_EQ(10.0, look.Int("SELECT C10 FROM Coords WHERE C1=1"));
}

// A surveyed point is kept whatever its name holds: the name is stored as given and read back
// the same, with nothing logged. The stores keep texts as C texts, so a NUL ends the name.
TEST_F(SqlStoreCommandsTest, NamesWithControlCharactersAreStoredAsGiven) {
  TestSupport::LogCapture log(Util::LogDefault);
  TestSupport::LogCapture mapsLog(Util::LogMapsDatabase);
  const std::pair<std::wstring, std::wstring> names[] = {
      {std::wstring(L"P1\0hidden", 9), L"P1"}, {L"A\nB", L"A\nB"},         {L"C\r\nD", L"C\r\nD"},
      {L"tab\there", L"tab\there"},              {L"esc\x1b[2J", L"esc\x1b[2J"}, {L"del\x7f", L"del\x7f"},
      {L"c1\x85", L"c1\x85"}};
  auto* shapes = factory->GetShapeCommands();
  for (const auto& name : names) {
    uuid id{};
    ASSERT_TRUE(Run(shapes->AddShape_CurMap(NewShape(_DB_Specs_::e_Point, name.first, 1), &id))) << name.second;
    boost::shared_ptr<ShapeObject> read;
    ASSERT_TRUE(Run(shapes->ReadShape_CurMap(id, &read, false, false, false)));
    EXPECT_EQ(name.second, read->Name.Value);

    auto renamed = boost::make_shared<ShapeObject>();
    renamed->ID.Load(id);
    renamed->Name.Set(L"R" + name.first);
    ASSERT_TRUE(Run(shapes->UpdateShape(renamed, true, true, true))) << name.second;
    ASSERT_TRUE(Run(shapes->ReadShape_CurMap(id, &read, false, false, false)));
    EXPECT_EQ(L"R" + name.second, read->Name.Value);
  }
  EXPECT_EQ(L"", log.Text());
  EXPECT_EQ(L"", mapsLog.Text());
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ(7, look.Int("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='RC'||char(13,10)||'D'"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='RP1'"));
}

// A fresh record carries its coordinate list, empty, as set: the update replaces the stored
// coordinates with it unless the caller leaves the list unset. Its attribute list is not set, so
// the stored attributes stay.
// The added shape's event names the shape as the caller holds it: its own identifier, also when
// that one was read and so not written (the store then gives the row an identifier of its own).
// A shape added without an identifier of its own is announced by the one the store gave it, so
// that the map reads and draws the new shape.
TEST_F(SqlStoreCommandsTest, AnAddedShapesEventNamesTheRowTheStoreWrote) {
  auto shape = NewShape(_DB_Specs_::e_Polyline, L"L");
  shape->ID = ObjectID();
  bool done = false;
  const DatabaseEvents events = EventsOf(factory->GetShapeCommands()->AddShape_CurMap(shape, nullptr), &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectAdded, events.front()->GetEventType());
  EXPECT_EQ(_DB_Specs_::e_Polyline, events.front()->GetObjectType());
  ASSERT_EQ(1u, events.front()->GetObjectIDs().size());
  const uuid announced = events.front()->GetObjectIDs().front();
  EXPECT_FALSE(announced.is_nil());
  boost::shared_ptr<ShapeObject> read;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(announced, &read, false, false, false)));
  ASSERT_TRUE(read);
  EXPECT_EQ(L"L", read->Name.Value);
}

TEST_F(SqlStoreCommandsTest, UpdateWithAFreshRecordTakesItsEmptyCoordinatesAndKeepsTheAttributes) {
  auto shape = NewShape(_DB_Specs_::e_Point, L"P", 2);
  shape->InfoNames.Set(std::vector<std::wstring>{L"Species"});
  shape->InfoValues.Set(std::vector<std::wstring>{L"Oak"});
  uuid id{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  auto* shapes = factory->GetShapeCommands();
  for (bool inOwningMap : {true, false}) {
    auto rename = boost::make_shared<ShapeObject>();
    rename->ID.Load(id);
    rename->Name.Set(inOwningMap ? L"Oak 1" : L"Oak 2");
    if (inOwningMap) rename->Coords.State = Empty;
    ASSERT_TRUE(Run(inOwningMap ? shapes->UpdateShape(rename, true, true, true)
                                : shapes->UpdateShape_CurMap(rename, true, true, true)));
    MapsDbTest::FileLook look(SiteFile());
    EXPECT_EQ(inOwningMap ? 2 : 0, look.Int("SELECT COUNT(*) FROM Coords")) << inOwningMap;
  }
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ("Oak 2", look.Text("SELECT Name FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ("Oak", look.Text("SELECT Value FROM GeomObjectInfo"));

  boost::shared_ptr<ShapeObject> read;
  ASSERT_TRUE(Run(shapes->ReadShape(id, &read, false, false, false)));
  EXPECT_TRUE(read->Coords.Value.empty());
  EXPECT_EQ(Loaded, read->Coords.GetState());
  for (const auto* flag : {&read->HasMedia, &read->HasPictures, &read->HasRaw}) EXPECT_EQ(Assigned, flag->GetState());
}

TEST_F(SqlStoreCommandsTest, UpdateOfAShapeInTwoPolyShapesNamesBoth) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P");
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  const uuid area = AddShape(_DB_Specs_::e_Parcel, L"A");
  Link(point, line);
  Link(point, area);
  std::vector<uuid> parents;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadParentShapeIDs(point, &parents)));
  EXPECT_EQ(2u, parents.size());
  auto change = boost::make_shared<ShapeObject>();
  change->ID.Load(point);
  change->Name.Set(L"P'");
  const auto events = EventsOf(factory->GetShapeCommands()->UpdateShape(change, false, false, false));
  ASSERT_EQ(2u, events.size());
  std::set<uuid> named{events[0]->GetParentID(), events[1]->GetParentID()};
  EXPECT_EQ((std::set<uuid>{line, area}), named);
  // The object type is the record's own, given or not: this one never set it.
  for (const auto& event : events) EXPECT_EQ(_DB_Specs_::e_None, event->GetObjectType());
  change->OType.Set(_DB_Specs_::e_Point);
  for (const auto& event : EventsOf(factory->GetShapeCommands()->UpdateShape(change, false, false, false))) {
    EXPECT_EQ(_DB_Specs_::e_Point, event->GetObjectType());
  }
  auto rename = boost::make_shared<ShapeObject>();
  rename->ID.Load(line);
  rename->Name.Set(L"L'");
  const auto exEvents = EventsOf(factory->GetShapeCommands()->UpdateShape_CurMap(rename, false, false, false));
  ASSERT_EQ(1u, exEvents.size());
  EXPECT_EQ(_DB_Specs_::e_None, exEvents[0]->GetObjectType());
  EXPECT_FALSE(Run(factory->GetShapeCommands()->ReadParentShapeIDs(line, &parents)));
  EXPECT_TRUE(parents.empty());
}

TEST_F(SqlStoreCommandsTest, ShapeLoadReadsTheFourTypesInOrder) {
  AddShape(_DB_Specs_::e_Parcel, L"A");
  AddShape(_DB_Specs_::e_Point, L"P1", 1);
  AddShape(_DB_Specs_::e_Point, L"P2", 1);
  AddShape(_DB_Specs_::e_Trajectory, L"T");
  ShapeList lists[4];
  lists[2].push_back(boost::make_shared<ShapeObject>());  // emptied first
  LoadProgress progress;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                     &progress, false, false, false)));
  EXPECT_EQ(2u, lists[0].size());
  EXPECT_EQ(1u, lists[1].size());
  EXPECT_EQ(0u, lists[2].size());
  EXPECT_EQ(1u, lists[3].size());
  EXPECT_EQ(4, progress.loaded.load());
  EXPECT_TRUE(lists[0][0]->Coords.Value.empty());
}

// Over more points than one run of the read, every point comes once, each a shape object with its
// whole record and its coordinates, and each is counted.
TEST_F(SqlStoreCommandsTest, AShapeLoadGivesEveryPointItsWholeRecord) {
  for (int i = 0; i < 600; ++i) AddShape(_DB_Specs_::e_Point, L"P" + std::to_wstring(i), i % 3);
  ShapeList lists[4];
  LoadProgress progress;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                    &progress, true, true, false)));
  ASSERT_EQ(600u, lists[0].size());
  EXPECT_EQ(600, progress.loaded.load());
  std::set<std::wstring> names;
  std::size_t partial = 0, coordinates = 0;
  for (const auto& point : lists[0]) {
    names.insert(point->Name.Value);
    coordinates += point->Coords.Value.size();
    if (point->CodeName.State != Loaded || point->CTime.State != Loaded || point->Coords.State != Loaded) ++partial;
  }
  EXPECT_EQ(600u, names.size());
  EXPECT_EQ(0u, partial);
  EXPECT_EQ(600u, coordinates) << "none, one and two coordinates in turn";
}

TEST_F(SqlStoreCommandsTest, ShapeLoadCancelledFromAnotherThreadStopsWithAConsistentCount) {
  auto& map = Store().CurrentMap();
  ASSERT_EQ(0, map.BeginTransaction());
  for (int i = 0; i < 400; ++i) {
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.SetName(L"P" + std::to_wstring(i));
    shape.layer = MapsDb::Guid::FromUuid(layer0);
    ASSERT_EQ(0, map.AddShape(shape, false));
  }
  ASSERT_EQ(0, map.CommitTransaction());
  ShapeList lists[4];
  lists[1].push_back(boost::make_shared<ShapeObject>());
  LoadProgress progress;
  auto command = factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                   &progress, true, true, true);
  // The other thread cancels once the read is under way; the read may still end first.
  std::atomic<bool> ended{false};
  std::thread gui([&] {
    while (progress.loaded.load() < 50 && !ended.load()) std::this_thread::yield();
    progress.cancel.store(1);
  });
  const bool done = Run(command);
  ended.store(true);
  gui.join();
  // The point that saw the cancel is the last one read and listed.
  EXPECT_EQ(static_cast<std::size_t>(progress.loaded.load()), lists[0].size());
  if (!done) {
    EXPECT_LT(lists[0].size(), 400u);
    EXPECT_EQ(1u, lists[1].size());  // not reached: untouched
  } else {
    EXPECT_EQ(400u, lists[0].size());
  }
}

TEST_F(SqlStoreCommandsTest, PendingResourcesAttachAndReportTheRealResult) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P");
  auto* resources = factory->GetResourceCommands();
  ASSERT_TRUE(Run(resources->AddPendingResource((temp.Path() / "a.jpg").wstring(), 9, 0)));
  ASSERT_TRUE(Run(resources->AddPendingResource((temp.Path() / "b.wav").wstring(), 10, 0)));
  EXPECT_TRUE(Run(resources->AttachPendingResources(ToGuid(point), true)));
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM Resources"));
  EXPECT_EQ(1, look.Int("SELECT PicturesCount FROM GeometryObjects WHERE OType=1"));
  EXPECT_TRUE(Store().PendingFiles().empty());

  // A kind without a counter cannot be attached to a shape: no row, and the answer is true all
  // the same, as after any attach; the list is kept when not cleared.
  ASSERT_TRUE(Run(resources->AddPendingResource((temp.Path() / "c.bin").wstring(), 7, 0)));
  bool done = false;
  const DatabaseEvents events = EventsOf(resources->AttachPendingResources(ToGuid(point), false), &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectChanged, events.front()->GetEventType());
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM Resources"));
  EXPECT_EQ(1u, Store().PendingFiles().size());
  EXPECT_TRUE(Run(resources->ClearPendingResources()));
  EXPECT_TRUE(Store().PendingFiles().empty());

  std::wstring folder;
  EXPECT_TRUE(Run(resources->GetResourceFolder_CurMap(9, &folder)));
  EXPECT_NE(std::wstring::npos, folder.find(L"Pictures"));
}

// A raw-data file kept on the receiver: the delete command fails and the map keeps the resource
// until the receiver confirmed the file's removal.
TEST_F(SqlStoreCommandsTest, DeletingAResourceOnTheReceiverWaitsForTheReceiversYes) {
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  bool receiverSaysYes = false;
  std::vector<std::wstring> asked;
  MapAccess::MapDataAccessSettings settings;
  settings.receiverFiles = [&](const std::wstring& name) {
    asked.push_back(name);
    return receiverSaysYes;
  };
  context = MapAccess::InitMapDataAccess(settings);
  factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  auto* resources = factory->GetResourceCommands();

  ResourceObject raw;
  raw.ID.GenerateNew();
  raw.Path.Set(std::wstring(L"P1_0001.jps"));
  raw.ObjID.Set(AddShape(_DB_Specs_::e_Point, L"P1"));
  raw.OType.Set(_DB_Specs_::e_RawData);
  raw.StorePlace.Set(static_cast<_DB_Specs_::EResourceStorePlace>(MapsDb::StorePlace::Receiver));
  ASSERT_TRUE(Run(resources->AddResource_CurMap(raw)));
  const GUID id = ToGuid(raw.ID.Value);
  boost::shared_ptr<ResourceObject> read;

  EXPECT_FALSE(Run(resources->DeleteResource(id)));
  EXPECT_EQ(std::vector<std::wstring>{L"P1_0001.jps"}, asked);
  EXPECT_TRUE(Run(resources->ReadResource(id, &read)));
  EXPECT_EQ(1, MapsDbTest::FileLook(SiteFile()).Int("SELECT RawCount FROM GeometryObjects WHERE OType=1"));

  receiverSaysYes = true;
  EXPECT_TRUE(Run(resources->DeleteResource(id)));
  EXPECT_FALSE(Run(resources->ReadResource(id, &read)));
  EXPECT_EQ(0, MapsDbTest::FileLook(SiteFile()).Int("SELECT COUNT(*) FROM Resources"));
}

// The search lists each resource, in the current map and in another, by its common fields only;
// its own fields (path, owner, store place) come from reading that resource.
TEST_F(SqlStoreCommandsTest, ResourcesFoundAcrossMapsCarryTheirCommonFieldsOnly) {
  auto* resources = factory->GetResourceCommands();
  const auto attach = [&](const std::wstring& file) {
    const uuid point = AddShape(_DB_Specs_::e_Point, L"P");
    ResourceObject resource;
    resource.Path.Set((temp.Path() / file).wstring());
    resource.ObjID.Set(point);
    resource.OType.Set(_DB_Specs_::e_Picture);
    resource.StorePlace.Set(static_cast<_DB_Specs_::EResourceStorePlace>(1));
    EXPECT_TRUE(Run(resources->AddResource_CurMap(resource)));
    return point;
  };
  std::map<std::wstring, uuid> owners;
  owners[(temp.Path() / "site.jpg").wstring()] = attach(L"site.jpg");
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  layer0 = layers->front().ID.Value;
  owners[(temp.Path() / "other.jpg").wstring()] = attach(L"other.jpg");

  ShapesFilterCriteria filter;
  filter.objectType = _DB_Specs_::e_Picture;
  boost::shared_ptr<std::vector<ResourceObject>> found;
  ASSERT_TRUE(Run(resources->ReadResources(filter, &found)));
  ASSERT_TRUE(found);
  ASSERT_EQ(2u, found->size());
  for (const ResourceObject& resource : *found) {
    EXPECT_EQ(Loaded, resource.ID.GetState());
    EXPECT_EQ(_DB_Specs_::e_Picture, resource.OType.Value);
    EXPECT_EQ(Empty, resource.Path.GetState());
    EXPECT_EQ(Empty, resource.ObjID.GetState());
    EXPECT_EQ(Empty, resource.StorePlace.GetState());
    boost::shared_ptr<ResourceObject> whole;
    ASSERT_TRUE(Run(resources->ReadResource(ToGuid(resource.ID.Value), &whole)));
    ASSERT_EQ(1u, owners.count(whole->Path.Value)) << Util::WideToUtf8(whole->Path.Value);
    EXPECT_EQ(owners[whole->Path.Value], whole->ObjID.Value);
    EXPECT_EQ(1, static_cast<int>(whole->StorePlace.Value));
  }
}

TEST_F(SqlStoreCommandsTest, MetadataIsOneRowPerNameHoldingTheLastValue) {
  std::wstring value = L"First";
  auto* meta = factory->GetMetaDataCommands();
  ASSERT_TRUE(Run(meta->SetOperator(value)));
  value = L"Second";
  ASSERT_TRUE(Run(meta->SetOperator(value)));
  ASSERT_TRUE(Run(meta->SetSystemID(value)));
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM Params WHERE Name='Operator'"));
  std::wstring stored;
  Store().CurrentMap().GetOperator(stored);
  EXPECT_EQ(L"Second", stored);
  Store().CurrentMap().GetSystemID(stored);
  EXPECT_EQ(L"Second", stored);
  Store().CurrentMap().Close();
  EXPECT_FALSE(Run(meta->SetSystemID(value)));
}

TEST_F(SqlStoreCommandsTest, CoordinateSystemsAreSharedByKey) {
  auto system = boost::make_shared<CoordSysObject>();
  system->Name.Set(L"Grid A");
  system->Sys.Set(L"CSG_TEST");
  system->Zone.Set(L"1");
  system->CoordSysType.Set(_DB_Specs_::GRID);
  system->Transform.Set(L"<script/>");
  uuid first{};
  uuid second{};
  auto* systems = factory->GetCoordSysCommands();
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, &first)));
  system->Name.Set(L"Grid A renamed");
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, &second)));
  EXPECT_EQ(first, second);
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, nullptr)));

  boost::shared_ptr<CoordSysObject> read;
  ASSERT_TRUE(Run(systems->ReadCoordSys_CurMap(first, &read)));
  EXPECT_EQ(L"CSG_TEST", read->Sys.Value);
  EXPECT_FALSE(Run(systems->ReadCoordSys_CurMap(uuid{}, &read)));

  ASSERT_TRUE(Run(systems->SetMapCoordSys_CurMap(ToGuid(first))));
  uuid own{};
  ASSERT_TRUE(Run(systems->GetCoordSysID_CurMap(&own)));
  EXPECT_EQ(first, own);
  EXPECT_FALSE(Run(systems->SetMapCoordSys_CurMap(ToGuid(uuid{{1, 2, 3}}))));
  EXPECT_FALSE(Run(systems->GetCoordSysID_CurMap(nullptr)));
  // The answer is the identifier the store keeps in memory, without a read: a closed store still
  // hands out the one of the map closed last.
  Store().CurrentMap().Close();
  own = uuid{};
  EXPECT_TRUE(Run(systems->GetCoordSysID_CurMap(&own)));
  EXPECT_EQ(first, own);
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));

  boost::shared_ptr<std::vector<CoordSysObject>> list;
  ASSERT_TRUE(Run(systems->GetGlobalCoordSysList(&list)));
  const std::size_t before = list->size();
  EXPECT_GE(before, 2u);
  // Still the map's own system: the store refuses and nothing is deleted.
  EXPECT_FALSE(Run(systems->DeleteCoordSys(L"CSG_TEST", L"1", L"", L"")));
  EXPECT_TRUE(Run(systems->DeleteCoordSys(L"CSG_NONE", L"", L"", L"")));
}

TEST_F(SqlStoreCommandsTest, CoordinateSystemsAreReadListedAndDeletedInTheGeneralDatabaseAndEveryMap) {
  auto* systems = factory->GetCoordSysCommands();
  auto system = boost::make_shared<CoordSysObject>();
  system->Name.Set(L"Only in Site");
  system->Sys.Set(L"CSG_SITE_ONLY");
  system->CoordSysType.Set(_DB_Specs_::GRID);
  uuid siteOnly{};
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, &siteOnly)));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  ASSERT_EQ(L"Other", Store().CurrentMap().Name());

  // Registered in the general database, so found and listed whichever map is current.
  boost::shared_ptr<CoordSysObject> read;
  ASSERT_TRUE(Run(systems->ReadCoordSys_CurMap(siteOnly, &read)));
  EXPECT_EQ(L"CSG_SITE_ONLY", read->Sys.Value);
  EXPECT_FALSE(read->ID.Flag || read->Name.Flag);
  boost::shared_ptr<std::vector<CoordSysObject>> list;
  ASSERT_TRUE(Run(systems->GetGlobalCoordSysList(&list)));
  auto listed = [&] {
    for (const CoordSysObject& each : *list) {
      if (each.Sys.Value == L"CSG_SITE_ONLY") return true;
    }
    return false;
  };
  EXPECT_TRUE(listed());
  Store().CurrentMap().Close();
  ASSERT_TRUE(Run(systems->ReadCoordSys_CurMap(siteOnly, &read)));
  ASSERT_TRUE(Run(systems->GetGlobalCoordSysList(&list)));
  EXPECT_TRUE(listed());

  // Deleted from "Site" (not the current map) and from the general database.
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Other")));
  EXPECT_TRUE(Run(systems->DeleteCoordSys(L"CSG_SITE_ONLY", L"", L"", L"")));
  EXPECT_FALSE(Run(systems->ReadCoordSys_CurMap(siteOnly, &read)));
  ASSERT_TRUE(Run(systems->GetGlobalCoordSysList(&list)));
  EXPECT_FALSE(listed());
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));
  MapsDb::MapsDbCoordSysRecord row;
  EXPECT_NE(MapsDb::Result::Ok, Store().CurrentMap().GetCoordSys(row, SqlStore::StoreKey(siteOnly)));
}

TEST_F(SqlStoreCommandsTest, ASpectrumTestReadBackHasItsListsAssignedAndItsMeasurementsWithoutTheirChannels) {
  SpectrumTestObject test;
  test.ID.GenerateNew();
  test.Name.Set(std::wstring(L"Roof"));
  SpectrumMeas meas;
  meas.ID.GenerateNew();
  meas.TestID.Set(test.ID.Value);
  SpectrumMeasChannel channel;
  channel.SatSys = 4;
  channel.C_SNR = 41.5;
  channel.C_SATS = 6;
  meas.Channels.Set({SpectrumMeasChannel(), channel});
  test.Measurements.Value.push_back(meas);
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test)));
  boost::shared_ptr<SpectrumTestObject> read;
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->ReadSpectrumTest_CurMap(test.ID.Value, &read)));
  ASSERT_TRUE(read);
  EXPECT_EQ(Assigned, read->Measurements.GetState());
  ASSERT_EQ(1u, read->Measurements.Value.size());
  EXPECT_EQ(Assigned, read->Measurements.Value[0].Channels.GetState());
  EXPECT_TRUE(read->Measurements.Value[0].Channels.Value.empty());
  // The measurement's own read brings its channels.
  boost::shared_ptr<SpectrumMeas> whole;
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->ReadSpectrumMeas_CurMap(meas.ID.Value, &whole)));
  const auto& channels = whole->Channels.Value;
  ASSERT_EQ(2u, channels.size());
  EXPECT_EQ(4, channels[1].SatSys);
  EXPECT_DOUBLE_EQ(41.5, channels[1].C_SNR);
}

TEST_F(SqlStoreCommandsTest, LayersStylesAndNames) {
  auto* layers = factory->GetLayerCommands();
  boost::shared_ptr<LayerObject> layer;
  ASSERT_TRUE(Run(layers->ReadLayer(ToGuid(layer0), &layer)));
  EXPECT_EQ(0, layer->LayerNum.Value);
  EXPECT_EQ(1, layer->LayerType.Value);
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"O")));
  // A layer of a map that is not current is still found.
  ASSERT_TRUE(Run(layers->ReadLayer(ToGuid(layer0), &layer)));
  EXPECT_EQ(L"Other", Store().CurrentMap().Name());
  std::wstring name = L"Missing";
  boost::shared_ptr<std::vector<LayerObject>> set;
  auto byName = layers->ReadLayersSetByMapName(name, &set);
  name = L"Site";  // read when it runs
  ASSERT_TRUE(Run(byName));
  EXPECT_EQ(10u, set->size());
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));

  const uuid point = AddShape(_DB_Specs_::e_Point, L"Tree");
  GUID ofShape{};
  ASSERT_TRUE(Run(layers->GetLayerOfShape_CurMap(ToGuid(point), &ofShape)));
  EXPECT_EQ(layer0, ToUuid(ofShape));
  bool exists = false;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(L"Tree", &exists)));
  EXPECT_TRUE(exists);
  ASSERT_TRUE(Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(L"tree%", &exists)));
  EXPECT_FALSE(exists);

  auto style = boost::make_shared<MapStyleObject>();
  style->ID.Load(layer->StyleID.Value);
  style->Color.Set(0x00112233u);
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->UpdateMapStyle_CurMap(style)));
  boost::shared_ptr<MapStyleObject> read;
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(layer->StyleID.Value, &read)));
  EXPECT_EQ(0x00112233u, read->Color.Value);
  EXPECT_EQ(L"FNT_16", read->Font.Value);  // not assigned: kept
}

TEST_F(SqlStoreCommandsTest, SpectrumTestWithMeasurementsIsStoredWhole) {
  SpectrumTestObject test;
  test.ID.GenerateNew();
  test.Name.Set(L"Site check");
  test.RCVName.Set(L"Rover");
  for (int m = 0; m < 2; ++m) {
    SpectrumMeas meas;
    meas.ID.GenerateNew();
    meas.AntConnection.Set(_DB_Specs_::e_ExternalAntenna);
    meas.UHF.Set(true);
    for (int c = 0; c < 3; ++c) {
      SpectrumMeasChannel channel;
      channel.SatSys = 1;
      channel.FrqBand = 1 << c;
      channel.AGC_Nom = 10.0 + c;
      channel.C_SATS = 5;
      meas.Channels.Value.push_back(channel);
    }
    test.Measurements.Value.push_back(meas);
  }
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test)));
  MapsDbTest::FileLook look(SiteFile());
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM SpectrumTests"));
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM SpectrumTestMeas"));
  EXPECT_EQ(6, look.Int("SELECT COUNT(*) FROM SpectrumTestMeasData"));

  boost::shared_ptr<SpectrumTestObject> read;
  const uuid testId = test.ID.Value;
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->ReadSpectrumTest_CurMap(testId, &read)));
  ASSERT_EQ(2u, read->Measurements.Value.size());
  EXPECT_TRUE(read->Measurements.Value[0].UHF.Value);
  // The test brings its measurements without their channels; each measurement's own read has them.
  for (const SpectrumMeas& meas : read->Measurements.Value) {
    EXPECT_TRUE(meas.Channels.Value.empty());
    boost::shared_ptr<SpectrumMeas> whole;
    ASSERT_TRUE(Run(factory->GetSpectrumCommands()->ReadSpectrumMeas_CurMap(meas.ID.Value, &whole)));
    ASSERT_EQ(3u, whole->Channels.Value.size());
    // Each channel carries the store's 16 bytes of its measurement's identifier unchanged (not in
    // the uuid order the identifiers take).
    const MapsDb::GuidBytes stored = MapsDb::Guid::FromUuid(meas.ID.Value).ToMemoryBytes();
    for (const SpectrumMeasChannel& channel : whole->Channels.Value)
      EXPECT_TRUE(std::equal(stored.begin(), stored.end(), channel.MeasID.begin()));
  }
  EXPECT_EQ(L"Rover", read->RCVName.Value);
  // The conversion hands on an antenna connection the program does not write as the record has it.
  MapsDb::MapsDbSpectrumMeasRecord odd;
  odd.antConnection = 5;
  SpectrumMeas converted;
  SqlStore::RecordToObject(odd, converted);
  EXPECT_EQ(5, static_cast<int>(converted.AntConnection.Value));

  ShapesFilterCriteria filter;
  filter.objectType = _DB_Specs_::e_SpectrumTest;
  filter.currentMapOnly = true;
  boost::shared_ptr<std::vector<SpectrumTestObject>> tests;
  ASSERT_TRUE(Run(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &tests)));
  EXPECT_EQ(1u, tests->size());
}

TEST_F(SqlStoreCommandsTest, InitCoordGivesFreshLoadedCoordinatesAndUpdateKeepsUnsetColumns) {
  CoordObject a;
  CoordObject b;
  a.R1.Set(5.0);
  ASSERT_TRUE(Run(factory->GetCoordCommands()->InitCoord(&a)));
  ASSERT_TRUE(Run(factory->GetCoordCommands()->InitCoord(&b)));
  EXPECT_NE(a.ID.Value, b.ID.Value);
  EXPECT_NE(a.Name.Value, b.Name.Value);
  EXPECT_EQ(Loaded, a.ID.GetState());
  EXPECT_EQ(0.0, a.R1.Value);  // reset from a new record
  EXPECT_FALSE(Run(factory->GetCoordCommands()->InitCoord(nullptr)));

  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  boost::shared_ptr<std::vector<CoordObject>> coords;
  ASSERT_TRUE(Run(factory->GetCoordCommands()->ReadCoordList_CurMap(&coords, ToGuid(point))));
  ASSERT_EQ(1u, coords->size());
  CoordObject rename;
  rename.ID.Load(coords->front().ID.Value);
  rename.Name.Set(L"Renamed");
  ASSERT_TRUE(Run(factory->GetCoordCommands()->UpdateCoord_CurMap(&rename)));
  boost::shared_ptr<CoordObject> read;
  ASSERT_TRUE(Run(factory->GetCoordCommands()->ReadCoordById_CurMap(rename.ID.Value, &read)));
  EXPECT_EQ(L"Renamed", read->Name.Value);
  EXPECT_EQ(47.0, read->R1.Value);
  EXPECT_EQ(point, read->GeomObjID.Value);
  // A coordinate with no identifier updates the first coordinate row the map reads.
  CoordObject unnamed;
  unnamed.Name.Set(L"First");
  bool done = false;
  const DatabaseEvents events = EventsOf(factory->GetCoordCommands()->UpdateCoord_CurMap(&unnamed), &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(point, events.front()->GetParentID());
  ASSERT_TRUE(Run(factory->GetCoordCommands()->ReadCoordById_CurMap(rename.ID.Value, &read)));
  EXPECT_EQ(L"First", read->Name.Value);
  EXPECT_EQ(47.0, read->R1.Value);
  CoordObject orphan;
  orphan.R1.Set(1.0);  // no shape: refused
  EXPECT_FALSE(Run(factory->GetCoordCommands()->AddCoord_CurMap(&orphan)));
}

// A row whose system column is NULL reads back with the system unset, not as a loaded nil id.
TEST(CoordRecordConversionTest, ANullSystemStaysUnset) {
  MapsDb::MapsDbCoordRecord row;
  CoordObject read;
  SqlStore::RecordToObject(row, read);
  EXPECT_EQ(Empty, read.CoordSysID.GetState());
  EXPECT_TRUE(read.CoordSysID.Value.is_nil());
  uuid system{};
  system.data[3] = 7;
  row.coordSysId = MapsDb::Guid::FromUuid(system);
  SqlStore::RecordToObject(row, read);
  EXPECT_EQ(Loaded, read.CoordSysID.GetState());
  EXPECT_EQ(system, read.CoordSysID.Value);
}

TEST(ShapeListFilterTest, LayerMaskFollowsTheCurrentMapLimit) {
  ShapesFilterCriteria criteria;
  criteria.objectType = 1;
  criteria.SelectOnly(3);
  criteria.currentMapOnly = true;
  EXPECT_EQ(8, SqlStore::BuildShapeListFilter(criteria, true).layerMask);
  criteria.currentMapOnly = false;
  EXPECT_EQ(1023, SqlStore::BuildShapeListFilter(criteria, true).layerMask);
  CodeFilterCriterion inactive;
  EXPECT_TRUE(inactive.Active) << "a code filter is on until switched off";
  inactive.Active = false;
  inactive.CodeName = L"Tree";
  criteria.codeFilters.push_back(inactive);
  EXPECT_TRUE(SqlStore::BuildShapeListFilter(criteria, true).conditions.empty());
  criteria.codeFilters.front().Active = true;
  EXPECT_EQ(1u, SqlStore::BuildShapeListFilter(criteria, true).conditions.size());
  EXPECT_TRUE(SqlStore::BuildShapeListFilter(criteria, false).conditions.empty());

  // The mask has 32 bits: a selection entry 31 sets the top one, entries beyond set none.
  criteria.layerFlags.assign(40, true);
  EXPECT_EQ(-1, SqlStore::BuildShapeListFilter(criteria, true).layerMask);
  criteria.currentMapOnly = true;
  criteria.SelectOnly(31);
  criteria.layerFlags[35] = true;
  EXPECT_EQ(static_cast<int>(1u << 31), SqlStore::BuildShapeListFilter(criteria, true).layerMask);
}

TEST(ShapeListFilterTest, SelectOnlyKeepsTheTenLayersAndClearsThemForAPositionOutside) {
  ShapesFilterFlags fresh;
  EXPECT_EQ(std::vector<bool>(10, true), fresh.layerFlags);
  EXPECT_EQ(0, fresh.objectType);
  EXPECT_FALSE(fresh.currentMapOnly);
  EXPECT_EQ(0, fresh.sortMode);

  std::vector<bool> third(10, false);
  third[3] = true;
  struct Case {
    int position;
    std::vector<bool> expected;
  };
  for (const Case& c : {Case{3, third}, Case{-1, std::vector<bool>(10, false)},
                        Case{10, std::vector<bool>(10, false)}, Case{12, std::vector<bool>(10, false)}}) {
    SCOPED_TRACE(c.position);
    ShapesFilterFlags flags;
    flags.SelectOnly(7);
    flags.SelectOnly(c.position);
    EXPECT_EQ(c.expected, flags.layerFlags);
    flags.currentMapOnly = true;
    ShapesFilterCriteria criteria;
    static_cast<ShapesFilterFlags&>(criteria) = flags;
    EXPECT_EQ(c.position == 3 ? 8 : 0, SqlStore::BuildShapeListFilter(criteria, true).layerMask);
  }
}

TEST(ShapeListFilterTest, AttributeConditionsKeepTheirOperator) {
  ShapesFilterCriteria criteria;
  criteria.objectType = 1;
  CodeFilterCriterion condition;
  condition.Attributes.push_back({L"Height", 3, L"12"});
  condition.Attributes.push_back({L"Kind", 16, L"Oak%"});
  criteria.codeFilters.push_back(condition);
  const auto filter = SqlStore::BuildShapeListFilter(criteria, true);
  ASSERT_EQ(1u, filter.conditions.size());
  const auto& attributes = filter.conditions[0].attributes;
  ASSERT_EQ(2u, attributes.size());
  EXPECT_EQ(L"Height", attributes[0].name);
  EXPECT_EQ(3, attributes[0].ComparisonKind());
  EXPECT_EQ(L"12", attributes[0].value);
  EXPECT_EQ(L"Oak%", attributes[1].value);
  EXPECT_EQ(16, attributes[1].ComparisonKind());
}

// The layers' GUIDs reach the store as the layers' own keys: the named layer's shapes go, another
// layer's stay.
TEST_F(SqlStoreCommandsTest, DeletingTheContentsOfALayerByItsGuidLeavesTheOtherLayers) {
  boost::shared_ptr<std::vector<LayerObject>> set;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&set)));
  auto other = NewShape(_DB_Specs_::e_Point, L"Kept");
  other->Layer.Set(set->at(1).ID.Value);
  uuid kept{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(other, &kept)));
  const uuid gone = AddShape(_DB_Specs_::e_Point, L"Gone", 1);

  ASSERT_TRUE(Run(factory->GetLayerCommands()->DeleteContentsOfLayers_CurMap({ToGuid(layer0)})));
  boost::shared_ptr<ShapeObject> read;
  EXPECT_FALSE(Run(factory->GetShapeCommands()->ReadShape_CurMap(gone, &read, false, false, false)));
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape_CurMap(kept, &read, false, false, false)));
  EXPECT_EQ(set->at(1).ID.Value, read->Layer.Value);
}

}  // namespace
