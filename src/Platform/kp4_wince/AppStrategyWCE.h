#pragma once
// The generic strategy of the program on Linux: every operation of the interface, over the kit's
// EGL graphics (an X11 window or Mesa's surfaceless pbuffer), FreeType fonts, the window's input
// and the power board services of the device manager.

#include "Platform/kp4_wince/IApplicationStrategy.h"
#include "Utils/Time/SystemTime.h"

namespace Util {
class RegistryKey;
}

class AppStrategyWCE : public IApplicationStrategy {
 public:
  static constexpr const wchar_t* kRegistryKey = L"SOFTWARE\\KELVO GNSS\\KP4";
  // The earliest date the clock may show (also the fallback when no board gives the time).
  static SYSTEMTIME MinimumDate();

  bool Initialize() override;
  std::unique_ptr<IKeyHandler> CreateKeyHandler() override;
  void OnUpdateSystemTime() override;
  void GetScreenRect(ScreenRect& rect) override;
  void GetStylesPath(std::wstring& path) override;
  void GetSecondProductName(std::wstring& name) override;
  void GetVersionText(std::wstring& text) override;
  void GetThirdProductName(std::wstring& name) override;
  void SetupGraphicsAndFonts(AppStartup::NativeWindow* window) override;
  void SetupImageDecoders() override;
  void CreateInputMedia(AppStartup::NativeWindow* window) override;
  void SetupResourceFile() override;
  void DestructGraphicsClasses() override;
  void ApplyTimeZone() override;
  void StoreActiveSyncInformation() override;
  void FlushFileSystem() override;
  bool RestartDevice() override;

 protected:
  // The key layout of the input media and whether its processor reads every code as it comes.
  void CreateInputMediaWithLayout(AppStartup::NativeWindow* window, int layout, bool readCodesAsTheyCome);
};
