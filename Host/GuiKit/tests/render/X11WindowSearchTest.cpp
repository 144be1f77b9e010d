// A window of any client found on a private Xvfb by its class name and title, and raised.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GuiKit/Input/X11/X11Window.h"
#include "XvfbServer.h"

namespace {

TEST(X11WindowSearchTest, AShownWindowWithTheClassAndTitleIsFoundAndRaised) {
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  const char* display = xvfb.Display().c_str();
  EXPECT_EQ(X11Window::RaiseWindowNamed(display, "copy"), 0u) << "nothing shown yet";
  X11Window other(display, 200, 100, "other");
  X11Window copy(display, 300, 200, "copy", 10, 20);
  ASSERT_TRUE(other.IsOpen() && copy.IsOpen());
  // Puts the focus on the other window first, so the focus check on the copy below passes only if
  // the search itself moved it there.
  ASSERT_TRUE(other.BringToFront());

  EXPECT_EQ(X11Window::RaiseWindowNamed(display, "copy"), copy.GetWindowId());
  EXPECT_TRUE(copy.HasInputFocus());
  // The copy is still shown here, so a prefix or substring match would return its id instead of 0.
  EXPECT_EQ(X11Window::RaiseWindowNamed(display, "cop"), 0u) << "the whole name, not a part";
  // A display that cannot be opened gives the same 0 as a name without a match.
  EXPECT_EQ(X11Window::RaiseWindowNamed(":65000", "copy"), 0u) << "no display, nothing found";
}

}  // namespace
