#pragma once
// The automation objects of one screen by identifier (byte-wise order). The map owns nothing and
// is valid while the screen that filled it exists. The first object under an identifier wins.

#include <map>
#include <string>

#include "AutoTests/Model/IAutoTestIdentifiable.h"

namespace AutoTests {

using AutoTestObjectMap = std::map<std::string, IAutoTestIdentifiable*>;

inline void AddAutoTestObject(AutoTestObjectMap& map, IAutoTestIdentifiable* object) {
  if (object) map.emplace(object->GetAutoTestId(), object);
}

inline void AddAutoTestObjects(AutoTestObjectMap& map, const AutoTestObjectMap& other) {
  for (const auto& entry : other) map.insert(entry);
}

}  // namespace AutoTests
