/*
 * Both functions work on one file-local slot, so the getter answers through whatever source was
 * installed last.
 */
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<CoordinateSystemsManager> slot;
}  // namespace

void InstallCoordinateSystemsManager(CoordinateSystemsManagerSource source) { slot.Install(source); }

CoordinateSystemsManager* GetCoordinateSystemsManager() { return slot.Get(); }
