#pragma once
// What the surface engine needs of the program around it: the "Stng/Surface/..." setting texts,
// the message box and the data folder. The program's form reads the settings model and the
// folder table; tests give their own.
#include <functional>
#include <string>

class ISurfaceEnvironment {
 public:
  virtual ~ISurfaceEnvironment() = default;
  // The setting's value text; an unknown id reads as the empty text.
  virtual std::wstring GetText(const std::string& id) = 0;
  // deferred: kept pending until Commit; otherwise written at once.
  virtual void SetText(const std::string& id, const std::wstring& text, bool deferred) = 0;
  virtual void Commit() = 0;
  // An untranslated message for the user (UTF-8).
  virtual void ShowMessage(const std::string& text) = 0;
  virtual std::wstring DataFolder() = 0;
};

// The drawing side (OpenGL ES): it draws the engine's frames and keeps the picture that picking
// reads, every pickable object drawn into a bitmap in a colour that encodes its index.
class ISurfacePicking {
 public:
  virtual ~ISurfacePicking() = default;
  virtual void CreateBitmap(int width, int height, void* view) = 0;
  // The RGBA of one pixel, counted from the bottom-left corner; false when the bitmap cannot be read.
  virtual bool ReadPixel(int x, int y, unsigned char rgba[4]) = 0;
  // One frame: BeginFrame, DrawPicking while the bitmap is out of date, Draw, EndFrame.
  virtual void BeginFrame() {}
  virtual void DrawPicking() {}
  virtual void Draw() {}
  virtual void EndFrame() {}
};

// What the surface commands ask of the screens; the screens round implements it, tests record it.
class ISurfaceScreens {
 public:
  virtual ~ISurfaceScreens() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // The message box whose one button switches to the screen.
  virtual void ShowMessageThenSwitch(const std::string& text, int screen, int mode) = 0;
  // The message box with the buttons "No" and "Yes", each running its action.
  virtual void AskYesNo(const std::string& text, std::function<void()> no, std::function<void()> yes) = 0;
  // mode 1 forward, 2 back.
  virtual void SwitchToScreen(int screen, int mode) = 0;
};

// The right control panel of the 3D surface screen, whose buttons show the view commands' state.
class ISurfacePanel {
 public:
  virtual ~ISurfacePanel() = default;
  virtual void SetButtonState(int button, int state) = 0;
};

// The 3D surface screen and the "Save Model as" screen.
constexpr int kSurfaceScreenId = 393;
constexpr int kSaveModelAsScreenId = 398;
