#pragma once
// The program's own walks reach a little more of a screen than a remote-control peer does: the
// controls nested inside a screen's composites and the main window's shown message box. They ask
// for it with YQ_AUTOMATION_WALK_OBJECTS=1 in the program's environment; without it (every
// user's run) a screen lists only its own automation objects.

#include "AutoTests/Model/AutoTestObjectMap.h"

class CGUICompositeObject;

namespace AutoTests {

// Read at each call, so a test may switch it for one check.
bool WalkObjectsReachable();

// AddAutoTestDescendants of the composite, only when the walks' objects are reachable.
void AddWalkDescendants(AutoTestObjectMap& map, const CGUICompositeObject& root);

}  // namespace AutoTests
