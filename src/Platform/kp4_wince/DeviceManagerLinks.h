#pragma once
// The program's device manager as the core registry, the GNSS controllers, the port helpers and
// the start-up reach it: the registry's device-manager steps, the GNSS board link of the board
// controller (the receiver's three ports on "sharedmem:GTA1..3" with the built-in board), the
// port host, the system-state records, the audio output and the start-up's device services.
// Everything is installed when the device manager is made and removed when it is closed.

#include <memory>

#include "Platform/CoreRegistry/CoreDeviceManager.h"

namespace AppStartup {

// A new device manager for the core registry.
std::unique_ptr<ICoreDeviceManager> CreateProgramDeviceManager();

}  // namespace AppStartup
