/*
 * Fires DoAnimate on registered objects once their due time has passed, working from one flat list
 * of entries. Adding, asking for the next due time and Process read the same NowMs, so due times
 * and the current time share one base. A pass first collects the serials that are due and only
 * then calls objects, which lets a callback change the list.
 */
#include "GuiKit/Timers/CGUITimer.h"

#include <algorithm>
#include <chrono>

#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Timers/IKitClock.h"

int64_t SteadyKitClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CGUITimer& CGUITimer::Instance() {
  static CGUITimer timer;
  return timer;
}

void CGUITimer::SetClock(IKitClock* clock) { clock_ = clock; }

int64_t CGUITimer::NowMs() const {
  static const SteadyKitClock steady;
  return clock_ ? clock_->NowMs() : steady.NowMs();
}

void CGUITimer::AddAnimationCallback(CGUIObject* object, unsigned periodMs) {
  if (!object || HasAnimationCallback(object, periodMs)) return;
  // The object is kept as a raw pointer, so its entries must be removed before it is destroyed.
  // Serials are not reused, so an entry removed and added again during a pass counts as new.
  entries_.push_back({object, periodMs, NowMs() + periodMs, nextSerial_++});
}

void CGUITimer::RemoveAnimationCallback(CGUIObject* object) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object; });
  if (it != entries_.end()) entries_.erase(it);
}

void CGUITimer::RemoveAllAnimationCallbacks(const CGUIObject* object) {
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object; }),
      entries_.end());
}

bool CGUITimer::HasAnimationCallback(const CGUIObject* object) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object; });
}

bool CGUITimer::HasAnimationCallback(const CGUIObject* object, unsigned periodMs) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.object == object && e.period == periodMs; });
}

int64_t CGUITimer::GetTimeToNextDue() const {
  if (entries_.empty()) return -1;
  int64_t next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                   return a.due < b.due;
                 })->due;
  return std::max<int64_t>(0, next - NowMs());
}

void CGUITimer::Process() {
  const int64_t now = NowMs();
  std::vector<uint64_t> due;
  for (const Entry& e : entries_) {
    if (e.due <= now) due.push_back(e.serial);
  }
  // Callbacks may add or remove entries (their own or others'), so each due entry is looked up
  // again by its serial before it fires.
  for (uint64_t serial : due) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.serial == serial; });
    if (it == entries_.end()) continue;
    eC_Value tickFactor = 1;
    // A period of 0 keeps the factor at 1 and avoids dividing by zero. With period 100, due at
    // 1000 and a pass at 1200, the factor is 1 + 200 / 100 = 3.
    if (it->period > 0)
      tickFactor += static_cast<eC_Value>(now - it->due) / static_cast<eC_Value>(it->period);
    // Rescheduled before the call, because DoAnimate may change entries_ and invalidate the
    // iterator. Missed periods are not replayed: the late pass above gives one call and a next due
    // time of 1300.
    it->due = now + it->period;
    it->object->DoAnimate(tickFactor);
  }
}
