#include "GuiKit/Gles/CGfxWrapEGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Input/X11/X11ConnectionGuard.h"

namespace {

// Initialises the process's headless EGL display once and leaves it so.
void KeepDriverLoaded() {
  static const bool kept = [] {
    EGLDisplay headless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return headless != EGL_NO_DISPLAY && eglInitialize(headless, nullptr, nullptr);
  }();
  (void)kept;
}

bool HeadlessForced() {
  const char* value = std::getenv("YQ_HEADLESS");
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace

CGfxWrapEGL::CGfxWrapEGL(void* nativeWindow, void* nativeDisplay)
    : nativeWindow_(nativeWindow),
      nativeDisplay_(nativeDisplay),
      headless_(!nativeWindow || HeadlessForced()) {}

CGfxWrapEGL::~CGfxWrapEGL() { Teardown(); }

void CGfxWrapEGL::SetHeadlessSize(unsigned width, unsigned height) {
  if (width > 0 && height > 0 && !context_) {
    width_ = width;
    height_ = height;
  }
}

bool CGfxWrapEGL::Fail(const char* what) {
  CGUITrace::Instance().Error(
      eC_String("CGfxWrapEGL::Init: ") + what + " (EGL error " + eC_String::FromInt(eglGetError()) + ")\n",
      __FILE__, __LINE__);
  Teardown();
  return false;
}

bool CGfxWrapEGL::OpenDisplay() {
  if (headless_) {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return display_ != EGL_NO_DISPLAY;
  }
  if (!nativeDisplay_) {
    ownedXDisplay_ = XOpenDisplay(nullptr);
    if (!ownedXDisplay_) return false;
    ownedXDisplayGuard_ = std::make_unique<X11ConnectionGuard>(ownedXDisplay_);
    nativeDisplay_ = ownedXDisplay_;
  }
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, nativeDisplay_, nullptr);
  return display_ != EGL_NO_DISPLAY;
}

bool CGfxWrapEGL::CreateSurfaceAndContext() {
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     headless_ ? EGL_PBUFFER_BIT : EGL_WINDOW_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     headless_ ? 8 : 0,
                                     EGL_DEPTH_SIZE,
                                     16,
                                     EGL_SAMPLE_BUFFERS,
                                     0,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1) return false;
  config_ = config;
  if (headless_) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, static_cast<EGLint>(width_), EGL_HEIGHT,
                                        static_cast<EGLint>(height_), EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
  } else {
    auto window = static_cast<EGLNativeWindowType>(reinterpret_cast<uintptr_t>(nativeWindow_));
    surface_ = eglCreateWindowSurface(display_, config, window, nullptr);
  }
  if (surface_ == EGL_NO_SURFACE) return false;
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
  if (context_ == EGL_NO_CONTEXT) return false;
  return eglMakeCurrent(display_, surface_, surface_, context_);
}

bool CGfxWrapEGL::Init() {
  if (context_) return true;
  if (!OpenDisplay()) return Fail("no EGL display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display_, &major, &minor)) return Fail("EGL initialisation failed");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail("OpenGL ES not available");
  if (!CreateSurfaceAndContext()) return Fail("no OpenGL ES 1.1 surface or context");
  unsigned width = 0, height = 0;
  QuerySurfaceSize(width, height);
  return InitGL(width, height);
}

void CGfxWrapEGL::QuerySurfaceSize(unsigned& width, unsigned& height) const {
  width = width_;
  height = height_;
  if (!surface_) return;
  EGLint w = 0, h = 0;
  if (eglQuerySurface(display_, surface_, EGL_WIDTH, &w) &&
      eglQuerySurface(display_, surface_, EGL_HEIGHT, &h) && w > 0 && h > 0) {
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
  }
}

bool CGfxWrapEGL::ConnectionHungUp() const {
  pollfd connection{ConnectionNumber(static_cast<Display*>(nativeDisplay_)), POLLRDHUP, 0};
  return poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool CGfxWrapEGL::SwapBuffers() {
  if (!surface_ || windowLost_) return false;
  // On a broken connection Mesa's X11 swap (22.3, software rasteriser) goes on sending pieces
  // of its image for some 40 s of full processor: it must not be started at all. Xlib's verdict
  // comes with its next call on the display; the socket's hang-up tells before that.
  if (!headless_ && (X11ConnectionGuard::IsLost(nativeDisplay_) || ConnectionHungUp())) {
    LoseWindow("its display connection was lost");
    return false;
  }
  if (eglSwapBuffers(display_, surface_)) return true;
  LoseWindow(("a swap failed, EGL error " + std::to_string(eglGetError())).c_str());
  return false;
}

void CGfxWrapEGL::LoseWindow(const char* why) {
  windowLost_ = true;
  CGUITrace::Instance().Log(eC_String("CGfxWrapEGL: the window shows no more frames: ") + why + "\n");
}

void CGfxWrapEGL::ShowFrame() {
  // The kept frame is drawn all the same: read-backs go on answering.
  if (headless_ || windowLost_) {
    glFlush();
    return;
  }
  CopyFrameToWindow();
  SwapBuffers();
}

std::string CGfxWrapEGL::GetRendererName() const {
  if (!context_) return {};
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

void CGfxWrapEGL::Teardown() {
  if (context_) {
    // A window gone with its server is not made current again; the context alone still
    // deletes its objects. Without either the GL calls do nothing and the images are freed.
    if (windowLost_ || !eglMakeCurrent(display_, surface_, surface_, context_))
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    ReleaseGL();
  }
  if (display_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    // The headless display stays initialised: EGL shares it across the process, initialising
    // it again is then free, and terminating would unload Mesa's driver together with the
    // record of what it still holds. An X11 display goes: EGL keeps its displays by the address
    // of the X connection, which closes after this, and a connection opened later at that
    // address would be given the old display, still holding on to the closed connection. The
    // headless display, initialised once, keeps the driver loaded meanwhile.
    if (!headless_) {
      KeepDriverLoaded();
      eglTerminate(display_);
    }
  }
  context_ = surface_ = display_ = config_ = nullptr;
  if (ownedXDisplay_) {
    XCloseDisplay(static_cast<Display*>(ownedXDisplay_));
    ownedXDisplayGuard_.reset();
    if (nativeDisplay_ == ownedXDisplay_) nativeDisplay_ = nullptr;
    ownedXDisplay_ = nullptr;
  }
  windowLost_ = false;
}
