#pragma once
// Which of a map's ten layers are shown. A layer whose coordinate system has no transformation
// model (unreferenced) cannot be placed with other layers, so it is only ever shown alone; any
// number of referenced layers may be shown together.

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/LayerObject.h"
#include "MapAccess/MapStyleObject.h"

namespace Cartavel {
class IStandardVectorLayersManager;
}

namespace MapControl {

using LayerSet = boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>>;

// One entry per layer record, in the order of the layer set; entry i belongs to layer number i.
struct LayerVisibilityEntry {
  _MapAnticorruptionLayer_::LayerObject* layer = nullptr;
  bool changed = false;
};
using LayerVisibilityList = std::vector<LayerVisibilityEntry>;

// True when the layer of that number is drawn in a system without a transformation model: the
// no-transformation flag (GetFlag() == 1) of the layer's slot in the coordinate-systems manager.
using IsUnreferencedLayer = std::function<bool(int layerNumber)>;


LayerVisibilityList MakeVisibilityList(const LayerSet& layers);

// Shows or hides entry n; showing it hides whatever cannot be shown with it. Hiding never touches
// another layer. A number outside the list raises std::out_of_range.
void SetLayerVisible(LayerVisibilityList& list, int n, bool visible, const IsUnreferencedLayer& unreferenced);

// Keeps either the first visible unreferenced layer alone or the referenced visible layers.
void NormaliseVisibility(LayerVisibilityList& list, const IsUnreferencedLayer& unreferenced);

// Writes each changed entry with the given writer, then sets the renderer's vector layer of that
// number (in layer number order 0 to 9). Renderer failures raise std::domain_error.
using LayerRecordWriter = std::function<void(_MapAnticorruptionLayer_::LayerObject&)>;
void WriteBackAndPushVisibility(const LayerVisibilityList& list, const LayerRecordWriter& write,
                                Cartavel::IStandardVectorLayersManager& layers);

// The layer set of the current map (empty for a map without layer records);
// std::runtime_error("Can't read layer") when it cannot be read.
LayerSet ReadCurrentLayerSet();
// Through the map data access; a failed update raises std::runtime_error.
void UpdateLayerRecord(_MapAnticorruptionLayer_::LayerObject& layer);

// The map screen's start: a fresh read, normalised, the selected point's layer (or -1) shown, the
// changes written, then every renderer layer set from its record. Returns the layer set read.
LayerSet ApplyLayerVisibility(int selectedLayer, Cartavel::IStandardVectorLayersManager& layers,
                              const IsUnreferencedLayer& unreferenced);

// The layer button's toggle of layer n: a fresh read, n flipped with the exclusion rule, the
// changes written and pushed. Fitting the view afterwards is the caller's.
void ToggleLayerVisibility(int n, Cartavel::IStandardVectorLayersManager& layers,
                           const IsUnreferencedLayer& unreferenced);

// The name of the drawing preset that matches the style's two drawing flags: "All" (both on) or
// "Contour" (both off); std::runtime_error("Can't find layer drawing preset") otherwise.
std::wstring GetLayerDrawingPresetName(const _MapAnticorruptionLayer_::MapStyleObject& style);

// The renderer's line kind for a map object type: polyline 0, polygon 1, trajectory 2;
// std::runtime_error("Unknown EMapObjectType value") for any other type.
int MapObjectTypeToShapeKind(_DB_Specs_::EMapObjectType type);

}  // namespace MapControl
