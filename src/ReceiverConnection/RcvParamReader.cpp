/*
 * Polls subscribed parameters with tagged print requests and passes the replies to the listeners
 * of each name. The thread's loop collects the due names under lock_, notes their tags in pending_
 * and sends after letting the lock go. OnReply looks the tag up there, copies the listener set and
 * calls it outside lock_. Subscribing and removing change the same maps under lock_, and the
 * thread is first started by a subscription.
 */
#include "ReceiverConnection/RcvParamReader.h"

#include "ReceiverConnection/PollSchedule.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace WQRM {

class RcvParamReader::Loop : public IRunnable {
 public:
  explicit Loop(ReceiverLink& core) : core_(core) {}

  void Run() override;
  bool IsReady() const;
  bool Pause(std::int64_t ms);

  ReceiverLink& core_;
  mutable std::mutex lock_;
  // Held from the look-up of a reply's listeners until their calls return; a removal takes it
  // after removing, so a listener is never called once its removal has returned and its owner may
  // go. Recursive: a listener may remove itself from its own call. Taken before `lock_`.
  std::recursive_mutex deliveryLock_;
  // A name is present only while it has at least one listener, so the presence of a key alone
  // tells whether the name is subscribed.
  std::map<std::string, std::set<IParameterListener*>> subscriptions_;
  PollSchedule schedule_;
  std::deque<std::pair<int, std::string>> pending_;  // tag and name, in send order
  std::atomic<bool> stopping_{false};
  std::mutex pauseLock_;
  std::condition_variable pauseSignal_;
};

RcvParamReader::RcvParamReader(ReceiverLink& core)
    : core_(core),
      loop_(std::make_shared<Loop>(core)),
      thread_(std::make_unique<Util::Thread>("RcvParamReader", loop_)) {
  loop_->schedule_.SetTolerance(kToleranceMs);
  // Registered last, because OnReply uses loop_ and replies may come from here on.
  core_.AddReplyListener(this);
}

RcvParamReader::~RcvParamReader() {
  loop_->stopping_ = true;
  {
    // The flag is already set, so by the time this lock is gained a pause has either seen it or is
    // waiting for the signal; none can miss both.
    std::lock_guard<std::mutex> guard(loop_->pauseLock_);
    loop_->pauseSignal_.notify_all();
  }
  thread_->RequestStop();
  thread_->Join(-1);
  // Must come before the members are destroyed, as OnReply works on loop_.
  core_.RemoveReplyListener(this);
}

std::int64_t RcvParamReader::RoundPeriod(int periodMs) {
  std::int64_t period = periodMs <= 0 ? 5000 : periodMs < 500 ? 500 : periodMs;
  // The integer division drops the remainder: 1700 / 500 is 3, giving 1500. The raise to 500 above
  // keeps a value such as 300 from becoming 0.
  return period / 500 * 500;
}

// The caller must hold lock_, since the subscriptions are read here.
void RcvParamReader::StartIfNeeded() {
  if (!loop_->subscriptions_.empty() && !thread_->IsRunning() && !loop_->stopping_.load()) thread_->Start();
}

void RcvParamReader::SubscribeParameter(const std::string& name, IParameterListener* listener, int periodMs) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  // A set: the same listener subscribed twice to one name is called once per reply, and one
  // removal is enough.
  loop_->subscriptions_[name].insert(listener);
  loop_->schedule_.Add(RoundPeriod(periodMs), name);
  StartIfNeeded();
}

bool RcvParamReader::IsParameterSubscribed(const std::string& name) const {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  return loop_->subscriptions_.count(name) != 0;
}

void RcvParamReader::UnsubscribeParameter(const std::string& name, IParameterListener* listener) {
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    const auto found = loop_->subscriptions_.find(name);
    if (found == loop_->subscriptions_.end()) return;
    found->second.erase(listener);
    if (found->second.empty()) {
      loop_->subscriptions_.erase(found);
      loop_->schedule_.Remove(name);
    }
    StartIfNeeded();
  }
  // Taken only to wait for a delivery in progress, and only after lock_ was released above:
  // OnReply takes the two in the opposite order, so holding lock_ here could deadlock.
  std::lock_guard<std::recursive_mutex> delivered(loop_->deliveryLock_);
}

void RcvParamReader::UnsubscribeParameterListener(IParameterListener* listener) {
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    for (auto it = loop_->subscriptions_.begin(); it != loop_->subscriptions_.end();) {
      it->second.erase(listener);
      if (it->second.empty()) {
        // The name is used before the erase, which destroys the key it refers to.
        loop_->schedule_.Remove(it->first);
        it = loop_->subscriptions_.erase(it);
      } else {
        ++it;
      }
    }
    StartIfNeeded();
  }
  std::lock_guard<std::recursive_mutex> delivered(loop_->deliveryLock_);
}

// Pending requests stay; a late reply to one finds no subscription in OnReply and is dropped.
void RcvParamReader::ClearSubscriptions() {
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    loop_->schedule_.Clear();
    loop_->subscriptions_.clear();
  }
  std::lock_guard<std::recursive_mutex> delivered(loop_->deliveryLock_);
}


bool RcvParamReader::Loop::IsReady() const {
  const ReceiverModelState& state = const_cast<ReceiverLink&>(core_).GetState();
  return state.IsParameterReadable(core_);
}

bool RcvParamReader::Loop::Pause(std::int64_t ms) {
  std::unique_lock<std::mutex> lock(pauseLock_);
  return !core_.GetClock()->WaitFor(lock, pauseSignal_, ms, [this] { return stopping_.load(); });
}

void RcvParamReader::Loop::Run() {
  do {
    bool idle = false;
    {
      std::lock_guard<std::mutex> guard(lock_);
      idle = subscriptions_.empty();
    }
    if (idle || !IsReady()) {
      // A new subscription does not end this pause, so its first request may go out up to kIdleMs
      // later.
      Pause(kIdleMs);
      // In a do-while this jumps to the condition, so a stop is noticed after an idle pause too.
      continue;
    }
    std::vector<std::pair<int, std::string>> work;
    std::int64_t next = 0;
    {
      std::lock_guard<std::mutex> guard(lock_);
      const std::int64_t now = core_.GetClock()->NowMs();
      std::vector<std::string> due;
      next = schedule_.CollectDue(now, due);
      for (const std::string& name : due) {
        if (subscriptions_.count(name) == 0) continue;
        const int tag = std::atoi(NextTag().c_str());
        work.emplace_back(tag, name);
        // Noted before the request is sent, so that even an immediate reply finds its tag.
        pending_.emplace_back(tag, name);
      }
      while (pending_.size() > kMostPending) pending_.pop_front();
    }
    for (const auto& request : work) {
      // Requests left unsent here remain in pending_ until a reply to a later one or the size cap
      // removes them.
      if (!IsReady()) break;
      std::string tag = std::to_string(request.first);
      core_.PrintNoWait(request.second, tag, false);
    }
    // The clock is read again because sending took time: with the next due time at 12500 and
    // sending over at 12120, the pause is 380 ms.
    const std::int64_t wait = next - core_.GetClock()->NowMs();
    if (wait > 0) Pause(wait);
  } while (!stopping_.load());
}

void RcvParamReader::OnReply(const char* tagText, bool ok, const char* text, int length) {
  const int tag = tagText != nullptr ? std::atoi(tagText) : 0;
  if (tag == 0) return;
  std::string name;
  std::set<IParameterListener*> listeners;
  std::lock_guard<std::recursive_mutex> delivering(loop_->deliveryLock_);
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    const auto request = std::find_if(loop_->pending_.begin(), loop_->pending_.end(),
                                      [&](const std::pair<int, std::string>& p) { return p.first == tag; });
    if (request == loop_->pending_.end()) return;
    const auto subscription = loop_->subscriptions_.find(request->second);
    if (subscription == loop_->subscriptions_.end()) return;
    name = request->second;
    // A copy, so a listener may unsubscribe during its call without disturbing the loop below.
    listeners = subscription->second;
    // With 41, 42 and 43 pending, a reply to 42 removes 41 and 42; a late reply to 41 is then
    // ignored.
    loop_->pending_.erase(loop_->pending_.begin(), std::next(request));
  }
  const std::string value(text != nullptr ? text : "", text != nullptr && length > 0 ? static_cast<std::size_t>(length) : 0);
  for (IParameterListener* listener : listeners) listener->OnParameter(name.c_str(), value.c_str(), text != nullptr ? text : "", ok);
}

}  // namespace WQRM
