#pragma once
// The correction client that the GNSS board runs ("rcv_client"): the service sets the board's
// client parameters and switches it on from a thread of its own (board answers may be slow),
// then reads the board's client state once a second on the clock. Stopping switches the client
// and its GGA output off. The state text is the board's own ("connected", "discon", "error"),
// "--" until the first read.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "NetworkServices/Manager/INetworkService.h"
#include "NetworkServices/Manager/NetworkServiceSettings.h"
#include "Utils/Time/WaitClock.h"

namespace NetworkServices {

class ICorrectionsBoard;

class ReceiverClientService : public INetworkService {
 public:
  static constexpr std::int64_t kStatePeriodMs = 1000;

  // `address` is the checked peer address.
  ReceiverClientService(ServiceSettings settings, std::string address, ICorrectionsBoard& board,
                        std::shared_ptr<Util::IWaitClock> clock);
  ~ReceiverClientService() override;

  // False (one log line, no value named) when a value cannot go into a board command line.
  bool Start() override;
  void Stop() override;
  std::string GetStateText() const override;
  void ForwardGga(const std::string&) override {}

 private:
  void Run();

  const ServiceSettings settings_;
  const std::string address_;
  ICorrectionsBoard& board_;
  std::shared_ptr<Util::IWaitClock> clock_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::string state_ = "--";
  std::thread thread_;
};

}  // namespace NetworkServices
