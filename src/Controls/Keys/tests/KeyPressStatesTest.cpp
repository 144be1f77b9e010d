/*
 * Drives the key-press states through a host that is its own recording screen, with a manual clock
 * in place of real time. Down and Up forward to the state held at that moment; the log then shows
 * which handlers the keys reached, and IsWaiting tells which state is installed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Controls/Keys/KeyPressStates.h"

namespace {

// A main window stand-in: holds the state (with its own reference during each call, as the
// window does), a manual clock and a recording screen.
class Host : public IKeyPressHost, public IKeyScreen {
 public:
  Host() : state_(std::make_shared<WaitingForKeyPressState>(*this)) {}

  void SetKeyPressState(std::shared_ptr<KeyPressStateBase> state) override { state_ = std::move(state); }
  IKeyScreen* GetCurrentKeyScreen() override { return hasScreen ? this : nullptr; }
  const IKitClock& GetKeyClock() const override { return clock; }

  int OnKeyDown(int key) override {
    log.push_back("down " + std::to_string(key));
    if (throwOnDown) throw std::runtime_error("screen failed");
    return 1;
  }
  int OnKeyUp(int key) override {
    log.push_back("up " + std::to_string(key));
    return 1;
  }
  int OnKeyLongPress(int key) override {
    log.push_back("long " + std::to_string(key));
    return takeLongPress ? 1 : 0;
  }

  int Down(int key) {
    // The local reference keeps the state alive while it replaces state_ from inside its own
    // OnKeyDown. Without it the object would be destroyed in the middle of its own method.
    const std::shared_ptr<KeyPressStateBase> held = state_;
    return held->OnKeyDown(key);
  }
  int Up(int key) {
    const std::shared_ptr<KeyPressStateBase> held = state_;
    return held->OnKeyUp(key);
  }
  bool IsWaiting() const { return dynamic_cast<WaitingForKeyPressState*>(state_.get()) != nullptr; }

  ManualKitClock clock;
  std::vector<std::string> log;
  bool takeLongPress = true;
  bool throwOnDown = false;
  bool hasScreen = true;

 private:
  std::shared_ptr<KeyPressStateBase> state_;
};

}  // namespace

TEST(KeyPressStatesTest, RepeatsBecomeLongPressesAfterTwoSeconds) {
  struct Case {
    std::vector<int> repeatAtMs;  // key-down repeats after the press
    bool screenTakesLongPress;
    std::vector<std::string> log;
  };
  // In the last case the screen declines the long presses, so each late repeat logs "long 2" and
  // then "down 2".
  const std::vector<Case> cases = {
      {{}, true, {"down 2", "up 2"}},
      {{500, 1000, 2000}, true, {"down 2", "down 2", "down 2", "down 2", "up 2"}},  // 2.0 s is not more
      {{1500, 2100, 2600}, true, {"down 2", "down 2", "long 2", "long 2", "up 2"}},
      {{2100, 2600}, false, {"down 2", "long 2", "down 2", "long 2", "down 2", "up 2"}},
  };
  for (const Case& c : cases) {
    Host host;
    host.takeLongPress = c.screenTakesLongPress;
    host.Down(2);
    int64_t now = 0;
    for (int at : c.repeatAtMs) {
      // The list holds times since the press, while the clock moves by steps: 1500, 2100 and 2600
      // advance it by 1500, 600 and 500.
      host.clock.Advance(at - now);
      now = at;
      host.Down(2);
    }
    EXPECT_EQ(host.Up(2), 1);
    EXPECT_EQ(host.log, c.log);
    EXPECT_TRUE(host.IsWaiting());
  }
}

TEST(KeyPressStatesTest, AReleaseWithoutAPressNeverReachesTheScreen) {
  Host host;
  EXPECT_EQ(host.Up(5), 1);
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(host.IsWaiting());
}

TEST(KeyPressStatesTest, ASecondKeySharesTheFirstKeysStopwatch) {
  Host host;
  host.Down(2);
  host.clock.Advance(2500);
  // The stopwatch began with key 2, so key 3 arrives 2.5 s into the press and is offered as a long
  // press although it has only just gone down.
  EXPECT_EQ(host.Down(3), 1);
  EXPECT_EQ(host.log.back(), "long 3");
  host.Up(2);  // the first release ends the press
  EXPECT_TRUE(host.IsWaiting());
}

TEST(KeyPressStatesTest, AThrowingScreenLeavesTheStateWhereItWas) {
  Host host;
  host.throwOnDown = true;
  EXPECT_THROW(host.Down(2), std::runtime_error);
  EXPECT_TRUE(host.IsWaiting());

  Host none;
  // Without a screen the calls answer 0 but the states still change: the first Down installs the
  // pressed state, the second is answered by that state, and Up goes back to waiting.
  none.hasScreen = false;
  EXPECT_EQ(none.Down(2), 0);
  EXPECT_EQ(none.Down(2), 0);
  EXPECT_EQ(none.Up(2), 0);
  EXPECT_TRUE(none.IsWaiting());
}
