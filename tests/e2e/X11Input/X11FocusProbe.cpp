/*
 * Opens its own client connection to an X server, finds top-level windows by title and moves the
 * keyboard focus to a window it creates. The connection is kept as an untyped pointer and cast
 * back where it is used; while it is null, lookups give 0 and taking the focus gives false. The
 * stubs for a build without X11 give the same answers.
 */
#include "X11Input/X11FocusProbe.h"

#ifdef YQ_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace E2e {

#ifdef YQ_HAVE_X11

X11FocusProbe::X11FocusProbe(const std::string& display) { display_ = XOpenDisplay(display.c_str()); }

X11FocusProbe::~X11FocusProbe() {
  auto* display = static_cast<Display*>(display_);
  if (!display) return;
  if (own_) XDestroyWindow(display, own_);
  XCloseDisplay(display);
}

unsigned long X11FocusProbe::FindWindow(const std::string& name) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  unsigned long found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  // Looks only at direct children of the root, lowest in the stack first, and stops at the first
  // viewable match.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    char* title = nullptr;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        XFetchName(display, children[i], &title) && title && name == title)
      found = children[i];
    if (title) XFree(title);
  }
  if (children) XFree(children);
  return found;
}

bool X11FocusProbe::FocusOwnWindow() {
  auto* display = static_cast<Display*>(display_);
  if (!display) return false;
  if (!own_) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 100, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "focus probe");
    XSelectInput(display, window, StructureNotifyMask);
    XMapRaised(display, window);
    XEvent event;
    // Waits for MapNotify because the server rejects focus on a window that is not yet viewable;
    // other structure events are dropped. Later calls reuse the mapped window.
    do XWindowEvent(display, window, StructureNotifyMask, &event);
    while (event.type != MapNotify);
    own_ = window;
  }
  XSetInputFocus(display, own_, RevertToParent, CurrentTime);
  // Setting the focus only queues a request, so the result is read back from the server.
  XSync(display, False);
  return FocusedWindow() == own_;
}

unsigned long X11FocusProbe::FocusedWindow() {
  auto* display = static_cast<Display*>(display_);
  if (!display) return 0;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

#else

X11FocusProbe::X11FocusProbe(const std::string&) {}
X11FocusProbe::~X11FocusProbe() = default;
unsigned long X11FocusProbe::FindWindow(const std::string&) { return 0; }
bool X11FocusProbe::FocusOwnWindow() { return false; }
unsigned long X11FocusProbe::FocusedWindow() { return 0; }

#endif

}  // namespace E2e
