#pragma once
// The device manager's GPRS modem: the phone switched through the communication board the
// manager hands out, the GSM modem device's AT model on the module's port, the dial-up link on
// its tty; and the GPRS connection the receiver runs itself.

#include <functional>
#include <memory>
#include <string>

#include "DialUp/IDialUp.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"

class WQKP4DeviceManager;

namespace Gprs {

struct GprsModemOptions {
  // The module's port, as "Serial:<device>:<rate>".
  std::wstring modemAddress;
  // The tty pppd opens; empty: the port's device name.
  std::string dialDevice;
  std::shared_ptr<Host::DialUp::IDialUp> dialUp;
  // The PIN and dial values of the SIM card in use, read at each step that needs them.
  std::function<WQGprsModem::Profile()> profile;
};

// Over the GSM modem device's AT model (controlling mode 1); null when the address does not parse,
// no dial-up is given or the manager has no such modem.
std::shared_ptr<WQGprsModem> MakeGprsModem(WQKP4DeviceManager& manager, GprsModemOptions options);

// The GPRS connection the receiver runs, over the receiver model of the receiver's command port
// (none while the manager has no receiver).
std::shared_ptr<WQGprsKordaModem> MakeGprsKordaModem(WQKP4DeviceManager& manager);

}  // namespace Gprs
