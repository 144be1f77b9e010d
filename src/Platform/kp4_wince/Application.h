#pragma once
// The process-wide object that carries the program from the first log line to the end: it owns
// the application module registry, keeps the strategy, the screen rectangle, the window and the
// GUI root, runs the start sequence (sounds, modules, clock, debug port, settings, themes,
// brightness, volume, coordinate systems, current map) and one of the three end paths (turn the
// device off, restart it, or only close the modules).

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/IApplicationStrategy.h"

class CMyGUI;
class DoubleClickSettingFollower;
class LanguageSettingFollower;

namespace AppStartup {
struct NativeWindow;
}

class Application {
 public:
  // The waits of the turn-off: milliseconds of a monotonic clock, and a pause.
  using Clock = std::function<long long()>;
  using Pause = std::function<void(int milliseconds)>;

  // Publishes the object as the process-wide application.
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Up to the first screen. False stops the program with exit code 1.
  bool Init(IApplicationStrategy* strategy, const std::wstring& commandLine);
  bool Start();
  void AttachGui(CMyGUI* root);
  // The GUI loop; false when it ended by an exception (already reported).
  bool RunGuiLoop(CMyGUI* root);
  bool LoopFailed() const { return loopFailed_; }
  void OnExit();

  void TurnOff();
  void Restart();
  void Shutdown();

  // The power screens and the controllers ask through the core's seams; a request of either kind
  // is the application's.
  void RequestTurnOff() { turnOffRequested_ = true; }
  bool IsTurnOffRequested() const;
  void RequestRestart() { restartRequested_ = true; }
  bool IsRestartRequested() const;

  void Beep();
  void ApplyLanguage();
  bool SetMaximumBrightness();
  void UpdateAudioVolume();
  bool LoadMapDatabase();
  void SetShowInvalidatedAreas(bool show);

  void SetupTraceFile();
  void SetupDebugPort();
  void SetupSettingsModel();

  IApplicationStrategy* GetStrategy() const { return strategy_; }
  // Init sets it; the end paths alone (tests) take it here.
  void SetStrategy(IApplicationStrategy* strategy) { strategy_ = strategy; }
  KP4AppRegistry* GetRegistry() const { return registry_.get(); }
  CMyGUI* GetGuiRoot() const { return gui_; }
  AppStartup::NativeWindow* GetMainWindow() const { return mainWindow_; }
  void SetMainWindow(AppStartup::NativeWindow* window) { mainWindow_ = window; }
  const ScreenRect& GetScreenRect() const { return rect_; }

  // Tests make the turn-off waits instant.
  void SetWaitClock(Clock clock, Pause pause);

 private:
  bool WaitUntilOff(int device, int limitMs);

  std::unique_ptr<KP4AppRegistry> registry_;
  // Made once the settings are up; gone before the modules close.
  std::unique_ptr<DoubleClickSettingFollower> doubleClick_;
  std::unique_ptr<LanguageSettingFollower> language_;
  IApplicationStrategy* strategy_ = nullptr;
  ScreenRect rect_{100, 100, 800, 480};
  // Set by the power screens and the overheat controller from any thread.
  std::atomic<bool> turnOffRequested_{false};
  std::atomic<bool> restartRequested_{false};
  AppStartup::NativeWindow* mainWindow_ = nullptr;
  CMyGUI* gui_ = nullptr;
  std::atomic<bool> showInvalidatedAreas_{false};
  bool loopFailed_ = false;
  Clock clock_;
  Pause pause_;
};

// Null before the Application exists and after it is destroyed.
Application* GetApplication();

namespace AppStartup {
// The factories the next Application's registry is made with; without any, the registry's
// defaults.
void SetProgramFactories(const KP4AppRegistry::Factories& factories);
void ClearProgramFactories();
// Run once at the end of a successful start, when the settings and the data folder are known
// (the program opens the guidance chains' trace there).
void SetStartedHook(std::function<void()> hook);
}  // namespace AppStartup
