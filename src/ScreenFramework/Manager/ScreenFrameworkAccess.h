#pragma once
// The free functions through which screens, controls and commands reach the screen manager's
// window, bars, message boxes and id generator (the binder: GetBinder of Binders/KP4Binder.h) without holding the manager. Each goes
// through CKP4ScreenManager::Instance() and creates nothing; without a manager (or a window)
// getters answer null and the message boxes show nothing.

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

class CGUICompositeObject;
class CKP4BaseScreen;
class CKP4BottomLine;
class CKP4Label;
class CKP4Window;
class IPanelNavigator;
class KP4ScreensFactory;
class ModelStorage;
class Navigation;
class ObjectIdGenerator;

CKP4Window* GetMainWindow();
// The window's top bar (null when it has none).
CGUICompositeObject* GetStatusBar();
CKP4BottomLine* GetBottomLine();
CKP4Label* GetBottomLineLabel();
// Never null: without a bottom line the shared navigator that does nothing.
IPanelNavigator* GetPanelNavigator();
KP4ScreensFactory* GetScreensFactory();
// The application's screen-model storage, from which screens take their models (a storage of
// the process's own where the program installed none: screen tests, the gallery).
ModelStorage& GetScreenModelPool();
CKP4BaseScreen* GetCurrentScreen();
// Sets the status bar's title (when the bar shows titles).
void ShowStatusMessage(const eC_String& text);
// The main window's focus-navigation policy.
Navigation* GetKeyLockMode();
ObjectIdGenerator* GetIdGenerator();

// The first message box of the main window: kind 0 no button, 1 one button that closes, 2 "No"
// and "Yes"; a delay above 0 closes the box by itself.
void ShowMessageBox(const eC_String& text, float delay, int kind);
void ShowMessageBoxWithCommand(const eC_String& text, const CGUICommandPtr& command);
void ShowMessageBoxWithCommands(const eC_String& text, const CGUICommandPtr& noCommand,
                                const CGUICommandPtr& yesCommand);
// The close command is posted when the box is hidden or replaced by the next message.
void ShowMessageBoxWithCommands(const eC_String& text, const CGUICommandPtr& noCommand,
                                const CGUICommandPtr& yesCommand, const CGUICommandPtr& closeCommand);
