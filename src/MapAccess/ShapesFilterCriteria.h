#pragma once
// The caller's filter of an object search, and the progress record of the current map's shape load.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace _MapAnticorruptionLayer_ {

struct ShapesFilterFlags {
  int objectType = 0;
  // true: the current map only, honouring the layer selection; false: every map.
  bool currentMapOnly = false;
  // Entry i: layer number i is searched.
  std::vector<bool> layerFlags = std::vector<bool>(10, true);
  int sortMode = 0;

  // Leaves only the layer at `position` selected. A position outside the entries (-1 is what the
  // layer look-ups give for a layer not found) clears every entry; the number of entries stays.
  void SelectOnly(int position) {
    for (std::size_t i = 0; i < layerFlags.size(); ++i)
      layerFlags[i] = position >= 0 && static_cast<std::size_t>(position) == i;
  }
};

struct AttributeCriterion {
  std::wstring First;
  int Operator = 0;
  std::wstring Second;
};

struct CodeFilterCriterion {
  bool Active = true;
  std::vector<AttributeCriterion> Attributes;
  std::wstring CodeName;
  int CodeID = 0;
  std::wstring CodeCategory;
  std::wstring CodeDescription;
  int CodeNameOperator = 0;
  int CodeIDOperator = 0;
  int CodeCategoryOperator = 0;
  int CodeDescriptionOperator = 0;
};

struct ShapesFilterCriteria : ShapesFilterFlags {
  std::vector<CodeFilterCriterion> codeFilters;
};

class ShapeObject;
class DrawnPointBatch;

// Shared by the shape load on the map loader's thread and the GUI thread, which may set `cancel`
// while the load runs; both words are atomic, so neither side needs the command lock.
struct LoadProgress {
  std::atomic<long> loaded{0};
  std::atomic<long> cancel{0};
  // Set before the load by a caller that only draws the shapes: a store may then read a point
  // with just the fields a map draws (identifier, name, type, layer, sign, resource flags and its
  // coordinates' identifier, type, system and position), the others left Empty.
  bool drawnFieldsOnly = false;
  // Optional, with `drawnFieldsOnly`, set before the load: a store that reads points as a map
  // draws them hands them here as drawn records instead of listing shape objects (the list of
  // points stays empty), on the loading thread, in list order, a
  // batch at a time: once it holds `drawnBatchPoints` points (read again for each batch, so the
  // callee may change it), and with what is left when the points' read ends, also when it was
  // cancelled or failed. The callee takes the points (a swap leaves the store the other batch's
  // storage to reuse); the store empties the batch after each call. A store that cannot read
  // drawn records lists shape objects as before.
  std::function<void(DrawnPointBatch&)> onDrawnPoints;
  std::size_t drawnBatchPoints = 512;
};
using ShapeLoadProgress = LoadProgress;

}  // namespace _MapAnticorruptionLayer_
