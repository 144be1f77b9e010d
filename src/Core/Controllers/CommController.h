#pragma once
// Keeps the radio and network side of the system state current and gives the communication
// devices their periodic upkeep on "YQcoreTimer": the UHF modem's transmitted bytes, link
// quality, states and answer; GPRS status and the GSM start; the Ethernet link; Wi-Fi and the
// network services; Bluetooth; and the TCP server's listening socket.
//
// The TCP server is asked to listen whenever it does not; whether it may is its own switch and
// password, and it keeps to the address it is given (the configured one, else the active
// adapter's), never every address. UHF counts that are no number are skipped; the total is
// unsigned 32-bit.

#include <cstdint>
#include <string>

namespace Util {
class ITimerService;
}

class CommController {
 public:
  void Run(Util::ITimerService& mainTimer);
  void Stop(Util::ITimerService& mainTimer);

  void UpdateUHFModem();
  void UpdateUHFLinkQuality();
  void UpdateUHFState();
  void SetUHFAlarm();
  void UpdateGSMGPRS();
  void UpdateLANStatus();
  void UpdateWiFiStatus();
  void UpdateBTStatus();
  void UpdateNetworkServers();

  std::uint32_t UhfTotal() const { return uhfTotal_; }

 private:
  std::uint32_t uhfTotal_ = 0;
};

// Whether a listening server at serverAddress must be restarted for the adapter address ip.
bool NeedsServerRestart(const std::string& ip, const std::string& serverAddress);
