/*
 * Keeps the visibility flags in the current map's layer records and in the renderer's layers in
 * step. A layer set is read from the database and wrapped in a list of entries pointing into it;
 * the flags are altered through that list, then changed records are written and pushed to the
 * renderer. The rule kept throughout is that a layer the predicate calls unreferenced is shown
 * alone, while the others may be shown together.
 */
#include "MapControl/MapData/LayerVisibility.h"

#include <stdexcept>

#include "Cartavel/ILayerManagers.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "Utils/Library/DllResult.h"

namespace MapControl {
namespace {

using _MapAnticorruptionLayer_::LayerObject;

// Changes the record only when the value differs, so that an unchanged layer is never written.
void SetEntry(LayerVisibilityEntry& entry, bool visible) {
  if (entry.layer->State.GetValue() == visible) return;
  entry.layer->State.Set(visible);
  // The mark is never taken back: a layer hidden by normalising and then shown again as the
  // selected one is still written, with the value it began with.
  entry.changed = true;
}

void PushToRenderer(Cartavel::IStandardVectorLayersManager& layers, int number, bool visible) {
  Cartavel::ILayer* layer = layers.GetLayer(number);
  if (!layer) throw std::domain_error("No renderer layer " + std::to_string(number));
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layer->SetVisible(result, visible));
}

}  // namespace

LayerVisibilityList MakeVisibilityList(const LayerSet& layers) {
  LayerVisibilityList list;
  if (!layers) return list;
  list.reserve(layers->size());
  // Entries hold raw pointers into the set, so the set must outlive the list and must not be
  // resized meanwhile.
  for (LayerObject& layer : *layers) list.push_back(LayerVisibilityEntry{&layer, false});
  return list;
}

void SetLayerVisible(LayerVisibilityList& list, int n, bool visible, const IsUnreferencedLayer& unreferenced) {
  // A negative number becomes a huge index after the cast, so at() throws std::out_of_range for it
  // as it does for one past the end.
  LayerVisibilityEntry& target = list.at(static_cast<std::size_t>(n));
  // Leaving here skips the exclusion below, which is why ApplyLayerVisibility normalises the list
  // before selecting a layer.
  if (target.layer->State.GetValue() == visible) return;
  SetEntry(target, visible);
  if (!visible) return;
  const bool targetAlone = unreferenced(target.layer->LayerNum.GetValue());
  for (LayerVisibilityEntry& other : list) {
    if (&other == &target) continue;
    // With layers 0 and 1 referenced and visible and 2 unreferenced, showing 2 hides both; showing
    // 0 afterwards hides 2 and leaves 1 as it is.
    if (targetAlone || unreferenced(other.layer->LayerNum.GetValue())) SetEntry(other, false);
  }
}

// The first visible layer in list order decides the mode. If it is unreferenced, every later
// visible layer is hidden; otherwise only the later unreferenced ones are. Visible layers
// referenced, unreferenced, referenced thus end as shown, hidden, shown.
void NormaliseVisibility(LayerVisibilityList& list, const IsUnreferencedLayer& unreferenced) {
  enum class Mode { None, Alone, Referenced } mode = Mode::None;
  for (LayerVisibilityEntry& entry : list) {
    if (!entry.layer->State.GetValue()) continue;
    const bool alone = unreferenced(entry.layer->LayerNum.GetValue());
    if (mode == Mode::None) {
      mode = alone ? Mode::Alone : Mode::Referenced;
    } else if (mode == Mode::Alone || alone) {
      SetEntry(entry, false);
    }
  }
}

void WriteBackAndPushVisibility(const LayerVisibilityList& list, const LayerRecordWriter& write,
                                Cartavel::IStandardVectorLayersManager& layers) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const LayerVisibilityEntry& entry = list[i];
    if (!entry.changed) continue;
    // The record is written before the renderer is told, so a failed write throws with this
    // layer's drawing untouched. Entries handled earlier are not rolled back.
    write(*entry.layer);
    PushToRenderer(layers, static_cast<int>(i), entry.layer->State.GetValue());
  }
}

LayerSet ReadCurrentLayerSet() {
  LayerSet layers;
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) ||
      !layers) {
    throw std::runtime_error("Can't read layer");
  }
  // A map without layer records reads as an empty set: there is nothing to show or hide, and a
  // layer asked for by its number is outside the list.
  return layers;
}

void UpdateLayerRecord(LayerObject& layer) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(layer))) {
    throw std::runtime_error("Can't update layer");
  }
}

LayerSet ApplyLayerVisibility(int selectedLayer, Cartavel::IStandardVectorLayersManager& layers,
                              const IsUnreferencedLayer& unreferenced) {
  LayerSet set = ReadCurrentLayerSet();
  LayerVisibilityList list = MakeVisibilityList(set);
  NormaliseVisibility(list, unreferenced);
  // -1 means no layer is selected, and the stored flags are then only normalised.
  if (selectedLayer != -1) SetLayerVisible(list, selectedLayer, true, unreferenced);
  WriteBackAndPushVisibility(list, UpdateLayerRecord, layers);
  // The renderer follows the database for every layer, changed or not.
  for (const LayerVisibilityEntry& entry : list) {
    PushToRenderer(layers, entry.layer->LayerNum.GetValue(), entry.layer->State.GetValue());
  }
  return set;
}

// Flips one layer and touches only the records this changes, without normalising the rest first.
// An out-of-range number throws before anything is written.
void ToggleLayerVisibility(int n, Cartavel::IStandardVectorLayersManager& layers,
                           const IsUnreferencedLayer& unreferenced) {
  LayerSet set = ReadCurrentLayerSet();
  LayerVisibilityList list = MakeVisibilityList(set);
  const bool visible = list.at(static_cast<std::size_t>(n)).layer->State.GetValue();
  SetLayerVisible(list, n, !visible, unreferenced);
  WriteBackAndPushVisibility(list, UpdateLayerRecord, layers);
}

std::wstring GetLayerDrawingPresetName(const _MapAnticorruptionLayer_::MapStyleObject& style) {
  struct Preset {
    const wchar_t* name;
    bool first;
    bool second;
  };
  static const Preset kPresets[] = {{L"All", true, true}, {L"Contour", false, false}};
  for (const Preset& preset : kPresets) {
    if (preset.first == style.FlagsBit0.GetValue() && preset.second == style.FlagsBit1.GetValue()) return preset.name;
  }
  // Two of the four flag combinations have a name; a style with just one flag set ends here.
  throw std::runtime_error("Can't find layer drawing preset");
}

int MapObjectTypeToShapeKind(_DB_Specs_::EMapObjectType type) {
  switch (type) {
    case _DB_Specs_::e_Polyline:
      return Cartavel::LineKind::Polyline;
    case _DB_Specs_::e_Parcel:
      return Cartavel::LineKind::Polygon;
    case _DB_Specs_::e_Trajectory:
      return Cartavel::LineKind::Trajectory;
    default:
      throw std::runtime_error("Unknown EMapObjectType value");
  }
}

}  // namespace MapControl
