#pragma once
// The graphics wrapper over EGL. Without a native window (or with YQ_HEADLESS=1 in the
// environment) it draws headless: EGL's surfaceless Mesa platform with an RGBA8888 pbuffer of
// the screen size (800 x 480 unless set otherwise before Init). With a native window (an X11
// Window id) it draws into that window on the native display (an X11 Display*; null opens
// the default display, named by DISPLAY).
//
// Once the window cannot show frames any more (its X server went away, a swap failed) the
// wrapper says so once in the kit's trace and goes on drawing the kept frame only, so that the
// loop ends as it would have and read-backs still answer.

#include <memory>

#include "GuiKit/Gles/CGfxWrapGL.h"

class X11ConnectionGuard;

class CGfxWrapEGL : public CGfxWrapGL {
 public:
  static constexpr unsigned kDefaultWidth = 800;
  static constexpr unsigned kDefaultHeight = 480;

  CGfxWrapEGL(void* nativeWindow, void* nativeDisplay);
  ~CGfxWrapEGL() override;

  // Sets up display, surface and context; failures are logged and answered false.
  bool Init() override;
  bool IsInitialised() const { return context_ != nullptr; }
  bool IsHeadless() const { return headless_; }
  // The headless surface size; takes effect at Init.
  void SetHeadlessSize(unsigned width, unsigned height);
  // The window surface's size as EGL reports it (the headless size without a window).
  void QuerySurfaceSize(unsigned& width, unsigned& height) const;
  // False when the frame could not be shown.
  bool SwapBuffers();
  // True after the window stopped showing frames.
  bool IsWindowLost() const { return windowLost_; }
  // The GL_RENDERER text of the context.
  std::string GetRendererName() const;

 protected:
  void ShowFrame() override;

 private:
  bool Fail(const char* what);
  bool OpenDisplay();
  bool CreateSurfaceAndContext();
  void Teardown();
  void LoseWindow(const char* why);
  // True when the X server closed its end of the connection.
  bool ConnectionHungUp() const;

  void* nativeWindow_;
  void* nativeDisplay_;
  void* ownedXDisplay_ = nullptr;
  std::unique_ptr<X11ConnectionGuard> ownedXDisplayGuard_;
  bool windowLost_ = false;
  bool headless_;
  unsigned width_ = kDefaultWidth, height_ = kDefaultHeight;
  void* display_ = nullptr;  // EGLDisplay
  void* config_ = nullptr;   // EGLConfig
  void* surface_ = nullptr;  // EGLSurface
  void* context_ = nullptr;  // EGLContext
};
