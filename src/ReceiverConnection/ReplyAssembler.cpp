/*
 * Takes the reply messages of a port, joins the parts that carry the same tag and passes finished
 * replies to the listeners. A part whose braces balance on its own is delivered at once; otherwise
 * it waits in pending_ until later parts bring the sum to zero. The pending list has its own lock,
 * which is released before listeners are called.
 */
#include "ReceiverConnection/ReplyAssembler.h"

#include <algorithm>
#include <utility>

#include "ReceiverConnection/CommandLanguage.h"
#include "Utils/Ports/ReplyFrame.h"

namespace WQRM {

ReplyAssembler::ReplyAssembler(std::shared_ptr<Util::IWaitClock> clock) : clock_(std::move(clock)) {}

void ReplyAssembler::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  int size = 0;
  const char* bytes = message->GetDataPointer(size);
  OnFrame(bytes, size);
}

// The first pass counts all braces, and the second, run only if there is a quote, takes back the
// quoted ones. For {"}"} the first pass gives 1 - 2 = -1 and the second adds 1, giving 0.
int ReplyAssembler::BraceBalance(const std::string& text) {
  int balance = 0;
  for (char c : text) {
    if (c == '{') ++balance;
    if (c == '}') --balance;
  }
  if (text.find('"') == std::string::npos) return balance;
  bool quoted = false;
  bool escaped = false;
  for (char c : text) {
    if (escaped) {
      escaped = false;
      continue;
    }
    if (c == '"') quoted = !quoted;
    else if (c == '\\') escaped = true;
    else if (quoted && c == '{') --balance;
    else if (quoted && c == '}') ++balance;
  }
  return balance;
}

void ReplyAssembler::OnFrame(const char* bytes, int length) {
  // Without listeners nothing is joined, and error replies are not counted either.
  if (listeners_.IsEmpty() || bytes == nullptr) return;
  Communication::ReplyFrame frame;
  const std::size_t size = length < 0 ? 0 : static_cast<std::size_t>(length);
  const bool split = Communication::SplitReplyFrame(bytes, size, frame);
  // Any id but the reply's is an error reply: the subscription brings only "RE" and "ER".
  frame.error = std::string(bytes, std::min<std::size_t>(size, 2)) != KordaReplyId;
  // Counted before the split result is checked, so an error frame that cannot be split still
  // counts.
  if (frame.error) ++errorReplies_;
  if (!split) return;

  Reply part;
  part.tag = std::move(frame.tag);
  part.error = frame.error;
  part.text = std::move(frame.text);
  part.depth = BraceBalance(part.text);
  const std::size_t firstText = part.text.find_first_not_of(' ');
  if (firstText != std::string::npos) part.text.erase(0, firstText);
  const std::int64_t now = clock_->NowMs();
  part.firstPartMs = now;

  Reply complete;
  bool isComplete = false;
  {
    std::lock_guard<std::mutex> guard(pendingLock_);
    // Runs before the search, so a part is never joined to an expired one with its tag.
    ExpireOld(now);
    auto entry = std::find_if(pending_.begin(), pending_.end(), [&](const Reply& r) { return r.tag == part.tag; });
    if (entry == pending_.end()) {
      if (part.depth == 0) {
        complete = std::move(part);
        isComplete = true;
      } else {
        // Copied, not moved, because part.tag is still needed for the progress call below.
        pending_.push_back(part);
      }
    } else {
      entry->text += part.text;
      // A first part "{1,{2" has depth 2; the next part ",3}}" adds -2, so the sum is zero and the
      // reply is complete.
      entry->depth += part.depth;
      if (entry->depth == 0) {
        complete = std::move(*entry);
        pending_.erase(entry);
        isComplete = true;
      }
    }
  }
  if (isComplete) {
    // Called outside pendingLock_, so a listener may call ForgetPending without locking the mutex
    // twice.
    Deliver(complete);
  } else {
    listeners_.Notify([&](IReplyListener& l) { l.OnReplyProgress(part.tag.c_str()); });
  }
}

void ReplyAssembler::Deliver(const Reply& reply) {
  listeners_.Notify([&](IReplyListener& l) {
    l.OnReply(reply.tag.c_str(), !reply.error, reply.text.c_str(), static_cast<int>(reply.text.size()));
  });
}

void ReplyAssembler::ExpireOld(std::int64_t nowMs) {
  // Age runs from the first part and later parts do not renew it. A reply exactly 30000 ms old is
  // still kept.
  pending_.remove_if([&](const Reply& r) { return nowMs - r.firstPartMs > kPendingLifeMs; });
}

void ReplyAssembler::ForgetPending(const std::string& tag) {
  std::lock_guard<std::mutex> guard(pendingLock_);
  pending_.remove_if([&](const Reply& r) { return r.tag == tag; });
}

std::size_t ReplyAssembler::GetPendingCount() const {
  std::lock_guard<std::mutex> guard(pendingLock_);
  return pending_.size();
}

void ReplyAssembler::NotifyDisconnect() {
  // Pending parts are left alone here; they go when they expire or their tag is forgotten.
  listeners_.Notify([](IReplyListener& l) { l.OnDisconnected(); });
}

}  // namespace WQRM
