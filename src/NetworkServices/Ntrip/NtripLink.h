#pragma once
// One TCP connection to a caster with every wait bounded on the given clock: the connect and each
// receive poll in short real-time slices, so a stop (Shutdown from another thread) or a deadline
// on the clock ends them.
#include "Utils/Time/WaitClock.h"
#include "Utils/Sockets/SocketHandle.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Ntrip {

class NtripLink {
 public:
  enum class Result { Ok, Refused, TimedOut, Closed, Stopped };

  explicit NtripLink(Util::IWaitClock& clock) : clock_(clock) {}

  Result Connect(const std::string& host, int port, std::int64_t deadlineMs);
  bool SendAll(const std::string& bytes);
  // Waits for bytes until the deadline on the clock; Ok with at least one byte in `out`.
  Result Receive(std::string& out, std::int64_t deadlineMs);
  // Wakes every wait of the connection and makes further ones end with Stopped.
  void Shutdown();
  void Close();
  bool IsStopped() const { return stopped_.load(); }
  void Reset() { stopped_ = false; }

 private:
  Util::IWaitClock& clock_;
  TCP::SocketHandle socket_;
  std::atomic<bool> stopped_{false};
};

}  // namespace Ntrip
