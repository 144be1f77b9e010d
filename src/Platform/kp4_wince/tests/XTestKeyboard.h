#pragma once
// Presses keys through the X server's test extension, as a keyboard would: the server routes
// them to the window with the input focus, so they take the path of real key presses. Also the
// window manager's close request, and a look at what a window shows. Without the extension (not built in, or the server lacks it)
// IsAvailable is false and the tests skip.

#include <string>

class XTestKeyboard {
 public:
  // Its own connection to `display`.
  explicit XTestKeyboard(const std::string& display);
  XTestKeyboard(const XTestKeyboard&) = delete;
  XTestKeyboard& operator=(const XTestKeyboard&) = delete;
  ~XTestKeyboard();

  bool IsAvailable() const { return available_; }
  // The mapped top-level window named `name`, 0 when there is none.
  unsigned long FindWindow(const std::string& name);
  // Xvfb runs without a window manager: the test gives the window the focus itself.
  void Focus(unsigned long window);
  // A press and a release of the key of `keySym`, with Control held around it when asked.
  bool Tap(unsigned long keySym, bool control = false);
  // What a window manager sends when its close button is clicked.
  void RequestClose(unsigned long window);
  // Whether the window's picture holds a pixel other than black, its own background.
  bool ShowsMoreThanBlack(unsigned long window);

 private:
  void* display_ = nullptr;
  bool available_ = false;
};
