#pragma once
// The small automata of interactive objects: a current state, a table from state to (event name
// to next state), states that implement the owner's interface and raise named events on it. The
// owner hands every call of its interface to the current state.

#include <map>
#include <string>
#include <utility>

namespace MapControl {

// Matched by name, case-sensitively.
struct TEvent {
  explicit TEvent(std::wstring eventName) : name(std::move(eventName)) {}
  std::wstring name;
};

class IEventSink {
 public:
  virtual ~IEventSink() = default;
  virtual void OnEvent(const TEvent& event) = 0;
};

template <class I>
class AutomationBase : public IEventSink {
 public:
  // An event without a transition from the current state is ignored. The state entered gets
  // OnEnter; the state left gets nothing.
  void OnEvent(const TEvent& event) override {
    const auto from = transitions_.find(current_);
    if (from == transitions_.end()) return;
    const auto to = from->second.find(event.name);
    if (to == from->second.end()) return;
    current_ = to->second;
    current_->OnEnter();
  }

 protected:
  // Replaces an existing entry of the same name.
  void AddTransition(I* source, const std::wstring& eventName, I* target) { transitions_[source][eventName] = target; }
  void SetCurrent(I* state) { current_ = state; }
  I* Current() const { return current_; }

 private:
  I* current_ = nullptr;
  std::map<I*, std::map<std::wstring, I*>> transitions_;
};

template <class I>
class StateBase {
 public:
  StateBase(I* owner, IEventSink* sink) : owner_(owner), sink_(sink) {}
  virtual ~StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;

 protected:
  void RaiseEvent(const TEvent& event) { sink_->OnEvent(event); }
  I* Owner() const { return owner_; }

 private:
  I* owner_;
  IEventSink* sink_;
};

}  // namespace MapControl
