// The "Critical error" box of a style file that cannot be read, on a private Xvfb: the loader
// waits until the user has closed it, whichever way the box is closed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "Pool/StylePool.h"
#include "Reader/PlainStyleLoader.h"
#include "Utils/Text/TextConversion.h"
#include "XvfbServer.h"

// Last: Xlib's macros (Bool, Status, ...) would break the style headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the length of a scope, or removes it when the value is null,
// and then puts back what was there before.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may no longer hold once setenv
    // changes the same variable.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist, which differs from one set to empty
    // text, so it is removed again instead of being set.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals passed
  // here do.
  const char* name_;
  std::optional<std::string> old_;
};

// Gives an empty string for a window without a name. Xlib allocates the text, so it is copied and
// then freed here.
std::string Name(Display* display, Window window) {
  std::string name;
  char* text = nullptr;
  if (XFetchName(display, window, &text) && text) {
    name = text;
    XFree(text);
  }
  return name;
}

// A viewable child of `parent` with the given WM_NAME, or 0.
Window FindChild(Display* display, Window parent, const std::string& name) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    // Windows that exist but are not yet mapped are passed over, so a match is one the user could
    // already see. Only direct children are looked at, which is why the button needs a second call
    // with the box as parent.
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        Name(display, children[i]) == name)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Polls the server until `condition` holds or ten seconds have passed.
bool WaitFor(Display* display, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // The round trip sends whatever Xlib still buffers and lets the server finish it before the
    // condition looks at the windows.
    XSync(display, False);
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Copies the window's pixels from the server and stops at the first red one. The window must be
// viewable, or the copy request is an X error.
bool ShowsRed(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  bool red = false;
  for (int y = 0; y < attributes.height && !red; ++y)
    for (int x = 0; x < attributes.width && !red; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // Red must exceed 176 while green and blue stay under 96: 0xC02020 passes with 192, 32 and
      // 32, but white fails on its green of 255. The shifts expect red in bits 16 to 23.
      red = ((pixel >> 16) & 0xFF) > 0xB0 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60;
    }
  XDestroyImage(image);
  return red;
}

// The event goes straight to the window, so no keyboard focus is needed. It is only queued here
// and leaves with the caller's next flush or sync.
void SendKey(Display* display, Window window, KeySym key) {
  XEvent event{};
  event.xkey.type = KeyPress;
  event.xkey.display = display;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.keycode = XKeysymToKeycode(display, key);
  event.xkey.same_screen = True;
  XSendEvent(display, window, True, KeyPressMask, &event);
}

// Sends a press and then a release with coordinates relative to the window, so a negative x lies
// to the left of it.
void ClickAt(Display* display, Window window, int x, int y) {
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.button = Button1;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.same_screen = True;
    XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
}

// Sends the client message by which a window manager asks a window to close. With an empty event
// mask the server delivers it to the client that created the window.
void CloseByWindowManager(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

TEST(CriticalErrorBox, TheLoaderWaitsUntilTheUserHasClosedTheBox) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  // Both variables must be in place before the loader runs, because the box has to open on the
  // private server and a headless run would write to standard error instead.
  ScopedEnv display("DISPLAY", xvfb.Display().c_str());
  ScopedEnv windowed("YQ_HEADLESS", nullptr);
  Styles::SetDebugOutput([](const std::string&) {});

  const fs::path folder = fs::temp_directory_path() / ("yq-style-box-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The open elements are never closed, so each load of this folder fails and brings up the box.
  std::ofstream(folder / "broken.plain") << "<Style id=\"x\"><Common>";
  auto* pool = new Styles::StylePool();
  auto* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide(folder.string()), nullptr);

  Display* server = XOpenDisplay(xvfb.Display().c_str());
  ASSERT_NE(server, nullptr);
  const Window root = DefaultRootWindow(server);

  struct Way {
    const char* name;
    std::function<void(Window box, Window ok)> close;
  };
  const Way ways[] = {
      {"OK clicked", [&](Window, Window ok) { ClickAt(server, ok, 10, 10); }},
      {"Return", [&](Window box, Window) { SendKey(server, box, XK_Return); }},
      {"Escape", [&](Window box, Window) { SendKey(server, box, XK_Escape); }},
      {"close button", [&](Window box, Window) { CloseByWindowManager(server, box); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // The load blocks while the box is open, so it runs on its own thread and this one plays the
    // user over a separate connection.
    std::future<bool> loaded = std::async(std::launch::async, [loader] { return loader->LoadThemes(); });
    Window box = 0, ok = 0;
    ASSERT_TRUE(WaitFor(server, [&] {
      box = FindChild(server, root, "Critical error");
      ok = box ? FindChild(server, box, "OK") : 0;
      return ok != 0 && ShowsRed(server, box);  // the error icon is drawn
    }));
    Window owner = 0;
    EXPECT_EQ(XGetTransientForHint(server, box, &owner), 0) << "the box has no owner window";
    // A click beside the button does not close it.
    ClickAt(server, ok, -5, 10);
    // The sync makes sure the server has handled the click before the future is polled; a zero
    // wait only asks for its state.
    XSync(server, False);
    EXPECT_EQ(loaded.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    way.close(box, ok);
    // The closing event may still sit in Xlib's buffer, and the wait below makes no Xlib call that
    // would send it.
    XFlush(server);
    ASSERT_EQ(loaded.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(loaded.get());
    // The old box must be gone before the next round, or the search there could find it instead of
    // the new one.
    EXPECT_TRUE(WaitFor(server, [&] { return FindChild(server, root, "Critical error") == 0; }));
  }
  XCloseDisplay(server);
  loader->Release();
  pool->Release();
  Styles::SetDebugOutput(nullptr);
  fs::remove_all(folder);
}

}  // namespace
