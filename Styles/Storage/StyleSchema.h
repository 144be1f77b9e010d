#pragma once
// The style schema compiled into the library (from schema/StyleSchema.tsv): each group
// interface's entries, its bases' first.

#include <string>
#include <vector>

#include "Storage/StyleValues.h"

namespace StylesGen {

struct SchemaEntry {
  std::wstring name;        // XML name; sub-groups end in "/"
  bool group = false;
  std::wstring interface;   // of a sub-group
  ValueType type = ValueType::Bool;  // of a property
};

// Every entry of an interface, inherited ones first; throws std::logic_error for an interface the
// schema lacks (a fault of the schema table, caught by the tests).
const std::vector<SchemaEntry>& SchemaOf(const std::wstring& interface);
// Every interface the schema names.
std::vector<std::wstring> SchemaInterfaces();

}  // namespace StylesGen
