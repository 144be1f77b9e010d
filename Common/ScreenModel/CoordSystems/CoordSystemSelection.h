#pragma once
// What the coordinate-system screens keep while the user walks between them: the path of opened
// catalogue groups (with the chosen system pushed last while its compound screen shows), the
// system being viewed and its compound choices. Held by the memory storage; GUI thread only.

#include <deque>

#include "ScreenModel/CoordSystems/CSObjectKey.h"
#include "ScreenModel/CoordSystems/CompoundSystemModel.h"

namespace CoordSystems {

struct CoordSystemSelection {
  std::deque<CSObjectKey> groupStack;
  CSObjectKey selectedKey;
  CompoundSystemModel compound;
};

// The memory storage's record, made on first use; a process-wide one where the program's
// registry is not running (tools, tests).
CoordSystemSelection& GetCoordSystemSelection();
// Forgets the process-wide record (tests start from a new one).
void ResetCoordSystemSelection();

}  // namespace CoordSystems
