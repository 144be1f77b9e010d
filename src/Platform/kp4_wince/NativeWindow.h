#pragma once
// The program's one top-level window as the start-up object hands it around: the X11 display
// and window when the program runs in a window, both null when it draws headless (Mesa's
// surfaceless platform). A null NativeWindow pointer means that no window was created at all.
// The running copy's window that a refused start-up hands on holds that window's id alone.

namespace AppStartup {

struct NativeWindow {
  void* display = nullptr;  // X11 Display*
  void* window = nullptr;   // X11 Window id
  bool IsHeadless() const { return window == nullptr; }
};

}  // namespace AppStartup
