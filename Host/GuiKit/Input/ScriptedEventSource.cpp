/*
 * Queues posted events under a mutex and hands them out in order, one per Wait. The posting
 * helpers all end in Post, which signals the condition variable that Wait sleeps on. Wake uses the
 * same signal but sets woken_, so a wake-up that comes early is remembered until the next Wait.
 */
#include "GuiKit/Input/ScriptedEventSource.h"

#include <chrono>

void ScriptedEventSource::Post(std::unique_ptr<CGUIEvent> event) {
  if (!event) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
  }
  changed_.notify_all();
}

void ScriptedEventSource::PostKey(CGUIEventType_t type, unsigned virtualKey, unsigned modifiers) {
  Post(std::make_unique<CGUIKeyboardEvent>(type, modifiers, virtualKey, GK_NONE));
}

void ScriptedEventSource::PostKeyPress(unsigned virtualKey) {
  PostKey(ET_KEYDOWN, virtualKey);
  PostKey(ET_KEYUP, virtualKey);
}

void ScriptedEventSource::PostMouse(CGUIEventType_t type, int x, int y) {
  // The button flags describe the state after the event, so a release carries false for both.
  bool left = type == ET_LBUTTONDOWN || type == ET_LBUTTONDBLCLK || type == ET_MOUSEMOVE_PRESSED;
  bool right = type == ET_RBUTTONDOWN;
  Post(std::make_unique<CGUIMouseEvent>(type, 0u, x, y, left, right));
}

void ScriptedEventSource::PostTap(int x, int y) {
  PostMouse(ET_LBUTTONDOWN, x, y);
  PostMouse(ET_LBUTTONUP, x, y);
}

std::size_t ScriptedEventSource::GetPendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_.size();
}

bool ScriptedEventSource::IsWaiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_ > 0;
}

std::unique_ptr<CGUIEvent> ScriptedEventSource::Wait(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto ready = [this] { return woken_ || !events_.empty(); };
  // Zero or a negative time-out only polls the queue; it does not wait for ever.
  if (timeoutMs > 0) {
    ++waiting_;
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    --waiting_;
  }
  // Cleared on every pass, even when an event is returned, so repeated wake-ups end at most one
  // wait.
  woken_ = false;
  if (events_.empty()) return nullptr;
  std::unique_ptr<CGUIEvent> event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void ScriptedEventSource::Wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    woken_ = true;
  }
  changed_.notify_all();
}

void ScriptedEventSource::DiscardPendingInput() {
  // Declared before the lock so that it is destroyed after it: the events are deleted with the
  // mutex already free.
  std::deque<std::unique_ptr<CGUIEvent>> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  dropped.swap(events_);
}
