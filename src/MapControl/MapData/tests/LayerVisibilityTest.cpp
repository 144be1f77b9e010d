/*
 * Checks the visibility rules on layer records built in memory, without a map. A layer set is
 * made, wrapped in a visibility list and changed through that list; because the entries point at
 * the records, the result is read back from the set itself. The set must therefore outlive the
 * list. The last tests cover the drawing preset names, the line kinds and the error raised when no
 * layer set can be read.
 */
#include <set>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "FakeRendererLayers.h"
#include "MapControl/MapData/LayerVisibility.h"

namespace {

using _MapAnticorruptionLayer_::Assigned;
using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::Loaded;

// Ten layer records as read from a map: numbers 0-9, the given ones visible.
MapControl::LayerSet MakeLayers(const std::set<int>& visible) {
  // Load leaves a field in the Loaded state, as a read does, while Set would make it Assigned. The
  // tests rely on this difference to see which records the code has changed.
  auto layers = boost::make_shared<std::vector<LayerObject>>(10);
  for (int i = 0; i < 10; ++i) {
    (*layers)[i].LayerNum.Load(i);
    (*layers)[i].State.Load(visible.count(i) > 0);
  }
  return layers;
}

// Takes the numbers from the records and not from the changed flags, so it shows the outcome
// whichever way it came about.
std::set<int> Visible(const MapControl::LayerSet& layers) {
  std::set<int> shown;
  for (const LayerObject& layer : *layers) {
    if (layer.State.GetValue()) shown.insert(layer.LayerNum.GetValue());
  }
  return shown;
}

// Gives the layers whose entries are marked for writing, whether they were shown or hidden.
std::set<int> Changed(const MapControl::LayerVisibilityList& list) {
  std::set<int> changed;
  for (const auto& entry : list) {
    if (entry.changed) changed.insert(entry.layer->LayerNum.GetValue());
  }
  return changed;
}

// Layers 7 and 8 sit in systems without a transformation model.
const MapControl::IsUnreferencedLayer kUnreferenced = [](int n) { return n == 7 || n == 8; };

// Each case shows or hides one layer and compares the whole visible set. In the last case layers 2
// and 7 stay together although the rule forbids it: showing a layer that is already shown changes
// nothing, and clearing up such a mix is left to NormaliseVisibility.
TEST(LayerVisibility, ShowingKeepsUnreferencedLayersAlone) {
  const struct {
    const char* what;
    std::set<int> before;
    int layer;
    bool show;
    std::set<int> after;
  } cases[] = {
      {"referenced beside an unreferenced one hides it", {7}, 2, true, {2}},
      {"referenced beside referenced ones keeps them", {1, 3}, 2, true, {1, 2, 3}},
      {"unreferenced hides every other", {1, 3, 8}, 7, true, {7}},
      {"hiding touches no other layer", {1, 3, 7}, 3, false, {1, 7}},
      {"no change when already shown", {7, 2}, 2, true, {2, 7}},
  };
  for (const auto& c : cases) {
    auto layers = MakeLayers(c.before);
    auto list = MapControl::MakeVisibilityList(layers);
    MapControl::SetLayerVisible(list, c.layer, c.show, kUnreferenced);
    EXPECT_EQ(c.after, Visible(layers)) << c.what;
    // Ties the entry's flag to the field's state for all ten layers. In the first case 2 and 7
    // become Assigned and the other eight stay Loaded.
    for (const auto& entry : list) {
      // Only changed records are marked for writing.
      EXPECT_EQ(entry.changed ? Assigned : Loaded, entry.layer->State.GetState()) << c.what;
    }
  }
  // Ten entries make 9 the last valid number, so 10 is the first one outside.
  auto layers = MakeLayers({});
  auto list = MapControl::MakeVisibilityList(layers);
  EXPECT_THROW(MapControl::SetLayerVisible(list, 10, true, kUnreferenced), std::out_of_range);
}

// The first visible layer in list order decides: if it is unreferenced it stays alone, otherwise
// the unreferenced ones are hidden. An empty selection stays empty.
TEST(LayerVisibility, NormaliseKeepsTheFirstVisibleMode) {
  const struct {
    std::set<int> before;
    std::set<int> after;
  } cases[] = {
      {{7, 8}, {7}},        // two unreferenced: the first in list order stays
      {{1, 7, 9}, {1, 9}},  // referenced first: unreferenced ones go
      {{7, 9}, {7}},        // unreferenced first: everything else goes
      {{1, 2}, {1, 2}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    auto layers = MakeLayers(c.before);
    auto list = MapControl::MakeVisibilityList(layers);
    MapControl::NormaliseVisibility(list, kUnreferenced);
    EXPECT_EQ(c.after, Visible(layers));
  }
}

TEST(LayerVisibility, WriteBackWritesAndPushesOnlyChangedLayers) {
  auto layers = MakeLayers({1, 7});
  auto list = MapControl::MakeVisibilityList(layers);
  MapControl::SetLayerVisible(list, 2, true, kUnreferenced);
  // Layer 7 is unreferenced and gives way to 2. Layer 1 is referenced and stays visible, so it is
  // not marked.
  ASSERT_EQ((std::set<int>{2, 7}), Changed(list));

  MapControlTest::FakeLayers renderer;
  // Set by hand so that hiding layer 7 is a visible change in the renderer.
  renderer.layers[7].visible = true;
  std::vector<int> written;
  MapControl::WriteBackAndPushVisibility(
      list, [&](LayerObject& layer) { written.push_back(layer.LayerNum.GetValue()); }, renderer);
  EXPECT_EQ((std::vector<int>{2, 7}), written);
  EXPECT_TRUE(renderer.layers[2].visible);
  EXPECT_FALSE(renderer.layers[7].visible);
  // Layer 1 is visible in its record but hidden in the renderer, and stays so: unchanged entries
  // are not pushed.
  EXPECT_EQ(2, renderer.TotalSetCalls());

  // The first call did not clear the changed flags, as the list is passed as const, so the second
  // call pushes layer 2 again and meets the refusal.
  renderer.layers[2].fail = true;
  EXPECT_THROW(MapControl::WriteBackAndPushVisibility(list, [](LayerObject&) {}, renderer), std::domain_error);
}

TEST(LayerDrawingPreset, NamesByTheTwoDrawingFlags) {
  _MapAnticorruptionLayer_::MapStyleObject style;
  style.FlagsBit0.Set(true);
  style.FlagsBit1.Set(true);
  EXPECT_EQ(L"All", MapControl::GetLayerDrawingPresetName(style));
  style.FlagsBit0.Set(false);
  style.FlagsBit1.Set(false);
  EXPECT_EQ(L"Contour", MapControl::GetLayerDrawingPresetName(style));
  // One flag on and one off matches neither preset. The message is compared as well as the type,
  // because std::runtime_error alone would not tell which failure occurred.
  style.FlagsBit1.Set(true);
  try {
    MapControl::GetLayerDrawingPresetName(style);
    FAIL() << "mixed flags have no preset";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Can't find layer drawing preset", error.what());
  }
}

TEST(ShapeKind, PolylinePolygonTrajectoryOnly) {
  EXPECT_EQ(0, MapControl::MapObjectTypeToShapeKind(_DB_Specs_::e_Polyline));
  EXPECT_EQ(1, MapControl::MapObjectTypeToShapeKind(_DB_Specs_::e_Parcel));
  EXPECT_EQ(2, MapControl::MapObjectTypeToShapeKind(_DB_Specs_::e_Trajectory));
  // ADD_FAILURE lets the loop go on to the remaining types, where FAIL would leave the test at the
  // first one.
  for (auto type : {_DB_Specs_::e_Resource, _DB_Specs_::e_Point, _DB_Specs_::e_None}) {
    try {
      MapControl::MapObjectTypeToShapeKind(type);
      ADD_FAILURE() << type;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ("Unknown EMapObjectType value", error.what());
    }
  }
}

}  // namespace

namespace {

TEST(LayerVisibility, NoReadableLayerSetIsAnErrorNotANullList) {
  // No map data access is running here.
  try {
    MapControl::ReadCurrentLayerSet();
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Can't read layer", error.what());
  }
  // The toggle needs the layer set before anything else, so the failed read reaches the caller
  // with the renderer untouched.
  MapControlTest::FakeLayers renderer;
  EXPECT_THROW(MapControl::ToggleLayerVisibility(0, renderer, kUnreferenced), std::runtime_error);
  EXPECT_EQ(0, renderer.TotalSetCalls());
}

}  // namespace
