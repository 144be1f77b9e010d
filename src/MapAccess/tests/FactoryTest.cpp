// The factory: the flag picks the side once, groups are members, creation touches no file, the
// shape identifier step, and the classes the domain side hands out.

#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapCommandBase.h"
#include "MapAccess/Domain/DomainLayerCommands.h"
#include "MapAccess/Domain/DomainMapCommands.h"
#include "MapAccess/Domain/DomainMetaDataCommands.h"
#include "MapAccess/Domain/DomainShapeCommands.h"
#include "MapAccess/SqlStore/MapReadCommands.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapAccess/SqlStore/SpectrumMetaDataCommands.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapAccessFixture.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace _MapAnticorruptionLayer_;

// The test below uses this identifier only as an argument when it asks the domain side for a map
// or resource command, so its value decides nothing there.
const unsigned char kGuidBytes[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                      0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

// The bytes are copied into the structure as they lie, with no field swapped, so the table has to
// be in GUID memory order already.
GUID FixtureGuid() {
  GUID guid;
  std::memcpy(&guid, kGuidBytes, sizeof guid);
  return guid;
}

// Every create operation of every group, with holders that outlive the commands.
struct Holders {
  // The commands are handed the addresses of these fields, so a Holders object must live at least
  // as long as the commands made with it. The shared pointers start out null, which lets a test
  // see that creating a command filled none of them.
  boost::shared_ptr<std::vector<CoordObject>> coords;
  boost::shared_ptr<CoordObject> coord;
  CoordObject point;
  boost::shared_ptr<CoordSysObject> system;
  boost::shared_ptr<std::vector<CoordSysObject>> systems;
  boost::shared_ptr<MapObject> map;
  boost::shared_ptr<std::vector<MapObject>> maps;
  boost::shared_ptr<LayerObject> layer;
  boost::shared_ptr<std::vector<LayerObject>> layers;
  LayerObject layerRecord;
  boost::shared_ptr<MapStyleObject> style;
  boost::shared_ptr<ResourceObject> resource;
  boost::shared_ptr<std::vector<ResourceObject>> resources;
  ResourceObject resourceRecord;
  boost::shared_ptr<ShapeObject> shape;
  boost::shared_ptr<std::vector<ShapeObject>> shapes;
  ShapeList lists[4];
  LoadProgress progress;
  std::vector<uuid> parents;
  boost::shared_ptr<SpectrumTestObject> test;
  boost::shared_ptr<std::vector<SpectrumTestObject>> tests;
  boost::shared_ptr<SpectrumMeas> meas;
  SpectrumMeas measRecord;
  SpectrumTestObject testRecord;
  ShapesFilterCriteria filter;
  std::wstring name = L"Map";
  std::wstring text;
  // Starts false because the test that creates the commands reads a true value here as a sign that
  // a check was run.
  bool flag = false;
  uuid id{};
  GUID guid{};
};

// Calls the create operations group by group and returns the commands unexecuted, in call order.
// The arguments need only satisfy the signatures: nil identifiers and made-up names do, since no
// command made here is run by its callers. A create operation added to a group needs a line here,
// and the count in the file test has to follow.
std::vector<MapCommandPtr> CreateEveryCommand(CommandFactoryX& f, Holders& h) {
  std::vector<MapCommandPtr> all;
  // The groups are reached through plain pointers into the factory, so the factory must stay alive
  // while they are used; nothing here frees them.
  auto* c = f.GetCoordCommands();
  all.push_back(c->ReadCoordList_CurMap(&h.coords, h.guid));
  all.push_back(c->AddCoord_CurMap(&h.point));
  all.push_back(c->UpdateCoord_CurMap(&h.point));
  all.push_back(c->InitCoord(&h.point));
  all.push_back(c->ReadCoordById_CurMap(h.id, &h.coord));
  auto* s = f.GetCoordSysCommands();
  all.push_back(s->ReadCoordSys_CurMap(h.id, &h.system));
  // The record is made on the spot and shared with no holder, so whatever creation does to it
  // stays out of the holder checks.
  all.push_back(s->AddCoordSys_CurMap(boost::make_shared<CoordSysObject>(), &h.id));
  all.push_back(s->DeleteCoordSys(L"a", L"b", L"c", L"d"));
  all.push_back(s->SetMapCoordSys_CurMap(h.guid));
  all.push_back(s->GetCoordSysID_CurMap(&h.id));
  all.push_back(s->GetGlobalCoordSysList(&h.systems));
  auto* m = f.GetCurMapCommands();
  all.push_back(m->InitMapOnStart());
  all.push_back(m->ReadCurMap(&h.map));
  all.push_back(m->ReadMap_byName(h.name, &h.map));
  all.push_back(m->ReadMap_byObjID(h.guid, &h.map));
  all.push_back(m->ChooseCurMapByName(h.name));
  all.push_back(m->ChooseCurMapByPoint(h.guid));
  all.push_back(m->CheckConnection_CurMap(&h.flag));
  auto* l = f.GetLayerCommands();
  all.push_back(l->ReadLayer(h.guid, &h.layer));
  all.push_back(l->ReadLayerSet_CurMap(&h.layers));
  all.push_back(l->ReadLayersSetByMapName(h.name, &h.layers));
  all.push_back(l->UpdateLayer_CurMap(h.layerRecord));
  all.push_back(l->DeleteContentsOfLayers_CurMap({h.guid}));
  // The same field serves as input and as result address. That works here because the command is
  // only created; running it with both on one field would let the answer overwrite the question.
  all.push_back(l->GetLayerOfShape_CurMap(h.guid, &h.guid));
  auto* p = f.GetMapCommands();
  all.push_back(p->ReadMapsX(&h.maps));
  all.push_back(p->ReadModifiedMaps(1.0, 2.0, &h.maps));
  all.push_back(p->CheckModifiedMapExistence(1.0, 2.0, &h.flag));
  all.push_back(p->AddMap(h.name, h.name));
  all.push_back(p->DeleteMap(h.name));
  all.push_back(p->RenameMap(h.name, L"B", L"B"));
  auto* y = f.GetMapStyleCommands();
  all.push_back(y->ReadMapStyle_CurMap(h.id, &h.style));
  all.push_back(y->AddMapStyle_CurMap(boost::make_shared<MapStyleObject>()));
  all.push_back(y->UpdateMapStyle_CurMap(boost::make_shared<MapStyleObject>()));
  auto* r = f.GetResourceCommands();
  all.push_back(r->ReadResource(h.guid, &h.resource));
  all.push_back(r->ReadResources(h.filter, &h.resources));
  all.push_back(r->AddResource_CurMap(h.resourceRecord));
  all.push_back(r->DeleteResource(h.guid));
  all.push_back(r->AttachPendingResources(h.guid, true));
  all.push_back(r->AddPendingResource(L"/x", 9, 0));
  all.push_back(r->ClearPendingResources());
  all.push_back(r->GetResourceFolder_CurMap(9, &h.text));
  auto* g = f.GetShapeCommands();
  all.push_back(g->ReadShape(h.id, &h.shape, true, true, true));
  all.push_back(g->ReadAllShapes_CurMap(&h.lists[0], &h.lists[1], &h.lists[2], &h.lists[3], &h.progress, true,
                                        true, true));
  all.push_back(g->ReadParentShapeIDs(h.id, &h.parents));
  // Creating this command already gives the new shape its identifier in memory, before any run.
  // The null second argument says that the caller does not want that identifier back.
  all.push_back(g->AddShape_CurMap(boost::make_shared<ShapeObject>(), nullptr));
  all.push_back(g->LinkPointToTheEndOfPolyShape_CurMap(h.id, h.id));
  all.push_back(g->UpdateShape(boost::make_shared<ShapeObject>(), true, true, true));
  all.push_back(g->DeleteShape(h.id));
  all.push_back(g->ReadShape_CurMap(h.id, &h.shape, true, true, true));
  all.push_back(g->ReadShapes(&h.shapes, h.filter, true, true, true));
  all.push_back(g->UpdateShape_CurMap(boost::make_shared<ShapeObject>(), true, true, true));
  all.push_back(g->IsPointNameAlreadyExist_CurMap(h.name, &h.flag));
  auto* t = f.GetSpectrumCommands();
  all.push_back(t->ReadSpectrumTests(h.filter, &h.tests));
  all.push_back(t->ReadSpectrumTest_CurMap(h.id, &h.test));
  all.push_back(t->ReadSpectrumMeas_CurMap(h.id, &h.meas));
  all.push_back(t->AddSpectrumMeas_CurMap(h.measRecord));
  all.push_back(t->AddSpectrumTest_CurMap(h.testRecord));
  auto* d = f.GetMetaDataCommands();
  all.push_back(d->SetOrganization(h.text));
  all.push_back(d->SetDivision(h.text));
  all.push_back(d->SetOperator(h.text));
  all.push_back(d->SetReceiverName(h.text));
  all.push_back(d->SetSystemID(h.text));
  return all;
}

// Reads the file in binary and through stream-buffer iterators, so no byte is translated or
// skipped as white space and two results compare byte for byte. A file that cannot be opened gives
// an empty string.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes the data folder from the shared fixture, whose TearDown also checks the integrity of the
// database files after the test.
class FactoryFilesTest : public MapAccessTest::DataFolderTest {};

// The SQL stores are started first so that there are real files which a command could change, then
// both sides create their commands over that same folder.
TEST_F(FactoryFilesTest, CreatingEveryCommandOfEitherSideChangesNoFile) {
  StartOld();
  // The map has to exist before the snapshots are taken; its creation writes the very files that
  // are compared.
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Site"));
  const auto mapFile = MapsRoot() / "Site" / "data.db";
  const std::string generalBefore = FileBytes(GeneralFile());
  const std::string mapBefore = FileBytes(mapFile);
  // Both rounds compare against the one pair of snapshots, so a change made by either side shows
  // up at the end.
  for (bool old : {true, false}) {
    CommandFactoryX factory(old);
    // The order of declaration matters: locals are destroyed in reverse, so the commands go first,
    // then the holders they point into, and the factory last.
    Holders holders;
    const auto commands = CreateEveryCommand(factory, holders);
    // The sum over the groups in the order of CreateEveryCommand: 5 + 6 + 7 + 6 + 6 + 3 + 8 + 11 +
    // 5 + 5 = 62.
    EXPECT_EQ(62u, commands.size());
    for (const auto& command : commands) EXPECT_TRUE(command);
    // A filled holder or a raised flag would mean that a command did its work at creation instead
    // of in Execute.
    EXPECT_FALSE(holders.coords || holders.map || holders.maps || holders.shape || holders.flag);
  }
  EXPECT_EQ(generalBefore, FileBytes(GeneralFile()));
  EXPECT_EQ(mapBefore, FileBytes(mapFile));
}

TEST(FactoryTest, FlagPicksTheSideOnceAndGroupsAreMembers) {
  CommandFactoryX old(true);
  CommandFactoryX domain(false);
  // Two calls give the same address, so the group is not built anew per call and a caller may keep
  // the pointer as long as the factory lives.
  EXPECT_EQ(old.GetMapCommands(), old.GetMapCommands());
  // The addresses are compared as untyped pointers, so this says only that two factories do not
  // share a group; the casts below tell the sides apart.
  EXPECT_NE(static_cast<void*>(old.GetMapCommands()), static_cast<void*>(domain.GetMapCommands()));
  boost::shared_ptr<std::vector<MapObject>> maps;
  // The create operation returns the common command pointer, so the concrete class has to be asked
  // for at run time. The next line makes the same call on the domain side, where the cast must
  // give null.
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::ReadMapsCommandX>(old.GetMapCommands()->ReadMapsX(&maps)));
  EXPECT_FALSE(boost::dynamic_pointer_cast<SqlStore::ReadMapsCommandX>(domain.GetMapCommands()->ReadMapsX(&maps)));
  EXPECT_NE(nullptr, domain.Controller());
  // The SQL-store commands reach the installed maps store through a plain pointer.
  EXPECT_TRUE((std::is_same<decltype(SqlStore::GetMapsDbManager()), MapsDb::MapsStore*>::value));
  // The shape search takes its query first, then the holder.
  EXPECT_TRUE((std::is_constructible<SqlStore::ReadShapesCommand, ShapesFilterCriteria,
                                     boost::shared_ptr<std::vector<ShapeObject>>*>::value));
  // The shape read of the current map and the parent read are the access layer's own classes.
  boost::shared_ptr<ShapeObject> shape;
  std::vector<uuid> parents;
  EXPECT_TRUE(boost::dynamic_pointer_cast<_MapAnticorruptionLayer_::ReadShapeExCommand_CurMap>(
      old.GetShapeCommands()->ReadShape_CurMap(uuid{}, &shape, false, false, false)));
  EXPECT_TRUE(boost::dynamic_pointer_cast<_MapAnticorruptionLayer_::ReadParentShapeIDsCommand>(
      old.GetShapeCommands()->ReadParentShapeIDs(uuid{}, &parents)));
  // Each metadata slot of the SQL store has its command class.
  const std::wstring value = L"v";
  // A setter may keep a reference to its text, as HeldArgumentsTest shows for SetOperator, so the
  // value is a named string that outlives these commands.
  auto* metaData = old.GetMetaDataCommands();
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::SetOrganizationCommand>(metaData->SetOrganization(value)));
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::SetDivisionCommand>(metaData->SetDivision(value)));
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::SetOperatorCommand>(metaData->SetOperator(value)));
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::SetReceiverNameCommand>(metaData->SetReceiverName(value)));
  EXPECT_TRUE(boost::dynamic_pointer_cast<SqlStore::SetSystemIDCommand>(metaData->SetSystemID(value)));
}

// The rule holds for both sides: an unset shape gets a new identifier and the state Assigned,
// while a loaded shape keeps its own. A caller can therefore refer to the shape before the command
// runs.
TEST(FactoryTest, AddShapeGivesAnUnsetShapeItsIdentifierAtCreation) {
  for (bool old : {true, false}) {
    CommandFactoryX factory(old);
    auto fresh = boost::make_shared<ShapeObject>();
    uuid newId{};
    auto command = factory.GetShapeCommands()->AddShape_CurMap(fresh, &newId);
    command.reset();  // dropped unexecuted: the identifier stays
    EXPECT_EQ(Assigned, fresh->ID.GetState());
    EXPECT_FALSE(fresh->ID.Value.is_nil());
    // The shape and the caller's variable must carry the same identifier, or links made through
    // newId would miss the shape.
    EXPECT_EQ(fresh->ID.Value, newId);

    auto read = boost::make_shared<ShapeObject>();
    // The bytes not listed are zero, so this identifier is not nil and differs from the one newId
    // still holds from the step above.
    const uuid stored{{7, 7, 7}};
    read->ID.Load(stored);
    // The returned command is dropped at once; newId changes from the fresh shape's identifier to
    // the stored one during creation alone.
    factory.GetShapeCommands()->AddShape_CurMap(read, &newId);
    EXPECT_EQ(stored, newId);
    // The state must stay Loaded: Assigned would mean that creation had written the identifier
    // again, even if with the same value.
    EXPECT_EQ(Loaded, read->ID.GetState());
    // A null result address is allowed for a loaded shape too, and the identifier is left as it
    // was.
    factory.GetShapeCommands()->AddShape_CurMap(read, nullptr);
    EXPECT_EQ(stored, read->ID.Value);
  }
}

// True when the command is a C or a class derived from it, so a base class such as SqlStoreCommand
// can stand for a whole side. A null command gives false.
template <class C>
bool Is(const MapCommandPtr& command) {
  return static_cast<bool>(boost::dynamic_pointer_cast<C>(command));
}

// Looks at the class behind each slot without running it. The commands are temporaries that end
// with their statement, so the holders and the short-lived arguments are enough for them.
TEST(FactoryTest, DomainSlotsHandOutTheDomainCommandsAndKeepTheSqlStoreWhereBothUseIt) {
  namespace D = _MapAnticorruptionLayer_::MapDomainModel;
  CommandFactoryX factory(false);
  const GUID guid = FixtureGuid();
  Holders h;
  auto* shapes = factory.GetShapeCommands();
  EXPECT_TRUE(Is<D::ReadShapeCommand>(shapes->ReadShape(uuid{}, &h.shape, true, true, true)));
  // On this side the read for the current map and the general read share one class, and so do the
  // two updates below; the SQL store's side has a class of its own for the current map's read.
  EXPECT_TRUE(Is<D::ReadShapeCommand>(shapes->ReadShape_CurMap(uuid{}, &h.shape, true, true, true)));
  EXPECT_TRUE(Is<D::UpdateShapeCommand>(shapes->UpdateShape(boost::make_shared<ShapeObject>(), true, true, true)));
  EXPECT_TRUE(Is<D::UpdateShapeCommand>(shapes->UpdateShape_CurMap(boost::make_shared<ShapeObject>(), true, true, true)));
  EXPECT_TRUE(Is<D::ReadMapCommand_byObjID>(factory.GetCurMapCommands()->ReadMap_byObjID(guid, &h.map)));
  EXPECT_TRUE(Is<D::ReadLayerSetCommand_CurMap>(factory.GetLayerCommands()->ReadLayerSet_CurMap(&h.layers)));
  EXPECT_TRUE(Is<D::ReadResourceCommand>(factory.GetResourceCommands()->ReadResource(guid, &h.resource)));
  EXPECT_TRUE(Is<MetaData::SetOperatorCommand>(factory.GetMetaDataCommands()->SetOperator(L"op")));
  // Resources beyond the read and the spectrum list run the SQL store in both configurations;
  // spectrum slots 1-4 are the domain model's.
  EXPECT_TRUE(Is<SqlStore::SqlStoreCommand>(factory.GetResourceCommands()->ClearPendingResources()));
  EXPECT_TRUE(Is<SqlStore::SqlStoreCommand>(factory.GetSpectrumCommands()->ReadSpectrumTests(h.filter, &h.tests)));
  // Slots are counted from 0 in the order used by CreateEveryCommand: ReadSpectrumTests is slot 0
  // and stays with the SQL store, and the four from here on are slots 1 to 4.
  EXPECT_TRUE(Is<D::ReadSpectrumTestCommand_CurMap>(factory.GetSpectrumCommands()->ReadSpectrumTest_CurMap(uuid{}, &h.test)));
  EXPECT_TRUE(Is<D::ReadSpectrumMeasCommand_CurMap>(factory.GetSpectrumCommands()->ReadSpectrumMeas_CurMap(uuid{}, &h.meas)));
  EXPECT_TRUE(Is<D::AddSpectrumMeasCommand_CurMap>(factory.GetSpectrumCommands()->AddSpectrumMeas_CurMap(h.measRecord)));
  EXPECT_TRUE(Is<D::AddSpectrumTestCommand_CurMap>(factory.GetSpectrumCommands()->AddSpectrumTest_CurMap(h.testRecord)));
  // The three groups that keep SQL-store slots, or replace them all, stand on the SQL-store group.
  EXPECT_TRUE((std::is_base_of<SqlStore::ResourceCommands, D::ResourceCommands>::value));
  // Through this inheritance a slot that the domain group does not override, such as
  // ReadSpectrumTests, still hands out the SQL store's command.
  EXPECT_TRUE((std::is_base_of<SqlStore::SpectrumCommands, D::SpectrumCommands>::value));
  EXPECT_TRUE((std::is_base_of<SqlStore::MetaDataCommands, D::MetaDataCommands>::value));
  // No domain slot is a stand-in any more.
  for (const auto& command : CreateEveryCommand(factory, h)) EXPECT_FALSE(Is<NotYetAvailableCommand>(command));
  // The stand-in fails without a word in the log.
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  // The capture has to exist before this call, since it is there to show what Execute writes to
  // the log.
  EXPECT_FALSE(NotYetAvailableCommand("ReadShape").Execute());
  EXPECT_TRUE(log.Text().empty()) << log.Text();
}

// The store is needed when a command runs and not when it is created: each call below yields a
// command, and only its Execute reports false.
TEST(FactoryTest, KeptSqlStoreSlotsOfTheDomainSideFailWithoutAStore) {
  // The holder is shared by the whole process, so it is emptied here rather than relying on what
  // an earlier test left in it.
  MapsDb::MapsStoreHolder::Set(nullptr);
  CommandFactoryX factory(false);
  ShapesFilterCriteria filter;
  boost::shared_ptr<std::vector<MapObject>> maps;
  EXPECT_FALSE(factory.GetResourceCommands()->AddPendingResource(L"/x", 9, 0)->Execute());
  EXPECT_FALSE(factory.GetResourceCommands()->ClearPendingResources()->Execute());
  CommandFactoryX old(true);
  EXPECT_FALSE(old.GetMapCommands()->ReadMapsX(&maps)->Execute());
  // The failed read leaves the caller's holder null instead of putting an empty list there, so a
  // failure can be told from a store without maps.
  EXPECT_FALSE(maps);
}

}  // namespace
