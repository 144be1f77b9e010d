/*
 * Both calls share one file-local slot, so callers see the same source.
 */
#include "Controls/Base/StylePoolSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<Styles::IStylePool> slot;
}  // namespace

void InstallStylePool(StylePoolSource source) { slot.Install(source); }

Styles::IStylePool* GetStylePool() { return slot.Get(); }
