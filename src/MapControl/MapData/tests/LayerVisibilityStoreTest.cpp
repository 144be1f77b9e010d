// Visibility against a real map: what is written is what the next read gives, and the renderer
// follows the database.

#include <sqlite3.h>

#include <set>
#include <stdexcept>

#include "CurrentMapFixture.h"
#include "FakeRendererLayers.h"
#include "MapControl/MapData/DefaultMapStyle.h"
#include "MapControl/MapData/LayerVisibility.h"

namespace {

using MapAccessTest::CurrentMapTest;

// Works on the stored layer records and a fake renderer side by side. Stored() and Drawn() give
// the visible layer numbers of the two, so a test can compare them with the same kind of set.
class LayerVisibilityStoreTest : public CurrentMapTest {
 protected:
  // Writes every layer record, hidden ones included, so the outcome doesn't depend on what the map
  // held before. The renderer is left alone.
  void SetStored(const std::set<int>& visible) {
    auto layers = MapControl::ReadCurrentLayerSet();
    for (auto& layer : *layers) {
      layer.State.Set(visible.count(layer.LayerNum.GetValue()) > 0);
      MapControl::UpdateLayerRecord(layer);
    }
  }
  // Reads the records afresh, so it sees what was really written and not objects changed in
  // memory.
  std::set<int> Stored() {
    std::set<int> shown;
    const auto layers = MapControl::ReadCurrentLayerSet();
    for (const auto& layer : *layers) {
      if (layer.State.GetValue()) shown.insert(layer.LayerNum.GetValue());
    }
    return shown;
  }
  std::set<int> Drawn() {
    std::set<int> shown;
    for (int i = 0; i < 10; ++i) {
      if (renderer.layers[static_cast<std::size_t>(i)].visible) shown.insert(i);
    }
    return shown;
  }

  MapControlTest::FakeLayers renderer;
  // Layers 4 and 5 may only be shown alone; the other numbers can be combined.
  MapControl::IsUnreferencedLayer unreferenced = [](int n) { return n == 4 || n == 5; };
};

TEST_F(LayerVisibilityStoreTest, ApplyNormalisesShowsTheSelectedLayerAndSyncsTheRenderer) {
  SetStored({4, 5});
  // With -1 no layer is added. Layer 4 is already visible in its record and needs no write, yet
  // the renderer starts with everything hidden, so Drawn() can hold 4 only if unchanged layers are
  // pushed as well.
  MapControl::ApplyLayerVisibility(-1, renderer, unreferenced);
  EXPECT_EQ((std::set<int>{4}), Stored()) << "the second unreferenced layer is written hidden";
  EXPECT_EQ((std::set<int>{4}), Drawn());

  // The selected point's layer is shown with the exclusion rule.
  MapControl::ApplyLayerVisibility(2, renderer, unreferenced);
  // Layer 2 is referenced and 4 is not, so showing 2 hides 4.
  EXPECT_EQ((std::set<int>{2}), Stored());
  EXPECT_EQ((std::set<int>{2}), Drawn());
}

// A map whose layer records are gone: the store reports the read as failed, and every
// visibility operation raises that failure before it writes or pushes anything.
TEST_F(LayerVisibilityStoreTest, AMapWithoutLayerRecordsRaisesTheFailedReadAndChangesNothing) {
  // The records are deleted through a separate connection, closed before the map code reads again.
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(SiteFile().string().c_str(), &db));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, "DELETE FROM Layers", nullptr, nullptr, nullptr));
  sqlite3_close(db);
  EXPECT_THROW(MapControl::ReadCurrentLayerSet(), std::runtime_error);
  EXPECT_THROW(MapControl::ApplyLayerVisibility(-1, renderer, unreferenced), std::runtime_error);
  EXPECT_THROW(MapControl::ToggleLayerVisibility(2, renderer, unreferenced), std::runtime_error);
  // Counting calls catches even a push that would leave the visibility as it was.
  EXPECT_EQ(0, renderer.TotalSetCalls());
}

TEST_F(LayerVisibilityStoreTest, ToggleFlipsOneLayerThroughTheStore) {
  SetStored({0, 1});
  MapControl::ToggleLayerVisibility(1, renderer, unreferenced);
  EXPECT_EQ((std::set<int>{0}), Stored());
  // The store holds only layer 0 now. Layer 5 is unreferenced, so showing it hides 0.
  MapControl::ToggleLayerVisibility(5, renderer, unreferenced);
  EXPECT_EQ((std::set<int>{5}), Stored());
  EXPECT_TRUE(renderer.layers[5].visible);
  // One call each: layer 1 was pushed by the first toggle, layer 5 by the second. The second
  // toggle finds layer 1 already hidden and must not push it again.
  EXPECT_EQ(2, renderer.layers[5].setCalls + renderer.layers[1].setCalls);
}

}  // namespace

namespace {

class MapStyleStoreTest : public MapAccessTest::CurrentMapTest {};

// Reads a style back by its identifier, then checks that identifiers without a stored style give
// the default style and not null or an error.
TEST_F(MapStyleStoreTest, StoredStyleOrTheDefault) {
  auto stored = boost::make_shared<_MapAnticorruptionLayer_::MapStyleObject>();
  stored->ID.GenerateNew();
  stored->Color.Set(0xFF00FF00u);
  stored->Font.Set(std::wstring(L"FNT_12"));
  stored->LineWidth.Set(3);
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(stored)));

  const auto read = MapControl::ReadMapStyleOrDefault(stored->ID.Value);
  // The maps store keeps the colour without its opacity byte.
  EXPECT_EQ(0x00FF00u, read->Color.GetValue() & 0xFFFFFFu);
  // Differs from the default width of 1, so a fallback returned by mistake would fail here.
  EXPECT_EQ(3, read->LineWidth.GetValue());

  boost::uuids::uuid unknown{};
  unknown.data[0] = 0x42;
  for (const auto& id : {boost::uuids::uuid{}, unknown}) {
    const auto fallback = MapControl::ReadMapStyleOrDefault(id);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(0xFFFF0000u, fallback->Color.GetValue());
    EXPECT_EQ(L"FNT_16", fallback->Font.GetValue());
  }
}

}  // namespace
