#include "Platform/kp4_wince/ProgramScreenHooks.h"

#include "Devices/Bluetooth/BTModel.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "Platform/kp4_wince/Application.h"
#include "Platform/kp4_wince/NativeWindow.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/StatusScreens/StatusBarHooks.h"
#include "Utils/Paths/FolderRoots.h"

namespace AppStartup {

namespace {

// The window that has the keyboard focus is not the program's: the program's comes back to the
// front. Headless there is no window to bring back.
void KeepMainWindowInFront() {
  Application* application = GetApplication();
  NativeWindow* window = application ? application->GetMainWindow() : nullptr;
  if (!window || window->IsHeadless()) return;
  const auto id = reinterpret_cast<unsigned long>(window->window);
  if (!X11Window::HasInputFocus(window->display, id)) X11Window::BringToFront(window->display, id);
}

// The watch pointer over the program's window while a Bluetooth inquiry holds the GUI thread.
void ShowWaitPointer(bool wait) {
  Application* application = GetApplication();
  NativeWindow* window = application ? application->GetMainWindow() : nullptr;
  if (!window || window->IsHeadless()) return;
  X11Window::SetBusyPointer(window->display, reinterpret_cast<unsigned long>(window->window), wait);
}

}  // namespace

void InstallProgramScreenHooks() {
  StatusBarHooks::SetPendingSurveyEventCheck(&ActionScreen::ProcessPendingSurveyEvent);
  StatusBarHooks::SetForegroundKeeper(&KeepMainWindowInFront);
  BTModel::SetWaitPointer(&ShowWaitPointer);
  // The chains' trace "compound_traj.log" is opened (emptied) as the program starts and stays
  // open for the whole run. The device opens it by its bare name, which lands at its root.
  SetStartedHook([] {
    Guidance::GuidanceSession::Instance().Engine().SetLogFolder(Util::GetFolderRoot(Util::FolderRoot::Device));
  });
}

}  // namespace AppStartup
