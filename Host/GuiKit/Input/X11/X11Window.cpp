#include "GuiKit/Input/X11/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include "GuiKit/Input/X11/X11ConnectionGuard.h"

namespace {

// A focus change the server refuses (the window went away between the check and the call) is
// no reason to end the program, which Xlib's default handler would do.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool HasClassAndTitle(Display* display, Window window, const std::string& name) {
  bool named = false;
  char* title = nullptr;
  if (XFetchName(display, window, &title) && title) {
    named = name == title;
    XFree(title);
  }
  if (!named) return false;
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool classed = hint.res_class && name == hint.res_class;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return classed;
}

// Depth first below `parent`: a window manager puts each client's window into a frame of its own.
Window FindShown(Display* display, Window parent, const std::string& name, int depth) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  if (depth > 3 || !XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    found = HasClassAndTitle(display, children[i], name) ? children[i] : FindShown(display, children[i], name, depth + 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

X11Window::X11Window(const char* displayName, unsigned width, unsigned height, const std::string& title, int x,
                     int y) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return;
  display_ = display;
  guard_ = std::make_unique<X11ConnectionGuard>(display);
  int screen = DefaultScreen(display);
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                                      BlackPixel(display, screen), BlackPixel(display, screen));
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize | USPosition;
  hints.x = x;
  hints.y = y;
  hints.min_width = hints.max_width = static_cast<int>(width);
  hints.min_height = hints.max_height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XStoreName(display, window, title.c_str());
  std::string className = title;
  XClassHint classHint{&className[0], &className[0]};
  XSetClassHint(display, window, &classHint);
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

unsigned long X11Window::RaiseWindowNamed(const char* displayName, const std::string& title) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return 0;
  unsigned long found = 0;
  {
    X11ConnectionGuard guard(display);
    // Windows of other clients may go while they are looked at.
    const XErrorHandler previous = XSetErrorHandler(&IgnoreError);
    found = FindShown(display, DefaultRootWindow(display), title, 0);
    if (found) {
      XRaiseWindow(display, found);
      XSetInputFocus(display, found, RevertToParent, CurrentTime);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
  }
  return found;
}
