/*
 * Passes the installed hub source and the lookups to one slot shared program-wide.
 */
#include "Core/Events/CoreEventHubSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<CoreEventHub> slot;
}  // namespace

void InstallCoreEventHub(CoreEventHubSource source) { slot.Install(source); }

CoreEventHub* GetCoreEventHub() { return slot.Get(); }
