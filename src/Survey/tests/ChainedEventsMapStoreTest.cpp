// Write reports of one survey store reaching the survey manager and further listeners.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Survey/ChainedEventsMapStore.h"

namespace {

using SURVEY::ChainedEventsMapStore;
using SURVEY::MapDatabaseEvent;

// Only the report side of a store matters here.
class ReportingStore : public SURVEY::ISurveyMapStore {
 public:
  bool AddShape(MapsDb::MapsDbShapeRecord&) override {
    if (handler) handler(MapDatabaseEvent{MapsDb::Guid::New(), SURVEY::kPointObject, MapsDb::Guid{}});
    return true;
  }
  bool LinkPointToPolyShape(const MapsDb::Guid&, const MapsDb::Guid&) override { return false; }
  bool ReadShape(MapsDb::MapsDbShapeRecord&, const MapsDb::Guid&, bool) override { return false; }
  bool UpdateShape(MapsDb::MapsDbShapeRecord&, bool) override { return false; }
  bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>&) override { return false; }
  bool PointNameExists(const std::wstring& name) override { return name == L"taken"; }
  void QueuePendingResource(const std::wstring&, int, int) override {}
  void AttachPendingResources(const MapsDb::Guid&) override {}
  void ClearPendingResources() override {}
  void SetEventHandler(std::function<void(const MapDatabaseEvent&)> h) override { handler = std::move(h); }
  std::function<void(const MapDatabaseEvent&)> handler;
};

TEST(ChainedEventsMapStore, EveryReportReachesTheFirstHandlerThenEachListener) {
  ReportingStore inner;
  std::vector<std::string> heard;
  {
    ChainedEventsMapStore store(inner);
    store.AddListener(&heard, [&heard](const MapDatabaseEvent&) { heard.push_back("map"); });
    // The survey manager installs its handler after the listeners; it keeps the first place.
    store.SetEventHandler([&heard](const MapDatabaseEvent&) { heard.push_back("survey"); });
    store.AddListener(&inner, [](const MapDatabaseEvent&) { throw std::runtime_error("listener broke"); });
    int third = 0;
    store.AddListener(&third, [&heard](const MapDatabaseEvent&) { heard.push_back("third"); });
    MapsDb::MapsDbShapeRecord shape;
    ASSERT_TRUE(store.AddShape(shape));
    EXPECT_EQ((std::vector<std::string>{"survey", "map", "third"}), heard) << "a throwing listener silences none";

    // The survey manager detaching (as it does when it goes) leaves the map's listener in place.
    heard.clear();
    store.SetEventHandler({});
    store.RemoveListener(&third);
    ASSERT_TRUE(store.AddShape(shape));
    EXPECT_EQ((std::vector<std::string>{"map"}), heard);
    EXPECT_TRUE(store.PointNameExists(L"taken")) << "calls reach the inner store";
  }
  EXPECT_FALSE(static_cast<bool>(inner.handler)) << "a chain that went must not be called";
}

}  // namespace
