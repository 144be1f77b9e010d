#pragma once
// What the NTRIP client and server share: the worker thread, the state with its observer, and the
// reconnect loop with its back-off on the injectable clock. Stop shuts the socket down so that a
// thread blocked on a silent caster wakes at once.
#include "NetworkServices/Ntrip/NtripLink.h"
#include "NetworkServices/Ntrip/NtripState.h"
#include "ReceiverConnection/WaitClock.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Ntrip {

class NtripWorker : public IRunnable {
 public:
  using StateObserver = std::function<void(NtripState)>;
  static constexpr int kStopBoundMs = 5000;

  ~NtripWorker() override;

  // Set before Start; called on the worker thread at every change of state.
  void SetStateObserver(StateObserver observer) { observer_ = std::move(observer); }
  void Start();
  // Returns within kStopBoundMs.
  void Stop();
  NtripState GetState() const;
  const char* GetStateTextNow() const { return GetStateText(GetState()); }

  void Run() final;

 protected:
  NtripWorker(const std::string& threadName, std::shared_ptr<WQRM::IWaitClock> clock);

  // One attempt from connect to the end of the connection; the state it ended in. `connectedMs`
  // says how long it was connected.
  virtual NtripState RunSession(std::int64_t& connectedMs) = 0;
  // False ends the attempts (the settings were refused, or the work is done).
  virtual bool ShouldReconnect(NtripState ended) const = 0;
  void SetState(NtripState state);
  bool IsStopping() const;
  // Reads a reply head with the reply deadline; the bytes behind it go to `body`.
  NtripState ReadReplyHead(class ReplyReader& reader, std::string& body);
  std::int64_t Now() const { return clock_->NowMs(); }
  // Connects with the connect deadline; Connecting on success, else the failure's state.
  NtripState ConnectToCaster(const std::string& host, int port);
  const char* Role() const { return threadName_.c_str(); }

  std::shared_ptr<WQRM::IWaitClock> clock_;
  NtripLink link_;

 private:
  std::string threadName_;
  Util::Thread thread_;
  StateObserver observer_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  NtripState state_ = NtripState::Init;
};

}  // namespace Ntrip
