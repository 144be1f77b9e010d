#pragma once
// The start-up object on Linux: one top-level window of the program (an X11 window when DISPLAY
// is set, else none: the kit then draws headless into Mesa's surfaceless 800 x 480 pbuffer, also
// with YQ_HEADLESS=1), the kit's wrappers made through the strategy, and their removal at the
// end followed by the application's exit step.

#include <memory>

#include "Platform/kp4_wince/IAppStartup.h"
#include "Platform/kp4_wince/NativeWindow.h"

class X11Window;

namespace AppStartup {

class AppStartup_Linux : public IAppStartup {
 public:
  // The place a start-up failure names in the trace and the kit exception. Readers of the kit's
  // trace know each failure by this file and its line below, whatever this file's own lines are.
  static constexpr const char* kSourceFile = "C:\\Projects\\Application\\src\\Platform\\kp4_wince\\AppStartup_WCE";
  static constexpr int kWindowExistsLine = 193;
  static constexpr int kNoWindowLine = 215;
  static constexpr int kGraphicsLine = 40;
  static constexpr int kSoundLine = 50;
  static constexpr int kInputLine = 60;
  // The window's class name and title, by which a second copy finds the running one.
  static constexpr const char* kWindowTitle = "YQ";

  AppStartup_Linux();
  ~AppStartup_Linux() override;

  void Init(NativeWindow*& window, int x, int y, int width, int height) override;
  void Exit(NativeWindow* window) override;

  // True without DISPLAY, and with YQ_HEADLESS=1.
  static bool IsHeadlessRun();

 private:
  void ConstructResourceClasses(NativeWindow* window);
  [[noreturn]] static void Fail(int line, const char* message);

  std::unique_ptr<X11Window> x11Window_;
  std::unique_ptr<NativeWindow> window_;
  // Another process's window found by Init, handed out as the running copy's.
  NativeWindow otherWindow_;
};

}  // namespace AppStartup
