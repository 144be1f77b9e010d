#pragma once
// Whether the device runs on external power: the power board's status record as the system state
// last stored it, else the board's measured external input. Without a device manager the program
// runs on a machine without a battery, which counts as powered.

class WQKP4DeviceManager;

bool IsExternalPowerPresent(WQKP4DeviceManager* devices);
