#include "ScreenModel/CoordSystems/CoordSystemSelection.h"

#include <memory>

#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace CoordSystems {

namespace {
std::shared_ptr<void>& Standalone() {
  static std::shared_ptr<void> selection;
  return selection;
}
}  // namespace

CoordSystemSelection& GetCoordSystemSelection() {
  std::shared_ptr<void>& held = [] () -> std::shared_ptr<void>& {
    if (MemStorage* memory = GetMemStorage()) return memory->coordSystemSelection;
    return Standalone();
  }();
  // Only this function fills the slot, so what it holds is always a selection.
  if (!held) held = std::make_shared<CoordSystemSelection>();
  return *static_cast<CoordSystemSelection*>(held.get());
}

void ResetCoordSystemSelection() { Standalone().reset(); }

}  // namespace CoordSystems
