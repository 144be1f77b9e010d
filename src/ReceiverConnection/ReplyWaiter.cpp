/*
 * Lets one thread wait for the reply to a tagged command while another delivers it. Incoming
 * replies add text and raise a signal, and progress only refreshes the activity time, which lets a
 * wait go on. SetTag clears an old signal and Reset clears the old text, so a new exchange needs
 * both.
 */
#include "ReceiverConnection/ReplyWaiter.h"

#include <cstring>

namespace WQRM {

ReplyWaiter::ReplyWaiter(std::shared_ptr<Util::IWaitClock> clock) : clock_(std::move(clock)) {}

void ReplyWaiter::SetTag(const std::string& tag) {
  std::lock_guard<std::mutex> guard(lock_);
  tag_ = tag;
  lastActivity_ = 0;
  signalled_ = false;
}

void ReplyWaiter::Reset() {
  std::lock_guard<std::mutex> guard(lock_);
  reply_.clear();
  // Failure is the starting value, so silence never reads as success.
  failed_ = true;
  lastActivity_ = 0;
}

bool ReplyWaiter::Wait(std::int64_t ms) {
  std::unique_lock<std::mutex> lock(lock_);
  const bool got =
      clock_->WaitFor(lock, signal_, ms < 0 ? 0 : ms, [this] { return signalled_; });
  // The signal is used up here, so each wait needs a new one; a reply that came before the call
  // still ends the wait at once.
  signalled_ = false;
  return got;
}

bool ReplyWaiter::GetReply(std::string& out) const {
  std::lock_guard<std::mutex> guard(lock_);
  out = reply_;
  // True means that the reply failed or none came.
  return failed_;
}

bool ReplyWaiter::IsActiveWithin(std::int64_t ms) const {
  if (ms < 0) return false;
  std::lock_guard<std::mutex> guard(lock_);
  // Zero stands for no activity since the last SetTag or Reset.
  return lastActivity_ != 0 && clock_->NowMs() - lastActivity_ < ms;
}

bool ReplyWaiter::MatchesTag(const char* tag) const {
  std::lock_guard<std::mutex> guard(lock_);
  return tag != nullptr && tag_ == tag;
}

void ReplyWaiter::OnReply(const char* tag, bool ok, const char* text, int length) {
  std::lock_guard<std::mutex> guard(lock_);
  if (tag == nullptr || tag_ != tag) return;
  lastActivity_ = clock_->NowMs();
  // Appended: a reply that comes in several tagged parts is collected whole by a collecting wait.
  if (text != nullptr && length > 0) reply_.append(text, static_cast<std::size_t>(length));
  failed_ = !ok;
  signalled_ = true;
  signal_.notify_all();
}

void ReplyWaiter::OnReplyProgress(const char* tag) {
  std::lock_guard<std::mutex> guard(lock_);
  if (tag == nullptr || tag_ != tag) return;
  // No signal is raised, since the reply is not complete yet.
  lastActivity_ = clock_->NowMs();
}

// Not tied to a tag: a loss ends the wait whatever command is running.
void ReplyWaiter::OnDisconnected() {
  std::lock_guard<std::mutex> guard(lock_);
  // Appended: whatever the board said for the tag before the loss stays readable in front of it.
  reply_ += "disconnected";
  failed_ = true;
  signalled_ = true;
  signal_.notify_all();
}

bool ReplyWaiter::WaitStrict(std::int64_t timeoutMs) {
  for (;;) {
    if (Wait(timeoutMs)) return true;
    // With 1000 ms and progress at 900, the wait ending at 1000 is followed by another full one,
    // and it gives up at 2000 if nothing more comes.
    if (!IsActiveWithin(timeoutMs)) return false;
  }
}

// With a gap of 200 ms and replies at 50 and 200, collecting ends at about 400.
void ReplyWaiter::WaitCollecting(std::int64_t firstMs, std::int64_t gapMs) {
  bool more = Wait(firstMs) || IsActiveWithin(firstMs);
  while (more) more = Wait(gapMs) || IsActiveWithin(gapMs);
}

bool WaitReply(ReplyWaiter& waiter, std::string& reply, std::int64_t timeoutMs, std::int64_t gapMs, bool strict) {
  if (strict) {
    if (!waiter.WaitStrict(timeoutMs)) throw ReplyTimeoutError();
  } else {
    // Silence does not throw here; it shows only in the result of GetReply.
    waiter.WaitCollecting(timeoutMs, gapMs);
  }
  return waiter.GetReply(reply);
}

}  // namespace WQRM
