/*
 * Maps a hardware key to its program-wide action and tells the caller whether the key counts as
 * taken. Some actions are queued as commands for the kit, others run at once inside the call. What
 * the screen offers comes in with the view, while the device functions sit in one static set that
 * SetKeyDevices replaces whole. A missing function or command skips the action but leaves the
 * answer unchanged.
 */
#include "Platform/kp4_wince/KeyHandling.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/ScreenServices.h"
#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Audio/AudioVolume.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Survey/Media/CollectError.h"

namespace AppStartup {
namespace {

KeyDevices& Devices() {
  static KeyDevices devices;
  return devices;
}

bool IsFnLocked() { return Settings::GetValueBoolById("Stng/Common/System/LockFn"); }

void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

void PostSwitch(int screenId) { Post(new Commands::SwitchToScreen(screenId, nullptr, Commands::kForward)); }

// Switches within the call instead of through the command queue; without screen services it does
// nothing.
void SwitchNow(int screenId) {
  if (Commands::IScreenServices* services = Commands::GetScreenServices())
    services->SwitchToScreen(screenId, nullptr, Commands::kForward);
}


}  // namespace

void SetKeyDevices(const KeyDevices& devices) { Devices() = devices; }

bool HandleProgramKey(const KeyScreen& screen, int key) {
  KeyDevices& devices = Devices();
  switch (key) {
    case kKeyExit:
      // Not taken, although the loop ends: the screen may still see the key.
      Post(new Commands::ExitCommand());
      return false;
    case kKeyHome:
      PostSwitch(kHomeScreen);
      return true;
    case kKeyActions:
      // With the Fn lock on, the key does nothing but is still reported as taken.
      if (!IsFnLocked()) PostSwitch(kActionsScreen);
      return true;
    case kKeyMap:
      if (!IsFnLocked()) PostSwitch(kMapScreen);
      return true;
    case kKeyVolumeUp:
      AudioVolumeUp();
      return false;
    case kKeyVolumeDown:
      AudioVolumeDown();
      return false;
    case kKeyScreenshot:
      if (!IsFnLocked()) {
        Commands::ScreenshotCreatingCommand screenshot(0, true);
        screenshot.Do();
        // A screenshot that could not be written says so here, not at some later screen.
        COLLECT_ERROR::CollectError::Instance().ShowAndClear();
      }
      return true;
    case kKeyPowerOff:
      SwitchNow(kPowerOffScreen);
      return true;
    case kKeyToggleActionScreens:
      // A view built without a screen has no toggle target, so the key then leads to screen 2.
      SwitchNow(screen.actionScreenToggleTarget ? screen.actionScreenToggleTarget() : kActionScreen);
      return true;
    case kKeyLeftButton:
      if (screen.leftButtonCommand) CGUICommandHandler::Instance().AddCommand(screen.leftButtonCommand);
      return true;
    case kKeyRightButton:
      if (screen.rightButtonCommand) CGUICommandHandler::Instance().AddCommand(screen.rightButtonCommand);
      return true;
    case kKeyAutoTestFrames:
      if (screen.toggleFrames) screen.toggleFrames();
      if (screen.invalidate) screen.invalidate();
      return false;
    case kKeyUhfTest1:
    case kKeyUhfTest2:
    case kKeyUhfTest3: {
      // Relies on the three key ids being consecutive: key 40 gives 40 - 39 + 1 = mode 2.
      const int mode = key - kKeyUhfTest1 + 1;
      if (devices.toggleUhfTestMode) devices.toggleUhfTestMode(mode);
      return false;
    }
    case kKeyBacklight: {
      bool on = false;
      int level = 0;
      if (devices.readBacklight && devices.readBacklight(on, level) && devices.writeBacklight) {
        // A stored level of 0 would switch the light on at zero, so 100 is written instead: off at
        // 0 becomes on at 100, while on at 40 becomes off at 40.
        if (level == 0) level = 100;
        devices.writeBacklight(!on, level);
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace AppStartup
