#pragma once
// Where the UHF modem devices (the modem of each type, the L-band modem, the test transmission)
// are handed to the device manager. They are built above the device manager (they read its
// modem type, controlling mode, power board and system state; their set is Wiring/UhfDeviceSet),
// so the start-up gives Init a factory of this set; without one the getters answer null.

#include <memory>

class WQKP4DeviceManager;
class WQUhfModem;
class WQLBandModem;
class WQUhfTestModel;

class IUhfDevices {
 public:
  virtual ~IUhfDevices() = default;
  // Creates the modem of the type on first use: types 1 to 3 share one object, type 4 apart. A
  // caller holds the handle for as long as it uses the modem.
  virtual std::shared_ptr<WQUhfModem> GetUhfModemByType(int type) = 0;
  // Lets go of the modem of the type (nothing when none was made): the next GetUhfModemByType
  // makes a new one; an exchange under way ends first, then the old one's port is closed.
  virtual void ReleaseUhfModem(int type) = 0;
  virtual WQLBandModem* GetLBandModem() = 0;
  // Created on first use.
  virtual WQUhfTestModel* GetUhfTestModel() = 0;
  // Clears the read frequency of the modem of the type when it exists (creates nothing).
  virtual void ClearFrequency(int type) = 0;
  // The end of the device manager's Init: the modem of the current type starts up.
  virtual void InitAtStartup() = 0;
  // Closes the modems' ports (they stay until the set goes).
  virtual void ClosePorts() = 0;
};
