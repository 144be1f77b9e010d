#pragma once
// Sends synthetic X11 input to a window and reads what the X server shows, without putting
// Xlib's macros into the test files.

class X11TestDriver {
 public:
  X11TestDriver(void* display, unsigned long window) : display_(display), window_(window) {}

  // Left button at (x, y) in window coordinates.
  void SendButton(bool press, int x, int y, unsigned long time);
  void SendReturnKey(bool press, unsigned long time);
  void Sync();
  // 0xRRGGBB of a window pixel as the server holds it.
  static unsigned long ReadWindowPixel(void* display, unsigned long window, int x, int y);

 private:
  void* display_;
  unsigned long window_;
};
