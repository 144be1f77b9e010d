// The X server killed under a running window, on a private Xvfb: the loss reaches the owner
// once, the loop ends the way it was asked to, drawing and tear-down go on without the server,
// and nothing in Xlib ends the process (that would end this test binary with it).

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "RenderTestSupport.h"
#include "XvfbServer.h"

namespace {

// Ends the loop, as the program's exit command does.
class QuitCommand : public CGUICommand {
 public:
  void Do() override {
    if (CGUI* root = CGUI::GetInstance()) root->Quit();
  }
};

constexpr const char* kLostLine = "X11: the display connection was lost (display ";
constexpr const char* kStoppedLine = "the window shows no more frames: its display connection was lost";

class X11ConnectionLossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
    if (const char* display = std::getenv("DISPLAY")) display_ = display;
    CGUITrace::Instance().AddObserver(trace_);
  }
  void TearDown() override {
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUIInputMedia::DeleteInstance();
    CGfxWrap::DeleteInstance();
    CGUITrace::Instance().RemoveObserver(trace_);
    if (display_.empty())
      ::unsetenv("DISPLAY");
    else
      ::setenv("DISPLAY", display_.c_str(), 1);
  }
  std::size_t Count(const std::string& text) const {
    const std::vector<std::string> entries = trace_->Entries();
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const std::string& entry) {
      return entry.find(text) != std::string::npos;
    }));
  }
  std::size_t LostLines() const { return Count(kLostLine); }

  std::shared_ptr<TraceCapture> trace_ = std::make_shared<TraceCapture>();
  std::string display_;
};

// The program's way: the source's handler asks for the end from another thread, and the loop,
// waiting with a connection that is gone, has to wake for it. Once with the graphics on the
// window's connection, once on a connection of their own (DISPLAY names the server).
TEST_F(X11ConnectionLossTest, AKilledServerEndsTheLoopThroughTheHandlerOnceAndTearsDownQuietly) {
  const struct {
    bool ownConnection;
    std::size_t lostLines;  // one per guarded connection that found the loss
  } cases[] = {{false, 1}, {true, 2}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.ownConnection ? "graphics on their own connection" : "graphics on the window's connection");
    XvfbServer xvfb;
    if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    ::setenv("DISPLAY", xvfb.Display().c_str(), 1);
    const std::size_t linesBefore = LostLines(), stoppedBefore = Count(kStoppedLine);
    {
      X11Window window(xvfb.Display().c_str());
      ASSERT_TRUE(window.IsOpen());
      auto* gfx =
          new CGfxWrapEGL_OGLES1_1(window.GetNativeWindow(), test.ownConnection ? nullptr : window.GetNativeDisplay());
      CGfxWrap::SetInstance(gfx);
      ASSERT_TRUE(gfx->Init());

      int losses = 0;
      std::thread requester;
      auto onLost = [&] {
        if (++losses == 1)
          requester = std::thread([] { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new QuitCommand())); });
      };
      CGUIInputMedia::SetInstance(new CGUIInputWindows(
          window.GetNativeWindow(),
          std::make_unique<X11EventSource>(window.GetNativeDisplay(), window.GetNativeWindow(), X11KeyTable{}, onLost)));
      {
        CGUI root(0, 0, 800, 480, 5);
        root.SetMaxWaitMs(0);
        new FilledBox(&root, 0, 0, 800, 480, {40, 120, 220, 255});
        root.InvalidateArea();
        root.RunOnce();

        xvfb.Stop();
        // After the loss only the wake-up may end a wait, never its time-out.
        root.SetMaxWaitMs(600000);
        // The turn that finds the loss draws this frame without the window.
        root.InvalidateArea();
        root.Run();
        requester.join();
        EXPECT_TRUE(SameColour(KitScreenshot::ReadPixel(400, 240), {40, 120, 220, 255}));
        // Mesa's swap on a broken connection spins for long: it was not even started.
        EXPECT_TRUE(gfx->IsWindowLost());
        // Later turns neither report the loss again nor wait on the dead socket.
        root.SetMaxWaitMs(0);
        root.InvalidateArea();
        root.RunOnce();
      }
      EXPECT_EQ(1, losses);
      EXPECT_TRUE(window.IsConnectionLost());
      CGUIInputMedia::DeleteInstance();
      // Makes the context current on a window whose server is gone; closes its own connection.
      CGfxWrap::DeleteInstance();
    }
    EXPECT_EQ(test.lostLines, LostLines() - linesBefore);
    EXPECT_EQ(1u, Count(kStoppedLine) - stoppedBefore);
  }
}

// Without a handler the loss is the close button: one press and release of the table's close
// key, and the source stays quiet after it.
TEST_F(X11ConnectionLossTest, WithoutAHandlerTheLossPressesTheCloseKeyOnce) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window window(xvfb.Display().c_str());
  ASSERT_TRUE(window.IsOpen());
  X11KeyTable keys;
  keys.closeKeyIdentifier = 77;
  X11EventSource source(window.GetNativeDisplay(), window.GetNativeWindow(), keys);
  xvfb.Stop();

  std::vector<std::pair<CGUIEventType_t, int>> seen;
  while (seen.size() < 2) {
    auto event = source.Wait(-1);
    if (auto* key = dynamic_cast<CGUIKeyboardEvent*>(event.get()))
      seen.emplace_back(key->GetType(), static_cast<int>(key->GetKeyIdentifier()));
  }
  EXPECT_EQ((std::vector<std::pair<CGUIEventType_t, int>>{{ET_KEYDOWN, 77}, {ET_KEYUP, 77}}), seen);
  source.DiscardPendingInput();
  EXPECT_EQ(nullptr, source.Wait(0));
  std::thread waker([&] { source.Wake(); });
  EXPECT_EQ(nullptr, source.Wait(-1));  // ends on the wake-up
  waker.join();
  EXPECT_TRUE(window.IsConnectionLost());
  EXPECT_EQ(1u, LostLines());
}

}  // namespace
