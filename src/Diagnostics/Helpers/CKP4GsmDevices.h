#pragma once
// What the GSM test needs of the phone module and the communication board, and the waits
// between its attempts. The default goes through the device manager's modem and board (a missing
// one raises, which fails the slot) and sleeps for real; tests put their own.

#include <memory>
#include <string>

#include "Utils/Time/Sleeper.h"

namespace Diagnostics {
namespace Helpers {

class IKP4GsmDevices {
 public:
  virtual ~IKP4GsmDevices() = default;
  virtual void StopModem() = 0;
  // True when the board switched the modem to SIM slot 1 or 2.
  virtual bool SwitchSim(int slot) = 0;
  virtual void OpenDataStream() = 0;
  virtual bool IsResponding() = 0;
  virtual std::wstring GetSimStatus() = 0;
  virtual std::wstring GetNetworkStatus(bool packet) = 0;
  virtual int GetRssi() = 0;
  virtual std::wstring GetVendor() = 0;
  virtual std::wstring GetRevision() = 0;
  virtual std::wstring GetSerialNumber() = 0;
  virtual std::wstring GetOperator() = 0;
  virtual void SwitchModule(int module, bool on) = 0;
  // Starts the modem again with the profile of the board's current SIM slot.
  virtual void StartGsmConnection() = 0;
};

std::shared_ptr<IKP4GsmDevices> GetGsmDevices();
// Null restores the device manager's devices.
void SetGsmDevices(std::shared_ptr<IKP4GsmDevices> devices);
std::shared_ptr<Util::ISleeper> GetGsmSleeper();
// Null restores the real sleeper.
void SetGsmSleeper(std::shared_ptr<Util::ISleeper> sleeper);

}  // namespace Helpers
}  // namespace Diagnostics
