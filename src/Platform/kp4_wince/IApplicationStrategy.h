#pragma once
// Everything that differs between the platforms and editions the program runs on, held by the
// Application for the whole run.

#include <memory>
#include <string>

class IKeyHandler;

namespace AppStartup {
struct NativeWindow;
}

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class IApplicationStrategy {
 public:
  // The owner may delete a strategy through this interface.
  virtual ~IApplicationStrategy() = default;

  // False stops the start-up.
  virtual bool Initialize() = 0;
  virtual std::unique_ptr<IKeyHandler> CreateKeyHandler() = 0;
  virtual void OnUpdateSystemTime() = 0;
  virtual void GetScreenRect(ScreenRect& rect) = 0;
  virtual void GetStylesPath(std::wstring& path) = 0;
  virtual void GetProductName(std::wstring& name) { name = L"YQ"; }
  virtual void GetSecondProductName(std::wstring& name) = 0;
  virtual void GetVersionText(std::wstring& text) = 0;
  virtual void GetThirdProductName(std::wstring& name) = 0;
  virtual void SetupGraphicsAndFonts(AppStartup::NativeWindow* window) = 0;
  virtual void SetupImageDecoders() = 0;
  virtual void CreateInputMedia(AppStartup::NativeWindow* window) = 0;
  virtual void SetupResourceFile() = 0;
  virtual void DestructGraphicsClasses() = 0;
  virtual void ApplyTimeZone() = 0;
  virtual void StoreActiveSyncInformation() = 0;
  virtual void FlushFileSystem() = 0;
  virtual bool RestartDevice() = 0;
};
