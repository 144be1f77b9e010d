/*
 * Finds a top-level window by title and plays a left-button press and release into the X server
 * through the XTest extension. Press turns window coordinates into root coordinates, moves the
 * pointer and holds the button until Release. Without the extension both return false, while the
 * title search still works over the connection.
 */
#include "X11Input/XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef YQ_HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

namespace E2e {

XTestPointer::XTestPointer(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return;
  display_ = connection;
#ifdef YQ_HAVE_XTEST
  int event = 0, error = 0, major = 0, minor = 0;
  // Set only on an open connection, so Press and Release can test this flag without checking the
  // display for null.
  available_ = XTestQueryExtension(connection, &event, &error, &major, &minor);
#endif
}

XTestPointer::~XTestPointer() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

unsigned long XTestPointer::FindWindow(const std::string& name) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  unsigned long found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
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

bool XTestPointer::Press(unsigned long window, int x, int y) {
#ifdef YQ_HAVE_XTEST
  auto* display = static_cast<Display*>(display_);
  if (!available_) return false;
  int rootX = 0, rootY = 0;
  Window child = 0;
  // For a window whose origin is at (100, 50) on the root, (10, 20) becomes (110, 70). Fails when
  // the window is on another screen than the default root.
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child)) return false;
  // The motion goes first because a button event carries no position and lands where the pointer
  // is.
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XSync(display, False);
  return true;
#else
  static_cast<void>(window);
  static_cast<void>(x);
  static_cast<void>(y);
  return false;
#endif
}

bool XTestPointer::Release() {
#ifdef YQ_HAVE_XTEST
  auto* display = static_cast<Display*>(display_);
  if (!available_) return false;
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XSync(display, False);
  return true;
#else
  return false;
#endif
}

}  // namespace E2e
