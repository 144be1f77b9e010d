#pragma once
// The clocks of the program over the device manager: the display-time type and the 24-hour flag
// from the system state (which their setting mappers keep), and the receiver's time from its
// last epoch. Installed once the manager is up, removed before it closes.

class WQKP4DeviceManager;

namespace AppStartup {

void InstallTimeReaders(WQKP4DeviceManager& devices);
void RemoveTimeReaders();

}  // namespace AppStartup
