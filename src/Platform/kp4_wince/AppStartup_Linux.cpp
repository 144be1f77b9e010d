#include "Platform/kp4_wince/AppStartup_Linux.h"

#include <cstdlib>
#include <cstring>

#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Input/CGUIInputMedia.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "GuiKit/Sound/CSndWrap.h"
#include "Platform/kp4_wince/Application.h"
#include "Utils/Logging/Log.h"

namespace AppStartup {

namespace {
// One window per process: a second Init while one exists is the second copy of the program.
NativeWindow* openWindow = nullptr;

IApplicationStrategy& Strategy() { return *GetApplication()->GetStrategy(); }
}  // namespace

AppStartup_Linux::AppStartup_Linux() = default;

AppStartup_Linux::~AppStartup_Linux() {
  if (window_ && openWindow == window_.get()) openWindow = nullptr;
}

bool AppStartup_Linux::IsHeadlessRun() {
  const char* headless = std::getenv("YQ_HEADLESS");
  if (headless && std::strcmp(headless, "1") == 0) return true;
  const char* display = std::getenv("DISPLAY");
  return !display || !*display;
}

void AppStartup_Linux::Fail(int line, const char* message) {
  // Readers of the kit's trace look for the place first, then the message.
  CGUITrace::Instance().Log(eC_String("ERROR: ") + eC_String(kSourceFile) + eC_String(" (") + eC_String::FromInt(line) +
                            eC_String(") ") + eC_String(message));
  throw CGUIException(eC_String(message), eC_String("ERROR: "), kSourceFile, line);
}

void AppStartup_Linux::Init(NativeWindow*& window, int x, int y, int width, int height) {
  // The running copy's window is handed out and brought to the front before the refusal, so the
  // tear-down passes it on as the one that was found. Another process's window with the
  // program's class and title on the display is a running copy as well (one that runs without
  // the single-instance lock, or beside a lock that could not be taken).
  window = openWindow;
  if (!openWindow && !IsHeadlessRun()) {
    if (const unsigned long other = X11Window::RaiseWindowNamed(nullptr, kWindowTitle)) {
      otherWindow_.window = reinterpret_cast<void*>(other);
      window = &otherWindow_;
      Fail(kWindowExistsLine, "AppStartup::Init: Window already exists.\n");
    }
  }
  if (openWindow) {
    if (!openWindow->IsHeadless())
      X11Window::BringToFront(openWindow->display, reinterpret_cast<unsigned long>(openWindow->window));
    Fail(kWindowExistsLine, "AppStartup::Init: Window already exists.\n");
  }
  window_ = std::make_unique<NativeWindow>();
  if (!IsHeadlessRun()) {
    x11Window_ = std::make_unique<X11Window>(nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                             kWindowTitle, x, y);
    if (!x11Window_->IsOpen()) {
      x11Window_.reset();
      window_.reset();
      Fail(kNoWindowLine, "AppStartup::Init: Could not create window.\n");
    }
    window_->display = x11Window_->GetNativeDisplay();
    window_->window = x11Window_->GetNativeWindow();
  }
  openWindow = window_.get();
  window = window_.get();
  ConstructResourceClasses(window);
}

void AppStartup_Linux::ConstructResourceClasses(NativeWindow* window) {
  try {
    Strategy().SetupGraphicsAndFonts(window);
    Strategy().SetupImageDecoders();
  } catch (...) {
    Fail(kGraphicsLine, "AppStartup::ConstructResourceClasses: Could not allocate graphics wrapper.\n");
  }
  try {
    if (!CSndWrap::GetInstance()) CSndWrapWin::CreateInstance();
  } catch (...) {
    Fail(kSoundLine, "AppStartup::ConstructResourceClasses: Could not allocate sound wrapper.\n");
  }
  try {
    Strategy().CreateInputMedia(window);
  } catch (...) {
    Fail(kInputLine, "AppStartup::ConstructResourceClasses: Could not create input media.\n");
  }
  Strategy().SetupResourceFile();
}

void AppStartup_Linux::Exit(NativeWindow*) {
  // There is no task bar to show again.
  Util::Log("Show task bar");
  Util::Log("Show task bar - done");
  Util::Log("CGUIInputMedia::DeleteInstance");
  CGUIInputMedia::DeleteInstance();
  Util::Log("CGUIInputMedia::DeleteInstance - done");
  Util::Log("CSndWrapWin::DeleteInstance");
  CSndWrap::DeleteInstance();
  Util::Log("CSndWrapWin::DeleteInstance - done");
  Util::Log("CFntWrap::DeleteInstance");
  CFntWrap::DeleteInstance();
  Util::Log("CFntWrap::DeleteInstance - done");
  Util::Log("calling DestructGraphicsClasses");
  if (GetApplication() && GetApplication()->GetStrategy()) Strategy().DestructGraphicsClasses();
  Util::Log("DestructGraphicsClasses - done");
  // The window stands, with its last picture, while the exit step closes the modules; it goes
  // with the start-up object, after the graphics that drew into it.
  Util::Log("calling OnExit");
  if (GetApplication()) GetApplication()->OnExit();
  Util::Log("OnExit - done");
}

}  // namespace AppStartup
