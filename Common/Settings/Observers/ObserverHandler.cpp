/*
 * Delivers setting changes to the observers subscribed per id and then to those of dependent ids.
 * Two locks share the work: the handler's lock guards the maps, while callGate_ guards each
 * subscription's live flag and its running calls. A notification copies the subscriptions, then
 * passes each through the gate before calling the observer; removal takes a subscription out of
 * the map first and then waits at the gate for calls on other threads to end.
 */
#include "Settings/Observers/ObserverHandler.h"

#include <algorithm>

#include "Settings/Interfaces/IObjectLoader.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

// Shared by the map and by the copies of notifications under way, so it outlives its removal from
// the map until the last of them lets go.
struct ObserverHandler::Subscription {
  explicit Subscription(IObjectObserver* o) : observer(o) {}
  IObjectObserver* const observer;
  // Both guarded by callGate_.
  bool live = true;
  // A multiset because calls can nest: an observer that causes another notification on its own
  // thread can be entered twice with the same thread id.
  std::multiset<std::thread::id> runningOn;
};

ObserverHandler::ObserverHandler() = default;
ObserverHandler::~ObserverHandler() = default;

void ObserverHandler::SetModel(IObjectLoader* model) {
  ScopedLock lock(*this);
  model_ = model;
}

void ObserverHandler::Subscribe(const std::string& id, IObjectObserver* observer) {
  if (!observer) return;
  ScopedLock lock(*this);
  Subscriptions& subscriptions = observers_[id];
  if (subscriptions.count(observer) == 0)
    subscriptions.emplace(observer, std::make_shared<Subscription>(observer));
}

void ObserverHandler::Unsubscribe(const std::string& id, IObjectObserver* observer) {
  std::vector<SubscriptionPtr> removed;
  {
    ScopedLock lock(*this);
    auto entry = observers_.find(id);
    if (entry == observers_.end()) return;
    auto found = entry->second.find(observer);
    if (found == entry->second.end()) return;
    removed.push_back(found->second);
    entry->second.erase(found);
    // No empty entry stays behind, since HasObservers only asks whether the id has an entry.
    if (entry->second.empty()) observers_.erase(entry);
  }
  // With the handler's lock released: a call being waited for may itself need that lock to finish.
  Retire(removed);
}

void ObserverHandler::UnsubscribeAll(IObjectObserver* observer) {
  std::vector<SubscriptionPtr> removed;
  {
    ScopedLock lock(*this);
    for (auto entry = observers_.begin(); entry != observers_.end();) {
      auto found = entry->second.find(observer);
      if (found != entry->second.end()) {
        removed.push_back(found->second);
        entry->second.erase(found);
      }
      entry = entry->second.empty() ? observers_.erase(entry) : std::next(entry);
    }
  }
  Retire(removed);
}

// Waits until the marks left on each subscription all belong to this thread. With marks {A, A, B}
// and A retiring, size 3 differs from count 2 and it waits; once B has left, 2 equals 2 and it
// returns.
void ObserverHandler::Retire(const std::vector<SubscriptionPtr>& subscriptions) {
  if (subscriptions.empty()) return;
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> gate(callGate_);
  for (const SubscriptionPtr& subscription : subscriptions) subscription->live = false;
  callEnded_.wait(gate, [&] {
    return std::all_of(subscriptions.begin(), subscriptions.end(), [&](const SubscriptionPtr& s) {
      return s->runningOn.size() == s->runningOn.count(self);
    });
  });
}

std::vector<ObserverHandler::SubscriptionPtr> ObserverHandler::CopySubscriptions(const std::string& id) {
  std::vector<SubscriptionPtr> copy;
  ScopedLock lock(*this);
  auto entry = observers_.find(id);
  if (entry == observers_.end()) return copy;
  copy.reserve(entry->second.size());
  for (const auto& subscription : entry->second) copy.push_back(subscription.second);
  return copy;
}

void ObserverHandler::Call(const std::vector<SubscriptionPtr>& subscriptions, ISettingObject* object) {
  const std::thread::id self = std::this_thread::get_id();
  for (const SubscriptionPtr& subscription : subscriptions) {
    {
      std::lock_guard<std::mutex> gate(callGate_);
      // Removed after the copy was taken: the observer may be gone by now.
      if (!subscription->live) continue;
      subscription->runningOn.insert(self);
    }
    // Leaves the running mark on every way out, an exception of the observer included.
    struct RunningMark {
      ObserverHandler& handler;
      Subscription& subscription;
      std::thread::id self;
      ~RunningMark() {
        std::lock_guard<std::mutex> gate(handler.callGate_);
        // Erases one mark by iterator; erasing by value would drop the marks of nested calls as
        // well.
        subscription.runningOn.erase(subscription.runningOn.find(self));
        handler.callEnded_.notify_all();
      }
    } mark{*this, *subscription, self};
    subscription->observer->OnChanged(object);
  }
}

void ObserverHandler::NotifyObservers(ISettingObject* object) {
  if (!object) return;
  Call(CopySubscriptions(object->GetId()), object);
}

void ObserverHandler::Notify(ISettingObject* object) {
  if (!object) return;
  NotifyObservers(object);
  std::set<std::string> dependents;
  IObjectLoader* model = nullptr;
  {
    ScopedLock lock(*this);
    auto entry = dependencies_.find(object->GetId());
    if (entry == dependencies_.end()) return;
    dependents = entry->second;
    model = model_;
  }
  if (!model) return;
  // One level only, so a cycle of dependencies cannot loop.
  for (const std::string& id : dependents) {
    SettingObjectPtr dependent = model->GetObject(id);
    if (dependent) NotifyObservers(dependent.get());
  }
}

void ObserverHandler::AddDependency(const std::string& id, const std::string& dependentId) {
  ScopedLock lock(*this);
  dependencies_[id].insert(dependentId);
}

// Ids and subscriptions are gathered in one pass under the lock, and the objects are fetched after
// it; an id without an object is skipped.
void ObserverHandler::NotifyWhere(const IdPredicate& selects) {
  std::vector<std::pair<std::string, std::vector<SubscriptionPtr>>> selected;
  IObjectLoader* model = nullptr;
  {
    ScopedLock lock(*this);
    model = model_;
    for (const auto& entry : observers_) {
      if (!selects(entry.first)) continue;
      std::vector<SubscriptionPtr> copy;
      for (const auto& subscription : entry.second) copy.push_back(subscription.second);
      selected.emplace_back(entry.first, std::move(copy));
    }
  }
  if (!model) return;
  for (const auto& entry : selected) {
    SettingObjectPtr object = model->GetObject(entry.first);
    if (object) Call(entry.second, object.get());
  }
}

bool ObserverHandler::HasObservers(const std::string& id) {
  ScopedLock lock(*this);
  return observers_.count(id) != 0;
}

}  // namespace Settings
