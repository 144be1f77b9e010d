#pragma once
// Turns the "RE" and "ER" messages of one port into complete replies: a long reply comes in
// several messages with one tag, joined until its braces balance (braces inside quotes do not
// count). Every complete reply goes to every reply listener with its tag; each part of a reply
// still open is reported as progress for its tag.
//
// A reply that never balances does not stay forever: it expires after the pending life, or as
// soon as a new command registers its tag, so a later reply with the same tag (after the tag
// counter wrapped) is never joined to it. An error reply is joined like any other; a reply whose
// first part came as an error stays an error reply.

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "ReceiverConnection/ListenerSet.h"
#include "ReceiverConnection/Listeners.h"
#include "Utils/Time/WaitClock.h"

namespace WQRM {

class ReplyAssembler : public IGnssMessageListener {
 public:
  static constexpr std::int64_t kPendingLifeMs = 30000;

  explicit ReplyAssembler(std::shared_ptr<Util::IWaitClock> clock = Util::GetSteadyWaitClock());
  ~ReplyAssembler() override = default;
  ReplyAssembler(const ReplyAssembler&) = delete;
  ReplyAssembler& operator=(const ReplyAssembler&) = delete;

  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  // The bytes of one "RE"/"ER" message (id, three length characters, body).
  void OnFrame(const char* bytes, int length);

  void AddListener(IReplyListener* listener) { listeners_.Add(listener); }
  void RemoveListener(IReplyListener* listener) { listeners_.Remove(listener); }
  void NotifyDisconnect();
  void NotifyDisconnected() { NotifyDisconnect(); }
  // A new command uses this tag: whatever is pending under it belongs to an older command.
  void ForgetPending(const std::string& tag);

  int GetErrorReplyCount() const { return errorReplies_.load(); }
  void ResetErrorReplyCount() { errorReplies_ = 0; }
  std::size_t GetPendingCount() const;

  // Brace balance of a text: "{" minus "}", braces inside double quotes not counted, a backslash
  // escaping the next byte.
  static int BraceBalance(const std::string& text);

 private:
  struct Reply {
    std::string tag;
    bool error = false;
    std::string text;
    int depth = 0;
    std::int64_t firstPartMs = 0;
  };

  void Deliver(const Reply& reply);
  void ExpireOld(std::int64_t nowMs);

  std::shared_ptr<Util::IWaitClock> clock_;
  ListenerSet<IReplyListener> listeners_;
  mutable std::mutex pendingLock_;
  std::list<Reply> pending_;
  std::atomic<int> errorReplies_{0};
};

// The names the port code and the receiver setup know it by.
using ReplyDispatcher = ReplyAssembler;
using KordaReplyListener = ReplyAssembler;

}  // namespace WQRM
