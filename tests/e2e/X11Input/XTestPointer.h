#pragma once
// The pointer of a private X server moved and pressed through its test extension, as a mouse
// would: the server sends the press to the window under the pointer, so it takes the path of a
// user's press into the program (its X11 event source and input media). Without the extension
// (not built in, or the server lacks it) IsAvailable is false and the walk skips.

#include <string>

namespace E2e {

class XTestPointer {
 public:
  // Its own connection to `display`.
  explicit XTestPointer(const std::string& display);
  XTestPointer(const XTestPointer&) = delete;
  XTestPointer& operator=(const XTestPointer&) = delete;
  ~XTestPointer();

  bool IsAvailable() const { return available_; }
  // The mapped top-level window named `name`, 0 when there is none.
  unsigned long FindWindow(const std::string& name);
  // Moves the pointer to (x, y) of the window and holds the left button down there.
  bool Press(unsigned long window, int x, int y);
  // Lets the left button go where the pointer is.
  bool Release();

 private:
  void* display_ = nullptr;
  bool available_ = false;
};

}  // namespace E2e
