#pragma once
// The NTRIP client as a service of the manager: the caster's bytes go unchanged through a
// non-blocking hand-off and the router to the board's corrections port (the route is made before
// the client starts and removed after it stopped); GGA sentences go to the caster from a thread
// of their own.

#include <memory>

#include "NetworkServices/Manager/CorrectionsHandoff.h"
#include "NetworkServices/Manager/GgaForwarder.h"
#include "NetworkServices/Manager/INetworkService.h"
#include "NetworkServices/Ntrip/NtripClient.h"

class DataStreamRouter;

namespace NetworkServices {

class ICorrectionsBoard;

class NtripClientService : public INetworkService {
 public:
  NtripClientService(Ntrip::NtripSettings settings, DataStreamRouter& router, ICorrectionsBoard& board,
                     std::shared_ptr<Util::IWaitClock> clock);
  ~NtripClientService() override;

  bool Start() override;
  void Stop() override;
  std::string GetStateText() const override;
  void ForwardGga(const std::string& sentence) override;

  std::uint64_t GetDroppedBytes() const { return handoff_.GetDroppedBytes(); }

 private:
  DataStreamRouter& router_;
  ICorrectionsBoard& board_;
  CorrectionsHandoff handoff_{"NtripClient"};
  Ntrip::NtripClient client_;
  std::unique_ptr<GgaForwarder> gga_;
  Util::IDataStream* routedTo_ = nullptr;
  bool started_ = false;
};

}  // namespace NetworkServices
