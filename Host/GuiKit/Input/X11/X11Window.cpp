#include "GuiKit/Input/X11/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include "GuiKit/Input/X11/X11ConnectionGuard.h"

namespace {

// A focus change the server refuses (the window went away between the check and the call) is
// no reason to end the program, which Xlib's default handler would do.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Window::X11Window(const char* displayName, unsigned width, unsigned height, const std::string& title) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return;
  display_ = display;
  guard_ = std::make_unique<X11ConnectionGuard>(display);
  int screen = DefaultScreen(display);
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0,
                                      BlackPixel(display, screen), BlackPixel(display, screen));
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize;
  hints.min_width = hints.max_width = static_cast<int>(width);
  hints.min_height = hints.max_height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XStoreName(display, window, title.c_str());
  // The close button asks instead of killing the connection; the event source turns the
  // request into the close key.
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  XEvent event;
  do {
    XWindowEvent(display, window, StructureNotifyMask, &event);
    // A server gone before the map leaves no window to open.
    if (guard_->IsLost()) return;
  } while (event.type != MapNotify);
  window_ = window;
}

X11Window::~X11Window() {
  auto* display = static_cast<Display*>(display_);
  if (!display) return;
  if (window_ && !IsConnectionLost()) XDestroyWindow(display, window_);
  XCloseDisplay(display);
  guard_.reset();
}

bool X11Window::IsConnectionLost() const { return guard_ && guard_->IsLost(); }

bool X11Window::HasInputFocus(void* handle, unsigned long window) {
  auto* display = static_cast<Display*>(handle);
  if (!display || !window || X11ConnectionGuard::IsLost(display)) return true;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus == window;
}

bool X11Window::BringToFront(void* handle, unsigned long window) {
  auto* display = static_cast<Display*>(handle);
  if (!display || !window || X11ConnectionGuard::IsLost(display)) return false;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XRaiseWindow(display, window);
  const XErrorHandler previous = XSetErrorHandler(&IgnoreError);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  XSetErrorHandler(previous);
  return !X11ConnectionGuard::IsLost(display);
}

bool X11Window::SetBusyPointer(void* handle, unsigned long window, bool busy) {
  auto* display = static_cast<Display*>(handle);
  if (!display || !window || X11ConnectionGuard::IsLost(display)) return false;
  if (busy) {
    const Cursor watch = XCreateFontCursor(display, XC_watch);
    XDefineCursor(display, window, watch);
    // The window keeps the cursor while it is defined.
    XFreeCursor(display, watch);
  } else {
    XUndefineCursor(display, window);
  }
  // Shown at once: the caller may hold the GUI thread until it restores the pointer.
  XFlush(display);
  return !X11ConnectionGuard::IsLost(display);
}
