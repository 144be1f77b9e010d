/*
 * Builds the view of the current screen that HandleProgramKey works on and passes its answer back.
 * Without a screen the view keeps id 0 and empty commands, so keys that need no screen still work.
 */
#include "Platform/kp4_wince/KeyHandler_PC.h"

#include "Platform/kp4_wince/KeyHandling.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

bool KeyHandler_PC::HandleKey(CKP4BaseScreen* screen, int key) {
  AppStartup::KeyScreen view;
  if (screen) {
    view.screenId = screen->GetScreenId();
    view.leftButtonCommand = screen->GetBottomLineButtons().left.command;
    view.rightButtonCommand = screen->GetBottomLineButtons().right.command;
    // Holds the bare screen pointer, so the view must not outlive this call.
    view.invalidate = [screen] { screen->InvalidateArea(); };
    const int id = view.screenId;
    view.actionScreenToggleTarget = [id] { return GetActionScreenToggleTarget(id); };
  }
  view.toggleFrames = [] { CKP4BaseScreen::SetFrameOverlay(!CKP4BaseScreen::IsFrameOverlay()); };
  return AppStartup::HandleProgramKey(view, key);
}
