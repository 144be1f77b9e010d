// Real X11 input through the program's input media, on a private Xvfb the test starts itself.

#include <gtest/gtest.h>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "GuiKit/tests/render/X11TestDriver.h"
#include "GuiKit/tests/render/XvfbServer.h"

namespace {

TEST(X11InputMedia, RealButtonsAndKeysArriveProcessed) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window window(xvfb.Display().c_str());
  ASSERT_TRUE(window.IsOpen());
  double now = 1.0;
  CGUIInputWindowsEx media(
      window.GetNativeWindow(), new InputEventProcessing::InputEventProcessor_QX(InputEventProcessing::CreateKeyMap(4)),
      std::make_unique<X11EventSource>(window.GetNativeDisplay(), window.GetNativeWindow()), [&now] { return now; });
  X11TestDriver driver(window.GetNativeDisplay(), window.GetWindowId());
  driver.SendButton(true, 120, 80, 1);
  driver.SendButton(false, 120, 80, 2);
  driver.SendButton(true, 130, 85, 3);
  driver.SendReturnKey(true, 10);
  driver.SendReturnKey(false, 20);
  driver.SendButton(false, 130, 85, 30);
  driver.Sync();

  std::vector<int> kinds;
  std::vector<int> keys;
  for (int i = 0; i < 4; ++i) {
    now += 0.1;
    auto event = media.GetEvent(1000);
    ASSERT_NE(event, nullptr) << "event " << i;
    kinds.push_back(event->GetType());
    if (const auto* key = dynamic_cast<const CGUIKeyboardEvent*>(event.get())) keys.push_back(key->GetKeyIdentifier());
  }
  // The second press 0.2 s later and 11 px away is a double tap; Return maps to kit key 1, and
  // the input queued behind an accepted Return is dropped from the window's queue.
  EXPECT_EQ(kinds, (std::vector<int>{ET_LBUTTONDOWN, ET_LBUTTONUP, ET_LBUTTONDBLCLK, ET_KEYDOWN}));
  EXPECT_EQ(keys, (std::vector<int>{1}));
  EXPECT_EQ(media.GetEvent(200), nullptr);
}

}  // namespace
