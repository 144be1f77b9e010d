#pragma once
// A real map over a temporary data folder and a renderer core of the renderer library on its
// recording back end, with helpers that write shapes through the map access as the survey does.

#include <memory>
#include <mutex>
#include <vector>

#include "CurrentMapFixture.h"
#include "LayersDrawingManager.h"
#include "Library.h"
#include "LineStripShape.h"
#include "MapControlCore.h"
#include "RecordingRender.h"
#include "RenderConfig.h"
#include "SimplePointShape.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"

#include "MapControl/Loading/DatabaseEventHandlers.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "MapControl/Loading/ShapeBuilders.h"

namespace MapControlTest {

struct CoreDeleter {
  void operator()(Cartavel::MapControlCore* core) const { Dll::ReleaseObject(core); }
};

// The map control a database adapter fills, over a bare renderer core: the systems the adapter
// stores are kept in order.
class CoreMapControl : public MapControl::IAdapterMapControl {
 public:
  Cartavel::IMapControlCore* GetCore() const override { return core; }
  void SetMapCoordSystemId(const GUID& id) override { storedSystems.push_back(id); }
  Cartavel::IMapControlCore* core = nullptr;
  std::vector<GUID> storedSystems;
};

class MapLoadingTest : public MapAccessTest::CurrentMapTest {
 protected:
  using uuid = boost::uuids::uuid;

  void SetUp() override {
    CurrentMapTest::SetUp();
    Cartavel::Library::Init();
    core.reset(new Cartavel::MapControlCore([] { return 100.0; }));
    Cartavel::HostRecord host{};
    host.render = &render;
    host.createTextObject = CartavelTest::MakeHeightTextObject;
    host.textProvider = CartavelTest::Untranslating();
    core->GetRenderConfigPart().SetHost(host);
    core->GetRenderConfigPart().SetViewport({0.0f, 0.0f, 800.0f, 480.0f});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = &cursor;
    resources.centerCursorSelected = &cursor;
    core->GetRenderConfigPart().SetResources(resources);
    // As the map screen does before a load: the background's system is WGS-84.
    core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
    core->GetLayersDrawingManagerPart().ApplyCoordSystem();
    mapControl.core = core.get();
    adapter.Init(&mapControl, [this](const MapControl::MapLoadOutcome& outcome) {
      std::lock_guard<std::mutex> lock(outcomesMutex);
      outcomes.push_back(outcome);
    }, unreferenced);
  }
  void TearDown() override {
    core.reset();
    Cartavel::Library::Uninit();
    CurrentMapTest::TearDown();
  }

  Cartavel::ILayersDrawingManager& Manager() { return core->GetLayersDrawingManagerPart(); }
  Cartavel::IStandardVectorLayersManager& VectorLayers() { return *Manager().GetStandardVectorLayersManager(); }
  MapControl::MapEventTarget Target() { return MapControl::MapEventTarget{&Manager(), unreferenced}; }

  Cartavel::IAbstractShape* Find(const uuid& id) {
    const Cartavel::ShapeId shapeId = MapControl::ToShapeId(id);
    return Manager().FindShapeById(&shapeId);
  }
  std::size_t VertexCount(const uuid& id) {
    auto* line = dynamic_cast<Cartavel::LineStripShape*>(Find(id));
    return line ? line->GetPointCount() : 0u;
  }
  Cartavel::PointD PositionOf(const uuid& id) {
    auto* point = dynamic_cast<Cartavel::SimplePointShape*>(Find(id));
    return point ? point->GetPosition() : Cartavel::PointD{-1, -1};
  }

  // A point at (lat, 19) in layer 0.
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> PointAt(const std::wstring& name, double latitude) {
    auto shape = NewShape(_DB_Specs_::e_Point, name, 1);
    auto shapeCoords = shape->Coords.GetValue();
    shapeCoords[0].R1.Set(latitude);
    shape->Coords.Set(shapeCoords);
    return shape;
  }
  uuid AddPointAt(const std::wstring& name, double latitude) {
    uuid id{};
    EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(PointAt(name, latitude), &id)));
    return id;
  }
  // The events a write recorded, applied as the map screen applies them.
  void Apply(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
    bool done = false;
    const auto events = EventsOf(command, &done);
    ASSERT_TRUE(done);
    for (const auto& event : events) MapControl::HandleDatabaseEvent(*event, gate, Target());
  }

  // The adapter's full load, the loader run on a worker thread of its own.
  void LoadOnLoaderThread() {
    adapter.LoadAndFillLayers();
    RunLoader();
  }
  // The adapter's Run on a worker thread of its own, until it is done.
  void RunLoader() {
    Util::CommandHandler loader("Map Database Loader", 1);
    struct RunAdapter : Util::AbstractCommand {
      explicit RunAdapter(MapControl::MapControlDatabaseAdapter& a) : adapter(a) {}
      void Execute() override { adapter.Run(); }
      MapControl::MapControlDatabaseAdapter& adapter;
    };
    ASSERT_TRUE(loader.Post(boost::shared_ptr<Util::AbstractCommand>(new RunAdapter(adapter))));
    loader.WaitIdle();
  }
  MapControl::MapLoadOutcome LastOutcome() {
    std::lock_guard<std::mutex> lock(outcomesMutex);
    return outcomes.empty() ? MapControl::MapLoadOutcome{MapControl::MapLoadOutcome::Kind::Error, "none"}
                            : outcomes.back();
  }

  CartavelTest::RecordingRender render;
  CartavelTest::FakeImage cursor{32, 16};
  std::unique_ptr<Cartavel::MapControlCore, CoreDeleter> core;
  CoreMapControl mapControl;
  MapControl::IsUnreferencedLayer unreferenced = [](int) { return false; };
  MapControl::MapControlDatabaseAdapter adapter;
  std::mutex outcomesMutex;
  std::vector<MapControl::MapLoadOutcome> outcomes;
  std::atomic<int> reload{0};
  MapControl::MapEventGate gate{true, false, &reload};
};

}  // namespace MapControlTest
