#pragma once
// The GPRS modem of the phone module as the program makes it: the module's port from the GSM
// modem's port settings, pppd's entry files in "pppd" under the device root (a private folder),
// and the PIN and dial values of the SIM card the settings choose. The status controller's
// GPRS step (GprsLinkUpkeep) keeps the modem following the connection kind.

#include <functional>
#include <memory>

#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"

class WQKP4DeviceManager;

namespace AppStartup {

// The device manager's GPRS modem factory.
std::function<std::shared_ptr<WQGprsModem>(WQKP4DeviceManager&)> ProgramGprsModemFactory();
// The PIN and GPRS profile of the SIM card in use ("Stng/Communication/GSM_GPRS/UseSimCard").
WQGprsModem::Profile ReadGprsProfile();
// The receiver's PPP profile from the GPRS values of the SIM card in use: PAP and CHAP on, the
// dial number in double quotes.
Gprs::GprsProfile ReadReceiverGprsProfile();
// Called by one thread. The link is wanted while the connection kind is GPRS and the program
// drives the board itself; each Step tells the modem so and runs one of its steps. The modem is
// made at the first wanted link, so the phone module stays with the GSM modem until then.
// While the board is reached through the receiver, the receiver's own connection is started
// each time GPRS becomes the connection kind.
class GprsLinkUpkeep {
 public:
  static bool IsLinkWanted(int connectionKind, int controllingMode);
  static bool IsReceiverLinkWanted(int connectionKind, int controllingMode);
  void Step(WQKP4DeviceManager& devices);
  // The same with the answers given: modem() makes the modem at its first call (null: none).
  void Step(bool wanted, const std::function<WQGprsModem*()>& modem);
  void StepReceiver(bool wanted, const std::function<Gprs::WQGprsKordaModem*()>& modem,
                    const std::function<Gprs::GprsProfile()>& profile);

 private:
  bool made_ = false;
  bool receiverWanted_ = false;
};

}  // namespace AppStartup
