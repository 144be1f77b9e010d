/*
 * Passes the installed source and each lookup through one slot private to this code.
 */
#include "Utils/OpenGL/OglStateStackSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace {
Util::SourceSlot<OglStateStack> slot;
}  // namespace

void InstallOglStateStack(OglStateStackSource source) { slot.Install(source); }

OglStateStack* GetOglStateStack() { return slot.Get(); }
