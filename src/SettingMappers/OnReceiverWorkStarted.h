#pragma once
// What follows a receiver that started work: its software, board and serial texts are kept and
// written as "GNSS Software", "GNSS Board" and "GNSS Serial" under the program's registry key,
// the settings model moves to the receiver's own settings file in "SubDB" of the settings folder,
// and every mapper of the receiver start (run mask 4) runs. The file name is the serial number
// with every character other than letters, digits, blank, "_", "." and "-" replaced by "_"; when
// nothing usable is left the main settings file stays in use.

#include <memory>
#include <string>

class WQUhfModem;
namespace WQRM {
class WQReceiver;
}

namespace SettingMappers {

struct ReceiverIdentity {
  std::string software;
  std::string board;
  std::string serial;
};

// The device-settings file name for a serial number; empty when nothing usable is left.
std::string DeviceSettingsNameFor(const std::string& serial);
// The identity kept from the last start (empty before one).
ReceiverIdentity GetLastReceiverIdentity();

// Returns the UHF modem (null until the modem exists).
std::shared_ptr<WQUhfModem> OnReceiverWorkStarted(WQRM::WQReceiver& receiver);
// How many starts of the receiver's work have had their mappers applied (the antenna height and
// the device settings file are the board's only from then on).
int GetReceiverStartsApplied();

}  // namespace SettingMappers
