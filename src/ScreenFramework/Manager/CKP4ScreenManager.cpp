/*
 * Changes the screen shown in the main window and keeps the two bars, the focus links and the
 * settings commit in step with it. A switch has three stages: PrepareScreenSwitching deactivates
 * the current screen and brings up the next, BeginScreenAnimation starts a slide or skips it, and
 * PostAnimationSteps lets the old screen go and activates the new one. With a slide, the timer
 * drives AnimationStep, which runs the last stage. While oldScreen_ is set a switch is under way
 * and another is refused, so a successful preparation must be followed by the later stages.
 * Settings are read again for each switch.
 */
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

#include <boost/lexical_cast.hpp>
#include <boost/shared_ptr.hpp>

#include <sstream>
#include <vector>

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Input/CGUIInputMedia.h"
#include "GuiKit/Input/CGUIInputWindows.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/IKeyHandler.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "ScreenFramework/Switching/ObjectSnapshot_itself.h"
#include "ScreenFramework/Switching/ObjectSnapshot_snapshot.h"
#include "ScreenFramework/Switching/ScreenSwitching_Horizontal.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Styles.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

namespace {

// The constructor sets it and the destructor clears it only if it still points to the dying
// manager, so with two managers the one built last is found.
CKP4ScreenManager* g_instance = nullptr;

// Made with the program's static objects, released at exit.
const boost::shared_ptr<Dummy_IPanelNavigator> g_dummyPanelNavigator(new Dummy_IPanelNavigator);

void LogTimed(const char* text) {
  if (Util::IsLoggingEnabled()) Util::LogWithTime(text, Util::LogDefault);
}

void LogManager(const std::string& text) { Util::Log(text, true, Util::LogScreenManager); }

}  // namespace

// The main window asks the manager for the current screen's keys through this interface; the
// screen's own key operations keep their boolean results.
class CKP4ScreenManager::KeyScreen final : public IKeyScreen {
 public:
  // Holds the manager and not a screen, so this one object follows currentScreen_ through each
  // switch and a pointer to it stays good as long as the manager lives.
  explicit KeyScreen(CKP4ScreenManager& manager) : manager_(manager) {}
  int OnKeyDown(int key) override {
    CKP4BaseScreen* screen = manager_.currentScreen_;
    // Without a current screen the answer is 0, the same as when the screen returns false.
    // currentScreen_ is null before the first switch and after the window is detached.
    return screen && screen->OnKeyDown(key) ? 1 : 0;
  }
  int OnKeyUp(int key) override {
    CKP4BaseScreen* screen = manager_.currentScreen_;
    return screen && screen->OnKeyUp(key) ? 1 : 0;
  }
  int OnKeyLongPress(int key) override {
    CKP4BaseScreen* screen = manager_.currentScreen_;
    return screen && screen->OnKeyLongPress(key) ? 1 : 0;
  }

 private:
  CKP4ScreenManager& manager_;
};

// The binder is built on *idGenerator_, so the generator must be initialised first. Members are
// initialised in the order of their declaration in the class, not in the order of this list, so
// keep the generator declared before the binder.
CKP4ScreenManager::CKP4ScreenManager(std::unique_ptr<IKeyHandler> keyHandler)
    : keyHandler_(std::move(keyHandler)),
      idGenerator_(std::make_unique<ObjectIdGenerator>()),
      binder_(KP4Binder::Create(*idGenerator_)),
      switchingStrategy_(
          std::make_unique<ScreenSwitching_Horizontal>(new ObjectSnapshot_snapshot, new ObjectSnapshot_snapshot)),
      readSetting_(ScreenManagerSettings::ReadText),
      commitSettings_(ScreenManagerSettings::CommitPendingChanges),
      keyScreen_(std::make_unique<KeyScreen>(*this)) {
  // From here on, process-wide slots hold pointers to this manager and to its members. Each slot
  // filled here has its counterpart in the destructor, so a new registration needs one there too.
  g_instance = this;
  SetBinder(binder_.get());
  ClickBehaviour::UseClickFilter(&clickFilter_);
  SetMainWindowHost(this);
  SetCommandSink(&commandSink_);
  Commands::SetScreenServices(this);
}

CKP4ScreenManager::~CKP4ScreenManager() {
  if (mainWindow_) UnregisterAnimationTimer();
  // A slot is emptied only if it still holds this manager's pointer; a manager created later keeps
  // its own registrations. The click filter below goes by g_instance instead.
  if (Commands::GetScreenServices() == this) Commands::SetScreenServices(nullptr);
  if (GetCommandSink() == &commandSink_) SetCommandSink(nullptr);
  if (GetMainWindowHost() == this) SetMainWindowHost(nullptr);
  if (GetBinder() == binder_.get()) SetBinder(nullptr);
  if (g_instance == this) {
    ClickBehaviour::UseClickFilter(nullptr);
    g_instance = nullptr;
  }
}

CKP4ScreenManager* CKP4ScreenManager::Instance() { return g_instance; }

std::wstring CKP4ScreenManager::ReadText(const std::string& id) const {
  return readSetting_ ? readSetting_(id) : std::wstring();
}

bool CKP4ScreenManager::ReadBool(const std::string& id) const { return Settings::ValueTextToBool(ReadText(id)); }

// The three action screens count as one destination, and the action type alone picks which of them
// opens. Asking for kSurfaceScreenId while the type is "Guidance" gives kHydroGuidanceScreenId; a
// type that is neither of the two exact texts gives kActionScreenId. Other ids pass unchanged.
int CKP4ScreenManager::RedirectActionScreen(int screenId, const std::wstring& actionType) {
  if (screenId != kActionScreenId && screenId != kHydroGuidanceScreenId && screenId != kSurfaceScreenId)
    return screenId;
  if (actionType == L"Guidance") return kHydroGuidanceScreenId;
  if (actionType == L"Surface") return kSurfaceScreenId;
  return kActionScreenId;
}

void CKP4ScreenManager::ShowAccessRefusal(const std::vector<std::wstring>& reasons) {
  eC_String text =
      Localization::Translate(eC_String(L"Screen access is denied because"), eC_String(L"No name group")).Text;
  for (std::size_t i = 0; i < reasons.size(); ++i) {
    text += eC_String(L"\n");
    // Reasons are numbered only when there are several: one gives "\nA", two give "\n1) A\n2) B".
    if (reasons.size() > 1) text += eC_String(std::to_wstring(i + 1) + L") ");
    text += eC_String(reasons[i]);
  }
  ShowMessageBox(text, 0.0f, 1);
}

void CKP4ScreenManager::SwitchToScreen(int screenId, ScreenArgsPtr args, int mode) {
  // Redirected before the access check, so the rules judge the screen that will really open and
  // not the one that was asked for.
  screenId = RedirectActionScreen(screenId, ReadText(ScreenManagerSettings::kActionType));
  // With no rules object set, the switch goes ahead unchecked. A refusal leaves the current screen
  // active and untouched, as nothing has been prepared yet.
  if (ScreensAccess::CScreensAccessPermission* rules = ScreensAccess::GetScreensAccessPermission()) {
    std::vector<std::wstring> reasons;
    if (!rules->IsAccessible(screenId, reasons)) {
      ShowAccessRefusal(reasons);
      return;
    }
  }
  Util::ResetLogStopwatch(Util::LogDefault);
  LogTimed("SwitchToScreen BEGIN");
  LogCpuUsage();
  if (PrepareScreenSwitching(screenId, args, mode)) {
    BeginScreenAnimation();
    RaiseBars();
    if (mainWindow_) {
      CKP4MessageBox& first = mainWindow_->GetFirstMessageBox();
      CKP4MessageBox& second = mainWindow_->GetSecondMessageBox();
      // Read before the boxes are hidden, because hiding a box makes it give up the focus and the
      // answer would be lost.
      const bool boxHeldFocus = first.ContainsFocus() || second.ContainsFocus();
      CKP4Window::HideMessageBox(first);
      // A due reminder is about no screen: a switch requested meanwhile (the schedule's survey
      // start in the same minute) must not take it away unread.
      if (!second.KeepsOverScreenSwitch()) CKP4Window::HideMessageBox(second);
      // The new screen left the focus in the old screen's box; given back to the window, it
      // falls to a status-bar button when nothing on the screen takes it. The screen's first
      // focus must not depend on whether the screen before had a box open.
      if (boxHeldFocus && currentScreen_ && !currentScreen_->ContainsFocus() && !second.ContainsFocus())
        currentScreen_->TakeFirstFocus();
    }
  }
  // Also reached when the preparation was refused, but not after an access refusal, which returned
  // earlier. Input still waiting was meant for the screen as it was before this call.
  if (auto* input = dynamic_cast<CGUIInputWindows*>(CGUIInputMedia::GetInstance())) input->DiscardPendingInput();
  LogTimed("SwitchToScreen END");
}

// Takes the id as given: no action-screen redirection, no access check, and open message boxes
// stay. The callback runs when the new screen is initialised and current, but before the slide
// starts and before OnActivate, so what it sets is there for the first showing.
bool CKP4ScreenManager::SwitchToPreparedScreen(int screenId, const ScreenArgsPtr& args, int mode,
                                               const std::function<void(CGUIObject* screen)>& prepare) {
  if (!PrepareScreenSwitching(screenId, args, mode)) return false;
  const auto complete = [this] {
    BeginScreenAnimation();
    RaiseBars();
  };
  try {
    if (prepare) prepare(currentScreen_);
  } catch (...) {
    // The switch is completed before the exception goes on; otherwise oldScreen_ would stay set
    // and later switches would be refused.
    complete();
    throw;
  }
  complete();
  return true;
}

// Returns true only when the new screen is current and the caller must go on to
// BeginScreenAnimation. On false the screen shown before, if there is one, stays current.
bool CKP4ScreenManager::PrepareScreenSwitching(int screenId, const ScreenArgsPtr& args, int mode) {
  LogManager("PrepareScreenSwitching to \"" + GetScreensFactory()->GetTitle(screenId).ToUtf8() + "\"");
  LogTimed("PrepareScreenSwitching BEGIN");
  // Refused before anything is saved or deactivated, so a request made during a slide has no
  // effect on either screen.
  if (oldScreen_) return false;
  if (currentScreen_ && currentScreen_->GetScreenId() == screenId) {
    // Reopening the same screen id never slides, whatever mode was asked for.
    switchMode_ = kNoAnimation;
  } else {
    switchMode_ = mode;
    if (mode != kNoAnimation && !ReadBool(ScreenManagerSettings::kScreenAnimation)) switchMode_ = kNoAnimation;
  }
  // Saved while the screen is still active, and before the next one is created: when the same id
  // is reopened, RecallScreenDto must find this fresh record and not the one from the visit
  // before.
  SaveScreenDto(currentScreen_);
  if (currentScreen_) currentScreen_->OnDeactivate();
  if (!mainWindow_) return false;
  mainWindow_->RestoreBars();
  // Cleared before the new screen is created, so a model set during creation or initialisation is
  // not wiped out.
  currentModel_ = nullptr;
  oldScreen_ = currentScreen_;
  CKP4BaseScreen* screen = CreateScreen(screenId, args);
  if (!screen) {
    oldScreen_ = nullptr;
    // The screen that stays was deactivated above; it shows fresh data again.
    if (currentScreen_) currentScreen_->OnActivate();
    return false;
  }
  // Entered only once the screen exists, so a failed creation leaves no trace in the history.
  PushHistory(screenId, args);
  // currentScreen_ still points to the screen being left while the new one initialises. Code run
  // from Initialize that asks the manager for the current screen gets the old one.
  SafeInitializeScreen(screen);
  currentScreen_ = screen;
  // A cached screen that is reopened comes back as the same object; without this test it would be
  // disabled and lose its id just as it is about to be shown.
  if (oldScreen_ && oldScreen_ != screen) {
    oldScreen_->SetDisabledDeep(true);
    oldScreen_->SetID(NO_HANDLE);
  }
  screen->SetDisabled(false);
  LogManager("PrepareScreenSwitching END");
  return true;
}

// Returns null for id 0 and when the factory makes no screen. The caller then puts the old screen
// back to work.
CKP4BaseScreen* CKP4ScreenManager::CreateScreen(int screenId, const ScreenArgsPtr& args) {
  LogManager("CreateScreen BEGIN");
  CKP4BaseScreen* screen = nullptr;
  if (screenId != 0) {
    idGenerator_->SetBlock(screenId);
    const ObjectHandle_t objectId = idGenerator_->GetScreenObjectId();
    const bool useCache = ReadBool(ScreenManagerSettings::kUseScreenCache);
    // The setting is read at each creation, so switching the cache off takes effect at the next
    // switch without a restart.
    if (!useCache) screenCache_.Clear(currentScreen_, oldScreen_);
    if (screenCache_.Contains(screenId)) {
      screen = screenCache_.Get(screenId);
      // A cached screen still carries the arguments of its last visit and lost its object id when
      // it was left, so both are set anew.
      screen->SetScreenArgs(args);
      screen->SetID(objectId);
    } else {
      screen = GetScreensFactory()->CreateScreen(screenId, mainWindow_, objectId, args);
      if (screen) {
        // The manager owns the key handler and the screen only keeps a raw pointer to it, so the
        // handler has to outlive the screens.
        screen->SetKeyHandler(keyHandler_.get());
        if (useCache) screenCache_.Put(screen);
      }
    }
  }
  LogManager("CreateScreen END");
  return screen;
}

void CKP4ScreenManager::SafeInitializeScreen(CKP4BaseScreen* screen) {
  // A processor fault here ends the process through the crash report; nothing to recover.
  RecallScreenDto(screen);
}

// Brings both renderers into line with the current setting before a slide starts. A renderer that
// already has the wanted kind is kept, so a new one is made only after the setting has changed.
void CKP4ScreenManager::MatchSnapshotKind() {
  const int wanted = ReadBool(ScreenManagerSettings::kUseSnapshot) ? ObjectSnapshotRenderer::kSnapshot
                                                                     : ObjectSnapshotRenderer::kItself;
  const auto make = [wanted]() -> ObjectSnapshotRenderer* {
    if (wanted == ObjectSnapshotRenderer::kSnapshot) return new ObjectSnapshot_snapshot;
    return new ObjectSnapshot_itself;
  };
  if (switchingStrategy_->GetOldRendererKind() != wanted) switchingStrategy_->SetOldRenderer(make());
  if (switchingStrategy_->GetNewRendererKind() != wanted) switchingStrategy_->SetNewRenderer(make());
}

void CKP4ScreenManager::BeginScreenAnimation() {
  LogTimed("BeginScreenAnimation BEGIN");
  RaiseBars();
  if (switchMode_ == kNoAnimation) {
    // Without a slide the switch ends inside this call: the old screen is gone or hidden and the
    // new one active when it returns. With a slide that happens later, in AnimationStep.
    PostAnimationSteps();
    return;
  }
  MatchSnapshotKind();
  switchingSpeed_ = ReadIntText(ReadText(ScreenManagerSettings::kSwitchingSpeed));
  // Slow or negative speeds are raised to 10, so "3" runs as 10 and the slide always advances.
  // Text that is no number arrives as 2147483647 from ReadIntText and passes this floor, giving a
  // step far wider than the display.
  if (switchingSpeed_ < 10) switchingSpeed_ = 10;
  try {
    switchingStrategy_->Start(oldScreen_, currentScreen_, switchMode_);
  } catch (...) {
    // A screen whose drawing fails while its snapshot is taken: without the completion here the
    // old screen stays set, no slide would ever end the switch, and every later switch would be
    // refused for the rest of the run. The switch completes as one without a slide would.
    switchingStrategy_->Finish();
    switchMode_ = kNoAnimation;
    animating_ = false;
    PostAnimationSteps();
    throw;
  }
  animating_ = true;
  RegisterAnimationTimer();
}

void CKP4ScreenManager::RegisterAnimationTimer() {
  // The callback belongs to the window, and the check keeps it from being added a second time when
  // it is still registered.
  if (mainWindow_ && !CGUITimer::Instance().HasAnimationCallback(mainWindow_))
    CGUITimer::Instance().AddAnimationCallback(mainWindow_, kAnimationPeriodMs);
}

void CKP4ScreenManager::UnregisterAnimationTimer() {
  if (mainWindow_) CGUITimer::Instance().RemoveAnimationCallback(mainWindow_);
}

// Called by the timer with the time since the last step; true means the slide goes on. Once the
// slide has ended, a late call only removes the callback and does not repeat the completion.
bool CKP4ScreenManager::AnimationStep(const float& ticks) {
  if (switchMode_ == kNoAnimation) {
    UnregisterAnimationTimer();
    animating_ = false;
    PostAnimationSteps();
    return false;
  }
  if (!animating_) {
    UnregisterAnimationTimer();
    return false;
  }
  const double step = static_cast<double>(ticks) * switchingSpeed_;
  // The distance is time multiplied by speed, and the sign gives the direction. With ticks 0.5 and
  // speed 100 the step is 50: kForward moves by -50, any other mode by +50.
  const eC_Value delta = static_cast<eC_Value>(switchMode_ == kForward ? -step : step);
  if (switchingStrategy_->Step(delta)) {
    switchingStrategy_->Redraw();
    return true;
  }
  LogTimed("Ending Screen Animation");
  // The strategy finishes first, because PostAnimationSteps may delete the old screen it was
  // given. The timer and animating_ are also settled before that call: OnActivate may start
  // another switch there, and clearing them afterwards would stop its slide.
  switchingStrategy_->Finish();
  UnregisterAnimationTimer();
  animating_ = false;
  PostAnimationSteps();
  return false;
}

// Neighbours are stored as object ids, and the screen in the middle changes, so the links are laid
// again after each switch. If either bar is missing, nothing is linked.
void CKP4ScreenManager::LinkFocusRing() {
  if (!mainWindow_ || !currentScreen_) return;
  CGUIObject* statusBar = mainWindow_->GetStatusBar();
  CGUIObject* bottomLine = mainWindow_->GetBottomLine();
  if (!statusBar || !bottomLine) return;
  CGUIObject* ring[3] = {statusBar, currentScreen_, bottomLine};
  for (int i = 0; i < 3; ++i) {
    CGUIObject* part = ring[i];
    part->SetLeftNeighbour(part->GetID());
    part->SetRightNeighbour(part->GetID());
    // Moving down goes from status bar to screen to bottom line and round to the status bar; up is
    // the reverse. For the status bar (i = 0) the lower neighbour is ring[1], the screen, and the
    // upper is ring[2], the bottom line. Left and right lead back to the part itself.
    part->SetLowerNeighbour(ring[(i + 1) % 3]->GetID());
    part->SetUpperNeighbour(ring[(i + 2) % 3]->GetID());
  }
}

void CKP4ScreenManager::UpdateBars() {
  if (!mainWindow_ || !currentScreen_) return;
  StylesGen::IStyle* style = currentScreen_->GetStyle();
  // Styles are compared by pointer, so the bars are restyled only when the new screen uses another
  // style object. Title and buttons are set every time.
  const bool styleChanged = style != lastStyle_;
  lastStyle_ = style;
  if (auto* statusBar = dynamic_cast<IScreenStatusBar*>(mainWindow_->GetStatusBar())) {
    statusBar->SetTitle(currentScreen_->GetTitle());
    if (styleChanged && style) statusBar->ApplyStyle(*style);
  }
  if (CKP4BottomLine* bottomLine = mainWindow_->GetBottomLine()) {
    if (styleChanged && style) bottomLine->ApplyStyle(*style);
    bottomLine->SetButtons(currentScreen_->GetBottomLineButtons());
    bottomLine->SetClickThrough(true);
  }
}

bool CKP4ScreenManager::IsValueEditor(const CKP4BaseScreen* screen) const {
  const int id = screen->GetScreenId();
  return id == kCaseEditorScreenId || id == kKeyboardScreenId || screen->IsValueEditor();
}

// Commits when the user moves from one settings scope to another. Going from screen A to an editor
// and back to A commits nothing, as the scope remains A; going on to B commits once. The first
// screen only sets the scope, since the previous id is 0. It runs before OnActivate, so the new
// screen starts with the settings committed.
void CKP4ScreenManager::CommitSettingsOnLeave() {
  if (!currentScreen_ || currentScreen_->GetScreenId() == settingsScopeScreenId_ || IsValueEditor(currentScreen_))
    return;
  const int previous = settingsScopeScreenId_;
  settingsScopeScreenId_ = currentScreen_->GetScreenId();
  if (previous != 0 && commitSettings_) commitSettings_();
}

void CKP4ScreenManager::PostAnimationSteps() {
  LogTimed("Starting PostAnimationSteps");
  LinkFocusRing();
  UpdateBars();
  CommitSettingsOnLeave();
  if (oldScreen_) {
    CKP4BaseScreen* old = oldScreen_;
    // Cleared before OnActivate, so that a switch requested from there is accepted and not refused
    // as overlapping.
    oldScreen_ = nullptr;
    // The cache may hold another object under the same id, so the object itself is compared as
    // well. Only the cached object is hidden and kept; any other old screen is deleted, and
    // pointers to it are dead from here on.
    if (screenCache_.Contains(old->GetScreenId()) && screenCache_.Find(old->GetScreenId()) == old) {
      if (old != currentScreen_) old->SetInvisibleDeep(true);
    } else if (old != currentScreen_) {
      delete old;
    }
  }
  if (currentScreen_) {
    currentScreen_->OnActivate();
    currentScreen_->NotifyScreenShown();
  }
  LogTimed("End of PostAnimationSteps");
  // Tested again because OnActivate can lead to another switch; the log names the screen that is
  // current by now.
  if (currentScreen_) Util::Log("\"" + currentScreen_->GetTitle().ToUtf8() + "\" screen called", true,
                                Util::LogUserClickActivity);
}

// A newly created screen would otherwise lie over the bars. The status bar is raised last and so
// ends up in front of the bottom line.
void CKP4ScreenManager::RaiseBars() {
  if (!mainWindow_) return;
  if (CKP4BottomLine* bottomLine = mainWindow_->GetBottomLine()) mainWindow_->BringToFront(bottomLine);
  if (CGUIObject* statusBar = mainWindow_->GetStatusBar()) mainWindow_->BringToFront(statusBar);
}

void CKP4ScreenManager::LogCpuUsage() {
  // Leaves before the thread statistics are updated, so the measurement costs nothing while its
  // log category is off.
  if (!Util::Logger::Instance().IsCategoryEnabled(Util::LogCpuUsageTest)) return;
  ThreadStatistics& statistics = ThreadStatistics::Instance();
  statistics.UpdateThreads();
  std::vector<std::string> lines;
  statistics.GetCpuUsageLines(lines);
  std::ostringstream text;
  text << "\n---CPU usage research (" << statistics.GetLastUpdateTime() << " / " << statistics.GetUpdateInterval()
       << " ms):\n";
  for (const std::string& line : lines) text << line << "\n";
  text << "---End of CPU usage research";
  Util::Log(text.str(), true, Util::LogCpuUsageTest);
}

ScreenHistoryEntry CKP4ScreenManager::GetPreviousScreen() {
  return history_.GetEntryBefore(currentScreen_ ? currentScreen_->GetScreenId() : 0);
}

// Steps back twice by screen id, not by position: the id found before the current screen is the
// starting point of the second lookup.
ScreenHistoryEntry CKP4ScreenManager::GetSecondPreviousScreen() {
  return history_.GetEntryBefore(GetPreviousScreen().screenId);
}

// One record per screen id; each departure replaces the one before. The records belong to the
// manager, so they outlast screens that are destroyed.
void CKP4ScreenManager::SaveScreenDto(CKP4BaseScreen* screen) {
  if (screen) screenDtos_[screen->GetScreenId()] = screen->GetDto();
}

// Null for a screen that was never left; Initialize accepts that. The record stays stored after
// being read.
CKP4BaseScreenDtoPtr CKP4ScreenManager::GetSavedDto(int screenId) const {
  const auto found = screenDtos_.find(screenId);
  return found == screenDtos_.end() ? CKP4BaseScreenDtoPtr() : found->second;
}

void CKP4ScreenManager::RecallScreenDto(CKP4BaseScreen* screen) {
  LogManager("RecallScreenDto BEGIN");
  // Idle is reported before Initialize, so a busy notice sent by the new screen while it
  // initialises is not cancelled here.
  CKP4BaseScreen::NotifyBusy(false);
  screen->Initialize(GetSavedDto(screen->GetScreenId()));
  screen->NotifyScreenInitialized();
  LogManager("RecallScreenDto END");
}

eC_String CKP4ScreenManager::GetCurrentScreenCaption() {
  return currentScreen_ ? currentScreen_->GetCaption() : eC_String();
}

// Null detaches the window. The timer callback must be removed before mainWindow_ changes, as the
// removal uses that pointer, and the cache must let go of screens that end with the window. Saved
// records and history are kept.
void CKP4ScreenManager::SetMainWindow(CKP4Window* window) {
  if (window == mainWindow_) return;
  if (!window) {
    UnregisterAnimationTimer();
    // The window's tree takes the screens with it.
    currentScreen_ = nullptr;
    oldScreen_ = nullptr;
    animating_ = false;
    screenCache_.Forget();
  }
  mainWindow_ = window;
}

CGUICompositeObject* CKP4ScreenManager::GetCurrentScreenObject() { return currentScreen_; }

IKeyScreen* CKP4ScreenManager::GetCurrentKeyScreen() { return currentScreen_ ? keyScreen_.get() : nullptr; }

CGUICompositeObject* CKP4ScreenManager::GetStatusBar() const { return mainWindow_ ? mainWindow_->GetStatusBar() : nullptr; }

CKP4BottomLine* CKP4ScreenManager::GetBottomLine() const { return mainWindow_ ? mainWindow_->GetBottomLine() : nullptr; }

CKP4Label* CKP4ScreenManager::GetBottomLineLabel() const {
  CKP4BottomLine* bottomLine = GetBottomLine();
  return bottomLine ? bottomLine->GetCaptionLabel() : nullptr;
}

CKP4MessageBox* CKP4ScreenManager::GetMessageBox(int index) const {
  return mainWindow_ ? mainWindow_->GetMessageBox(index) : nullptr;
}

Navigation* CKP4ScreenManager::GetNavigation() const { return mainWindow_ ? &mainWindow_->GetNavigation() : nullptr; }

// Never returns null: without a bottom line the caller gets a shared dummy navigator and need not
// check.
IPanelNavigator* CKP4ScreenManager::GetPanelNavigator() const {
  CKP4BottomLine* bottomLine = GetBottomLine();
  if (!bottomLine) return g_dummyPanelNavigator.get();
  return &bottomLine->GetNavigator();
}

const StylesGen::IStyle* CKP4ScreenManager::GetWindowStyle() const {
  Styles::IStylePool* pool = GetScreensFactory()->GetStylePool();
  return pool ? pool->GetStyle(kWindowStyleNumber) : nullptr;
}

// The real bar decides once it exists; before that the height comes from the layout of the window
// style, and it is 0 when there is no style either.
float CKP4ScreenManager::GetStatusBarHeight() const {
  if (mainWindow_ && mainWindow_->GetStatusBar()) return mainWindow_->GetStatusBar()->GetHeight();
  const StylesGen::IStyle* style = GetWindowStyle();
  return style ? style->Root().GetControlTemplates().GetLayout().GetStatusBarHeight() : 0.0f;
}

float CKP4ScreenManager::GetBottomLineHeight() const {
  if (mainWindow_ && mainWindow_->GetBottomLine()) return mainWindow_->GetBottomLine()->GetHeight();
  const StylesGen::IStyle* style = GetWindowStyle();
  return style ? style->Root().GetControlTemplates().GetLayout().GetBottomLineHeight() : 0.0f;
}

// Each kind is worked out at its first request and then kept, so later changes of the window or
// bar heights do not alter it. Before a window is set, the display constants stand in for its
// size.
const CGUIRect& CKP4ScreenManager::GetScreenArea(int kind) {
  const auto found = screenAreas_.find(kind);
  if (found != screenAreas_.end()) return found->second;
  const float width = mainWindow_ ? mainWindow_->GetWidth() : kDisplayWidth;
  const float height = mainWindow_ ? mainWindow_->GetHeight() : kDisplayHeight;
  CGUIRect rect;
  switch (kind) {
    case 1:
      rect = {0, 0, width, height - GetBottomLineHeight()};
      break;
    case 2:
      rect = {0, GetStatusBarHeight(), width, height};
      break;
    case 3:
      rect = {0, 0, width, height};
      break;
    default:
      // The values are edges, not sizes. On an 800 by 480 window with a 40 high status bar and a
      // 60 high bottom line this gives {0, 40, 800, 420}, while kind 1 gives {0, 0, 800, 420} and
      // kind 2 {0, 40, 800, 480}.
      rect = {0, GetStatusBarHeight(), width, height - GetBottomLineHeight()};
      break;
  }
  return screenAreas_.emplace(kind, rect).first->second;
}

KP4ScreensFactory* CKP4ScreenManager::GetScreensFactory() const { return KP4ScreensFactory::Instance(); }

// Works on the model of the current screen only, since each switch resets currentModel_ to null
// until a new one is set.
bool CKP4ScreenManager::ApplyCurrentModel(std::string& message) {
  return SCREEN_MODEL::ApplyCurrentModel(currentModel_, message);
}

CGUIObject* CKP4ScreenManager::GetMainWindowObject() { return mainWindow_; }

void CKP4ScreenManager::ClearScreenCache() { screenCache_.Clear(currentScreen_, oldScreen_); }

void CKP4ScreenManager::ShowMessageBox(const eC_String& text, float timeoutSeconds, int kind) {
  MessageBoxParams params;
  params.kind = kind;
  params.text = text;
  params.autoCloseSeconds = timeoutSeconds;
  ShowMessageBox(params);
}

void CKP4ScreenManager::ShowQuestion(const eC_String& text, const CGUICommandPtr& noCommand,
                                     const CGUICommandPtr& yesCommand) {
  MessageBoxParams params;
  params.kind = MessageBoxParams::kNoYes;
  params.text = text;
  params.noCommand = noCommand;
  params.yesCommand = yesCommand;
  ShowMessageBox(params);
}

// The other ways to show a message end here, and all use the first box; the second is never
// touched. Without a window the message is dropped.
void CKP4ScreenManager::ShowMessageBox(const MessageBoxParams& params) {
  if (mainWindow_) mainWindow_->GetFirstMessageBox().Show(params);
}

// The whole text must be a number that fits an int: "-5" gives -5, while "12 ", "1.5" and
// "3000000000" all give 2147483647. Callers must expect that largest value as the sign of
// unreadable text.
int ReadIntText(const std::wstring& text) {
  try {
    return boost::lexical_cast<int>(Util::WideToUtf8(text));
  } catch (const boost::bad_lexical_cast&) {
    return 2147483647;
  }
}

// A null object reads as empty text and so also gives 2147483647.
int ReadIntSetting(Settings::SettingObjectPtr settingObject) {
  const std::wstring text = settingObject ? Settings::GetObjectValue(settingObject) : std::wstring();
  // The text is already copied, so this function's own reference is given up before the parsing.
  settingObject.reset();
  return ReadIntText(text);
}
