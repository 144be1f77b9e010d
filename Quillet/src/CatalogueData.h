// The catalogue as compiled data. The tables themselves are generated from
// catalogue/Catalogue.tsv at build time; this header says how to read them.
#pragma once

#include <cstddef>

#include "CatalogueCounts.h"

namespace Quillet::Catalogue {

enum class KeyKind { Setting, Item };

// Where the creator of one registered view comes from.
enum class ViewSource {
  None,             // no view in this slot
  ItemView,         // the shared bare view of every enumeration item
  EmptyPresetView,  // the shared empty preset list of text settings
  Table             // a creator of the view tables (TableViewCreators.h)
};

// What a value creator sets; keys with equal (default, unit kind, value type) share one.
struct ValueSpec {
  const wchar_t* defaultText;
  int unitKind;
  int valueType;
};

struct ItemSpec {
  std::size_t parentKey;  // index into kKeys of the enumeration the item belongs to
  const wchar_t* name;    // may itself contain "/"
};

struct ViewSpec {
  int kind;  // 0 when source is None
  ViewSource source;
  int creator;  // index into Views::kViewCreators when source is Table, else -1
};

struct CatalogueKey {
  const char* id;
  KeyKind kind;
  int spec;           // index into kValueSpecs (a setting) or kItemSpecs (an item)
  ViewSpec views[2];  // in registration order; unused slots have source None
};

// In registration order.
extern const CatalogueKey kKeys[kKeyCount];
extern const ValueSpec kValueSpecs[kValueSpecCount];
extern const ItemSpec kItemSpecs[kItemCount];

}  // namespace Quillet::Catalogue
