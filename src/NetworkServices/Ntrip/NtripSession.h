#pragma once
// The run of an NTRIP worker: its state with the observer, the caster link and the reconnect loop
// with its back-off on the injectable clock. The worker thread owns it together with the worker,
// so a run that outlives a timed-out stop never touches a freed worker. The client and the server
// give the one attempt from connect to the end of the connection.
#include "NetworkServices/Ntrip/NtripLink.h"
#include "NetworkServices/Ntrip/NtripState.h"
#include "Utils/Time/WaitClock.h"
#include "Utils/Threads/IRunnable.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Ntrip {

class NtripSession : public IRunnable {
 public:
  using StateObserver = std::function<void(NtripState)>;

  NtripSession(const std::string& role, std::shared_ptr<Util::IWaitClock> clock);

  // Set before the run starts; called on the worker thread at every change of state.
  void SetStateObserver(StateObserver observer) { observer_ = std::move(observer); }
  // Clears a previous stop before a new run.
  void PrepareStart();
  // Ends the waits of the run: the back-off and every wait on the link.
  void RequestStop();
  NtripState GetState() const;
  const char* Role() const { return role_.c_str(); }

  void Run() final;

 protected:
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

  std::shared_ptr<Util::IWaitClock> clock_;
  NtripLink link_;

 private:
  const std::string role_;
  StateObserver observer_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  NtripState state_ = NtripState::Init;
};

}  // namespace Ntrip
