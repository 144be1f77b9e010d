#pragma once
// What the main window needs of the screen manager, which sits above the widget set: it learns
// of the window, steps its slide animation on the window's timer, and gives the current screen
// (its kit object for focus and spatial moves, its key handlers for the key-press machine).
// The manager installs itself before it builds the window; without one the window runs alone
// (no screen: keys are answered "not handled", nothing animates).

#include "Controls/Keys/KeyPressStates.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4Window;

class IMainWindowHost {
 public:
  // The window registers when it is built and unregisters (null) when it goes.
  virtual void SetMainWindow(CKP4Window* window) = 0;
  // One tick of the slide with the kit's tick factor; true while the slide goes on.
  virtual bool AnimationStep(const float& ticks) = 0;
  // Null while there is no current screen.
  virtual CGUICompositeObject* GetCurrentScreenObject() = 0;
  virtual IKeyScreen* GetCurrentKeyScreen() = 0;

 protected:
  ~IMainWindowHost() = default;
};

// GUI thread. Not owned; null removes it.
void SetMainWindowHost(IMainWindowHost* host);
IMainWindowHost* GetMainWindowHost();
