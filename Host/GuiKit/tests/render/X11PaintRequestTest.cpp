// The window's paint requests on a private Xvfb: an uncovered area is drawn again on the next
// loop turn while the window is in front, and left as it is while another window is.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>

#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "XvfbServer.h"

namespace {

void SendExpose(X11Window& window, int x, int y, int width, int height) {
  auto* display = static_cast<Display*>(window.GetNativeDisplay());
  XEvent event{};
  event.xexpose.type = Expose;
  event.xexpose.display = display;
  event.xexpose.window = window.GetWindowId();
  event.xexpose.x = x;
  event.xexpose.y = y;
  event.xexpose.width = width;
  event.xexpose.height = height;
  XSendEvent(display, window.GetWindowId(), False, ExposureMask, &event);
  XSync(display, False);
}

TEST(X11PaintRequestTest, AnUncoveredAreaIsRedrawnOnlyWhileTheWindowIsInFront) {
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window program(xvfb.Display().c_str());
  X11Window other(xvfb.Display().c_str(), 200, 100, "other");
  ASSERT_TRUE(program.IsOpen() && other.IsOpen());
  auto* gfx = new CGfxWrapRecorder();
  CGfxWrap::SetInstance(gfx);
  X11EventSource source(program.GetNativeDisplay(), program.GetNativeWindow());

  ASSERT_TRUE(other.BringToFront());
  SendExpose(program, 10, 20, 30, 40);
  EXPECT_EQ(source.Wait(0), nullptr);
  EXPECT_FALSE(gfx->HasInvalidatedArea()) << "painted behind another window";

  ASSERT_TRUE(program.BringToFront());
  SendExpose(program, 10, 20, 30, 40);
  EXPECT_EQ(source.Wait(0), nullptr);
  ASSERT_TRUE(gfx->HasInvalidatedArea());
  const CGUIRect area = gfx->GetInvalidatedRect();
  EXPECT_EQ(area.x1, 0);
  EXPECT_EQ(area.y1, 0);
  EXPECT_EQ(area.x2, 800);
  EXPECT_EQ(area.y2, 480);
  CGfxWrap::DeleteInstance();
}

}  // namespace
