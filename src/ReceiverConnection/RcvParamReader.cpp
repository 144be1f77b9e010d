#include "ReceiverConnection/RcvParamReader.h"

#include <algorithm>
#include <cstdlib>

namespace WQRM {

RcvParamReader::RcvParamReader(ReceiverConnectionCore& core)
    : core_(core), thread_(std::make_unique<Util::Thread>("RcvParamReader", static_cast<IRunnable*>(this))) {
  schedule_.SetTolerance(kToleranceMs);
  core_.AddReplyListener(this);
}

RcvParamReader::~RcvParamReader() {
  stopping_ = true;
  {
    std::lock_guard<std::mutex> guard(pauseLock_);
    pauseSignal_.notify_all();
  }
  thread_->RequestStop();
  thread_->Join(-1);
  core_.RemoveReplyListener(this);
}

std::int64_t RcvParamReader::RoundPeriod(int periodMs) {
  std::int64_t period = periodMs <= 0 ? 5000 : periodMs < 500 ? 500 : periodMs;
  return period / 500 * 500;
}

void RcvParamReader::StartIfNeeded() {
  if (!subscriptions_.empty() && !thread_->IsRunning() && !stopping_.load()) thread_->Start();
}

void RcvParamReader::SubscribeParameter(const std::string& name, IParameterListener* listener, int periodMs) {
  std::lock_guard<std::mutex> guard(lock_);
  subscriptions_[name].insert(listener);
  schedule_.Add(RoundPeriod(periodMs), name);
  StartIfNeeded();
}

bool RcvParamReader::IsParameterSubscribed(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  return subscriptions_.count(name) != 0;
}

void RcvParamReader::UnsubscribeParameter(const std::string& name, IParameterListener* listener) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = subscriptions_.find(name);
  if (found == subscriptions_.end()) return;
  found->second.erase(listener);
  if (found->second.empty()) {
    subscriptions_.erase(found);
    schedule_.Remove(name);
  }
  StartIfNeeded();
}

void RcvParamReader::UnsubscribeParameterListener(IParameterListener* listener) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
    it->second.erase(listener);
    if (it->second.empty()) {
      schedule_.Remove(it->first);
      it = subscriptions_.erase(it);
    } else {
      ++it;
    }
  }
  StartIfNeeded();
}

void RcvParamReader::ClearSubscriptions() {
  std::lock_guard<std::mutex> guard(lock_);
  schedule_.Clear();
  subscriptions_.clear();
}

void RcvParamReader::ClearPending() {
  std::lock_guard<std::mutex> guard(lock_);
  pending_.clear();
}

std::size_t RcvParamReader::GetPendingCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return pending_.size();
}

bool RcvParamReader::IsReady() const {
  const ReceiverModelState& state = const_cast<ReceiverConnectionCore&>(core_).GetState();
  return core_.IsConnected() && !state.GetReaderFreeze() && state.CanCommand();
}

bool RcvParamReader::Pause(std::int64_t ms) {
  std::unique_lock<std::mutex> lock(pauseLock_);
  return !core_.GetClock()->WaitFor(lock, pauseSignal_, ms, [this] { return stopping_.load(); });
}

void RcvParamReader::ForgetOld(std::int64_t nowMs) {
  while (!pending_.empty() && (nowMs - pending_.front().sentMs > kPendingLifeMs || pending_.size() > kMostPending))
    pending_.pop_front();
}

void RcvParamReader::Run() {
  do {
    bool idle = false;
    {
      std::lock_guard<std::mutex> guard(lock_);
      idle = subscriptions_.empty();
    }
    if (idle || !IsReady()) {
      Pause(kIdleMs);
      continue;
    }
    std::vector<std::pair<int, std::string>> work;
    std::int64_t next = 0;
    {
      std::lock_guard<std::mutex> guard(lock_);
      const std::int64_t now = core_.GetClock()->NowMs();
      std::vector<std::string> due;
      next = schedule_.CollectDue(now, due);
      ForgetOld(now);
      for (const std::string& name : due) {
        if (subscriptions_.count(name) == 0) continue;
        const int tag = std::atoi(NextTag().c_str());
        work.emplace_back(tag, name);
        pending_.push_back({++sequence_, tag, name, now});
      }
      ForgetOld(now);
    }
    for (const auto& request : work) {
      if (!IsReady()) break;
      std::string tag = std::to_string(request.first);
      core_.PrintNoWait(request.second, tag, false);
    }
    const std::int64_t wait = next - core_.GetClock()->NowMs();
    if (wait > 0) Pause(wait);
  } while (!stopping_.load());
}

void RcvParamReader::OnReply(const char* tagText, bool ok, const char* text, int length) {
  const int tag = tagText != nullptr ? std::atoi(tagText) : 0;
  if (tag == 0) return;
  std::string name;
  std::set<IParameterListener*> listeners;
  {
    std::lock_guard<std::mutex> guard(lock_);
    const auto request = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.tag == tag; });
    if (request == pending_.end()) return;
    const auto subscription = subscriptions_.find(request->name);
    if (subscription == subscriptions_.end()) return;
    name = request->name;
    listeners = subscription->second;
    // Older requests (sent before this one) are answered or lost by now.
    pending_.erase(pending_.begin(), std::next(request));
  }
  const std::string value(text != nullptr ? text : "", text != nullptr && length > 0 ? static_cast<std::size_t>(length) : 0);
  for (IParameterListener* listener : listeners) listener->OnParameter(name.c_str(), value.c_str(), value.c_str(), ok);
}

}  // namespace WQRM
