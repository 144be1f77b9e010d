// The program's window takes the keyboard focus back from another window on a private Xvfb,
// as the status bar's tick asks it to.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GuiKit/Input/X11/X11Window.h"
#include "XvfbServer.h"

namespace {

TEST(X11WindowFocusTest, TheWindowTakesTheFocusBackFromAnotherWindow) {
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window program(xvfb.Display().c_str());
  X11Window other(xvfb.Display().c_str(), 200, 100, "other");
  ASSERT_TRUE(program.IsOpen() && other.IsOpen());

  ASSERT_TRUE(other.BringToFront());
  EXPECT_TRUE(other.HasInputFocus());
  EXPECT_FALSE(program.HasInputFocus()) << "another window has the keyboard";
  EXPECT_TRUE(program.BringToFront());
  EXPECT_TRUE(program.HasInputFocus());
  EXPECT_FALSE(other.HasInputFocus());
}

}  // namespace
