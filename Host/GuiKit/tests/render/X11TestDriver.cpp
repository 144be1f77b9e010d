/*
 * Builds button and Return-key events by hand, sends them to one window through the X server, and
 * reads single pixels back. The senders only queue requests in Xlib's output buffer, so a test
 * calls Sync before it relies on the server having handled them.
 */
#include "X11TestDriver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

void X11TestDriver::SendButton(bool press, int x, int y, unsigned long time) {
  auto* display = static_cast<Display*>(display_);
  XEvent event{};
  event.xbutton.type = press ? ButtonPress : ButtonRelease;
  event.xbutton.display = display;
  event.xbutton.window = window_;
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.time = time;
  event.xbutton.x = event.xbutton.x_root = x;
  event.xbutton.y = event.xbutton.y_root = y;
  event.xbutton.button = Button1;
  event.xbutton.same_screen = True;
  // With an empty event mask the server delivers to the client that created the window, whatever
  // events that client selected.
  XSendEvent(display, window_, False, NoEventMask, &event);
}

void X11TestDriver::SendReturnKey(bool press, unsigned long time) {
  auto* display = static_cast<Display*>(display_);
  XEvent event{};
  event.xkey.type = press ? KeyPress : KeyRelease;
  event.xkey.display = display;
  event.xkey.window = window_;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.time = time;
  // Key events carry keycodes, so the keysym is looked up in this display's keyboard mapping.
  event.xkey.keycode = XKeysymToKeycode(display, XK_Return);
  event.xkey.same_screen = True;
  XSendEvent(display, window_, False, NoEventMask, &event);
}

void X11TestDriver::Sync() { XSync(static_cast<Display*>(display_), False); }

unsigned long X11TestDriver::ReadWindowPixel(void* nativeDisplay, unsigned long window, int x, int y) {
  auto* display = static_cast<Display*>(nativeDisplay);
  XSync(display, False);
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  // The mask below keeps 24 bits, so white reads as 0xFFFFFF and this failure value matches no
  // real pixel.
  if (!image) return 0xFFFFFFFFul;
  unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
  XDestroyImage(image);
  return pixel;
}
