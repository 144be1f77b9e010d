#pragma once
// A table or key description: getters and setters by column name (iterated in byte order of the
// names, the order of every statement built from it) and the description's name.

#include "Orm/Mapping/FieldAccess.h"

#include <map>
#include <string>

namespace uorm {
namespace interface_mapper {

template <class I>
class FieldSet {
 public:
  typedef I interface_type;
  typedef std::map<std::string, FieldGetter<I>> Getters;
  typedef std::map<std::string, FieldSetter<I>> Setters;

  explicit FieldSet(const std::string& name = std::string()) : name(name) {}

  // An existing name keeps its entry.
  void AddGetter(const FieldGetter<I>& getter) { getters.insert(std::make_pair(getter.GetName(), getter)); }
  void AddSetter(const FieldSetter<I>& setter) { setters.insert(std::make_pair(setter.GetName(), setter)); }

  const FieldGetter<I>* FindGetter(const std::string& column) const {
    typename Getters::const_iterator it = getters.find(column);
    return it == getters.end() ? nullptr : &it->second;
  }
  const FieldSetter<I>* FindSetter(const std::string& column) const {
    typename Setters::const_iterator it = setters.find(column);
    return it == setters.end() ? nullptr : &it->second;
  }

  const Getters& GetGetters() const { return getters; }
  const Setters& GetSetters() const { return setters; }
  Getters& GetGetters() { return getters; }
  Setters& GetSetters() { return setters; }
  const std::string& GetName() const { return name; }
  void SetName(const std::string& newName) { name = newName; }

  // Declares one column: its getter, then its setter, each with a description of its own.
  template <class Getter, class Setter>
  void AddColumn(const std::string& column, int type, std::int64_t size, bool nullable, Getter getter,
                 Setter setter, bool generated = false) {
    FieldGetter<I> fieldGetter(column, type, size, nullable, GetterAccessor<I>(getter));
    FieldSetter<I> fieldSetter(column, type, size, nullable, SetterAccessor<I>(setter));
    if (generated) {
      fieldGetter.SetGenerated();
      fieldSetter.SetGenerated();
    }
    AddGetter(fieldGetter);
    AddSetter(fieldSetter);
  }

  template <class Getter>
  void AddKeyColumn(const std::string& column, int type, std::int64_t size, Getter getter) {
    AddGetter(FieldGetter<I>(column, type, size, false, GetterAccessor<I>(getter)));
  }

 private:
  Getters getters;
  Setters setters;
  std::string name;
};

}  // namespace interface_mapper
}  // namespace uorm
