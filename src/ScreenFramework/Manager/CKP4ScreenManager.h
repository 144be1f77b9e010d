#pragma once
// The one object that decides which screen the main window shows. A switch names a screen id,
// arguments and a mode (0 none, 1 forward slide, 2 back slide): the action-screen redirect, the
// access rules (a refusal is shown in the message box), the saved state of the screen being left
// and the history, the screen from the cache or the registry, its initialisation, the slide,
// then activation; the bars follow the current screen (title, style, bottom line, focus ring)
// and pending setting changes are committed when the user leaves a screen's scope.
//
// It implements the commands' screen services. While a switch is in progress (old screen set)
// further requests are dropped. A failed creation leaves the old screen current and activates
// it again. Cached screens that the cache must drop while shown or being left stay alive until
// they are left. GUI thread only, no lock.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Commands/CommandSink.h"
#include "Commands/ScreenServices.h"
#include "Controls/Navigator/INavigablePanel.h"
#include "Controls/Window/IMainWindowHost.h"
#include "GuiKit/Core/CGUIRect.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreenDto.h"
#include "ScreenFramework/Manager/IKeyHandler.h"
#include "ScreenFramework/Manager/ScreenCache.h"
#include "ScreenFramework/Manager/ScreenHistory.h"
#include "Settings/Interfaces/ISettingObject.h"

class CGUIObject;
class CKP4BottomLine;
class CKP4Label;
class CKP4MessageBox;
struct MessageBoxParams;
class CKP4Window;
class KP4Binder;
class KP4ScreensFactory;
class Navigation;
class ObjectIdGenerator;
class ScreenSwitchingStrategy;

namespace StylesGen {
class IStyle;
}

namespace SCREEN_MODEL {
class BaseScreenModel;
}

// The navigator handed out while the main window has no bottom line: every operation does
// nothing, and the panel it gives is null. One shared instance.
class Dummy_IPanelNavigator final : public IPanelNavigator {
 public:
  void SetPanel(INavigablePanel*) override {}
  INavigablePanel* GetPanel() const override { return nullptr; }
  void Update() override {}
  void OnNavigateBeyond(int) override {}
  void Rebuild() override {}
};

class CKP4ScreenManager : public Commands::IScreenServices, public IMainWindowHost {
 public:
  enum Mode : int { kNoAnimation = 0, kForward = 1, kBack = 2 };
  static constexpr int kActionScreenId = 2;
  static constexpr int kHydroGuidanceScreenId = 127;
  static constexpr int kSurfaceScreenId = 393;
  static constexpr int kHomeScreenId = 168;
  static constexpr int kCaseEditorScreenId = 29;
  static constexpr int kKeyboardScreenId = 174;
  static constexpr unsigned kAnimationPeriodMs = 40;
  // The style number of the main window and the bars' default heights.
  static constexpr int kWindowStyleNumber = 6;
  static constexpr float kDisplayWidth = 800;
  static constexpr float kDisplayHeight = 480;

  // Reads a setting's value text by id (the program's setting accessor by default).
  using SettingReader = std::function<std::wstring(const std::string& id)>;
  // Commits the pending setting changes (the settings model's by default).
  using SettingsCommitter = std::function<void()>;

  // Takes the key handler. Installs itself as the commands' screen services and as the
  // instance; the main window's lifetime hook keeps its window pointer in step.
  explicit CKP4ScreenManager(std::unique_ptr<IKeyHandler> keyHandler);
  // Destroys no screen: current and cached screens belong to the main window's object tree.
  ~CKP4ScreenManager() override;
  CKP4ScreenManager(const CKP4ScreenManager&) = delete;
  CKP4ScreenManager& operator=(const CKP4ScreenManager&) = delete;

  // What the application strategy calls; the application registry owns the result.
  static std::unique_ptr<CKP4ScreenManager> Create(std::unique_ptr<IKeyHandler> keyHandler) {
    return std::make_unique<CKP4ScreenManager>(std::move(keyHandler));
  }
  static CKP4ScreenManager* Instance();

  // Switching.
  void SwitchToScreen(int screenId, ScreenArgsPtr args, int mode) override;
  bool PrepareScreenSwitching(int screenId, const ScreenArgsPtr& args, int mode);
  // Prepare, the caller's work on the new screen, then the slide and the bars; the switch is
  // always completed once prepared (also when `prepare` throws), so no request is left waiting.
  bool SwitchToPreparedScreen(int screenId, const ScreenArgsPtr& args, int mode,
                              const std::function<void(CGUIObject* screen)>& prepare) override;
  void BeginScreenAnimation();
  // The main window's timer tick (the kit's tick factor); true while the slide goes on.
  bool AnimationStep(const float& ticks) override;
  void PostAnimationSteps();
  CKP4BaseScreen* CreateScreen(int screenId, const ScreenArgsPtr& args);
  void SafeInitializeScreen(CKP4BaseScreen* screen);
  bool IsSwitching() const { return oldScreen_ != nullptr; }
  int GetSwitchMode() const { return switchMode_; }
  static int RedirectActionScreen(int screenId, const std::wstring& actionType);

  // History and saved states.
  void PushHistory(int screenId, const ScreenArgsPtr& args) { history_.Push(screenId, args); }
  ScreenHistoryEntry GetHistoryEntry(int screenId) const { return history_.GetEntry(screenId); }
  ScreenHistoryEntry GetHistoryEntryBefore(int screenId) const { return history_.GetEntryBefore(screenId); }
  ScreenHistoryEntry GetPreviousScreen() override;
  ScreenHistoryEntry GetSecondPreviousScreen() override;
  const ScreenHistory& GetHistory() const { return history_; }
  void SaveScreenDto(CKP4BaseScreen* screen);
  void RecallScreenDto(CKP4BaseScreen* screen);
  CKP4BaseScreenDtoPtr GetSavedDto(int screenId) const;

  // Screens, window and bars.
  CKP4BaseScreen* GetCurrentScreen() override { return currentScreen_; }
  eC_String GetCurrentScreenCaption() override;
  // Called by the window itself (null when it goes: the screens go with its tree).
  void SetMainWindow(CKP4Window* window) override;
  CGUICompositeObject* GetCurrentScreenObject() override;
  IKeyScreen* GetCurrentKeyScreen() override;
  CKP4Window* GetMainWindow() const { return mainWindow_; }
  CGUICompositeObject* GetStatusBar() const;
  CKP4BottomLine* GetBottomLine() const;
  // The bottom line's caption label; null without a bottom line.
  CKP4Label* GetBottomLineLabel() const;
  CKP4MessageBox* GetMessageBox(int index) const;
  Navigation* GetNavigation() const;
  // The bottom line's navigator; without a bottom line the shared Dummy_IPanelNavigator.
  IPanelNavigator* GetPanelNavigator() const;
  float GetStatusBarHeight() const;
  float GetBottomLineHeight() const;
  void RaiseBars();
  // Computed at the first request for the kind, from the main window's size and bar heights
  // then, and kept for the rest of the run.
  const CGUIRect& GetScreenArea(int kind);
  KP4ScreensFactory* GetScreensFactory() const;
  ObjectIdGenerator* GetIdGenerator() const { return idGenerator_.get(); }
  KP4Binder* GetBinder() const { return binder_.get(); }
  IKeyHandler* GetKeyHandler() const { return keyHandler_.get(); }

  // Models.
  void SetCurrentModel(SCREEN_MODEL::BaseScreenModel* model) { currentModel_ = model; }
  SCREEN_MODEL::BaseScreenModel* GetCurrentModel() const { return currentModel_; }
  // The apply command's question goes to the current model (true without one); on a refusal
  // `message` takes the model's text.
  bool ApplyCurrentModel(std::string& message) override;
  CGUIObject* GetMainWindowObject() override;
  // The click-filter flag (1 after a pointer release, 0 after a key release; 1 at start): the
  // main window writes it and the buttons' click behaviours read it.
  int GetClickFilterFlag() const { return clickFilter_; }

  // Cache.
  void ClearScreenCache();
  ScreenCache& GetScreenCache() { return screenCache_; }

  // Message boxes (the first box of the main window).
  void ShowMessageBox(const eC_String& text, float timeoutSeconds, int kind) override;
  void ShowQuestion(const eC_String& text, const CGUICommandPtr& noCommand, const CGUICommandPtr& yesCommand) override;
  void ShowMessageBox(const MessageBoxParams& params);

  // Test seams: how settings are read and changes committed.
  void SetSettingReader(SettingReader reader) { readSetting_ = std::move(reader); }
  void SetSettingsCommitter(SettingsCommitter commit) { commitSettings_ = std::move(commit); }
  ScreenSwitchingStrategy& GetSwitchingStrategy() { return *switchingStrategy_; }
  int GetSwitchingSpeed() const { return switchingSpeed_; }
  int GetSettingsScopeScreenId() const { return settingsScopeScreenId_; }

 private:
  class KeyScreen;

  std::wstring ReadText(const std::string& id) const;
  bool ReadBool(const std::string& id) const;
  const StylesGen::IStyle* GetWindowStyle() const;
  void MatchSnapshotKind();
  void LinkFocusRing();
  void UpdateBars();
  void CommitSettingsOnLeave();
  void LogCpuUsage();
  void RegisterAnimationTimer();
  void UnregisterAnimationTimer();
  bool IsValueEditor(const CKP4BaseScreen* screen) const;
  void ShowAccessRefusal(const std::vector<std::wstring>& reasons);

  std::unique_ptr<IKeyHandler> keyHandler_;
  CKP4BaseScreen* oldScreen_ = nullptr;
  CKP4BaseScreen* currentScreen_ = nullptr;
  SCREEN_MODEL::BaseScreenModel* currentModel_ = nullptr;
  CKP4Window* mainWindow_ = nullptr;
  int clickFilter_ = 1;
  int switchMode_ = kNoAnimation;
  std::map<int, CKP4BaseScreenDtoPtr> screenDtos_;
  ScreenCache screenCache_;
  const void* lastStyle_ = nullptr;
  std::map<int, CGUIRect> screenAreas_;
  std::unique_ptr<ObjectIdGenerator> idGenerator_;
  std::unique_ptr<KP4Binder> binder_;
  int settingsScopeScreenId_ = 0;
  std::unique_ptr<ScreenSwitchingStrategy> switchingStrategy_;
  int switchingSpeed_ = 100;
  ScreenHistory history_;
  SettingReader readSetting_;
  SettingsCommitter commitSettings_;
  std::unique_ptr<KeyScreen> keyScreen_;
  // What the widgets reach of the commands while this manager runs.
  Commands::CommandSink commandSink_;
  bool animating_ = false;
};

// A setting's value text as a decimal integer; 2147483647 when it does not parse.
int ReadIntSetting(Settings::SettingObjectPtr settingObject);
int ReadIntText(const std::wstring& text);
