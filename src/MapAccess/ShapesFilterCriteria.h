#pragma once
// The caller's filter of an object search, and the progress record of the current map's shape load.

#include <atomic>
#include <cstddef>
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

// Shared by the shape load on the map loader's thread and the GUI thread, which may set `cancel`
// while the load runs; both words are atomic, so neither side needs the command lock.
struct LoadProgress {
  std::atomic<long> loaded{0};
  std::atomic<long> cancel{0};
};
using ShapeLoadProgress = LoadProgress;

}  // namespace _MapAnticorruptionLayer_
