/*
 * Keeps one file-local slot that installing fills and the getter reads to reach the library
 * binding.
 */
#include "MapControl/Render/MapRendererSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace MapControl {
namespace {
Util::SourceSlot<CartavelLibrary> slot;
}  // namespace

void InstallMapRenderer(MapRendererSource source) { slot.Install(source); }

CartavelLibrary* GetMapRenderer() { return slot.Get(); }

}  // namespace MapControl
