#pragma once
// What a command's sending thread waits on: the reply listener of one tag. It collects the reply
// text of its tag, notes every sign of activity for the tag (a part of a long reply), and wakes on
// a reply or on the end of the connection. One waiter serves one command over all its attempts.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "ReceiverConnection/Listeners.h"
#include "Utils/Time/WaitClock.h"

namespace WQRM {

class ReplyWaiter : public IReplyListener {
 public:
  explicit ReplyWaiter(std::shared_ptr<Util::IWaitClock> clock = Util::GetSteadyWaitClock());
  ~ReplyWaiter() override = default;
  ReplyWaiter(const ReplyWaiter&) = delete;
  ReplyWaiter& operator=(const ReplyWaiter&) = delete;

  // Arms the waiter for a tag: no activity yet, nothing signalled.
  void SetTag(const std::string& tag);
  // Between two attempts: empty reply, failed, no activity (a signal already given stays).
  void Reset();
  // Waits up to `ms` for a signal and consumes it (the signal resets itself).
  bool Wait(std::int64_t ms);
  // Copies the reply text; answers the failed flag.
  bool GetReply(std::string& out) const;
  // Something for the tag arrived less than `ms` ago (never for a negative `ms` or no activity).
  bool IsActiveWithin(std::int64_t ms) const;
  bool MatchesTag(const char* tag) const;

  // IReplyListener
  void OnReply(const char* tag, bool ok, const char* text, int length) override;
  void OnReplyProgress(const char* tag) override;
  void OnDisconnected() override;

  // Strict wait: returns once a reply came; a reply in progress extends the wait by `timeoutMs`
  // after each part. False when nothing came in time (the caller's time-out).
  bool WaitStrict(std::int64_t timeoutMs);
  // Collecting wait: the first wait `firstMs`, then `gapMs` as long as replies or parts keep
  // coming; ends at the first quiet gap.
  void WaitCollecting(std::int64_t firstMs, std::int64_t gapMs);

 private:
  std::shared_ptr<Util::IWaitClock> clock_;
  mutable std::mutex lock_;
  std::condition_variable signal_;
  bool signalled_ = false;
  std::string tag_;
  std::string reply_;
  bool failed_ = true;
  std::int64_t lastActivity_ = 0;
};

// What a strict reply wait throws when nothing came in time: "Can't get data from receiver!". The
// command sender turns it into the time-out code; it never goes further.
class ReplyTimeoutError : public std::runtime_error {
 public:
  ReplyTimeoutError() : std::runtime_error("Can't get data from receiver!") {}
};

// The command sender's reply wait on `waiter`: strict (one reply, extended while parts come) or
// collecting (`timeoutMs` first, then `gapMs` while replies or parts keep coming). Copies the reply
// text out and answers the failure flag (set for "ER", "disconnected" and no reply).
bool WaitReply(ReplyWaiter& waiter, std::string& reply, std::int64_t timeoutMs, std::int64_t gapMs, bool strict);

}  // namespace WQRM
