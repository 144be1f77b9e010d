// The screen manager's switches: the table of switch cases, history walks, the slide on the
// kit's timer, the settings scope, the cache and the bars.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/WalkObjects.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/BottomLine/CKP4LongClickableButton.h"
#include "ScreenFramework/Switching/ScreenSwitchingStrategy.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/Core/BaseScreenModel.h"

// Drives the screen manager through switches in a main window and checks what they leave behind:
// the current screen, the history, the focus, the bars, the message boxes and the event log. The
// fixture first shows Home and empties the log, so a test's history begins with Home and its log
// holds only its own events. Tests write to the settings map before the switch that is to read
// them. With animation on, a sliding switch stays open until timer ticks finish it, and requests
// made meanwhile are dropped, so a test runs the slide to its end before it switches again.
bool TestScreensRegistered();

namespace {

// Looks for an exact entry anywhere in the log; tests that care about order or about extra events
// compare the whole log instead.
bool Logged(const std::string& entry) {
  const auto& log = ScreenLog();
  return std::find(log.begin(), log.end(), entry) != log.end();
}

class ScreenManagerTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // The base builds the window and the manager, so it has to run before the first switch.
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(TestScreensRegistered());
    manager_->SwitchToScreen(kHome, nullptr, 0);
    // The switch to Home logs events of its own, which would otherwise count in the tests' log
    // checks.
    ScreenLog().clear();
  }
  void TearDown() override {
    // SwitchCases registers a rules object that lives on its own stack. The pointer is withdrawn
    // before the base tears the world down, so no switch or check made there can reach the object
    // after its end.
    ScreensAccess::SetScreensAccessPermission(nullptr);
    ScreenWorldTest::TearDown();
  }
};

// Refuses its apply with a text, or accepts it.
class RefusingModel : public SCREEN_MODEL::BaseScreenModel {
 public:
  // The error text is set only on a refusal, so an accepted apply leaves the caller's message
  // empty.
  bool Apply() override {
    if (refuse) SetErrorText("Name exists");
    return !refuse;
  }
  bool refuse = true;
};

TEST_F(ScreenManagerTest, TheApplyCommandReachesTheCurrentModel) {
  RefusingModel model;
  std::string message;
  EXPECT_TRUE(manager_->ApplyCurrentModel(message));  // no model: nothing to refuse
  EXPECT_EQ(message, "");
  manager_->SetCurrentModel(&model);
  // The same manager is called through the interface the commands use, which shows that the call
  // reaches the override.
  Commands::IScreenServices* services = manager_.get();
  EXPECT_FALSE(services->ApplyCurrentModel(message));
  EXPECT_EQ(message, "Name exists");
  // The text is handed over rather than copied: once the caller has it, the model's own is empty,
  // so an old refusal cannot turn up again.
  EXPECT_EQ(model.GetErrorText(), "") << "the model's text is cleared";
  message.clear();
  model.refuse = false;
  EXPECT_TRUE(services->ApplyCurrentModel(message));
  EXPECT_EQ(message, "");
  // The manager holds a plain pointer to a model on this stack, so it is taken back before the
  // model ends.
  manager_->SetCurrentModel(nullptr);
}

// The manager drops the current model at each switch (a screen without a model must not answer
// with the last one's); a model-bound screen taken back from the cache is not built again, and
// its model answers "Apply" all the same.
TEST_F(ScreenManagerTest, ACachedModelScreenShownAgainAnswersApplyThroughItsModel) {
  std::string error;
  manager_->SwitchToScreen(kCachedWithModel, nullptr, 0);
  ASSERT_EQ(CurrentId(), kCachedWithModel);
  CKP4BaseScreen* first = Current();
  EXPECT_FALSE(manager_->ApplyCurrentModel(error));
  EXPECT_EQ(error, "Refused");
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_TRUE(manager_->ApplyCurrentModel(error)) << "a screen without a model answered with another's";
  manager_->SwitchToScreen(kCachedWithModel, nullptr, 0);
  ASSERT_EQ(Current(), first) << "not taken from the cache";
  // Emptied so that the second "Refused" can only come from the second call, not from the first
  // one's leftover.
  error.clear();
  EXPECT_FALSE(manager_->ApplyCurrentModel(error));
  EXPECT_EQ(error, "Refused");
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
}

TEST_F(ScreenManagerTest, SwitchCases) {
  ScreensAccess::CScreensAccessPermission rules;
  ScreensAccess::SetScreensAccessPermission(&rules);
  // This state is what makes the rules refuse kRefused; the other requests in the table pass them.
  rules.SetState(ScreensAccess::SurveyIsStarted, true);

  struct Case {
    const char* name;
    int request;
    std::wstring actionType;
    int shown;
    std::vector<int> history;
    bool message;
  };
  // The last three rows show the redirect: the action type decides which of the three action
  // screens appears, and the history records the screen shown, not the one requested. A throwing
  // creator brings up a message, while a null answer or an unregistered id leaves Home in place
  // silently.
  const Case cases[] = {
      {"plain", kPlainA, L"", kPlainA, {kHome, kPlainA}, false},
      {"same screen", kHome, L"", kHome, {kHome}, false},
      {"refused by the access rules", kRefused, L"", kHome, {kHome}, true},
      {"creator throws", kThrowing, L"", kHome, {kHome}, true},
      {"creator answers null", kNullCreator, L"", kHome, {kHome}, false},
      {"unregistered", 9999, L"", kHome, {kHome}, false},
      {"hydro while surface", kHydro, L"Surface", kSurface, {kHome, kSurface}, false},
      {"surface while other", kSurface, L"PointSurvey", kAction, {kHome, kAction}, false},
      {"action while guidance", kAction, L"Guidance", kHydro, {kHome, kHydro}, false},
  };
  for (const Case& c : cases) {
    // Going Home cuts the history back to that one entry, so each row starts from the same list
    // whatever the row before it did.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    CGUIFocus::SetFocussedObject(nullptr);
    // A box left from the row before would make MessageShown answer true for a row that raises
    // none.
    window_->GetFirstMessageBox().Hide();
    settings_[ScreenManagerSettings::kActionType] = c.actionType;
    manager_->SwitchToScreen(c.request, nullptr, 1);
    EXPECT_EQ(CurrentId(), c.shown) << c.name;
    EXPECT_EQ(HistoryIds(), c.history) << c.name;
    EXPECT_EQ(MessageShown(), c.message) << c.name;
    EXPECT_FALSE(manager_->IsSwitching()) << c.name;
  }
  // The last row hid the box, so the request is refused once more to read its text: a fixed first
  // line, then the reason on a line of its own.
  manager_->SwitchToScreen(kRefused, nullptr, 0);
  EXPECT_EQ(MessageText(), L"Screen access is denied because\nsurvey is started");
}

// A switch hides both boxes, except a due reminder in the second: a switch the program makes in
// the same moment (the schedule's survey start) would otherwise take it away unread.
TEST_F(ScreenManagerTest, ASwitchHidesTheBoxesButADueReminder) {
  // The same steps run twice, and only the mark on the second box differs, so its survival can
  // have no other cause.
  for (const bool reminder : {false, true}) {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    MessageBoxParams first;
    first.text = "first";
    window_->GetFirstMessageBox().Show(first);
    MessageBoxParams second;
    second.text = "REMINDER";
    window_->GetSecondMessageBox().Show(second);
    if (reminder) window_->GetSecondMessageBox().KeepOverScreenSwitch();
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
    EXPECT_EQ(CurrentId(), kPlainA);
    EXPECT_FALSE(window_->GetFirstMessageBox().IsShown()) << reminder;
    EXPECT_EQ(window_->GetSecondMessageBox().IsShown(), reminder);
    window_->GetSecondMessageBox().Hide();
  }
}

// The box of the screen before is hidden once the new screen is up; the focus it gives back
// must not land on a status-bar button where the same screen, shown without a box before it,
// holds the focus itself.
TEST_F(ScreenManagerTest, ABoxOpenAtTheSwitchLeavesTheNewScreensFirstFocusAsWithout) {
  auto* bar = new CGUICompositeObject(window_, 0, 0, 800, 40, 3);
  auto* button = new CGUIObject(bar, 0, 0, 40, 40, 0);
  // The button gives the closing box somewhere wrong to return the focus to; without a focusable
  // object outside the screens the test could not fail in that way.
  button->SetFocussable(true);
  window_->SetStatusBar(bar);
  for (const bool boxOpen : {false, true}) {
    // Both rounds leave from the same screen, so the open box is the only difference between them.
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
    if (boxOpen) {
      MessageBoxParams box;
      box.text = "failed";
      window_->GetFirstMessageBox().Show(box);
      // If the box did not hold the focus, hiding it would have none to give back and the round
      // would prove nothing.
      ASSERT_TRUE(window_->GetFirstMessageBox().ContainsFocus());
    }
    manager_->SwitchToScreen(kUnfocusable, nullptr, 0);
    ASSERT_EQ(CurrentId(), kUnfocusable);
    EXPECT_EQ(CGUIFocus::GetFocussedObject(), Current()) << "box open: " << boxOpen;
  }
}

TEST_F(ScreenManagerTest, AFailedSwitchActivatesTheOldScreenAgain) {
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  ScreenLog().clear();
  manager_->SwitchToScreen(kThrowing, nullptr, 0);
  // The old screen is deactivated before the creator runs, so a creator that throws must lead to a
  // second activation. The exact comparison also shows that screen 11 was neither destroyed nor
  // rebuilt.
  EXPECT_EQ(ScreenLog(), (std::vector<std::string>{"deactivate 11", "activate 11"}));
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_FALSE(Current()->IsDisabled());
}

TEST_F(ScreenManagerTest, TheSameScreenIsNotAnimatedAndItsStateComesBack) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  auto* screen = static_cast<DummyScreen*>(Current());
  // The focus is put on the second child because a freshly built screen has to be told to focus
  // it; this is the state that must be carried over.
  screen->second->RequestFocus();
  ScreenLog().clear();
  manager_->SwitchToScreen(kPlainA, nullptr, 1);
  EXPECT_FALSE(manager_->IsSwitching());
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(window_));
  // The screen was built anew and the old one destroyed, so the earlier pointer must not be used
  // from here on. The focused control is recognised by its id, which the old and the new object
  // share.
  auto* again = static_cast<DummyScreen*>(Current());
  EXPECT_TRUE(Logged("init " + std::to_string(again->second->GetID()) + " 11")) << ::testing::PrintToString(ScreenLog());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), again->second);
  EXPECT_TRUE(Logged("destroyed 11")) << "a plain screen is built anew";
}

TEST_F(ScreenManagerTest, BackFollowsTheHistory) {
  manager_->SwitchToScreen(kPlainA, nullptr, 1);
  manager_->SwitchToScreen(kPlainB, nullptr, 1);
  // With Home, A and B in the history, the screen before the current one is A and the one before
  // that is Home.
  EXPECT_EQ(manager_->GetPreviousScreen().screenId, kPlainA);
  EXPECT_EQ(manager_->GetSecondPreviousScreen().screenId, kHome);
  // Back switches to the previous entry, and the push of that known id cuts off everything behind
  // it: Home, A, B becomes Home, A.
  Commands::BackScreenCommand().Do();
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(HistoryIds(), (std::vector<int>{kHome, kPlainA}));
  Commands::BackScreenCommand().Do();
  EXPECT_EQ(CurrentId(), kHome);
  EXPECT_EQ(HistoryIds(), (std::vector<int>{kHome}));
  EXPECT_EQ(manager_->GetPreviousScreen().screenId, kHome) << "the fallback";
  // On Home the previous screen is Home again, so a further Back is a switch to the same screen
  // and the history cannot run empty.
  Commands::BackScreenCommand().Do();
  EXPECT_EQ(CurrentId(), kHome);
}

TEST_F(ScreenManagerTest, TheSlideRunsOnTheWindowTimerAndIgnoresFurtherRequests) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  manager_->SwitchToScreen(kPlainA, nullptr, 1);
  ASSERT_TRUE(manager_->IsSwitching());
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(window_, 40));
  // The new screen is current and in the history before the first tick; the slide only moves
  // pictures, so code asking during it already gets the new screen.
  EXPECT_EQ(CurrentId(), kPlainA) << "current from the prepared state on";
  EXPECT_TRUE(manager_->GetHistory().GetEntries().back().screenId == kPlainA);
  // The request is dropped, not queued: B appears neither in the history now nor after the slide.
  manager_->SwitchToScreen(kPlainB, nullptr, 1);
  EXPECT_EQ(HistoryIds(), (std::vector<int>{kHome, kPlainA})) << "dropped during the slide";
  // Eight ticks move the screen and a ninth finds it arrived and completes the switch, which is
  // when it is activated and the window leaves the timer.
  EXPECT_EQ(RunSlide(), 9);
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(window_));
  EXPECT_EQ(Current()->GetRelXPos(), 0);
  EXPECT_TRUE(Logged("activate 11"));
  EXPECT_EQ(KP4ScreensFactory::Instance()->IsRegistered(kHome), true);
}

// The window's hook is told by each tick whether the slide goes on.
TEST_F(ScreenManagerTest, EachTickTellsWhetherTheSlideGoesOn) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  settings_[ScreenManagerSettings::kSwitchingSpeed] = L"300";
  manager_->SwitchToScreen(kPlainA, nullptr, 1);
  ASSERT_TRUE(manager_->IsSwitching());
  // Counts only the ticks that answered true. At 300 a tick the slide reaches 300, 600 and then
  // the full 800, and the fourth tick answers false. The limit of ten keeps a slide that never
  // ends from hanging the test.
  int goingOn = 0;
  while (goingOn < 10 && manager_->AnimationStep(1.0f)) ++goingOn;
  EXPECT_EQ(goingOn, 3) << "800 px at 300 a tick: three ticks move, the fourth ends the slide";
  EXPECT_FALSE(manager_->IsSwitching());
  EXPECT_FALSE(manager_->AnimationStep(1.0f)) << "no slide";
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(window_));
}

// A tick while the switch runs without a slide completes the switch again: the screen is
// activated once more and the window leaves the timer.
TEST_F(ScreenManagerTest, ATickWithoutASlideCompletesTheSwitch) {
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  ASSERT_FALSE(manager_->IsSwitching());
  // A switch without a slide puts no callback on the timer, so the test adds one by hand to see
  // the tick remove it.
  CGUITimer::Instance().AddAnimationCallback(window_, 40);
  ScreenLog().clear();
  EXPECT_FALSE(manager_->AnimationStep(1.0f));
  EXPECT_EQ(ScreenLog(), (std::vector<std::string>{"activate 11"}));
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(window_));
}

// A screen whose drawing fails while the slide takes its snapshot, arriving or leaving: the
// failure goes on to the caller, and the switch is completed as one without a slide, so the next
// request is taken.
TEST_F(ScreenManagerTest, ASnapshotThatFailsCompletesTheSwitchWithoutTheSlide) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  struct Case {
    const char* what;
    int to;
    std::string gone;
  };
  // The order matters: the first row leaves the failing screen current, and the second row needs
  // it there as the screen being left. Its destruction is then expected although its snapshot
  // failed.
  const Case cases[] = {
      {"the arriving screen fails", kSnapshotFailing, ""},
      {"the leaving screen fails", kPlainA, "destroyed 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenLog().clear();
    // The exception reaches the caller, yet the checks after it expect a completed switch: the new
    // screen is current, visible, in place and activated.
    EXPECT_THROW(manager_->SwitchToScreen(c.to, nullptr, 1), std::runtime_error);
    EXPECT_FALSE(manager_->IsSwitching()) << "every later switch would be refused";
    EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(window_));
    ASSERT_EQ(CurrentId(), c.to);
    EXPECT_FALSE(Current()->IsInvisible());
    EXPECT_FALSE(Current()->IsSnapshotDrawing()) << "shown live";
    EXPECT_EQ(Current()->GetRelXPos(), 0);
    EXPECT_TRUE(Logged("activate " + std::to_string(c.to)));
    if (!c.gone.empty()) {
      EXPECT_TRUE(Logged(c.gone));
    }
    Step();
  }
  // Neither screen of this switch fails, which shows that the failures before did not turn the
  // animation off for later switches.
  manager_->SwitchToScreen(kPlainB, nullptr, 1);
  EXPECT_TRUE(manager_->IsSwitching()) << "the next switch slides";
  EXPECT_EQ(RunSlide(), 9);
  EXPECT_EQ(CurrentId(), kPlainB);
  EXPECT_FALSE(Current()->IsSnapshotDrawing());
}

TEST_F(ScreenManagerTest, SwitchingSpeedIsReadBeforeEveryAnimation) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  struct Case {
    std::wstring speed;
    int expected;
    int turns;
  };
  // On 800 px the turns are the moves plus one that ends the slide. "5" is raised to 10, giving 80
  // + 1; 200 gives 4 + 1; "abc" reads as the largest integer, which covers the way in one move, so
  // 1 + 1.
  for (const Case& c : {Case{L"5", 10, 81}, Case{L"abc", 2147483647, 2}, Case{L"200", 200, 5}}) {
    settings_[ScreenManagerSettings::kSwitchingSpeed] = c.speed;
    // The target alternates because a switch to the screen already shown does not slide, and no
    // turns could be counted.
    manager_->SwitchToScreen(CurrentId() == kPlainA ? kPlainB : kPlainA, nullptr, 1);
    EXPECT_EQ(manager_->GetSwitchingSpeed(), c.expected);
    EXPECT_EQ(RunSlide(200), c.turns) << "speed " << std::string(c.speed.begin(), c.speed.end());
  }
}

TEST_F(ScreenManagerTest, SnapshotSettingChoosesTheRenderers) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  settings_[ScreenManagerSettings::kUseSnapshot] = L"off";
  // With snapshots off the screen object itself is moved, so direction 2 starts it one window
  // width to the left, at -800.
  manager_->SwitchToScreen(kPlainA, nullptr, 2);
  EXPECT_EQ(manager_->GetSwitchingStrategy().GetNewRendererKind(), 1);
  EXPECT_EQ(Current()->GetRelXPos(), -800) << "the object itself moves";
  // The slide has to end here, or the switch to B below would be dropped.
  RunSlide();
  settings_[ScreenManagerSettings::kUseSnapshot] = L"on";
  manager_->SwitchToScreen(kPlainB, nullptr, 1);
  EXPECT_EQ(manager_->GetSwitchingStrategy().GetOldRendererKind(), 2);
  EXPECT_EQ(Current()->GetRelXPos(), 0) << "only the bitmap moves";
  EXPECT_TRUE(Current()->IsSnapshotDrawing());
  RunSlide();
  // Once the slide is over the screen must draw itself again; a bitmap kept longer would show an
  // outdated picture.
  EXPECT_FALSE(Current()->IsSnapshotDrawing());
}

TEST_F(ScreenManagerTest, SettingsAreCommittedWhenTheScopeChanges) {
  // The fixture has already switched to Home, so this also proves that showing the first screen
  // commits nothing.
  EXPECT_EQ(commits_, 0) << "the first ordinary screen never commits";
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_EQ(commits_, 1);
  manager_->SwitchToScreen(kKeyboard, nullptr, 0);
  manager_->SwitchToScreen(kEditor, nullptr, 0);
  // Coming back from the keyboard and the editor to A is no change of scope, since A opened them.
  // The count moves only when B, another ordinary screen, takes over.
  manager_->SwitchToScreen(kPlainA, nullptr, 2);
  EXPECT_EQ(commits_, 1) << "value editors belong to the screen that opened them";
  manager_->SwitchToScreen(kPlainB, nullptr, 0);
  EXPECT_EQ(commits_, 2);
}

TEST_F(ScreenManagerTest, ACachedScreenComesBackWithItsStateNotRebuilt) {
  manager_->SwitchToScreen(kCached, nullptr, 0);
  auto* cached = static_cast<DummyScreen*>(Current());
  cached->second->RequestFocus();
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_TRUE(cached->IsInvisible());
  // While it waits in the cache the screen gives up its id, so a lookup by id cannot hit a hidden
  // screen; it gets the same id back when shown.
  EXPECT_EQ(cached->GetID(), NO_HANDLE);
  const auto args = std::make_shared<ScreenArgs>();
  // The first showing logged "built 20", so the log is emptied before checking that the return
  // builds nothing.
  ScreenLog().clear();
  manager_->SwitchToScreen(kCached, args, 0);
  EXPECT_EQ(Current(), cached);
  EXPECT_FALSE(Logged("built 20"));
  EXPECT_FALSE(cached->IsInvisible());
  EXPECT_FALSE(cached->second->IsDisabled());
  // With kCached at 20 the id is 20 * 100000 + 96 = 2000096.
  EXPECT_EQ(cached->GetID(), kCached * 100000 + 96);
  // The screen is reused, but the arguments are those of the new request, not of the first
  // showing.
  EXPECT_EQ(cached->GetScreenArgs(), args);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), cached->second);
}

TEST_F(ScreenManagerTest, ClearingTheCacheNeverDestroysTheScreenShown) {
  manager_->SwitchToScreen(kCached, nullptr, 0);
  CKP4BaseScreen* shown = Current();
  // The screen shown is dropped from the cache but not destroyed. Since the cache no longer holds
  // it, leaving it destroys it like a plain screen, which the log shows further down.
  manager_->ClearScreenCache();
  EXPECT_FALSE(Logged("destroyed 20"));
  EXPECT_EQ(Current(), shown);
  EXPECT_EQ(shown->GetScreenId(), kCached);
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_TRUE(Logged("destroyed 20")) << "destroyed once left";

  // With the cache turned off, switches to Home and on to another screen must still work.
  settings_[ScreenManagerSettings::kUseScreenCache] = L"off";
  manager_->SwitchToScreen(kHome, nullptr, 0);
  EXPECT_EQ(CurrentId(), kHome);
  manager_->SwitchToScreen(kPlainB, nullptr, 0);
  EXPECT_EQ(CurrentId(), kPlainB);
}

TEST_F(ScreenManagerTest, BarsFollowTheCurrentScreen) {
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  CKP4BottomLine* bottomLine = window_->GetBottomLine();
  ASSERT_NE(bottomLine, nullptr);
  EXPECT_TRUE(bottomLine->IsClickThrough());
  // The last child is drawn in front, so the bar has to be raised again after a new screen is
  // added to the window.
  EXPECT_EQ(window_->GetChild(window_->GetNumberOfChildren() - 1), bottomLine) << "raised above the screens";
  EXPECT_EQ(GetBottomLine(), bottomLine);
  EXPECT_NE(GetPanelNavigator(), nullptr);
  EXPECT_EQ(GetCurrentScreen(), Current());
  // Kind 1 ends above the bottom line, while kind 3 runs down to 480 and lies under it.
  const CGUIRect& area = manager_->GetScreenArea(1);
  EXPECT_EQ(area.y2, 480 - bottomLine->GetHeight());
  EXPECT_EQ(manager_->GetScreenArea(3).y2, 480);
}

// The window's parts as the manager hands them out, and what stands in for a missing bottom line.
TEST_F(ScreenManagerTest, TheWindowsBarsAndTheSharedDummyNavigatorWithoutABottomLine) {
  EXPECT_EQ(manager_->GetBottomLineLabel(), window_->GetBottomLine()->GetCaptionLabel());
  EXPECT_EQ(manager_->GetStatusBar(), window_->GetStatusBar());
  EXPECT_EQ(manager_->GetCurrentScreen(), Current());
  // Without a window the manager still answers a navigator, so callers need no null check for it;
  // the label and the status bar come back null and do need one.
  manager_->SetMainWindow(nullptr);
  IPanelNavigator* dummy = manager_->GetPanelNavigator();
  ASSERT_NE(dynamic_cast<Dummy_IPanelNavigator*>(dummy), nullptr);
  EXPECT_EQ(manager_->GetPanelNavigator(), dummy) << "one shared instance";
  EXPECT_EQ(dummy->GetPanel(), nullptr);
  EXPECT_EQ(manager_->GetBottomLineLabel(), nullptr);
  EXPECT_EQ(manager_->GetStatusBar(), nullptr);
  manager_->SetMainWindow(window_);
}

// An area is computed at its first request and kept for the run, also when the window or its
// bars change later.
TEST_F(ScreenManagerTest, AScreenAreaIsComputedOnceForTheRun) {
  const float statusBarHeight = manager_->GetStatusBarHeight();
  // Taken as a copy, so that the later check compares with the old values and not with whatever
  // the manager holds by then.
  const CGUIRect first = manager_->GetScreenArea(2);
  EXPECT_EQ(first.y1, statusBarHeight);
  manager_->SetMainWindow(nullptr);
  // The 17 extra pixels make the new bar tell itself apart from the old: an area computed now
  // starts 17 lower than one kept from before.
  auto* bar = new CGUICompositeObject(window_, 0, 0, 800, statusBarHeight + 17, 3);
  window_->SetStatusBar(bar);
  manager_->SetMainWindow(window_);
  EXPECT_EQ(manager_->GetStatusBarHeight(), statusBarHeight + 17);
  EXPECT_EQ(manager_->GetScreenArea(2).y1, first.y1);
  // Works only as long as kind 0 has not been requested from this manager earlier; a request
  // further up would already have fixed its area.
  EXPECT_EQ(manager_->GetScreenArea(0).y1, statusBarHeight + 17) << "a kind asked first now";
}

TEST_F(ScreenManagerTest, APreparedSwitchHandsOverTheNewScreenAndAlwaysCompletes) {
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  CGUIObject* prepared = nullptr;
  // The callback runs between building the screen and starting the slide, so a caller can fill the
  // screen while it still sits at 0.
  EXPECT_TRUE(manager_->SwitchToPreparedScreen(kEditor, nullptr, 1, [&](CGUIObject* screen) {
    prepared = screen;
    EXPECT_EQ(screen->GetRelXPos(), 0) << "before the slide starts";
  }));
  EXPECT_EQ(prepared, Current());
  RunSlide();
  // The callback's exception is passed on, but only after the switch has been completed; a switch
  // left open would make the manager drop the requests that follow.
  EXPECT_THROW(manager_->SwitchToPreparedScreen(kPlainA, nullptr, 0,
                                                [](CGUIObject*) { throw std::runtime_error("binding failed"); }),
               std::runtime_error);
  EXPECT_FALSE(manager_->IsSwitching()) << "a failed preparation leaves no switch hanging";
  manager_->SwitchToScreen(kPlainB, nullptr, 0);
  EXPECT_EQ(CurrentId(), kPlainB);
  // The creator throws, so there is no screen to hand over: the callback must not run, and the
  // answer is false.
  EXPECT_FALSE(manager_->SwitchToPreparedScreen(kThrowing, nullptr, 0, [](CGUIObject*) { FAIL(); }));
  // The failure's box is modal: its veil stays in front of the bars, which take no tap meanwhile.
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(window_->GetChild(window_->GetNumberOfChildren() - 1), &window_->GetFirstMessageBox());
}

// A status bar that shows titles and counts the styles it was given.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar {
 public:
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 40, 3) {}
  void SetTitle(const eC_String& text) override { title = text; }
  void ApplyStyle(const StylesGen::IStyle&) override { ++styles; }
  eC_String GetTitle() const override { return title; }
  eC_String title;
  int styles = 0;
};

TEST_F(ScreenManagerTest, TheStatusBarShowsTheTitleAndTheFocusRingLinksTheParts) {
  auto* bar = new TitleBar(window_);
  // The bar is set before the switch because the switch is what gives it its title, its style and
  // its place in the focus ring.
  window_->SetStatusBar(bar);
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_EQ(bar->title.ToWide(), L"Screen A");
  EXPECT_EQ(bar->styles, 0) << "every screen here has Home's style";
  manager_->SwitchToScreen(kPlainB, nullptr, 0);
  EXPECT_EQ(bar->title.ToWide(), L"Screen B");
  EXPECT_EQ(bar->styles, 0);
  manager_->SwitchToScreen(kBlack, nullptr, 0);
  EXPECT_EQ(bar->styles, 1) << "a new style goes to the bars";
  EXPECT_EQ(window_->GetBottomLine()->GetBackgroundColor().GetRed(),
            OtherStyle().Root().GetCommon().GetBackgroundColor().r);
  // Guards the check above it: if both styles had the same red, a bottom line that kept its old
  // colour would pass.
  EXPECT_NE(OtherStyle().Root().GetCommon().GetBackgroundColor().r, DefaultStyle().Root().GetCommon().GetBackgroundColor().r);
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  EXPECT_EQ(bar->styles, 2);
  CKP4BottomLine* bottom = window_->GetBottomLine();
  // Downwards the ring runs from the status bar to the screen, to the bottom line and back to the
  // status bar; upwards from the status bar it reaches the bottom line. Left on the screen leads
  // back to the screen itself.
  EXPECT_EQ(bar->GetNeighbour(DIR_DOWN), Current()->GetID());
  EXPECT_EQ(Current()->GetNeighbour(DIR_DOWN), bottom->GetID());
  EXPECT_EQ(bottom->GetNeighbour(DIR_DOWN), bar->GetID());
  EXPECT_EQ(bar->GetNeighbour(DIR_UP), bottom->GetID());
  EXPECT_EQ(Current()->GetNeighbour(DIR_LEFT), Current()->GetID());
  EXPECT_EQ(window_->GetChild(window_->GetNumberOfChildren() - 1), bar) << "the status bar on top";
  EXPECT_FLOAT_EQ(manager_->GetStatusBarHeight(), 40);
  // Overwrites the title without a switch, so the two properties below come apart: Title follows
  // the bar and Id keeps the registered title.
  ShowStatusMessage(L"Busy");
  EXPECT_EQ(bar->title.ToWide(), L"Busy");
  // The automation reads the title the bar shows, and the registry title as the screen's id.
  const AutoTests::PropertyMap properties = Current()->GetAllPropertyValues();
  EXPECT_EQ(properties.at("Title"), "Busy");
  EXPECT_EQ(properties.at("Id"), "Screen A");
}

// A kit object the automation can find, standing in for a control.
class Identifiable : public CGUIObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  Identifiable(CGUICompositeObject* parent, const std::string& id) : CGUIObject(parent, 0, 0, 10, 10) {
    SetAutoTestId(id);
  }
};

TEST_F(ScreenManagerTest, TheScreensAutomationObjectsAreItsDirectChildrenBehindTheScreenAndBothBars) {
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  CKP4BaseScreen* screen = Current();
  ASSERT_NE(screen, nullptr);
  auto* direct = new Identifiable(screen, "Direct");
  // Takes the name the screen enters for itself. The screen is collected before its children, so
  // the child cannot replace it.
  new Identifiable(screen, "CurrentScreen");
  auto* group = new CGUICompositeObject(screen, 0, 0, 100, 100);
  auto* nested = new Identifiable(new CGUICompositeObject(group, 0, 0, 50, 50), "Nested");
  // Has the same id as the direct child but sits inside the group, so it must neither replace that
  // child nor be listed.
  new Identifiable(group, "Direct");
  AutoTests::AutoTestObjectMap objects;
  screen->CollectAutoTestObjects(objects);
  EXPECT_EQ(objects.at("CurrentScreen"), screen) << "the first insert wins over a child's id";
  EXPECT_EQ(objects.at("Direct"), direct);
  EXPECT_EQ(objects.count("Nested"), 0u) << "a control inside a composite is that composite's";
  CKP4BottomLine* bottom = window_->GetBottomLine();
  EXPECT_EQ(objects.at("BottomStatusBar:Minus"), bottom->GetLeftButton());
  EXPECT_EQ(objects.at("BottomStatusBar:Plus"), bottom->GetRightButton());
  EXPECT_EQ(screen->FindAutoTestObject("Direct"), direct);
  EXPECT_EQ(screen->FindAutoTestObject("Nested"), nullptr);
  EXPECT_EQ(nested->GetParent()->GetParent(), group);
  // Ids are compared with their case, so "direct" does not find "Direct".
  EXPECT_EQ(screen->FindAutoTestObject("direct"), nullptr);
  // The main window's box in front of the screen is none of its objects.
  window_->GetFirstMessageBox().Show(MessageBoxParams());
  ASSERT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(screen->FindAutoTestObject("MessageBox"), nullptr);
  window_->GetFirstMessageBox().Hide();
}

// The program's own walks set the switch; for one check here it is set and cleared again.
class WalkObjectsOn {
 public:
  WalkObjectsOn() { ::setenv("YQ_AUTOMATION_WALK_OBJECTS", "1", 1); }
  ~WalkObjectsOn() { ::unsetenv("YQ_AUTOMATION_WALK_OBJECTS"); }
};

TEST_F(ScreenManagerTest, OnlyTheWalksReachNestedControlsAndTheShownMessageBoxWithItsText) {
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  CKP4BaseScreen* screen = Current();
  ASSERT_NE(screen, nullptr);
  auto* group = new CGUICompositeObject(screen, 0, 0, 100, 100);
  auto* nested = new Identifiable(new CGUICompositeObject(group, 0, 0, 50, 50), "Nested");
  CKP4MessageBox& box = window_->GetFirstMessageBox();
  MessageBoxParams params;
  params.text = "Saved";
  box.Show(params);
  ASSERT_TRUE(box.IsShown());
  // Collects into a fresh map at each call, so the result shows only what is reachable at that
  // moment.
  const auto walked = [&] {
    AutoTests::AutoTestObjectMap objects;
    AutoTests::AddWalkDescendants(objects, *group);
    return objects;
  };
  // A peer: the nested control and the box are none of the screen's, the box says no text.
  EXPECT_FALSE(AutoTests::WalkObjectsReachable());
  EXPECT_TRUE(walked().empty());
  EXPECT_EQ(screen->FindAutoTestObject("MessageBox"), nullptr);
  EXPECT_EQ(box.GetAllPropertyValues().count("Text"), 0u);
  {
    // The same calls as above now answer differently, so the variable must be looked up at each
    // call; a value read once and kept would fail here.
    const WalkObjectsOn on;
    EXPECT_EQ(walked().at("Nested"), nested);
    EXPECT_EQ(screen->FindAutoTestObject("MessageBox"), &box);
    EXPECT_EQ(box.GetAllPropertyValues().at("Text"), "Saved");
    EXPECT_EQ(screen->FindAutoTestObject("Nested"), nullptr) << "the base screen adds no nested control itself";
    // Hidden while the walk is still on, so that only the box's own state can take it off the
    // list.
    box.Hide();
    EXPECT_EQ(screen->FindAutoTestObject("MessageBox"), nullptr) << "a hidden box is not listed";
  }
}

TEST_F(ScreenManagerTest, AScreenHiddenInTheCacheNamesTheScreenShownAsItsId) {
  manager_->SwitchToScreen(kCached, nullptr, 0);
  CKP4BaseScreen* cached = Current();
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  ASSERT_NE(Current(), cached);
  // The id is the registered title of the screen on display, even when a hidden one is asked. It
  // therefore cannot serve to tell a cached screen from the current one.
  EXPECT_EQ(cached->GetAllPropertyValues().at("Id"), "Screen A");
}

TEST(ReadIntSettingTest, DecimalTextOrTheLargestInteger) {
  struct Case {
    std::wstring text;
    int value;
  };
  // The whole text has to be a number that fits: "12x" is not read as 12, and a value too large
  // for an int gives the fallback like plain letters do.
  for (const Case& c : {Case{L"5", 5}, Case{L"-3", -3}, Case{L"abc", 2147483647}, Case{L"", 2147483647},
                        Case{L"12x", 2147483647}, Case{L"99999999999", 2147483647}})
    EXPECT_EQ(ReadIntText(c.text), c.value);
  // A null setting gives the same fallback as unreadable text.
  EXPECT_EQ(ReadIntSetting(Settings::SettingObjectPtr()), 2147483647);
}

TEST_F(ScreenManagerTest, TheClickFilterIsTheManagersFlagThatTheMainWindowWrites) {
  EXPECT_EQ(manager_->GetClickFilterFlag(), 1);
  constexpr unsigned kVkDown = 0x28;
  source_->PostKeyPress(kVkDown);
  // Posted input only waits in the queue; the flag changes when the loop has handled the release.
  RunUntilIdle();
  EXPECT_EQ(manager_->GetClickFilterFlag(), 0) << "a key release";
  EXPECT_EQ(ClickBehaviour::GetClickFilter(), 0) << "the buttons read the manager's flag";
  source_->PostTap(400, 200);
  RunUntilIdle();
  EXPECT_EQ(manager_->GetClickFilterFlag(), 1) << "a pointer release";
}

TEST_F(ScreenManagerTest, KeysReachTheCurrentScreenThroughTheWindow) {
  IKeyScreen* keys = manager_->GetCurrentKeyScreen();
  ASSERT_NE(keys, nullptr);
  // The answer 1 means the key was taken, and the recorded 7 shows that it arrived. A long press
  // is not taken and answers 0.
  EXPECT_EQ(keys->OnKeyDown(7), 1);
  EXPECT_EQ(keys_, (std::vector<int>{7}));
  EXPECT_EQ(keys->OnKeyLongPress(7), 0);
}

}  // namespace
