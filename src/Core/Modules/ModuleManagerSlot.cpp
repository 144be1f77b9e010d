#include "Core/Modules/ModuleManagerSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<WQModuleManager> slot;
}  // namespace

void InstallModuleManager(ModuleManagerSource source) { slot.Install(source); }

WQModuleManager* GetModuleManager() { return slot.Get(); }
