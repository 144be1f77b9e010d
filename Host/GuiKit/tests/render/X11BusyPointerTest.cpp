// The watch pointer over the program's window, set and given back on a private Xvfb.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GuiKit/Input/X11/X11Window.h"
#include "XvfbServer.h"

namespace {

TEST(X11BusyPointerTest, TheWatchIsSetAndGivenBackWithoutAnError) {
  EXPECT_FALSE(X11Window::SetBusyPointer(nullptr, 0, true)) << "no window";
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window window(xvfb.Display().c_str());
  ASSERT_TRUE(window.IsOpen());
  EXPECT_TRUE(X11Window::SetBusyPointer(window.GetNativeDisplay(), window.GetWindowId(), true));
  EXPECT_TRUE(X11Window::SetBusyPointer(window.GetNativeDisplay(), window.GetWindowId(), false));
  EXPECT_FALSE(window.IsConnectionLost());
  // The window still answers after the pointer came and went.
  EXPECT_TRUE(window.BringToFront());
}

}  // namespace
