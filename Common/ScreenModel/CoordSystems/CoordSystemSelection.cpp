/*
 * Finds the storage that holds the coordinate-system screens' state and hands out its parts. The
 * registry's storage comes first, with a process-wide one standing in when there is none. The
 * three MemStorage getters share one state object, created on demand.
 */
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"

#include "ScreenModel/Core/ModelStorageSlot.h"

namespace {

std::unique_ptr<MemStorage>& Standalone() {
  static std::unique_ptr<MemStorage> memory = CoordSystems::CreateMemStorage();
  return memory;
}

// A storage made without the registry's start-up (a test's own) gets its state at first use.
CoordSystems::CoordSystemSelection& Selection(MemStorage& memory) {
  if (!memory.coordinateSystems) memory.coordinateSystems = std::make_shared<CoordSystems::CoordSystemSelection>();
  return *memory.coordinateSystems;
}

}  // namespace

CoordSystems::CompoundSystemModel& MemStorage::GetCompoundSystemModel() { return Selection(*this).compound; }
std::deque<CoordSystems::CSObjectKey>& MemStorage::GetGroupStack() { return Selection(*this).groupStack; }
CoordSystems::CSObjectKey& MemStorage::GetSelectedKey() { return Selection(*this).selectedKey; }

namespace CoordSystems {

std::unique_ptr<MemStorage> CreateMemStorage() {
  auto memory = std::make_unique<MemStorage>();
  memory->coordinateSystems = std::make_shared<CoordSystemSelection>();
  return memory;
}

MemStorage& GetCoordSystemMemStorage() {
  // Asked anew on each call, so callers move to the registry's storage once it exists.
  if (MemStorage* memory = GetMemStorage()) return *memory;
  return *Standalone();
}

void ResetCoordSystemMemStorage() { Standalone() = CreateMemStorage(); }

}  // namespace CoordSystems
