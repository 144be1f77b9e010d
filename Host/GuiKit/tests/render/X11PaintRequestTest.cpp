// The window's paint requests on a private Xvfb (no window manager): an area another window
// uncovered is drawn again on the next loop turn, whichever window has the keyboard focus.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>

#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "XvfbServer.h"

namespace {

// Maps a window over (x, y, width, height) of the screen and takes it away again: the server
// sends the windows below an exposure of what became visible.
void Uncover(Display* display, int x, int y, unsigned width, unsigned height) {
  const int screen = DefaultScreen(display);
  const Window cover = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                                           WhitePixel(display, screen), WhitePixel(display, screen));
  XMapRaised(display, cover);
  XSync(display, False);
  XUnmapWindow(display, cover);
  XDestroyWindow(display, cover);
  XSync(display, False);
}

// Waits on the source until the wrapper has an invalidated area, for at most ten seconds.
bool WaitForPaint(X11EventSource& source, CGfxWrap& gfx) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!gfx.HasInvalidatedArea() && std::chrono::steady_clock::now() < deadline) source.Wait(100);
  return gfx.HasInvalidatedArea();
}

TEST(X11PaintRequestTest, AnUncoveredAreaIsRedrawnWhicheverWindowHasTheFocus) {
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window program(xvfb.Display().c_str());
  X11Window other(xvfb.Display().c_str(), 20, 20, "other");
  ASSERT_TRUE(program.IsOpen() && other.IsOpen());
  auto* display = static_cast<Display*>(program.GetNativeDisplay());
  auto* gfx = new CGfxWrapRecorder();
  CGfxWrap::SetInstance(gfx);
  X11EventSource source(program.GetNativeDisplay(), program.GetNativeWindow());

  struct Case {
    const char* what;
    Window focus;
  };
  // Without a window manager nobody gives the program the focus: it may be on the pointer's
  // window (PointerRoot), nowhere (None) or on another client's window.
  const Case cases[] = {
      {"the program's window", program.GetWindowId()},
      {"PointerRoot", PointerRoot},
      {"None", None},
      {"another window", other.GetWindowId()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XSetInputFocus(display, c.focus, RevertToNone, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(source.Wait(0), nullptr);
    gfx->BeginRedraw();
    gfx->EndRedraw();
    ASSERT_FALSE(gfx->HasInvalidatedArea());

    Uncover(display, 100, 120, 300, 200);
    ASSERT_TRUE(WaitForPaint(source, *gfx)) << "the uncovered area stays unpainted";
    const CGUIRect area = gfx->GetInvalidatedRect();
    EXPECT_LE(area.x1, 100);
    EXPECT_LE(area.y1, 120);
    EXPECT_GE(area.x2, 400);
    EXPECT_GE(area.y2, 320);
  }
  CGfxWrap::DeleteInstance();
}

}  // namespace
