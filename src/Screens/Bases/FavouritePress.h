#pragma once
// The long press of the favourite-code buttons, apart from any window: a press starts the
// stopwatch, the first tick at or after the hold time stores the current code into the pressed
// slot, and the click that ends the press applies the slot unless the hold already stored it.
// Times are the kit clock's milliseconds so that tests drive them.

#include <cstdint>
#include <string>

namespace SurveyScreens {

class FavouritePress {
 public:
  enum State { kIdle = 0, kPressed = 1, kHandled = 2 };

  explicit FavouritePress(std::int64_t holdMs = 3000) : holdMs_(holdMs) {}

  void Press(const std::string& slot, std::int64_t nowMs);
  // True exactly once per press, when the hold time has run out: the caller stores into Slot().
  bool Tick(std::int64_t nowMs);
  // True when the click applies the slot to the current code; the state is idle afterwards.
  bool Click(const std::string& slot);

  State GetState() const { return state_; }
  const std::string& Slot() const { return slot_; }

 private:
  std::int64_t holdMs_;
  State state_ = kIdle;
  std::string slot_;
  std::int64_t pressedAt_ = 0;
};

}  // namespace SurveyScreens
