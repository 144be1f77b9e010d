#pragma once
// The parameter reader "RcvParamReader" of one port: every subscribed parameter is printed at its
// period with a tagged request that is not waited for; the tagged reply goes to every listener of
// the name. Requests wait in a pending table ordered by when they were sent (tags wrap, so their
// values say nothing about age), bounded by age and by size: a board that stops answering cannot
// make it grow without end.

#include <cstdint>
#include <memory>
#include <string>

#include "ReceiverConnection/ReceiverConnectionCore.h"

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
  static constexpr std::int64_t kPendingLifeMs = 30000;
  static constexpr std::size_t kMostPending = 1000;

  explicit RcvParamReader(ReceiverConnectionCore& core);
  ~RcvParamReader() override;
  RcvParamReader(const RcvParamReader&) = delete;
  RcvParamReader& operator=(const RcvParamReader&) = delete;

  // 0 or less becomes 5000 ms, below 500 becomes 500, others go down to a multiple of 500.
  static std::int64_t RoundPeriod(int periodMs);

  void SubscribeParameter(const std::string& name, IParameterListener* listener, int periodMs);
  bool IsParameterSubscribed(const std::string& name) const;
  void UnsubscribeParameter(const std::string& name, IParameterListener* listener);
  void UnsubscribeParameterListener(IParameterListener* listener);
  // The other names of the same three.
  void PollParameter(const std::string& name, IParameterListener* listener, int periodMs) {
    SubscribeParameter(name, listener, periodMs);
  }
  void StopPollingParameter(const std::string& name, IParameterListener* listener) {
    UnsubscribeParameter(name, listener);
  }
  void StopPolling(IParameterListener* listener) { UnsubscribeParameterListener(listener); }
  void ClearSubscriptions();
  // Also forgets the requests still waiting for a reply (a disconnect).
  void ClearPending();
  std::size_t GetPendingCount() const;

 private:
  // The subscriptions, the pending requests and the polling loop: shared with the thread's run.
  class Loop;

  void StartIfNeeded();

  void OnReply(const char* tag, bool ok, const char* text, int length) override;
  void OnReplyProgress(const char*) override {}
  void OnDisconnected() override {}

  ReceiverConnectionCore& core_;
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace WQRM
