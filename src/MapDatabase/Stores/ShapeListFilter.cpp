/*
 * Composes the WHERE text of a shape list from a type code, layer numbers and code filters, and
 * passes binding on to those filters. ComposeText does the work and caches the result, BuildText
 * calls it only while nothing is built, and Bind follows once the text is in the statement.
 */
#include "MapDatabase/Stores/ShapeListFilter.h"

#include <cstdio>

#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

constexpr int kLayerNumbers = 10;

void ShapeListFilter::Reset() {
  layerMask = 0;
  typeCode = 0;
  sortKey = 0;
  conditions.clear();
  layerFilterOn = true;
}

int ShapeListFilter::ComposeText() {
  if (typeCode == 0) return Result::BadArgument;
  first_ = 1;
  last_ = -1;
  // The type condition has a fixed room; a code too long for it builds nothing.
  char type[16];
  const int written = std::snprintf(type, sizeof type, "(o.OType=%i)", typeCode);
  // The fixed characters take 10 places and the terminator 1, leaving 5 for the number: 99999
  // fits, 100000 does not.
  if (written < 0 || written >= static_cast<int>(sizeof type)) return Result::SqliteFailed;
  std::string text = std::string("(") + type;
  // A mask without a known layer bit would leave an empty "AND()". Mask 5 gives "AND(l.LayerNum=0
  // OR l.LayerNum=2)".
  if (layerFilterOn && layerMask != 0 && layerMask != kAllLayersMask && (layerMask & kAllLayersMask) != 0) {
    text += "AND(";
    bool firstLayer = true;
    for (int i = 0; i < kLayerNumbers; ++i) {
      if ((layerMask & (1 << i)) == 0) continue;
      if (!firstLayer) text += " OR ";
      text += "l.LayerNum=" + std::to_string(i);
      firstLayer = false;
    }
    text += ")";
  }
  last_ = first_;
  bool anyCondition = false;
  for (ShapeCodeFilter& condition : conditions) {
    if (!condition.IsBuilt() && condition.FirstParamIndex() < 1) condition.SetFirstParamIndex(last_ + 1);
    std::string part;
    // A filter with no code condition on answers Ok with empty text and stays unbuilt; it adds
    // nothing here.
    if (condition.BuildText(part) != Result::Ok || !condition.IsBuilt() || condition.LastParamIndex() < 1 ||
        part.empty()) {
      continue;
    }
    last_ = condition.LastParamIndex();
    text += anyCondition ? "OR" : "AND(";
    text += part;
    anyCondition = true;
  }
  if (first_ >= last_) last_ = -1;
  if (anyCondition) text += ")";
  text += ")";
  text_ = text;
  built_ = true;
  return Result::Ok;
}

// Changing layerMask, typeCode or conditions does not drop the cached text; ComposeText has to be
// called to apply such a change.
int ShapeListFilter::BuildText(std::string& text) {
  if (!built_) {
    const int rc = ComposeText();
    if (rc != Result::Ok) return rc;
  }
  text = text_;
  return Result::Ok;
}

int ShapeListFilter::Bind(Statement& statement) {
  if (!statement.IsOpen()) return Result::BadArgument;
  for (ShapeCodeFilter& condition : conditions) {
    if (!condition.IsBuilt() || condition.LastParamIndex() < 1) continue;
    const int rc = condition.Bind(statement);
    if (rc != Result::Ok) return rc;
  }
  return Result::Ok;
}

}  // namespace MapsDb
