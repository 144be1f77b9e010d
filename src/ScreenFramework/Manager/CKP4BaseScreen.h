#pragma once
// The base of every screen: one full-display kit composite, built from the record the screen
// registry hands a creator, with its ScreenBuilder set up for the screen's style, the default
// bottom-line record (Back / Apply) and a screen timer.
//
// Life of a screen (all on the GUI thread): the creator builds it; the manager gives it the key
// handler, offers it to the cache and calls Initialize with the saved record of its id (then
// phase 0 to the screen tasks); after the slide the manager shows its title and bottom line,
// calls OnActivate and NotifyScreenShown (phase 1). When left: GetDto is stored and OnDeactivate
// called; the screen is kept hidden when cached, else destroyed.
//
// The wait operation draws a message (or a countdown) first and runs the long work at the next
// timer pass after the drawing; states 0 idle, 1 started with a delay phase, 2 delay running,
// 3 message due, 4 message drawn and work due, 5 cancelled.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/AutoTestScreenMethods.h"
#include "Controls/Base/IRefreshable.h"
#include "Commands/ScreenServices.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreenDto.h"
#include "ScreenFramework/Manager/ScreenCreateArgs.h"
#include "StyleAccessors.h"

class IKeyHandler;
class TimerControl;

namespace StylesGen {
class IStyle;
}

class CKP4BaseScreen : public CGUICompositeObject,
                       public IRefreshable,
                       public AutoTests::AutoTestIdentifiableBase,
                       public AutoTests::IAutoTestObjectSource {
 public:
  enum WaitState : int { kWaitIdle = 0, kWaitStarted = 1, kWaitDelay = 2, kWaitMessageDue = 3, kWaitWorkDue = 4,
                         kWaitCancelled = 5 };
  static constexpr unsigned kCountdownPeriodMs = 500;
  static constexpr const char* kAutoTestId = "CurrentScreen";

  // Throws std::runtime_error when the record carries no style (the registry reports it).
  explicit CKP4BaseScreen(const ScreenCreateArgs& args);
  ~CKP4BaseScreen() override;

  // Kit overrides: the focus request goes to the main window's navigation policy; the own drawing
  // fills the style's background colour; after the children the frame overlay (when on).
  bool FocusFirst() override;
  // Arrow keys follow the links the builder's grid laid between the controls.
  bool MoveFocusInDirection(CGUIDirection_t direction) override;
  bool DoDraw() override;
  bool DoPostDraw() override;

  // The screen's own operations.
  virtual void DoInitialize(CKP4BaseScreenDtoPtr dto) {}
  virtual void OnInitialized() {}
  virtual CKP4BaseScreenDtoPtr CreateDto() { return std::make_shared<CKP4BaseScreenDto>(); }
  // Stores the focused control (or its nearest ancestor with an id).
  virtual void FillDto(CKP4BaseScreenDtoPtr dto);
  virtual bool OnKeyDown(int key);
  virtual bool OnKeyUp(int key) { return true; }
  virtual bool OnKeyLongPress(int key) { return false; }
  virtual bool OnLongKeyUp(int key) { return false; }
  // The registry title of the id, translated with itself as the context.
  virtual eC_String GetTitle() const;
  virtual eC_String GetCaption() const { return GetTitle(); }
  virtual void OnDeactivate() {}
  virtual void OnActivate() {}
  // Value editors (the setting editors) belong to the settings scope of the screen that opened
  // them: leaving them commits nothing.
  virtual bool IsValueEditor() const { return false; }

  // Automation: the base properties with "Id" (the untranslated registry title, which
  // "SwitchToScreen" takes back) and "Title" (as shown); the views and the tap at a point.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  AutoTests::MethodList GetAutoTestMethods() const override;
  // The screen itself, the bottom line's two buttons, the status bar's objects, then each direct
  // child that is identifiable, in child order, and the main window's box while it is shown; the
  // first object under an identifier wins. Screens that nest controls add them after these.
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  // Exact, case-sensitive; null when the screen has no such object.
  AutoTests::IAutoTestIdentifiable* FindAutoTestObject(const std::string& id);

  // Refresh of each direct child that can be refreshed.
  void Refresh() override;

  // The initialisation sequence; the record may be empty.
  void Initialize(CKP4BaseScreenDtoPtr dto);
  CKP4BaseScreenDtoPtr GetDto();

  int GetScreenId() const { return screenId_; }
  StylesGen::IStyle* GetStyle() const { return style_; }
  ScreenArgsPtr GetScreenArgs() const { return screenArgs_; }
  void SetScreenArgs(ScreenArgsPtr args) { screenArgs_ = std::move(args); }
  void SetKeyHandler(IKeyHandler* handler) { keyHandler_ = handler; }
  IKeyHandler* GetKeyHandler() const { return keyHandler_; }
  bool IsCacheable() const { return cacheable; }
  void SetCacheable(bool on) { cacheable = on; }
  const BottomLineButtons& GetBottomLineButtons() const { return bottomLine; }
  ScreenBuilder& GetBuilder() const { return *builder; }

  // Wait operation.
  void StartWaitOperation(std::function<void()> done, std::function<void()> draw, unsigned delayMs,
                          std::function<void(int)> countdown);
  // Called from the draw operation after the base drawing; true when something was drawn.
  bool DrawWaitState();
  // Only in the delay phase.
  void CancelWaitOperation();
  int GetWaitState() const { return waitState_; }

  // Screen tasks.
  void NotifyTaskManager(int phase);
  void NotifyScreenInitialized() { NotifyTaskManager(0); }
  // Phase 1 unless a wait operation runs (its end tells it then).
  void NotifyScreenShown();

  // The right bottom-line button switches to the screen (no arguments) in the mode.
  void SetRightButtonSwitch(int screenId, int mode);

  // The automatic tests' overlay of control numbers, and who hears busy / idle (the automation
  // host). Process-wide, GUI thread.
  static void SetFrameOverlay(bool on);
  static bool IsFrameOverlay();
  static void SetBusyListener(std::function<void(bool busy)> listener);
  static void NotifyBusy(bool busy);
  // Gives the focus as a screen shown without a saved control takes it; the switch calls it
  // when the box of the screen before, hidden after this screen came up, handed the focus back
  // outside this screen.
  void TakeFirstFocus() { RestoreFocus(nullptr); }

 protected:
  BottomLineButtons bottomLine;
  bool cacheable = false;
  ScreenBuilder* builder = nullptr;
  StylesGen::ILayout layout;
  StylesGen::IControlTemplates controlTemplates;

 private:
  void OnTimer();
  void RestoreFocus(const CKP4BaseScreenDtoPtr& dto);
  double WaitElapsedSeconds() const;

  TimerControl* timer_ = nullptr;
  IKeyHandler* keyHandler_ = nullptr;
  StylesGen::IStyle* style_ = nullptr;
  int screenId_ = 0;
  ScreenArgsPtr screenArgs_;
  std::shared_ptr<ScreenBuilder> builderHolder_;
  int waitState_ = kWaitIdle;
  std::function<void()> waitDone_;
  std::function<void()> waitDraw_;
  std::function<void(int)> waitCountdown_;
  unsigned waitDelayMs_ = 0;
  int64_t waitStartMs_ = 0;
};

// The wait operation's drawing helpers: a message box without buttons, and red text in
// FNT_56_BOLD centred on the display (a format with one "%1%" argument).
void ShowWaitMessage(const eC_String& text);
void DrawCenteredText(const eC_String& text);
void DrawCenteredTextFormat(const eC_String& format, int value);

// The screen the action-screen key goes to from `screenId`, with the current survey action's
// type (SURVEY::GetCurrentSurveyActionType).
int GetActionScreenToggleTarget(int screenId);
// The same for a given survey action type (1..14, 0 none).
int GetActionScreenToggleTargetFor(int screenId, int surveyActionType);
