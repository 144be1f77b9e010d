/*
 * Adds a composite's nested automation objects to the map only while the environment variable is
 * exactly "1"; "0", "true" or no variable leaves the map unchanged.
 */
#include "AutoTests/Model/WalkObjects.h"

#include <cstdlib>
#include <cstring>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"

namespace AutoTests {

bool WalkObjectsReachable() {
  const char* value = std::getenv("YQ_AUTOMATION_WALK_OBJECTS");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

void AddWalkDescendants(AutoTestObjectMap& map, const CGUICompositeObject& root) {
  if (WalkObjectsReachable()) AddAutoTestDescendants(map, root);
}

}  // namespace AutoTests
