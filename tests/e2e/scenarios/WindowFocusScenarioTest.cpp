// The program in its X11 window on a private X server takes the keyboard back: another window
// (the walk's own) takes the focus, and within the status bar's next ticks the program's window
// has it again, as on the device, where nothing else keeps the keys.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"
#include "X11Input/X11FocusProbe.h"
#include "XvfbServer.h"

namespace {

class WindowFocusScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // A bounded look for the program's answer: the focus on `window`.
  bool FocusComesTo(unsigned long window, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (probe_->FocusedWindow() == window) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return probe_->FocusedWindow() == window;
  }

  // Declared before the session, so the program ends before its X server does.
  XvfbServer xvfb_;
  std::unique_ptr<E2e::X11FocusProbe> probe_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(WindowFocusScenario, TheProgramTakesTheKeyboardBackFromAnotherWindow) {
  if (!xvfb_.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  probe_ = std::make_unique<E2e::X11FocusProbe>(xvfb_.Display());
  if (!probe_->IsAvailable()) GTEST_SKIP() << "the walk was built without libx11";
  E2e::SessionOptions options;
  options.programEnvironment = {{"DISPLAY", xvfb_.Display()}, {"YQ_HEADLESS", "0"}};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const unsigned long program = probe_->FindWindow("YQ");
  ASSERT_NE(program, 0u) << "the program's window is mapped";
  ASSERT_TRUE(FocusComesTo(program, 30)) << "the program's window takes the keyboard";

  ASSERT_TRUE(probe_->FocusOwnWindow()) << "another window takes the keyboard";
  EXPECT_TRUE(FocusComesTo(program, 30)) << "the program takes it back; focus on " << probe_->FocusedWindow();
  EXPECT_GT(session_->CurrentScreenId(), 0) << "and goes on answering";
}

}  // namespace
