#pragma once
// Where the communication board and the GSM modem are handed to the device manager. They are
// built above the device manager (the GSM call worker reaches the board, the receiver's
// corrections stream and the router through it; the set is Wiring/GsmDeviceSet), so the
// start-up gives Init a factory of this set; without one the getters answer null.

class WQComBoard;
class WQGsmModem;

class IGsmDevices {
 public:
  virtual ~IGsmDevices() = default;
  // The device of the controlling mode, created on first use.
  virtual WQComBoard* GetComBoard() = 0;
  virtual WQGsmModem* GetGsmModem() = 0;
  // Stops the call worker and lets go of the devices' ports (before the receiver closes).
  virtual void Close() = 0;
};
