// The device's keypad on a PC keyboard: real key presses through a private X server reach the
// program's input media (the edition's key map, as the program makes it) as the keys the
// application key handler acts on; the close button presses the exit key.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <set>
#include <utility>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "Platform/kp4_wince/DesktopKeypad.h"
#include "Platform/kp4_wince/KeyHandling.h"
#include "XTestKeyboard.h"
#include "XvfbServer.h"

namespace {

using namespace AppStartup;

TEST(DesktopKeypadTest, EveryKeyOfTheKeyHandlerHasOnePcKeyAndNoPcKeyTwoMeanings) {
  const X11KeyTable table = DesktopKeypad();
  std::set<unsigned> reached;
  std::set<std::pair<unsigned long, unsigned>> chords;
  for (const X11KeyBinding& binding : table.bindings) {
    reached.insert(binding.keyIdentifier);
    EXPECT_TRUE(chords.insert({binding.keySym, binding.modifiers}).second) << "key symbol " << binding.keySym;
  }
  for (const unsigned key : {kKeyExit, kKeyHome, kKeyActions, kKeyMap, kKeyVolumeUp, kKeyVolumeDown, kKeyScreenshot,
                             kKeyPowerOff, kKeyToggleActionScreens, kKeyLeftButton, kKeyRightButton, kKeyAutoTestFrames,
                             kKeyUhfTest1, kKeyUhfTest2, kKeyUhfTest3, kKeyBacklight})
    EXPECT_TRUE(reached.count(key)) << "no PC key for device key " << key;
  EXPECT_EQ(table.closeKeyIdentifier, static_cast<unsigned>(kKeyExit));
}

TEST(DesktopKeypadTest, TheChordNeedingMoreModifiersWins) {
  const std::vector<X11KeyBinding> bindings{{XK_q, 0, 50}, {XK_q, X11KeyBinding::kControl, 8}};
  EXPECT_EQ(X11EventSource::FindBinding(bindings, XK_q, 0), 50u);
  EXPECT_EQ(X11EventSource::FindBinding(bindings, XK_q, X11KeyBinding::kControl | X11KeyBinding::kShift), 8u);
  EXPECT_EQ(X11EventSource::FindBinding({{XK_1, X11KeyBinding::kControl, 39}}, XK_1, X11KeyBinding::kShift), 0u);
}

struct PressCase {
  unsigned long keySym;
  bool control;
  int key;  // the key identifier the press arrives with
};

class DesktopKeypadX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb_.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    keyboard_ = std::make_unique<XTestKeyboard>(xvfb_.Display());
    if (!keyboard_->IsAvailable()) GTEST_SKIP() << "the X test extension is not available";
    window_ = std::make_unique<X11Window>(xvfb_.Display().c_str());
    ASSERT_TRUE(window_->IsOpen());
    // The edition's processor and key map, as the program's strategy makes them.
    media_ = std::make_unique<CGUIInputWindowsEx>(
        window_->GetNativeWindow(),
        new InputEventProcessing::InputEventProcessor_QX(InputEventProcessing::CreateKeyMap(4)),
        std::make_unique<X11EventSource>(window_->GetNativeDisplay(), window_->GetNativeWindow(), DesktopKeypad()),
        [this] { return now_; });
    keyboard_->Focus(window_->GetWindowId());
  }

  // The next key event, its kind and identifier; kind -1 when none came in time.
  std::pair<int, int> NextKey() {
    for (int tries = 0; tries < 50; ++tries) {
      // A second apart: the repeat guard of Return and the action-screen key never drops one.
      now_ += 1.0;
      std::unique_ptr<CGUIEvent> event = media_->GetEvent(2000);
      if (!event) return {-1, 0};
      if (const auto* key = dynamic_cast<const CGUIKeyboardEvent*>(event.get()))
        return {event->GetType(), static_cast<int>(key->GetKeyIdentifier())};
    }
    return {-1, 0};
  }
  // The identifier of the next key-down; key-ups before it (left over from a press whose
  // release a guarded key-down discarded, or not) are passed over.
  int NextKeyDown() {
    for (std::pair<int, int> key = NextKey(); key.first != -1; key = NextKey())
      if (key.first == ET_KEYDOWN) return key.second;
    return -1;
  }

  XvfbServer xvfb_;
  std::unique_ptr<XTestKeyboard> keyboard_;
  std::unique_ptr<X11Window> window_;
  std::unique_ptr<CGUIInputWindowsEx> media_;
  double now_ = 1.0;
};

TEST_F(DesktopKeypadX11Test, RealPressesArriveAsTheDeviceKeys) {
  const PressCase cases[] = {
      {XK_F1, false, kKeyActions},         {XK_F2, false, kKeyMap},
      {XK_F3, false, kKeyVolumeUp},        {XK_F4, false, kKeyVolumeDown},
      {XK_F5, false, kKeyScreenshot},      {XK_Print, false, kKeyScreenshot},
      {XK_F6, false, kKeyToggleActionScreens}, {XK_F7, false, kKeyLeftButton},
      {XK_Escape, false, kKeyLeftButton},  {XK_F8, false, kKeyRightButton},
      {XK_F9, false, kKeyBacklight},       {XK_F11, false, kKeyAutoTestFrames},
      {XK_F12, false, kKeyPowerOff},       {XK_Home, false, kKeyHome},
      {XK_q, true, kKeyExit},              {XK_1, true, kKeyUhfTest1},
      {XK_3, true, kKeyUhfTest3},
      // The device's own codes still take their way through the key map.
      {XK_Next, false, kKeyToggleActionScreens}, {XK_Prior, false, kKeyHome},
      {XK_Insert, false, kKeyLeftButton},  {XK_Return, false, GK_ACTION},
      {XK_Up, false, GK_UP},
      // Without Control, Q and 1 are no device keys.
      {XK_q, false, GK_NONE},              {XK_1, false, GK_NONE},
  };
  for (const PressCase& press : cases) {
    SCOPED_TRACE("key symbol " + std::to_string(press.keySym) + (press.control ? " with Control" : ""));
    ASSERT_TRUE(keyboard_->Tap(press.keySym, press.control));
    EXPECT_EQ(NextKeyDown(), press.key);
    // Return and the action-screen key drop the input queued behind them, their release too.
    if (press.key == GK_ACTION || press.key == kKeyToggleActionScreens) continue;
    EXPECT_EQ(NextKey(), std::make_pair(static_cast<int>(ET_KEYUP), press.key));
  }
}

TEST_F(DesktopKeypadX11Test, TheCloseButtonPressesAndReleasesTheExitKey) {
  keyboard_->RequestClose(window_->GetWindowId());
  EXPECT_EQ(NextKey(), std::make_pair(static_cast<int>(ET_KEYDOWN), static_cast<int>(kKeyExit)));
  EXPECT_EQ(NextKey(), std::make_pair(static_cast<int>(ET_KEYUP), static_cast<int>(kKeyExit)));
}

}  // namespace
