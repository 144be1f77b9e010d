/*
 * Finds, focuses, types into, closes and samples X windows over one connection that lives as long
 * as the object. A test usually gets a window id from FindWindow first and passes it to the other
 * calls, while Tap takes no window and depends on an earlier Focus. If the connection fails,
 * display_ stays null and the calls do nothing or answer 0 or false. Focus, Tap and RequestClose
 * end with XSync, so the server has processed their requests before they return.
 */
#include "XTestKeyboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#ifdef YQ_HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

XTestKeyboard::XTestKeyboard(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return;
  display_ = connection;
#ifdef YQ_HAVE_XTEST
  int event = 0, error = 0, major = 0, minor = 0;
  available_ = XTestQueryExtension(connection, &event, &error, &major, &minor);
#endif
}

XTestKeyboard::~XTestKeyboard() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

unsigned long XTestKeyboard::FindWindow(const std::string& name) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  unsigned long found = 0;
  // Only direct children of the root are searched. They come in stacking order from the bottom, so
  // of two windows with the same title the lower one is found.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    char* title = nullptr;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        XFetchName(display, children[i], &title) && title) {
      if (name == title) found = children[i];
    }
    // Xlib allocates each title, so it is freed on every round, match or not.
    if (title) XFree(title);
  }
  if (children) XFree(children);
  return found;
}

void XTestKeyboard::Focus(unsigned long window) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return;
  // The server refuses the focus to a window that is not viewable; FindWindow returns only
  // viewable ones.
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
}

bool XTestKeyboard::Tap(unsigned long keySym, bool control) {
#ifdef YQ_HAVE_XTEST
  auto* display = static_cast<Display*>(display_);
  if (!available_) return false;
  const KeyCode key = XKeysymToKeycode(display, keySym);
  const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
  // Key code 0 means that the keyboard map has no such key. Both codes are checked before the
  // first press, so a refusal never leaves Control held down.
  if (!key || (control && !ctrl)) return false;
  if (control) XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  if (control) XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
  XSync(display, False);
  return true;
#else
  static_cast<void>(keySym);
  static_cast<void>(control);
  return false;
#endif
}

void XTestKeyboard::RequestClose(unsigned long window) {
  auto* display = static_cast<Display*>(display_);
  if (!display) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 makes the server treat the data as the longs in l[].
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

bool XTestKeyboard::ShowsMoreThanBlack(unsigned long window) {
  auto* display = static_cast<Display*>(display_);
  XWindowAttributes attributes{};
  if (!display || !window || !XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  bool drawn = false;
  // Samples every eighth pixel both ways and stops at the first hit: 640 x 480 needs at most 80 x
  // 60 = 4800 looks. The mask leaves out the bits above the 24 colour bits.
  for (int y = 0; y < image->height && !drawn; y += 8)
    for (int x = 0; x < image->width && !drawn; x += 8) drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return drawn;
}
