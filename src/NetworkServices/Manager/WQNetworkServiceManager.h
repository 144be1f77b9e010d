#pragma once
// Runs the one network service the settings choose ("NetworkClientType" with its "isEnabled"
// on) while the active adapter has an address: the NTRIP client or the board's own correction
// client (both an RTN connection), or the NTRIP server. `Update` (every second, from the status
// controller) starts, stops and restarts it; a client that failed reconnects on its own back-off.
// GGA sentences of the receiver go to the running client at the configured spacing.
//
// Threads: `Update` on one thread; the GGA listener on the receiver's; the texts from any.
// Nothing blocks while the manager's lock is held: a stopping service is joined outside it.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Devices/GnssReceiver/IReceiverModelRegisterable.h"
#include "NetworkServices/Manager/INetworkService.h"
#include "NetworkServices/Manager/NetworkServiceSettings.h"
#include "Utils/Time/WaitClock.h"

class DataStreamRouter;

namespace NetworkServices {
class ICorrectionsBoard;
}

class WQNetworkServiceManager : public IReceiverModelRegisterable, public WQRM::IGnssMessageListener {
 public:
  struct Dependencies {
    DataStreamRouter* router = nullptr;
    NetworkServices::ICorrectionsBoard* board = nullptr;
    std::shared_ptr<NetworkServices::INetworkServiceSettingsStore> settings;
    // `WQNetworkAdapterManager::HasIpAddress` in the program.
    std::function<bool()> hasIpAddress;
    // Back-off, GGA spacing and the board client's state reads; empty: real time.
    std::shared_ptr<Util::IWaitClock> clock;
  };

  explicit WQNetworkServiceManager(Dependencies dependencies);
  // Stops the running service.
  ~WQNetworkServiceManager() override;
  WQNetworkServiceManager(const WQNetworkServiceManager&) = delete;
  WQNetworkServiceManager& operator=(const WQNetworkServiceManager&) = delete;

  void Update();
  // Stops whatever runs (the program's close); `Update` may start it again.
  void StopService();

  bool IsRtnActive() const { return rtnActive_.load(); }
  // "RTN" while an RTN connection runs, else "NTRIP", "RCV" or "-" by the chosen type.
  std::string GetClientTypeText() const;
  // The NTRIP client's state text, "-" while no client runs or was refused.
  std::string GetNtripClientStatusText() const;
  std::string GetNtripServerStatusText() const;
  // The board client's state as the board reports it, "--" until the first read.
  std::string GetReceiverClientStatusText() const;
  // 1 when the last GGA of the receiver was forwarded, 0 otherwise.
  unsigned char GetGgaSentFlag() const { return ggaSent_.load(); }

  int Register(WQRM::ReceiverModelPtr model) override;
  void Unregister(WQRM::ReceiverModelPtr model) override;
  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
  // One GGA sentence of the receiver (line end optional).
  void HandleGga(std::string sentence);

 private:
  struct Running {
    NetworkServices::ServiceKind kind = NetworkServices::ServiceKind::None;
    NetworkServices::ServiceSettings settings;
    // Null when the settings were refused: the kind keeps its state text until they change.
    std::unique_ptr<NetworkServices::INetworkService> service;
    std::string refusedText;
  };

  std::unique_ptr<NetworkServices::INetworkService> MakeService(NetworkServices::ServiceKind kind,
                                                                const NetworkServices::ServiceSettings& settings,
                                                                std::string& refusedText);
  std::string StateTextOf(NetworkServices::ServiceKind kind, const char* none) const;
  void Retire(Running& running);

  Dependencies deps_;
  std::shared_ptr<Util::IWaitClock> clock_;
  mutable std::mutex lock_;
  Running running_;
  std::string clientType_ = "ntrip_client";
  std::int64_t lastGgaMs_ = -1;
  std::atomic<bool> rtnActive_{false};
  std::atomic<unsigned char> ggaSent_{0};
  std::mutex modelLock_;
  WQRM::ReceiverModelPtr model_;
};
