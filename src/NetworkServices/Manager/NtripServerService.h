#pragma once
// The NTRIP server as a service of the manager: the board's output on its corrections port (the
// configured output set) goes through the router and a non-blocking hand-off to the caster. The
// route is made before the output is switched on; stopping switches the output off.

#include <memory>

#include "NetworkServices/Manager/CorrectionsHandoff.h"
#include "NetworkServices/Manager/INetworkService.h"
#include "NetworkServices/Ntrip/NtripServer.h"

class DataStreamRouter;

namespace NetworkServices {

class ICorrectionsBoard;

class NtripServerService : public INetworkService {
 public:
  NtripServerService(Ntrip::NtripSettings settings, int outputSet, DataStreamRouter& router,
                     ICorrectionsBoard& board, std::shared_ptr<Util::IWaitClock> clock);
  ~NtripServerService() override;

  bool Start() override;
  void Stop() override;
  std::string GetStateText() const override;
  void ForwardGga(const std::string&) override {}

  std::uint64_t GetDroppedBytes() const { return handoff_.GetDroppedBytes(); }

 private:
  const int outputSet_;
  DataStreamRouter& router_;
  ICorrectionsBoard& board_;
  CorrectionsHandoff handoff_{"NtripServer"};
  Ntrip::NtripServer server_;
  Util::IDataStream* routedFrom_ = nullptr;
  bool started_ = false;
};

}  // namespace NetworkServices
