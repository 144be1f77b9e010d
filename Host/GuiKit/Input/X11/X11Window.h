#pragma once
// A top-level X11 window for the GUI (800 x 480 by default), on the display DISPLAY names or
// on one given. Its handle and display are what the EGL graphics wrapper and the X11 event
// source take. The window manager's close button becomes a request the event source reads.
// When the X server goes away the connection is marked lost instead of Xlib ending the process
// (see X11ConnectionGuard); the window then only frees what it holds.

#include <memory>
#include <string>

class X11ConnectionGuard;

class X11Window {
 public:
  // Opens the display (null: DISPLAY) and maps the window at x, y; IsOpen tells whether it
  // worked. The title is the window's class name too.
  explicit X11Window(const char* displayName = nullptr, unsigned width = 800, unsigned height = 480,
                     const std::string& title = "YQ", int x = 0, int y = 0);
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;
  ~X11Window();

  bool IsOpen() const { return window_ != 0; }
  // The X11 Display* and the Window id in the forms the kit's constructors take.
  void* GetNativeDisplay() const { return display_; }
  void* GetNativeWindow() const { return reinterpret_cast<void*>(window_); }
  unsigned long GetWindowId() const { return window_; }
  // True once the connection to the X server broke.
  bool IsConnectionLost() const;
  // Whether the keyboard focus is on this window (true with nothing to ask: no window, or the
  // connection lost).
  bool HasInputFocus() const { return HasInputFocus(display_, window_); }
  // Raises the window and gives it the keyboard focus; false when it is not shown (unmapped
  // or iconified) or the connection is lost.
  bool BringToFront() { return BringToFront(display_, window_); }
  // The same for a window known only by its handles (the program's, as the start-up hands it on).
  static bool HasInputFocus(void* display, unsigned long window);
  static bool BringToFront(void* display, unsigned long window);
  // The watch pointer over the window (busy), or the window's own pointer again; false without
  // a window or with the connection lost.
  static bool SetBusyPointer(void* display, unsigned long window, bool busy);
  // A shown window of any client on the display (null: DISPLAY) whose class name and title are
  // both `title`, raised and given the keyboard focus; 0 when there is none or no display.
  static unsigned long RaiseWindowNamed(const char* displayName, const std::string& title);

 private:
  void* display_ = nullptr;
  std::unique_ptr<X11ConnectionGuard> guard_;
  unsigned long window_ = 0;
};
