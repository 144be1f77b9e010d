#pragma once
// A control's automation properties: name -> value text, ordered byte-wise by the name alone.
// The flag keeps a property out of the user-interface view when 0.

#include <map>
#include <string>

namespace AutoTests {

struct PropertyKey {
  PropertyKey(const char* name) : Name(name) {}  // NOLINT(google-explicit-constructor)
  PropertyKey(std::string name, int isUserInterface = 1) : Name(std::move(name)), IsUserInterface(isUserInterface) {}  // NOLINT
  std::string Name;
  int IsUserInterface = 1;
};

struct PropertyKeyLess {
  bool operator()(const PropertyKey& a, const PropertyKey& b) const { return a.Name < b.Name; }
};

using PropertyMap = std::map<PropertyKey, std::string, PropertyKeyLess>;

}  // namespace AutoTests
