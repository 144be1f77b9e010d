#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "MapAccess/DatabaseEvent.h"
#include "MapAccess/MapDomainInfo.h"
#include "ScreenModel/Map/MapModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace {

using SCREEN_MODEL::MapModel;
using _MapAnticorruptionLayer_::DatabaseEvent;

MapModel::EventPtr Event(int type) { return boost::make_shared<DatabaseEvent>(type); }

std::vector<int> DrainTypes(MapModel& model) {
  std::vector<int> types;
  model.Drain([&types](const MapModel::EventPtr& event) { types.push_back(event->GetEventType()); });
  return types;
}

TEST(MapModel, EventsAreQueuedOnlyWhileTheMapIsLoaded) {
  MapModel model(nullptr);
  // Before any load: dropped, the map stays marked for a full read.
  model.OnDatabaseEvent(Event(1));
  EXPECT_EQ(model.fullReload.load(), 1);
  EXPECT_EQ(model.eventQueue.Size(), 0u);

  model.BeginLoad();
  EXPECT_EQ(model.fullReload.load(), 0);
  for (int type : {1, 2, 3}) model.OnDatabaseEvent(Event(type));
  EXPECT_EQ(DrainTypes(model), (std::vector<int>{1, 2, 3}));

  // Left: queued events wait for the next drain, a new one marks a full read and goes.
  model.OnDatabaseEvent(Event(2));
  model.EndLoaded();
  EXPECT_EQ(model.fullReload.load(), 0);
  model.OnDatabaseEvent(Event(3));
  EXPECT_EQ(model.fullReload.load(), 1);
  EXPECT_EQ(DrainTypes(model), (std::vector<int>{2}));
}

TEST(MapModel, SelectionCoordinateAndViewOutliveTheScreen) {
  MapModel model(nullptr);
  EXPECT_EQ(model.GetCurrentCoordinate(), CoordPoint());
  GUID id{};
  id.Data1 = 7;
  model.SetSelectedObjectId(id);
  EXPECT_EQ(model.selectedObjectId.Data1, 7u);
  model.SetSelectedObjectId(GUID{});
  EXPECT_EQ(model.selectedObjectId.Data1, 0u);
  Cartavel::ViewState view{};
  view.zoom = 2.5;
  model.SaveView(view);
  view.zoom = 4.0;
  model.SaveView(view);
  ASSERT_TRUE(model.savedView);
  EXPECT_EQ(model.savedView->zoom, 4.0);
  // Destroyed with events still queued: they are freed unapplied (the sanitizer checks).
  model.BeginLoad();
  model.OnDatabaseEvent(Event(1));
}

// Four producers publish while the map screen loads and drains on its own thread: every event
// published after the load began reaches the drain; none is lost to the load.
TEST(MapModel, EventsFromFourThreadsDuringALoadAllReachTheDrain) {
  MapModel model(nullptr);
  constexpr int kPerThread = 2000;
  model.BeginLoad();
  std::atomic<bool> producing{true};
  std::atomic<int> drained{0};
  std::thread screen([&] {
    while (producing.load() || model.eventQueue.Size() != 0)
      drained += static_cast<int>(model.Drain([](const MapModel::EventPtr&) {}));
  });
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t)
    producers.emplace_back([&model] {
      for (int i = 0; i < kPerThread; ++i) model.OnDatabaseEvent(Event(1));
    });
  for (std::thread& producer : producers) producer.join();
  producing = false;
  screen.join();
  EXPECT_EQ(drained.load(), 4 * kPerThread);
  EXPECT_EQ(model.fullReload.load(), 0);
}

class MapModelOnTheMap : public ScreenModelsTest::ProgramModelsTest {};

TEST_F(MapModelOnTheMap, CommandsOnTheMapReachTheQueueAndTheModelUnsubscribesWhenItGoes) {
  StartMap();
  auto context = MapAccess::GetMapDomainInfo();
  {
    MapModel* model = Model<MapModel>();
    EXPECT_TRUE(context->IsSubscribedToDatabaseEvent(EventHandling::KeyOf(model)));
    AddPoint(L"before load", 0);
    EXPECT_EQ(model->fullReload.load(), 1);
    model->BeginLoad();
    AddPoint(L"P1", 0);
    AddPoint(L"P2", 1);
    std::vector<int> types = DrainTypes(*model);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types.front(), _MapAnticorruptionLayer_::ObjectAdded);
  }
  const auto key = EventHandling::KeyOf(Model<MapModel>());
  storage_.reset();
  EXPECT_FALSE(context->IsSubscribedToDatabaseEvent(key));
  AddPoint(L"after the models went", 2);
}

TEST_F(MapModelOnTheMap, AMapAccessClosedBeforeTheModelsIsNoUseAfterFree) {
  StartMap();
  MapModel* model = Model<MapModel>();
  ASSERT_TRUE(MapAccess::GetMapDomainInfo()->IsSubscribedToDatabaseEvent(EventHandling::KeyOf(model)));
  factory_.reset();
  MapAccess::CloseMapDataAccess();
  storage_.reset();  // the model goes after the access it subscribed to: no access to freed memory
  EXPECT_EQ(nullptr, MapAccess::GetMapDomainInfo());
}

}  // namespace
