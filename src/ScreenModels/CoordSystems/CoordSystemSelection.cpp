/*
 * Finds the one coordinate system selection: the slot in the memory storage when that exists, else
 * a process-wide standalone slot. An empty slot is filled on first use.
 */
#include "ScreenModels/CoordSystems/CoordSystemSelection.h"

#include <memory>

#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/MemStorage.h"

namespace CoordSystems {

namespace {
std::shared_ptr<CoordSystemSelection>& Standalone() {
  static std::shared_ptr<CoordSystemSelection> selection;
  return selection;
}
}  // namespace

CoordSystemSelection& GetCoordSystemSelection() {
  std::shared_ptr<CoordSystemSelection>& held = [] () -> std::shared_ptr<CoordSystemSelection>& {
    if (MemStorage* memory = GetMemStorage()) return memory->coordSystemSelection;
    return Standalone();
  }();
  if (!held) held = std::make_shared<CoordSystemSelection>();
  return *held;
}

// Empties the standalone slot only; a selection in the memory storage stays. References to the
// standalone one end here.
void ResetCoordSystemSelection() { Standalone().reset(); }

}  // namespace CoordSystems
