/*
 * Takes the instance lock, initialises the application, opens the window, builds the GUI root and
 * stays in the GUI loop until it ends. Exceptions from start-up and from the GUI phase are caught
 * separately, so each path still reaches its own teardown. The exit code is 0 after a normal end
 * and also when another instance holds the lock; a failed start-up or GUI phase gives 1.
 */
#include "Platform/kp4_wince/WinMain.h"

#include <memory>

#include "GUILIANI_Ex/KitStrings/KitStrings.h"
#include "GuiKit/Core/CGUIException.h"
#include "MyGUI/CMyGUI.h"
#include "Platform/kp4_wince/Application.h"
#include "Platform/kp4_wince/IAppStartup.h"
#include "Platform/kp4_wince/NativeWindow.h"
#include "Platform/kp4_wince/ProgramGuiRequests.h"
#include "Platform/kp4_wince/SingleInstanceMutex.h"
#include "Utils/Logging/Log.h"

namespace AppStartup {

namespace {

void LogException(const char* what) {
  Util::Log(std::string("WinMain: std exception occurred\n") + what + "\n");
}

}  // namespace

int WinMain(const std::wstring& commandLine, IApplicationStrategy* strategy, IAppStartup* startup) {
  SingleInstanceMutex mutex;
  if (mutex.AlreadyExisted()) return 0;

  std::unique_ptr<Application> application = std::make_unique<Application>();
  bool initialised = false;
  try {
    initialised = application->Init(strategy, commandLine);
  } catch (const std::exception& error) {
    // Everything the start-up made is closed by the Application's end; the threads are joined.
    LogException(error.what());
  } catch (...) {
    Util::Log("WinMain: An unrecoverable error occurred\n");
  }
  // startup->Init has not run yet, so this path ends without startup->Exit.
  if (!initialised) {
    application.reset();
    mutex.Close();
    return 1;
  }
  application->Beep();

  // Declared outside the try so that the teardown can reach them; root stays null if an exception
  // comes before it is made, and deleting null does nothing.
  NativeWindow* window = nullptr;
  CMyGUI* root = nullptr;
  // The controllers' requests reach the GUI while its root and input media exist.
  ProgramGuiRequests guiRequests;
  bool failed = false;
  try {
    const ScreenRect& rect = application->GetScreenRect();
    startup->Init(window, rect.x, rect.y, rect.width, rect.height);
    application->SetMainWindow(window);
    application->Beep();
    root = new CMyGUI(0, 0, static_cast<eC_Value>(rect.width), static_cast<eC_Value>(rect.height), CMyGUI::kRootId);
    application->AttachGui(root);
    guiRequests.Attach();
    application->Beep();
    // The loop answers false after the exit command too; only a reported exception counts.
    if (!application->RunGuiLoop(root) && application->LoopFailed()) failed = true;
  } catch (const CGUIException& error) {
    Util::Log(eC_String("WinMain: GUILIANI exception occurred\n") + error.GetText() + eC_String("\n"));
    failed = true;
  } catch (const std::exception& error) {
    LogException(error.what());
    failed = true;
  } catch (...) {
    Util::Log("WinMain: An unrecoverable error occurred\n");
    failed = true;
  }

  guiRequests.Detach();
  Util::Log("GUI destructing");
  // The root is detached before the delete, while the pointer the application was given is still
  // valid.
  application->AttachGui(nullptr);
  delete root;
  Util::Log("GUI has been destructed");
  Util::Log("Resources destructing");
  startup->Exit(window);
  Util::Log("Resources have been destructed");
  Util::Log("Application destructing");
  application.reset();
  Util::Log("Application has been destructed");
  // Released last, so a new instance can take the lock only after this application is gone.
  mutex.Close();
  return failed ? 1 : 0;
}

}  // namespace AppStartup
