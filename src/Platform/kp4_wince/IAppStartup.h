#pragma once
// The platform half of the program's start and end: creates the window and the GUI kit's
// wrappers before the GUI root exists, and takes them down again after it is gone.

namespace AppStartup {

struct NativeWindow;

class IAppStartup {
 public:
  virtual ~IAppStartup() = default;
  // The window is stored in `window` as soon as it exists, so a failure after that still hands
  // it to Exit. Failures are thrown as CGUIException.
  virtual void Init(NativeWindow*& window, int x, int y, int width, int height) = 0;
  // Deletes the kit's wrappers and the window, then runs the application's exit step. A null
  // window (Init failed early) is fine.
  virtual void Exit(NativeWindow* window) = 0;
};

}  // namespace AppStartup
