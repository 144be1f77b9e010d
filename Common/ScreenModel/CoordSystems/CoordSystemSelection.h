#pragma once
// What the coordinate-system screens keep while the user walks between them: the path of opened
// catalogue groups (with the chosen system pushed last while its compound screen shows), the
// system being viewed and its compound choices. The first member of the memory storage, reached
// through MemStorage::GetCompoundSystemModel, GetGroupStack and GetSelectedKey; GUI thread only.

#include <deque>
#include <memory>

#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/CoordSystems/CSObjectKey.h"
#include "ScreenModel/CoordSystems/CompoundSystemModel.h"

namespace CoordSystems {

struct CoordSystemSelection {
  CompoundSystemModel compound;
  std::deque<CSObjectKey> groupStack;
  CSObjectKey selectedKey;
};

// A memory storage in its start state, the coordinate-system screens' state made with it: what
// the registry creates at start-up.
std::unique_ptr<MemStorage> CreateMemStorage();

// The program's memory storage; a process-wide one where the registry is not running (tools,
// tests).
MemStorage& GetCoordSystemMemStorage();
// Replaces the process-wide storage with a new one (tests start from the start state).
void ResetCoordSystemMemStorage();

}  // namespace CoordSystems
