#pragma once
// The condition of a shape list: one object type, optionally a set of layer numbers, and any
// number of feature-code filters joined with OR. Type and layer numbers are literal text; only the
// code filters bind parameters, numbered from 1.

#include <string>
#include <vector>

#include "MapDatabase/Stores/ShapeCodeFilter.h"

namespace MapsDb {

// Mask of all ten layer numbers.
constexpr int kAllLayersMask = 1023;

class ShapeListFilter : public SqlCondition {
 public:
  ShapeListFilter() { Reset(); }

  int BuildText(std::string& text) override;
  // 13 for a statement that is not prepared.
  int Bind(Statement& statement) override;
  // Builds the text: 13 without a type code.
  int ComposeText();
  // Mask 0, type 0, sort key 0, no conditions, layer filter on; the built text stays as it is.
  void Reset();

  // Whether the layer filter needs the Layers table (it is on and not every layer is wanted).
  bool JoinsLayers() const { return layerFilterOn && layerMask != kAllLayersMask; }

  bool layerFilterOn = true;
  int layerMask = 0;  // bit i: layer number i
  std::vector<ShapeCodeFilter> conditions;
  int typeCode = 0;
  int sortKey = 0;  // 1 by name, 2 by creation time, else unsorted
};

}  // namespace MapsDb
