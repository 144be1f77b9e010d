#include "NetworkServices/Ntrip/NtripSession.h"

#include "NetworkServices/Ntrip/NtripLimits.h"
#include "NetworkServices/Ntrip/NtripReply.h"
#include "NetworkServices/Ntrip/ReconnectBackoff.h"
#include "Utils/Logging/Log.h"

namespace Ntrip {

NtripSession::NtripSession(const std::string& role, std::shared_ptr<Util::IWaitClock> clock)
    : clock_(clock ? std::move(clock) : Util::GetSteadyWaitClock()), link_(*clock_), role_(role) {}

void NtripSession::PrepareStart() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = false;
  }
  link_.Reset();
}

void NtripSession::RequestStop() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  link_.Shutdown();
}

bool NtripSession::IsStopping() const {
  std::lock_guard<std::mutex> guard(lock_);
  return stopping_;
}

NtripState NtripSession::GetState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

void NtripSession::SetState(NtripState state) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (state_ == state) return;
    state_ = state;
  }
  Util::Log(std::string(Role()) + ": " + GetStateText(state));
  if (observer_) observer_(state);
}

void NtripSession::Run() {
  ReconnectBackoff backoff;
  while (!IsStopping()) {
    std::int64_t connectedMs = 0;
    const NtripState ended = RunSession(connectedMs);
    link_.Close();
    if (IsStopping()) break;
    SetState(ended);
    std::unique_lock<std::mutex> lock(lock_);
    if (!ShouldReconnect(ended)) {
      wake_.wait(lock, [this] { return stopping_; });
      break;
    }
    clock_->WaitFor(lock, wake_, backoff.NextDelayMs(connectedMs), [this] { return stopping_; });
  }
}

NtripState NtripSession::ConnectToCaster(const std::string& host, int port) {
  SetState(NtripState::Connecting);
  switch (link_.Connect(host, port, Now() + kConnectDeadlineMs)) {
    case NtripLink::Result::Ok:
      return NtripState::Connecting;
    case NtripLink::Result::TimedOut:
      return NtripState::ErrorTimeout;
    case NtripLink::Result::Stopped:
      return GetState();
    default:
      return NtripState::SocketFailed;
  }
}

NtripState NtripSession::ReadReplyHead(ReplyReader& reader, std::string& body) {
  const std::int64_t deadline = Now() + kReplyDeadlineMs;
  for (;;) {
    std::string bytes;
    switch (link_.Receive(bytes, deadline)) {
      case NtripLink::Result::Ok:
        break;
      case NtripLink::Result::TimedOut:
        return NtripState::ErrorTimeout;
      case NtripLink::Result::Stopped:
        return GetState();
      default:
        // A caster may close right after a refusal's status line, without its blank line.
        return reader.HasStatusLine() ? NtripState::Connected : NtripState::SocketFailed;
    }
    switch (reader.Feed(bytes.data(), bytes.size())) {
      case ReplyReader::Progress::NeedMore:
        continue;
      case ReplyReader::Progress::Overrun:
        Util::Log(std::string(Role()) + ": reply head over its length bound, connection ended");
        return NtripState::ErrorUnspecified;
      case ReplyReader::Progress::Complete:
        body = reader.TakeBody();
        return NtripState::Connected;
    }
  }
}

}  // namespace Ntrip
