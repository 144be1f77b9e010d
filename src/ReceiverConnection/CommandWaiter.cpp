/*
 * Lets one thread sleep until another delivers the reply to its tagged command. The caller uses
 * Reset and SetTag before sending, since a reply with a different tag is dropped, then waits and
 * fetches the text with GetReply. One mutex guards the tag, the text, the flags and the activity
 * time.
 */
#include "ReceiverConnection/CommandWaiter.h"

#include <cstring>

namespace WQRM {

CommandWaiter::CommandWaiter(std::shared_ptr<Util::IWaitClock> clock) : clock_(std::move(clock)) {}

// Discards a signal left from the previous command but keeps the collected text, which Reset
// clears.
void CommandWaiter::SetTag(const std::string& tag) {
  std::lock_guard<std::mutex> guard(lock_);
  tag_ = tag;
  lastActivity_ = 0;
  signalled_ = false;
}

void CommandWaiter::Reset() {
  std::lock_guard<std::mutex> guard(lock_);
  reply_.clear();
  // Failure is the starting state, so a wait that ends without a reply reads as failed.
  failed_ = true;
  lastActivity_ = 0;
}

bool CommandWaiter::Wait(std::int64_t ms) {
  std::unique_lock<std::mutex> lock(lock_);
  const bool got =
      clock_->WaitFor(lock, signal_, ms < 0 ? 0 : ms, [this] { return signalled_ || interrupted_; });
  // Consumes the signal, so the next Wait needs a new reply. The interruption flag is left set and
  // makes later waits return true as well.
  signalled_ = false;
  return got || interrupted_;
}

// The result is the failure flag: true means that the command did not succeed.
bool CommandWaiter::GetReply(std::string& out) const {
  std::lock_guard<std::mutex> guard(lock_);
  out = reply_;
  return failed_;
}

bool CommandWaiter::IsActiveWithin(std::int64_t ms) const {
  if (ms < 0) return false;
  std::lock_guard<std::mutex> guard(lock_);
  // Zero means no activity yet. With ms = 300, activity at 1000 still counts at 1299 but not at
  // 1300.
  return lastActivity_ != 0 && clock_->NowMs() - lastActivity_ < ms;
}

bool CommandWaiter::MatchesTag(const char* tag) const {
  std::lock_guard<std::mutex> guard(lock_);
  return tag != nullptr && tag_ == tag;
}

void CommandWaiter::OnReply(const char* tag, bool ok, const char* text, int length) {
  std::lock_guard<std::mutex> guard(lock_);
  if (tag == nullptr || tag_ != tag) return;
  lastActivity_ = clock_->NowMs();
  // Appended: a reply that comes in several tagged parts is collected whole by a collecting wait.
  if (text != nullptr && length > 0) reply_.append(text, static_cast<std::size_t>(length));
  failed_ = !ok;
  signalled_ = true;
  signal_.notify_all();
}

// Refreshes the activity time without waking the waiter, which lets WaitStrict run past its
// time-out while the board is still working.
void CommandWaiter::OnReplyProgress(const char* tag) {
  std::lock_guard<std::mutex> guard(lock_);
  if (tag == nullptr || tag_ != tag) return;
  lastActivity_ = clock_->NowMs();
}

void CommandWaiter::OnDisconnected() {
  std::lock_guard<std::mutex> guard(lock_);
  // Appended: whatever the board said for the tag before the loss stays readable in front of it.
  reply_ += "disconnected";
  failed_ = true;
  signalled_ = true;
  signal_.notify_all();
}

void CommandWaiter::Interrupt() {
  std::lock_guard<std::mutex> guard(lock_);
  interrupted_ = true;
  failed_ = true;
  signal_.notify_all();
}

bool CommandWaiter::IsInterrupted() const {
  std::lock_guard<std::mutex> guard(lock_);
  return interrupted_;
}

// With a time-out of 3000 and progress at 2000, the wait ending at 3000 is repeated; if nothing
// more comes, the one ending at 6000 gives up.
bool CommandWaiter::WaitStrict(std::int64_t timeoutMs) {
  for (;;) {
    if (Wait(timeoutMs)) return true;
    if (!IsActiveWithin(timeoutMs)) return false;
  }
}

// Goes on until a whole gap passes with neither a reply nor progress, or an interruption comes.
// The outcome is read through GetReply.
void CommandWaiter::WaitCollecting(std::int64_t firstMs, std::int64_t gapMs) {
  bool more = Wait(firstMs) || IsActiveWithin(firstMs);
  while (more && !IsInterrupted()) more = Wait(gapMs) || IsActiveWithin(gapMs);
}

}  // namespace WQRM
