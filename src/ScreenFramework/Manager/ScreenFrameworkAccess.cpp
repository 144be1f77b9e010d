/*
 * Reaches the manager afresh through its singleton on each call and keeps no pointer here, so a
 * call made while there is no manager falls to a null or do-nothing answer. The window getter
 * feeds the status-bar getter, which feeds the status message; the message-box functions each fill
 * a MessageBoxParams and end in the one local Show. The screens factory and the model storage do
 * not depend on the manager.
 */
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

#include "Controls/Navigator/INavigablePanel.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"

namespace {

CKP4ScreenManager* Manager() { return CKP4ScreenManager::Instance(); }

// Without a manager the request is dropped without notice: no box appears, and this code posts
// none of the commands in it.
void Show(MessageBoxParams params) {
  if (CKP4ScreenManager* manager = Manager()) manager->ShowMessageBox(params);
}

}  // namespace

CKP4Window* GetMainWindow() { return Manager() ? Manager()->GetMainWindow() : nullptr; }

CGUICompositeObject* GetStatusBar() {
  CKP4Window* window = GetMainWindow();
  return window ? window->GetStatusBar() : nullptr;
}

CKP4BottomLine* GetBottomLine() { return Manager() ? Manager()->GetBottomLine() : nullptr; }

CKP4Label* GetBottomLineLabel() {
  CKP4BottomLine* bottomLine = GetBottomLine();
  return bottomLine ? bottomLine->GetCaptionLabel() : nullptr;
}

IPanelNavigator* GetPanelNavigator() {
  // Callers can use the answer unchecked, since the shared null navigator stands in while there is
  // no manager.
  return Manager() ? Manager()->GetPanelNavigator() : &NullPanelNavigator::Instance();
}

KP4ScreensFactory* GetScreensFactory() { return KP4ScreensFactory::Instance(); }

ModelStorage& GetScreenModelPool() { return SCREEN_MODEL::GetProgramModelStorage(); }

CKP4BaseScreen* GetCurrentScreen() { return Manager() ? Manager()->GetCurrentScreen() : nullptr; }

void ShowStatusMessage(const eC_String& text) {
  // A dynamic_cast of null gives null, so a missing manager, window or bar ends like a bar without
  // IScreenStatusBar: the text is dropped.
  if (auto* statusBar = dynamic_cast<IScreenStatusBar*>(GetStatusBar())) statusBar->SetTitle(text);
}

Navigation* GetKeyLockMode() { return Manager() ? Manager()->GetNavigation() : nullptr; }

ObjectIdGenerator* GetIdGenerator() { return Manager() ? Manager()->GetIdGenerator() : nullptr; }

void ShowMessageBox(const eC_String& text, float delay, int kind) {
  MessageBoxParams params;
  params.kind = kind;
  params.text = text;
  params.autoCloseSeconds = delay;
  Show(params);
}

void ShowMessageBoxWithCommand(const eC_String& text, const CGUICommandPtr& command) {
  // The kind and the delay keep the defaults of MessageBoxParams.
  MessageBoxParams params;
  params.text = text;
  params.singleCommand = command;
  Show(params);
}

void ShowMessageBoxWithCommands(const eC_String& text, const CGUICommandPtr& noCommand,
                                const CGUICommandPtr& yesCommand) {
  ShowMessageBoxWithCommands(text, noCommand, yesCommand, CGUICommandPtr());
}

void ShowMessageBoxWithCommands(const eC_String& text, const CGUICommandPtr& noCommand,
                                const CGUICommandPtr& yesCommand, const CGUICommandPtr& closeCommand) {
  MessageBoxParams params;
  params.kind = MessageBoxParams::kNoYes;
  params.text = text;
  params.noCommand = noCommand;
  params.yesCommand = yesCommand;
  params.closeCommand = closeCommand;
  Show(params);
}
