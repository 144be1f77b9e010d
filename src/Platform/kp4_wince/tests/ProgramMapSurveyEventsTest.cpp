// What the survey stores reaches both the survey manager and the map screen's model in the
// program's survey environment.

#include "ProgramTestSupport.h"

#include <memory>
#include <vector>

#include "MapAccess/DbSpecs.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Platform/kp4_wince/ProgramMapSurveyEvents.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/MapModel.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Gives each test an open maps store with a current map, and a survey environment installed on top
// of it. The environment is installed last and removed first, so the store is in the holder for as
// long as the environment exists.
class ProgramMapSurveyEventsTest : public ProgramTest::ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    maps_ = std::make_shared<MapsDb::MapsStore>();
    ASSERT_EQ(MapsDb::Result::Ok, maps_->OpenAtDataFolder(Util::Utf8ToWide(DataFolder().string() + "/")));
    ASSERT_EQ(MapsDb::Result::Ok, maps_->CreateCurrentMap(L"Site"));
    MapsDb::MapsStoreHolder::Set(maps_);
    AppStartup::InstallSurveyEnvironment();
  }
  void TearDown() override {
    AppStartup::RemoveSurveyEnvironment();
    MapsDb::MapsStoreHolder::Set(nullptr);
    // The holder has let go of the store by now, so the fixture's share is dropped before the base
    // class tears down the data folder's surroundings.
    maps_.reset();
    ProgramRootTest::TearDown();
  }

  // Stores one shape as the survey would and returns its new id. With a parent given it also links
  // the shape, which makes two writes and so two events. The shape must be stored before it is
  // linked, and it goes into the first layer if there is one.
  MapsDb::Guid Write(SURVEY::ISurveyMapStore& store, int type, const MapsDb::Guid& parent = MapsDb::Guid{}) {
    std::vector<MapsDb::MapsDbLayerRecord> layers;
    EXPECT_TRUE(store.ReadLayers(layers));
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(type);
    shape.SetID(MapsDb::Guid::New());
    shape.SetName(L"S");
    if (!layers.empty()) shape.layer = layers.front().ID();
    EXPECT_TRUE(store.AddShape(shape));
    if (!parent.IsNil()) {
      EXPECT_TRUE(store.LinkPointToPolyShape(shape.ID(), parent));
    }
    return shape.ID();
  }

  std::shared_ptr<MapsDb::MapsStore> maps_;
};

TEST_F(ProgramMapSurveyEventsTest, EachSurveyWriteReachesTheSurveyManagerAndTheMapModel) {
  auto* chain = dynamic_cast<SURVEY::ChainedEventsMapStore*>(SURVEY::GetSurveyEnvironment().map);
  ASSERT_NE(nullptr, chain) << "the survey writes through the chained store";
  std::vector<SURVEY::MapDatabaseEvent> manager;
  chain->SetEventHandler([&manager](const SURVEY::MapDatabaseEvent& e) { manager.push_back(e); });
  // Without a running program (no model storage) the installed map listener drops the report.
  Write(*chain, SURVEY::kPointObject);
  ASSERT_EQ(1u, manager.size());

  ModelStorage models(nullptr);
  // The address of models serves as the key by which the listener is removed at the end.
  chain->AddListener(&models, AppStartup::MakeMapModelSurveyListener(chain->Inner(), [&models] { return &models; }));
  const auto map = models.GetModel<SCREEN_MODEL::MapModel>();
  map->BeginLoad();
  const MapsDb::Guid line = Write(*chain, SURVEY::kPolylineObject);
  const MapsDb::Guid vertex = Write(*chain, SURVEY::kPointObject, line);
  // One write came before the listener was added, then the line's add, the vertex's add and its
  // link: 1 + 1 + 2 = 4.
  EXPECT_EQ(4u, manager.size()) << "the survey manager still hears every write: the vertex's add and its link";

  std::vector<std::pair<int, int>> queued;
  map->Drain([&](const SCREEN_MODEL::MapModel::EventPtr& e) {
    queued.emplace_back(e->GetEventType(), e->GetObjectType());
    if (e->GetEventType() == _MapAnticorruptionLayer_::PointLinked) {
      EXPECT_EQ(vertex.ToUuid(), e->GetObjectID());
      EXPECT_EQ(line.ToUuid(), e->GetParentID());
    }
  });
  // The first point is absent because no model was listening then. The other three arrive in the
  // order written, with the survey's object kinds turned into the map's.
  const std::vector<std::pair<int, int>> expected = {{_MapAnticorruptionLayer_::ObjectAdded, _DB_Specs_::e_Polyline},
                                                     {_MapAnticorruptionLayer_::ObjectAdded, _DB_Specs_::e_Point},
                                                     {_MapAnticorruptionLayer_::PointLinked, _DB_Specs_::e_Point}};
  EXPECT_EQ(expected, queued);
  // Listener and handler refer to the locals models and manager, while the chain lives until
  // TearDown; both are detached before those locals go.
  chain->RemoveListener(&models);
  chain->SetEventHandler({});
}

}  // namespace
