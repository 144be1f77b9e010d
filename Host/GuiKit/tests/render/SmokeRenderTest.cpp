// A window with a button, tapped through the scripted input: the command runs and a screenshot
// shows the scene. Once headless, once in an X11 window on a private Xvfb.

#include "GuiKit/Controls/CGUIButton.h"
#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "RenderTestSupport.h"
#include "X11TestDriver.h"
#include "XvfbServer.h"

namespace {

// Builds the scene on `root`; the button covers (300, 200)-(500, 280).
CGUIButton* BuildScene(CGUI& root, int* runs, const std::string& folder) {
  // The picture is 8 rows high and the button 80, so each row covers 10 pixels; screen row 205
  // lies in the lighter upper half, clear of the change at row 240.
  WriteTestPng(folder + "/KP4Resources/Images/button.png", 20, 8, [](unsigned, unsigned y) {
    return y < 4 ? CGUIColor(40, 120, 220, 255) : CGUIColor(20, 80, 180, 255);
  });
  WriteTestPng(folder + "/KP4Resources/Images/pressed.png", 20, 8,
               [](unsigned, unsigned) { return CGUIColor(220, 120, 40, 255); });
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  resources.RegisterImageResource("KP4Resources/Images/button.png", ImageResource_t{1});
  resources.RegisterImageResource("KP4Resources/Images/pressed.png", ImageResource_t{2});
  resources.RegisterFontResource("KP4Resources/Fonts/arialbd.ttf", FontResource_t{50}, 24, 0);
  resources.RequestFontResource(FontResource_t{50});

  auto* window = new FilledBox(&root, 0, 0, 800, 480, {230, 230, 230, 255});
  // The command gets a pointer to the caller's counter, which therefore has to live as long as the
  // command can run.
  auto* button =
      new CGUIButton(window, 300, 200, 200, 80, "OK", CGUICommandPtr(new CountingCommand(runs)), 97);
  // Only the second slot gets the orange picture, so a button stuck in that state shows in the
  // colour checks.
  button->SetImages(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{1}, ImageResource_t{1},
                    ImageResource_t{1});
  button->GetLabel()->SetFont(FontResource_t{50});
  button->GetLabel()->SetTextColor(0xFFFFFFFF, 0xFFFFFF00, 0xFF808080, 0xFFFFFFFF);
  root.InvalidateArea();
  return button;
}

}  // namespace

TEST_F(RenderTest, SmokeTapOnAButtonRunsItsCommandAndTheScreenshotShowsIt) {
  int runs = 0;
  BuildScene(*root_, &runs, folder_.Path());
  root_->RunOnce();
  EXPECT_TRUE(SameColour(Pixel(400, 205), {40, 120, 220, 255}));   // button's upper half
  EXPECT_TRUE(SameColour(Pixel(100, 100), {230, 230, 230, 255}));  // window

  source_->PostTap(400, 240);
  // Several rounds let the press, the release and the command pass through the loop; the count
  // must still be exactly 1.
  for (int i = 0; i < 5; ++i) root_->RunOnce();
  EXPECT_EQ(1, runs);

  const std::string path = folder_.Path() + "/smoke.png";
  ASSERT_TRUE(KitScreenshot::SavePng(path));
  CxImage shot;
  ASSERT_TRUE(shot.Load(path));
  EXPECT_EQ(800u, shot.GetWidth());
  EXPECT_EQ(480u, shot.GetHeight());
  // 40, 120, 220 with alpha 255 in packed form. It is read after the tap, so the button must have
  // its first picture back.
  EXPECT_EQ(0x2878DCFFu, shot.GetPixelRGBA(400, 205));
  if (const char* keep = std::getenv("GUIKIT_KEEP_SMOKE")) {
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  }
}

// Stands apart from RenderTest because its graphics wrapper needs a window, which exists only once
// the test body has started a server.
class X11SmokeTest : public ::testing::Test {
 protected:
  // Runs after a skip or a failed ASSERT too, when some or all of the singletons were never set.
  // Commands and resources go before the wrappers.
  void TearDown() override {
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUIResourceManager::Instance().Clear();
    CGUIResourceFileHandler::SetResourcePathPrefix("");
    CGUIImageLoader::Instance().RemoveAllDecoders();
    CGUIInputMedia::DeleteInstance();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    CGUIFocus::SetFocussedObject(nullptr);
  }

  TempFolder folder_;
};

TEST_F(X11SmokeTest, TheSameSceneRunsInAnX11Window) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window window(xvfb.Display().c_str());
  ASSERT_TRUE(window.IsOpen());

  auto* gfx = new CGfxWrapEGL_OGLES1_1(window.GetNativeWindow(), window.GetNativeDisplay());
  // Handed over before the skip and the ASSERT below, so that TearDown deletes the wrapper if the
  // test ends there.
  CGfxWrap::SetInstance(gfx);
  if (std::getenv("YQ_HEADLESS")) GTEST_SKIP() << "YQ_HEADLESS forces the headless back end";
  ASSERT_TRUE(gfx->Init());
  EXPECT_FALSE(gfx->IsHeadless());
  CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
  CGUIImageLoader::Instance().AddDefaultDecoders();
  CGUIResourceFileHandler::SetResourcePathPrefix(folder_.Path());
  auto scripted = std::make_unique<ScriptedEventSource>();
  // The plain pointer is taken before the move, as the unique_ptr is empty afterwards.
  ScriptedEventSource* source = scripted.get();
  CGUIInputMedia::SetInstance(new CGUIInputWindows(window.GetNativeWindow(), std::move(scripted)));
  {
    // The inner block ends the root, and with it the scene, before the wrappers are deleted.
    CGUI root(0, 0, 800, 480, 5);
    root.SetMaxWaitMs(0);
    int runs = 0;
    BuildScene(root, &runs, folder_.Path());
    root.RunOnce();
    source->PostTap(400, 240);
    for (int i = 0; i < 5; ++i) root.RunOnce();
    EXPECT_EQ(1, runs);
    EXPECT_TRUE(SameColour(KitScreenshot::ReadPixel(400, 205), {40, 120, 220, 255}));

    // What reached the window: the X server's copy of the frame.
    EXPECT_EQ(0x2878DCu,
              X11TestDriver::ReadWindowPixel(window.GetNativeDisplay(), window.GetWindowId(), 400, 205));
    EXPECT_TRUE(KitScreenshot::SavePng(folder_.Path() + "/x11.png"));
  }
  // These deletions cannot wait for TearDown: the window and the server are locals and are gone by
  // then, while the graphics wrapper was built on that window.
  CFntWrap::DeleteInstance();
  CGfxWrap::DeleteInstance();
}

// Sends events through a real server and checks what the source makes of them, in the order sent.
// The numbers after the coordinates and key states are event times, which the auto-repeat check
// depends on.
TEST_F(X11SmokeTest, X11SourceTranslatesPointerAndKeysAndDiscardsPendingInput) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window window(xvfb.Display().c_str());
  ASSERT_TRUE(window.IsOpen());
  X11EventSource source(window.GetNativeDisplay(), window.GetNativeWindow());
  X11TestDriver driver(window.GetNativeDisplay(), window.GetWindowId());
  driver.SendButton(true, 120, 80, 1);
  driver.SendButton(false, 121, 81, 2);
  driver.SendReturnKey(true, 10);
  driver.SendReturnKey(false, 20);  // auto-repeat: release and press at one time
  driver.SendReturnKey(true, 20);
  driver.SendReturnKey(false, 30);
  driver.Sync();

  auto down = source.Wait(500);
  // The cast gives null both for no event and for one of another type, so one ASSERT covers the
  // two.
  auto* press = dynamic_cast<CGUIMouseEvent*>(down.get());
  ASSERT_NE(nullptr, press);
  EXPECT_EQ(ET_LBUTTONDOWN, press->GetType());
  EXPECT_EQ(120, press->GetX());
  EXPECT_EQ(80, press->GetY());
  auto up = source.Wait(500);
  ASSERT_NE(nullptr, up);
  EXPECT_EQ(ET_LBUTTONUP, up->GetType());

  std::vector<CGUIEventType_t> keys;
  // Four key events were sent but three are expected: the release at time 20 is dropped because a
  // press follows at the same time, leaving down, down, up.
  for (int i = 0; i < 3; ++i) {
    auto event = source.Wait(500);
    ASSERT_NE(nullptr, event);
    auto* key = dynamic_cast<CGUIKeyboardEvent*>(event.get());
    ASSERT_NE(nullptr, key);
    // 0x0D is the Windows virtual key code of Return.
    EXPECT_EQ(0x0Du, key->GetVirtualKey());
    keys.push_back(key->GetType());
  }
  EXPECT_EQ((std::vector<CGUIEventType_t>{ET_KEYDOWN, ET_KEYDOWN, ET_KEYUP}), keys);

  driver.SendButton(true, 5, 5, 40);
  // The click has to reach the server before the discard, or it could arrive afterwards and be
  // returned by the next Wait.
  driver.Sync();
  source.DiscardPendingInput();
  EXPECT_EQ(nullptr, source.Wait(0));

  // The thread may call Wake before or after Wait has begun, so a wake-up has to count in either
  // order.
  std::thread waker([&] { source.Wake(); });
  EXPECT_EQ(nullptr, source.Wait(5000));  // returns on the wake-up, not after 5 s
  // The lambda uses `source` by reference, and a std::thread destroyed unjoined ends the program.
  // The check above is an EXPECT, so a failure still gets here.
  waker.join();
}
