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
bool windowExists = false;

IApplicationStrategy& Strategy() { return *GetApplication()->GetStrategy(); }
}  // namespace

AppStartup_Linux::AppStartup_Linux() = default;

AppStartup_Linux::~AppStartup_Linux() {
  if (window_) windowExists = false;
}

bool AppStartup_Linux::IsHeadlessRun() {
  const char* headless = std::getenv("YQ_HEADLESS");
  if (headless && std::strcmp(headless, "1") == 0) return true;
  const char* display = std::getenv("DISPLAY");
  return !display || !*display;
}

void AppStartup_Linux::Fail(int line, const char* message) {
  CGUITrace::Instance().Error(eC_String(message), kSourceFile, line);
  throw CGUIException(eC_String(message), eC_String("ERROR: "), kSourceFile, line);
}

void AppStartup_Linux::Init(NativeWindow*& window, int, int, int width, int height) {
  window = nullptr;
  if (windowExists) Fail(kWindowExistsLine, "AppStartup::Init: Window already exists.\n");
  window_ = std::make_unique<NativeWindow>();
  if (!IsHeadlessRun()) {
    x11Window_ = std::make_unique<X11Window>(nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), "YQ");
    if (!x11Window_->IsOpen()) {
      x11Window_.reset();
      window_.reset();
      Fail(kNoWindowLine, "AppStartup::Init: Could not create window.\n");
    }
    window_->display = x11Window_->GetNativeDisplay();
    window_->window = x11Window_->GetNativeWindow();
  }
  windowExists = true;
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
  // The window goes after the graphics that drew into it.
  x11Window_.reset();
  if (window_) windowExists = false;
  window_.reset();
  Util::Log("calling OnExit");
  if (GetApplication()) GetApplication()->OnExit();
  Util::Log("OnExit - done");
}

}  // namespace AppStartup
