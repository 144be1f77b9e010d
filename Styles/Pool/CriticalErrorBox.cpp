#include "Pool/CriticalErrorBox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Styles {

namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kMinTextWidth = 160;
constexpr int kMaxTextWidth = 560;

bool HeadlessRun() {
  const char* headless = std::getenv("YQ_HEADLESS");
  if (headless && std::strcmp(headless, "1") == 0) return true;
  const char* display = std::getenv("DISPLAY");
  return !display || !*display;
}

unsigned long Pixel(Display* display, unsigned long rgb, unsigned long fallback) {
  XColor color{};
  color.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
  color.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
  color.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
  color.flags = DoRed | DoGreen | DoBlue;
  return XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &color) ? color.pixel : fallback;
}

int TextWidth(XFontStruct* font, const std::string& text) {
  return XTextWidth(font, text.data(), static_cast<int>(text.size()));
}

// Lines no wider than `width`: a path has no blanks, so a line breaks after the last blank or
// slash that fits, else between two characters.
std::vector<std::string> WrapText(XFontStruct* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty()) {
    std::size_t fits = rest.size();
    while (fits > 1 && TextWidth(font, rest.substr(0, fits)) > width) --fits;
    if (fits < rest.size()) {
      const std::size_t brk = rest.find_last_of(" /", fits - 1);
      if (brk != std::string::npos && brk > 0) fits = brk + 1;
    }
    lines.push_back(rest.substr(0, fits));
    rest.erase(0, fits);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

class Box {
 public:
  Box(Display* display, const std::string& caption, const std::string& text) : display_(display) {
    const int screen = DefaultScreen(display);
    font_ = XLoadQueryFont(display, "fixed");
    ownFont_ = font_ != nullptr;
    if (!font_) font_ = XQueryFont(display, XGContextFromGC(DefaultGC(display, screen)));
    lineHeight_ = font_->ascent + font_->descent + 2;
    const int screenWidth = DisplayWidth(display, screen);
    const int wrapWidth = std::max(kMinTextWidth, std::min(kMaxTextWidth, screenWidth - 2 * kMargin - kIconSize - kIconGap));
    lines_ = WrapText(font_, text, wrapWidth);
    int textWidth = 0;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, TextWidth(font_, line));
    const int textHeight = static_cast<int>(lines_.size()) * lineHeight_;
    width_ = std::max(2 * kMargin + kIconSize + kIconGap + textWidth, 2 * kMargin + kButtonWidth);
    const int top = kMargin + std::max(kIconSize, textHeight);
    height_ = top + kMargin + kButtonHeight + kMargin;

    white_ = WhitePixel(display, screen);
    black_ = BlackPixel(display, screen);
    ground_ = Pixel(display, 0xF0F0F0, white_);
    buttonGround_ = Pixel(display, 0xE1E1E1, white_);
    border_ = Pixel(display, 0x707070, black_);
    red_ = Pixel(display, 0xC42B1C, black_);

    const Window root = RootWindow(display, screen);
    const int x = std::max(0, (screenWidth - width_) / 2);
    const int y = std::max(0, (DisplayHeight(display, screen) - height_) / 2);
    window_ = XCreateSimpleWindow(display, root, x, y, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 1,
                                  border_, ground_);
    XStoreName(display, window_, caption.c_str());
    std::string className = "Critical error";
    XClassHint classHint{&className[0], &className[0]};
    XSetClassHint(display, window_, &classHint);
    XSizeHints hints{};
    hints.flags = PPosition | PMinSize | PMaxSize;
    hints.x = x;
    hints.y = y;
    hints.min_width = hints.max_width = width_;
    hints.min_height = hints.max_height = height_;
    XSetWMNormalHints(display, window_, &hints);
    XWMHints wmHints{};
    wmHints.flags = InputHint | StateHint;
    wmHints.input = True;
    wmHints.initial_state = NormalState;
    XSetWMHints(display, window_, &wmHints);
    Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, window_, type, 4 /* XA_ATOM */, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    deleteWindow_ = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window_, &deleteWindow_, 1);
    XSelectInput(display, window_, ExposureMask | KeyPressMask | StructureNotifyMask);

    buttonX_ = (width_ - kButtonWidth) / 2;
    buttonY_ = top + kMargin;
    button_ = XCreateSimpleWindow(display, window_, buttonX_, buttonY_, kButtonWidth, kButtonHeight, 1, border_,
                                  buttonGround_);
    XStoreName(display, button_, "OK");
    XSelectInput(display, button_, ExposureMask | ButtonPressMask | ButtonReleaseMask | LeaveWindowMask | KeyPressMask);

    gc_ = XCreateGC(display, window_, 0, nullptr);
    XSetFont(display, gc_, font_->fid);
    XMapWindow(display, button_);
    XMapRaised(display, window_);
  }
  ~Box() {
    XFreeGC(display_, gc_);
    XDestroyWindow(display_, window_);
    if (ownFont_) {
      XFreeFont(display_, font_);
    } else {
      XFreeFontInfo(nullptr, font_, 0);
    }
    XFlush(display_);
  }
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  // Until the user closes the box.
  void Run() {
    bool pressed = false;
    for (;;) {
      XEvent event;
      XNextEvent(display_, &event);
      switch (event.type) {
        case Expose:
          if (event.xexpose.count == 0) Draw(pressed);
          break;
        case MapNotify:
          // Keys reach the box at once, as the system's box takes the focus when it opens.
          XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
          break;
        case KeyPress: {
          const KeySym key = XLookupKeysym(&event.xkey, 0);
          if (key == XK_Return || key == XK_KP_Enter || key == XK_space || key == XK_Escape) return;
          break;
        }
        case ButtonPress:
          if (event.xbutton.window == button_ && event.xbutton.button == Button1) {
            pressed = true;
            Draw(pressed);
          }
          break;
        case ButtonRelease:
          if (event.xbutton.window == button_ && event.xbutton.button == Button1) {
            const bool inside = event.xbutton.x >= 0 && event.xbutton.y >= 0 && event.xbutton.x < kButtonWidth &&
                                event.xbutton.y < kButtonHeight;
            if (inside) return;
            pressed = false;
            Draw(pressed);
          }
          break;
        case LeaveNotify:
          if (pressed && event.xcrossing.window == button_) {
            pressed = false;
            Draw(pressed);
          }
          break;
        case ClientMessage:
          if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_) return;
          break;
        default:
          break;
      }
    }
  }

 private:
  void Draw(bool pressed) {
    XClearWindow(display_, window_);
    // The error icon: a red disc with a white cross.
    XSetForeground(display_, gc_, red_);
    XFillArc(display_, window_, gc_, kMargin, kMargin, kIconSize, kIconSize, 0, 360 * 64);
    XSetForeground(display_, gc_, white_);
    XSetLineAttributes(display_, gc_, 3, LineSolid, CapRound, JoinRound);
    const int a = kMargin + 10, b = kMargin + kIconSize - 10;
    XDrawLine(display_, window_, gc_, a, a, b, b);
    XDrawLine(display_, window_, gc_, a, b, b, a);
    XSetLineAttributes(display_, gc_, 1, LineSolid, CapButt, JoinMiter);

    XSetForeground(display_, gc_, black_);
    const int textX = kMargin + kIconSize + kIconGap;
    const int textHeight = static_cast<int>(lines_.size()) * lineHeight_;
    int y = kMargin + std::max(0, (kIconSize - textHeight) / 2) + font_->ascent + 1;
    for (const std::string& line : lines_) {
      XDrawString(display_, window_, gc_, textX, y, line.data(), static_cast<int>(line.size()));
      y += lineHeight_;
    }

    XSetWindowBackground(display_, button_, pressed ? border_ : buttonGround_);
    XClearWindow(display_, button_);
    XSetForeground(display_, gc_, pressed ? white_ : black_);
    const char* ok = "OK";
    const int okWidth = XTextWidth(font_, ok, 2);
    XDrawString(display_, button_, gc_, (kButtonWidth - okWidth) / 2,
                (kButtonHeight + font_->ascent - font_->descent) / 2, ok, 2);
    XFlush(display_);
  }

  Display* display_;
  XFontStruct* font_ = nullptr;
  bool ownFont_ = false;
  int lineHeight_ = 0;
  std::vector<std::string> lines_;
  int width_ = 0, height_ = 0, buttonX_ = 0, buttonY_ = 0;
  unsigned long white_ = 0, black_ = 0, ground_ = 0, buttonGround_ = 0, border_ = 0, red_ = 0;
  Window window_ = 0, button_ = 0;
  GC gc_ = nullptr;
  Atom deleteWindow_ = 0;
};

// A focus change the server refuses (a window manager that has not shown the box yet) is no
// reason to end the process, which Xlib's default handler would do.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool ShowCriticalErrorBox(const std::string& caption, const std::string& text) {
  if (HeadlessRun()) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XErrorHandler previous = XSetErrorHandler(IgnoreError);
  {
    Box box(display, caption, text);
    box.Run();
  }
  XCloseDisplay(display);
  XSetErrorHandler(previous);
  return true;
}

}  // namespace Styles
