#pragma once
// What the NTRIP client and server share: the worker thread that runs their session. Stop shuts
// the socket down so that a thread blocked on a silent caster wakes at once; a run that still does
// not end within the bound is left to finish on its own, on the session it owns.
#include "NetworkServices/Ntrip/NtripSession.h"
#include "NetworkServices/Ntrip/NtripState.h"

#include <memory>

namespace Util {
class Thread;
}

namespace Ntrip {

class NtripWorker {
 public:
  using StateObserver = NtripSession::StateObserver;
  static constexpr int kStopBoundMs = 5000;

  virtual ~NtripWorker();
  NtripWorker(const NtripWorker&) = delete;
  NtripWorker& operator=(const NtripWorker&) = delete;

  // Set before Start; called on the worker thread at every change of state.
  void SetStateObserver(StateObserver observer) { session_->SetStateObserver(std::move(observer)); }
  void Start();
  // Returns within kStopBoundMs.
  void Stop();
  NtripState GetState() const { return session_->GetState(); }
  const char* GetStateTextNow() const { return GetStateText(GetState()); }

 protected:
  explicit NtripWorker(std::shared_ptr<NtripSession> session);

 private:
  std::shared_ptr<NtripSession> session_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace Ntrip
