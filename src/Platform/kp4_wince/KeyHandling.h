#pragma once
// The program-wide meaning of the hardware keys, over what the current screen offers: its id,
// the commands of its bottom-line buttons and a redraw. The application key handler builds this
// view of the screen and hands the key here; keys the table does not know do nothing.

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"

namespace AppStartup {

struct KeyScreen {
  int screenId = 0;
  CGUICommandPtr leftButtonCommand;
  CGUICommandPtr rightButtonCommand;
  std::function<void()> invalidate;
  // The action screen key 21 leads to from this screen.
  std::function<int()> actionScreenToggleTarget;
  // The frame display of the automation host around each child.
  std::function<void()> toggleFrames;
};

// The devices some keys reach. Until their owners install them the keys do nothing but still
// answer as the table says.
struct KeyDevices {
  // UHF modem test mode 1-3: a second press of the same mode ends it.
  std::function<void(int mode)> toggleUhfTestMode;
  // The display backlight as the controller board reports it; false when it does not answer.
  std::function<bool(bool& on, int& level)> readBacklight;
  std::function<void(bool on, int level)> writeBacklight;
};
void SetKeyDevices(const KeyDevices& devices);

// The kit key identifiers the table gives a meaning.
enum ProgramKey : int {
  kKeyExit = 8,
  kKeyHome = 12,
  kKeyActions = 15,
  kKeyMap = 16,
  kKeyVolumeUp = 17,
  kKeyVolumeDown = 18,
  kKeyScreenshot = 19,
  kKeyPowerOff = 20,
  kKeyToggleActionScreens = 21,
  kKeyLeftButton = 22,
  kKeyRightButton = 23,
  kKeyAutoTestFrames = 24,
  kKeyUhfTest1 = 39,
  kKeyUhfTest2 = 40,
  kKeyUhfTest3 = 41,
  kKeyBacklight = 43,
};

// Screen ids the keys lead to.
enum KeyTargetScreen : int {
  kActionScreen = 2,
  kActionsScreen = 4,
  kHomeScreen = 168,
  kMapScreen = 203,
  kPowerOffScreen = 225,
};

// True when the key counts as taken.
bool HandleProgramKey(const KeyScreen& screen, int key);

}  // namespace AppStartup
