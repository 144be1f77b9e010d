/*
 * Turns the compiled-in rows into one flat entry list per interface, inherited entries first. The
 * table is built at the first lookup through Schema() and then stays unchanged, so the references
 * SchemaOf returns remain valid. ParseValueType translates the type names, and an unknown one
 * makes that first lookup throw.
 */
#include "Storage/StyleSchema.h"

#include <map>
#include <stdexcept>

namespace StylesGen {

namespace {

// kind decides what type means: the parent interface for "base", the sub-group's interface for
// "group", and a value type name otherwise.
struct Row {
  const wchar_t* interface;
  const wchar_t* name;
  const wchar_t* kind;
  const wchar_t* type;
};

constexpr Row kRows[] = {
#include "StyleSchemaRows.inc"
};

std::map<std::wstring, std::vector<SchemaEntry>> BuildSchema() {
  std::map<std::wstring, std::vector<const Row*>> own;
  std::map<std::wstring, std::wstring> bases;
  for (const Row& row : kRows) {
    // Naming the interface creates its list, so one with only a base row still gets its inherited
    // entries.
    own[row.interface];
    if (std::wstring(row.kind) == L"base") {
      bases[row.interface] = row.type;
    } else {
      own[row.interface].push_back(&row);
      // A sub-group's interface gets a list even without rows of its own, so SchemaOf finds it.
      if (std::wstring(row.kind) == L"group") own[row.type];
    }
  }
  std::map<std::wstring, std::vector<SchemaEntry>> schema;
  for (const auto& [interface, rows] : own) {
    std::vector<std::wstring> chain = {interface};
    // Walks up the bases, putting each in front: with Leaf based on Middle and Middle on Top, the
    // chain ends as Top, Middle, Leaf. The bases must not form a cycle, or this loop would not
    // end.
    for (auto it = bases.find(interface); it != bases.end(); it = bases.find(it->second)) chain.insert(chain.begin(), it->second);
    std::vector<SchemaEntry>& entries = schema[interface];
    for (const std::wstring& link : chain) {
      for (const Row* row : own[link]) {
        SchemaEntry entry;
        entry.name = row->name;
        entry.group = std::wstring(row->kind) == L"group";
        if (entry.group) {
          entry.interface = row->type;
        } else if (!ParseValueType(row->type, entry.type)) {
          throw std::logic_error("style schema: unknown value type");
        }
        entries.push_back(std::move(entry));
      }
    }
  }
  return schema;
}

const std::map<std::wstring, std::vector<SchemaEntry>>& Schema() {
  static const std::map<std::wstring, std::vector<SchemaEntry>> schema = BuildSchema();
  return schema;
}

}  // namespace

bool ParseValueType(const std::wstring& name, ValueType& type) {
  static const std::map<std::wstring, ValueType> kTypes = {
      {L"eC_Bool", ValueType::Bool},
      {L"eC_Value", ValueType::Value},
      {L"Color", ValueType::Color},
      {L"ImageResource_t", ValueType::Image},
      {L"FontResource_t", ValueType::Font},
      {L"VerticalAligment", ValueType::VerticalAligment},
      {L"HorizontalAligment", ValueType::HorizontalAligment},
      {L"BGType", ValueType::BGType},
      {L"RenderMode", ValueType::RenderMode},
      {L"ContainerShape", ValueType::ContainerShape},
      {L"TypeOfProgressBar", ValueType::TypeOfProgressBar},
      {L"list of ImageResource_t", ValueType::ImageList}};
  auto it = kTypes.find(name);
  // On an unknown name, type keeps its old value.
  if (it == kTypes.end()) return false;
  type = it->second;
  return true;
}

const std::vector<SchemaEntry>& SchemaOf(const std::wstring& interface) {
  auto it = Schema().find(interface);
  if (it == Schema().end()) throw std::logic_error("style schema: unknown interface");
  return it->second;
}

std::vector<std::wstring> SchemaInterfaces() {
  std::vector<std::wstring> names;
  for (const auto& entry : Schema()) names.push_back(entry.first);
  return names;
}

}  // namespace StylesGen
