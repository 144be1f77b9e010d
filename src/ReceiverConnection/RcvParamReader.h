#pragma once
// The parameter reader "RcvParamReader" of one port: every subscribed parameter is printed at its
// period with a tagged request that is not waited for; the tagged reply goes to every listener of
// the name. A handled reply also answers every request sent before it, answered or lost. The
// pending requests are kept in send order, not by tag: after the tag counter wraps, a late reply
// to a high tag would otherwise count every request since the wrap as answered. With no later
// reply nothing would ever leave that order, so it holds at most the newest kMostPending.

#include <cstdint>
#include <memory>
#include <string>

#include "ReceiverConnection/ReceiverLink.h"

namespace Util {
class Thread;
}

namespace WQRM {

class IParameterListener {
 public:
  // `value` is the reply body; `reply` points to the same bytes; `ok` is false for an "ER".
  virtual void OnParameter(const char* name, const char* value, const char* reply, bool ok) = 0;

 protected:
  virtual ~IParameterListener() = default;
};

class RcvParamReader : private IReplyListener {
 public:
  static constexpr std::int64_t kToleranceMs = 10;
  static constexpr int kIdleMs = 1000;
  static constexpr std::size_t kMostPending = 1000;

  explicit RcvParamReader(ReceiverLink& core);
  ~RcvParamReader() override;
  RcvParamReader(const RcvParamReader&) = delete;
  RcvParamReader& operator=(const RcvParamReader&) = delete;

  // 0 or less becomes 5000 ms, below 500 becomes 500, others go down to a multiple of 500.
  static std::int64_t RoundPeriod(int periodMs);

  void SubscribeParameter(const std::string& name, IParameterListener* listener, int periodMs);
  bool IsParameterSubscribed(const std::string& name) const;
  void UnsubscribeParameter(const std::string& name, IParameterListener* listener);
  void UnsubscribeParameterListener(IParameterListener* listener);
  void ClearSubscriptions();

 private:
  // The subscriptions, the pending requests and the polling loop: shared with the thread's run.
  class Loop;

  void StartIfNeeded();

  void OnReply(const char* tag, bool ok, const char* text, int length) override;
  void OnReplyProgress(const char*) override {}
  void OnDisconnected() override {}

  ReceiverLink& core_;
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace WQRM
