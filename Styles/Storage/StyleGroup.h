#pragma once
// One group of a style, built from its schema interface: its properties (each unset until a
// style file sets it) and its embedded sub-groups. The reader fills it through SetProperty,
// GetGroup and GetDeserializer; screens read it by XML name, and a property the file did not set
// throws "Read from uninitialized property".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Storage/StyleSchema.h"
#include "Storage/XmlDeserializer.h"

namespace StylesGen {

class StyleGroup {
 public:
  explicit StyleGroup(const std::wstring& interface);
  const std::wstring& Interface() const { return interface_; }

  // The storage side, as the style file reader uses it.
  void SetProperty(const std::wstring& name, const XmlDeserializer& reader);
  // A sub-group by its key ("Hint/"); throws "Invalid group name".
  StyleGroup* GetGroup(const std::wstring& key);
  // The reader of a property of this group after it parsed the attributes; null when the group
  // has no property of that name (the element is then a sub-group).
  XmlDeserializer* GetDeserializer(const wchar_t* name, const wchar_t** attributes);

  // Typed reads; a property of another type or name throws std::logic_error, an unset one
  // std::runtime_error "Read from uninitialized property".
  bool GetBool(const std::wstring& name) const;
  float GetValue(const std::wstring& name) const;
  Color GetColor(const std::wstring& name) const;
  int GetEnumeration(const std::wstring& name) const;
  ImageResourceRange GetImages(const std::wstring& name) const;
  const StyleGroup& Group(const std::wstring& key) const;

  // For walks over a whole style: the schema entries, and whether a property is set.
  const std::vector<SchemaEntry>& Entries() const { return SchemaOf(interface_); }
  bool IsSet(const std::wstring& name) const;

 private:
  const PropertyValue& Read(const std::wstring& name, ValueType type) const;

  std::wstring interface_;
  std::map<std::wstring, PropertyValue> properties_;
  std::map<std::wstring, std::unique_ptr<StyleGroup>> groups_;
};

}  // namespace StylesGen
