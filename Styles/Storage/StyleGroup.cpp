/*
 * Builds a tree of groups from the schema, fills it from parsed values and serves typed reads. The
 * constructor fixes which names exist and their types, so later calls only look names up and never
 * add one. A property is written in two steps: GetDeserializer parses the attributes in a shared
 * reader, then SetProperty copies that reader's value and marks it set. Typed reads check the name
 * and type first, then the set mark.
 */
#include "Storage/StyleGroup.h"

#include <stdexcept>

namespace StylesGen {

StyleGroup::StyleGroup(const std::wstring& interface) : interface_(interface) {
  for (const SchemaEntry& entry : SchemaOf(interface)) {
    if (entry.group) {
      // Each sub-group builds its own sub-groups here in turn, so an interface must not contain
      // itself at any depth, or construction would never end.
      groups_[entry.name] = std::make_unique<StyleGroup>(entry.interface);
    } else {
      properties_[entry.name].type = entry.type;
    }
  }
}

void StyleGroup::SetProperty(const std::wstring& name, const XmlDeserializer& reader) {
  auto it = properties_.find(name);
  if (it == properties_.end() || it->second.type != reader.Value().type)
    throw std::runtime_error("Invalid property name");
  // The copy replaces the whole entry, its set flag included, so the flag is raised afterwards. A
  // repeated element overwrites the earlier value.
  it->second = reader.Value();
  it->second.set = true;
}

StyleGroup* StyleGroup::GetGroup(const std::wstring& key) {
  auto it = groups_.find(key);
  if (it == groups_.end()) throw std::runtime_error("Invalid group name");
  return it->second.get();
}

XmlDeserializer* StyleGroup::GetDeserializer(const wchar_t* name, const wchar_t** attributes) {
  auto it = properties_.find(name != nullptr ? name : L"");
  if (it == properties_.end()) return nullptr;
  XmlDeserializer& reader = XmlDeserializer::GetInstance(it->second.type);
  reader.ParseAttributes(attributes);
  return &reader;
}

const PropertyValue& StyleGroup::Read(const std::wstring& name, ValueType type) const {
  auto it = properties_.find(name);
  if (it == properties_.end() || it->second.type != type) throw std::logic_error("no such style property");
  if (!it->second.set) throw std::runtime_error("Read from uninitialized property");
  return it->second;
}

bool StyleGroup::GetBool(const std::wstring& name) const { return Read(name, ValueType::Bool).boolean; }
float StyleGroup::GetValue(const std::wstring& name) const { return Read(name, ValueType::Value).number; }
Color StyleGroup::GetColor(const std::wstring& name) const { return Read(name, ValueType::Color).colour; }

int StyleGroup::GetEnumeration(const std::wstring& name) const {
  auto it = properties_.find(name);
  if (it == properties_.end() || it->second.type == ValueType::Bool || it->second.type == ValueType::Value ||
      it->second.type == ValueType::Color || it->second.type == ValueType::ImageList)
    throw std::logic_error("no such style enumeration property");
  // The type passed is the property's own, so only the unset check can still fail. Images and
  // fonts also count as enumerations.
  return Read(name, it->second.type).enumeration;
}

ImageResourceRange StyleGroup::GetImages(const std::wstring& name) const {
  const PropertyValue& value = Read(name, ValueType::ImageList);
  // A list emptied by a later element keeps its storage; its data pointer is no empty range.
  if (value.images.empty()) return {};
  // The end pointer is one past the last image: three images give first and first + 3, so size()
  // is 3.
  return {value.images.data(), value.images.data() + value.images.size()};
}

const StyleGroup& StyleGroup::Group(const std::wstring& key) const {
  auto it = groups_.find(key);
  if (it == groups_.end()) throw std::runtime_error("Invalid group name");
  return *it->second;
}

bool StyleGroup::IsSet(const std::wstring& name) const {
  auto it = properties_.find(name);
  return it != properties_.end() && it->second.set;
}

}  // namespace StylesGen
