#pragma once
// The kit's animation timer: objects registered with a period get DoAnimate(tickFactor) on the
// GUI thread each time the period has passed. One entry per object and period; a period of 0
// fires at every timer pass. GUI thread only.

#include <cstdint>
#include <vector>

#include "GuiKit/Core/KitTypes.h"

class CGUIObject;
class IKitClock;

class CGUITimer {
 public:
  static CGUITimer& Instance();

  // Null restores the steady clock. The clock must outlive its use.
  void SetClock(IKitClock* clock);
  int64_t NowMs() const;

  // Adds an entry first due one period from now; nothing when the object already has one with
  // this period.
  void AddAnimationCallback(CGUIObject* object, unsigned periodMs);
  // Removes the first entry of the object (in registration order).
  void RemoveAnimationCallback(CGUIObject* object);
  void RemoveAllAnimationCallbacks(const CGUIObject* object);
  bool HasAnimationCallback(const CGUIObject* object) const;
  bool HasAnimationCallback(const CGUIObject* object, unsigned periodMs) const;
  std::size_t GetNumberOfCallbacks() const { return entries_.size(); }

  // Milliseconds until the next entry is due (0 when one is overdue), -1 without entries.
  int64_t GetTimeToNextDue() const;
  // Calls DoAnimate on every entry due now, in registration order, with the tick factor
  // 1 + lateness / period; each then comes due one period after this pass.
  void Process();

 private:
  CGUITimer() = default;

  struct Entry {
    CGUIObject* object;
    unsigned period;
    int64_t due;
    uint64_t serial;  // tells a re-added entry from the one that was removed
  };
  std::vector<Entry> entries_;
  IKitClock* clock_ = nullptr;
  uint64_t nextSerial_ = 1;
};
