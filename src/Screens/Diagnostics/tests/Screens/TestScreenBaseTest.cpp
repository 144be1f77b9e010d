// The test screen base and the lock box on real screens: the countdown's steps, the verdict
// buttons, the navigation row, Home, and the box's countdown, unlock rules and button layout.

#include <stdlib.h>

#include <functional>

#include "Controls/Labels/CKP4LabelControl.h"
#include "DiagnosticsScreensFixture.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

using namespace Diagnostics;

namespace {

// The walks' switch that shortens the program's waits for a hand or a device, set before anything
// reads it: the lock box's countdown is not one of those waits.
const bool pausesShortened = ::setenv("YQ_PAUSE_DIVISOR", "10", 1) == 0;

// The list is shared by all step commands and lasts for the whole process, so a test that reads it
// has to clear it first.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// Writes down one timer step as name, seconds and the state of Start. "tick 2 grey" means the tick
// command ran with 2 seconds left while Start was greyed out. The screen passed in must be a
// CKP4LocalTestScreenBase, since Do casts it without a check.
class StepCommand : public CKP4TimerTickCommand {
 public:
  StepCommand(CKP4BaseScreen* screen, std::string name) : CKP4TimerTickCommand(screen), name_(std::move(name)) {}
  void Do() override {
    auto* screen = static_cast<CKP4LocalTestScreenBase*>(GetScreen());
    Steps().push_back(name_ + " " + std::to_string(GetSeconds()) + (screen->GetStartButton()->IsGrayedOut() ? " grey" : ""));
  }

 private:
  std::string name_;
};

// Adds one to a counter it does not own, so the counter must outlive each command that points at
// it.
class CountingCommand : public CGUICommand {
 public:
  explicit CountingCommand(int* runs) : runs_(runs) {}
  void Do() override { ++*runs_; }

 private:
  int* runs_;
};

// Wraps a function as a command, which lets a test act from inside a completion. Anything the
// function captures by reference must still exist when the command runs.
class HandlerCommand : public CGUICommand {
 public:
  explicit HandlerCommand(std::function<void()> handler) : handler_(std::move(handler)) {}
  void Do() override { handler_(); }

 private:
  std::function<void()> handler_;
};

// Stand-ins on ids of their own, without result models: a timed template of three seconds and an
// untimed one.
constexpr int kTimedId = 9083;
constexpr int kPlainId = 9084;
constexpr int kZeroId = 9085;
class TimedScreen : public CKP4LocalTestScreenBase {
 public:
  explicit TimedScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
    // The closing numbers give three seconds, no screen to go back to and kPlainId as the next
    // screen. The two step commands before them run on each tick and at the end of the count.
    SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
        nullptr, "Listen to the speaker.", "Then decide.",
        CGUICommandPtr(), CGUICommandPtr(new CKP4TestCommandOKBase(this)),
        CGUICommandPtr(new CKP4TestCommandNotOKBase(this)), CGUICommandPtr(), nullptr,
        new StepCommand(this, "tick"), new StepCommand(this, "finished"), 3, 0, kPlainId));
  }
};

class PlainScreen : public CKP4LocalTestScreenBase {
 public:
  explicit PlainScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
    // Neither a count nor timer commands are given, and both neighbouring screens are 0, so the
    // screen gets no countdown display and no Back or Next.
    SetTemplate(std::make_unique<CKP4TestScreenTemplate>(nullptr, "One.", "Two.", CGUICommandPtr(), CGUICommandPtr(),
                                                         CGUICommandPtr(), CGUICommandPtr(), 0, 0));
  }
};

// A timed template of no seconds: its count passes 0 before any tick reaches it.
class ZeroSecondsScreen : public CKP4LocalTestScreenBase {
 public:
  explicit ZeroSecondsScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
    SetTemplate(std::make_unique<CKP4TestScreenTemplate>(nullptr, "One.", "Two.", CGUICommandPtr(), CGUICommandPtr(),
                                                         CGUICommandPtr(), CGUICommandPtr(), nullptr,
                                                         new StepCommand(this, "tick"),
                                                         new StepCommand(this, "finished"), 0, 0, 0));
  }
};

// Registration happens while this array is initialised, before the tests run. The tests use
// positions in it: 0 is the timed screen and 2 the one with zero seconds.
const bool registered[] = {RegisterScreen(kTimedId, L"Timed Stand-in", &CreateScreen<TimedScreen>, 8, 1),
                           RegisterScreen(kPlainId, L"Plain Stand-in", &CreateScreen<PlainScreen>, 8, 1),
                           RegisterScreen(kZeroId, L"Zero Stand-in", &CreateScreen<ZeroSecondsScreen>, 8, 1)};

class TestScreenBaseTest : public DiagnosticsScreensTest {
 protected:
  CKP4LocalTestScreenBase* Screen() { return dynamic_cast<CKP4LocalTestScreenBase*>(Current()); }
  // Moves the fixture's clock by one second and lets the program run one step, which gives a
  // one-second countdown a single tick.
  void Tick() {
    clock_.Advance(1000);
    Step();
  }
};

TEST_F(TestScreenBaseTest, TheCountdownShowsEachSecondAndRunsTheTimerCommands) {
  ASSERT_TRUE(registered[0]);
  Steps().clear();
  Show(kTimedId);
  CKP4LocalTestScreenBase* screen = Screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetCountdownDisplay(), nullptr);
  EXPECT_EQ(screen->GetCountdownDisplay()->GetCaption().ToWide(), L"3");
  EXPECT_EQ(screen->GetStartButton()->GetCaption().ToWide(), L"Start");
  Run(screen->GetStartButton()->GetCommand());
  EXPECT_TRUE(screen->GetStartButton()->IsGrayedOut());
  std::vector<std::wstring> shown;
  for (int second = 0; second < 3; ++second) {
    Tick();
    shown.push_back(screen->GetCountdownDisplay()->GetCaption().ToWide());
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"2", L"1", L"Finished"}));
  // The third tick does two things in order: the tick command runs at 0 with Start still grey,
  // then Start is released and the finishing command runs, so its entry has no "grey".
  EXPECT_EQ(Steps(), (std::vector<std::string>{"tick 2 grey", "tick 1 grey", "tick 0 grey", "finished 0"}));
  EXPECT_FALSE(screen->GetStartButton()->IsGrayedOut());
  // One more second must add nothing to the list, which shows that the count has stopped and does
  // not run on below zero.
  Tick();
  EXPECT_EQ(Steps().size(), 4u) << "the countdown is over";
}

TEST_F(TestScreenBaseTest, ACountdownOfNoSecondsEndsOnlyWhenItsCountIsZero) {
  ASSERT_TRUE(registered[2]);
  Steps().clear();
  Show(kZeroId);
  CKP4LocalTestScreenBase* screen = Screen();
  Run(screen->GetStartButton()->GetCommand());
  // The count is lowered before it is compared with zero, so a start value of 0 becomes -1 and
  // then -2 without meeting the end condition.
  Tick();
  Tick();
  EXPECT_EQ(screen->GetCountdownDisplay()->GetCaption().ToWide(), L"-2");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"tick -1 grey", "tick -2 grey"}));
  EXPECT_TRUE(screen->GetStartButton()->IsGrayedOut());
  // The timer callback is still registered and Start is still grey, so this countdown keeps
  // running while the screen is open.
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(screen));
}

TEST_F(TestScreenBaseTest, StartOfATimedTemplateIsTheWrapperOfItsTwoCommands) {
  Steps().clear();
  Show(kTimedId);
  CKP4LocalTestScreenBase* screen = Screen();
  const auto* wrapper =
      dynamic_cast<const CKP4LocalTestScreenBase::CKP4TimerStartCommandWrapper*>(screen->GetStartButton()->GetCommand().get());
  ASSERT_NE(wrapper, nullptr);
  // A wrapper runs the commands it was given.
  int starts = 0;
  // This wrapper is built by hand with its own two commands and run directly, so the counts below
  // come from it and not from the screen's own Start button.
  CGUICommandPtr own(new CKP4LocalTestScreenBase::CKP4TimerStartCommandWrapper(
      screen, CGUICommandPtr(new CountingCommand(&starts)), CKP4TestScreenTemplate::TimerPtr(new StepCommand(screen, "started"))));
  Run(own);
  EXPECT_EQ(starts, 1);
  // The start step records 0 seconds with Start already greyed, while the screen's own count
  // stands at the template's full 3.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"started 0 grey"}));
  EXPECT_EQ(screen->GetSecondsLeft(), 3);
}

// Both verdicts are pressed in turn and the second replaces the first. Pressing Next leaves the
// screen, after which the results file holds the failure as -1.
TEST_F(TestScreenBaseTest, TheLastVerdictReachesTheFileWhenTheScreenIsLeft) {
  Show(83);
  Run(ButtonNamed(L"Passed")->GetCommand());
  Run(ButtonNamed(L"Failed")->GetCommand());
  EXPECT_EQ(CKP4LocalTestsModel::GetInstance().GetModel(83)->GetResult(), Failed);
  Run(ButtonNamed(L"Next")->GetCommand());
  EXPECT_EQ(CurrentId(), 68);
  EXPECT_NE(ReadWhole(ResultsFile()).find("[Top Camera Test]\nResult=-1\n"), std::string::npos);
}

// The template's back screen is 0, which leaves Back out altogether instead of showing a button
// without a target.
TEST_F(TestScreenBaseTest, ATimedTemplateWithoutABackScreenHasOnlyNext) {
  Show(kTimedId);
  ASSERT_NE(ButtonNamed(L"Next"), nullptr);
  EXPECT_EQ(ButtonNamed(L"Back"), nullptr);
  Run(ButtonNamed(L"Next")->GetCommand());
  EXPECT_EQ(CurrentId(), kPlainId);
}

TEST_F(TestScreenBaseTest, AnUntimedTemplateWithoutTargetsHasOnlyStartAndHome) {
  Show(kPlainId);
  CKP4LocalTestScreenBase* screen = Screen();
  EXPECT_EQ(screen->GetCountdownDisplay(), nullptr);
  std::vector<std::wstring> captions;
  // Home is not among these buttons: it belongs to the bottom line and is checked separately
  // below.
  for (CKP4ButtonControl* button : Buttons()) captions.push_back(button->GetCaption().ToWide());
  EXPECT_EQ(captions, std::vector<std::wstring>{L"Start"});
  // The screen already has its Start button, so setting one again is refused, even when it is the
  // same button.
  EXPECT_FALSE(screen->SetStartButton(Buttons().front()));
  EXPECT_EQ(screen->GetBottomLineButtons().left.caption.ToWide(), L"Home");
  EXPECT_FALSE(screen->GetBottomLineButtons().right.shown);
}

TEST_F(TestScreenBaseTest, HomeReturnsToTheDiagnosticsEntryOrHome) {
  Show(kPlainId);
  Run(Screen()->GetBottomLineButtons().left.command);
  EXPECT_EQ(CurrentId(), kHome) << "no Diagnostics entry in the history";
  // The same Home command now finds screen 78 in the history and returns there; in the first half
  // of the test it had none and fell back to kHome.
  Show(78);
  Show(kPlainId);
  Run(Screen()->GetBottomLineButtons().left.command);
  EXPECT_EQ(CurrentId(), 78);
}

TEST_F(TestScreenBaseTest, TheLockBoxCountsDownAndKeepsItsCompletionForEveryLaterUnlock) {
  Show(kPlainId);
  CKP4LocalTestScreenBase* screen = Screen();
  int runs = 0;
  const CGUICommandPtr completion(new CountingCommand(&runs));
  screen->ShowApplicationLock(L"Wait", 2, completion);
  Controls::CKP4ApplicationLockControl* box = screen->GetLockControl();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsLocked());
  // Locking a box that is already locked begins a new count of 2. The first two ticks leave it
  // locked and the third unlocks it and runs the completion.
  box->LockWithCompletion(L"Again", 2, completion);
  EXPECT_EQ(CGUITimer::Instance().HasAnimationCallback(box), true);
  Tick();
  Tick();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(box->IsLocked());
  Tick();
  EXPECT_EQ(runs, 1) << "N + 1 ticks";
  EXPECT_FALSE(box->IsLocked());
  // A further tick must not complete a second time, so the end of the count also stops the timer's
  // work for this box.
  Tick();
  EXPECT_EQ(runs, 1);

  box->LockWithCompletion(L"Counting", 5, completion);
  // Unlock has two outcomes. While a count is running it cancels the count and skips the
  // completion; with no count running it runs the completion, even if the box is already unlocked.
  box->Unlock();
  EXPECT_EQ(runs, 1) << "unlocking a counting box stops it without the completion";
  EXPECT_EQ(box->GetCountdown(), 0);
  box->Unlock();
  EXPECT_EQ(runs, 2) << "a second unlock finds no count and completes";
  box->LockWithCompletion(L"No count", 0, completion);
  EXPECT_FALSE(box->IsCounting());
  box->Unlock();
  EXPECT_EQ(runs, 3) << "unlocking a box without a countdown completes it";
  // Only LockWithCompletion replaces the command: later locks keep the one set before.
  box->LockWithMessage(L"Plain");
  box->Unlock();
  EXPECT_EQ(runs, 4);
  box->LockWithCountdown(L"Counting", 1);
  // A count of 1 needs two ticks, and its end runs the completion that was set several locks
  // earlier.
  Tick();
  Tick();
  EXPECT_EQ(runs, 5) << "the end of a plain countdown runs the kept command";
  // Passing an empty command clears the kept completion, so the unlock that follows leaves the
  // counter at 5.
  box->LockWithCompletion(L"None", 0, CGUICommandPtr());
  box->Unlock();
  EXPECT_EQ(runs, 5);
  screen->HideApplicationLock();
  EXPECT_EQ(screen->GetLockControl(), nullptr);
}

TEST_F(TestScreenBaseTest, ACompletionThatLocksAgainKeepsItsNewCount) {
  Show(kPlainId);
  CKP4LocalTestScreenBase* screen = Screen();
  int runs = 0;
  // The next prompt of a walk, shown by the time-out of the one before.
  const CGUICommandPtr relock(new HandlerCommand([&] {
    ++runs;
    // Here the completion locks the box again while the old countdown is still finishing. If the
    // old count's cleanup ran after the completion, it would wipe out the new count or unlock the
    // new prompt.
    if (runs == 1) screen->ShowApplicationLock(L"Next", 3, CGUICommandPtr(new CountingCommand(&runs)));
  }));
  screen->ShowApplicationLock(L"First", 1, relock);
  // This pointer is taken before the second lock and used after it, so the test depends on the
  // screen keeping the same box for the next prompt.
  Controls::CKP4ApplicationLockControl* box = screen->GetLockControl();
  Tick();
  Tick();
  ASSERT_EQ(runs, 1);
  EXPECT_TRUE(box->IsLocked());
  EXPECT_EQ(box->GetCountdown(), 3);
  // The new count of 3 follows the same N + 1 rule: three ticks leave the counter at 1 and the
  // fourth raises it to 2.
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(runs, 1) << "the new prompt waits its own three seconds";
  Tick();
  EXPECT_EQ(runs, 2);
  screen->HideApplicationLock();
}

TEST_F(TestScreenBaseTest, OneButtonSitsCentredAtTheBottomWithTheStandardWidth) {
  Show(kPlainId);
  // The box is created on the screen but is not the screen's own lock control, so the test has to
  // remove and delete it itself.
  auto* box = new Controls::CKP4ApplicationLockControl(Current(), 700, 200);
  const float standard = Current()->GetBuilder().GetLayout().GetButtonWidthOneThird();
  CKP4ButtonControl* button = box->AddButton(L"OK", CGUICommandPtr());
  EXPECT_FLOAT_EQ(button->GetWidth(), standard);
  EXPECT_FLOAT_EQ(button->GetRelYPos(), 200 - button->GetHeight() - 8);
  // Each button takes its width plus 8 px, half of that margin on either side. With a width of 300
  // the position would be (700 - 308) / 2 + 4 = 200, leaving 200 px on both sides.
  EXPECT_FLOAT_EQ(button->GetRelXPos(), (700 - (standard + 8)) * 0.5f + 4);
  EXPECT_FLOAT_EQ(box->GetMessageLabel()->GetHeight(), 200 - button->GetHeight() - 12);
  int runs = 0;
  box->AddCancelButton(L"Cancel", CGUICommandPtr(new CountingCommand(&runs)));
  EXPECT_EQ(box->GetButtons().size(), 2u);
  // With two buttons the first must end before the second begins; the extra pixel allows for
  // rounding.
  EXPECT_LT(box->GetButtons()[0]->GetRelXPos() + box->GetButtons()[0]->GetWidth(), box->GetButtons()[1]->GetRelXPos() + 1);
  // The box is taken off the screen before it is deleted, so the screen is not left with a pointer
  // to freed memory.
  Current()->RemoveObject(box);
  delete box;
}

TEST_F(TestScreenBaseTest, LockAndUnlockShowAndHideTheBoxWithEveryChild) {
  Show(kPlainId);
  auto* box = new Controls::CKP4ApplicationLockControl(Current(), 700, 200);
  CKP4ButtonControl* button = box->AddButton(L"OK", CGUICommandPtr());
  box->Lock();
  EXPECT_FALSE(box->IsClickThrough());
  EXPECT_FALSE(button->IsInvisible());
  // Unlocking has to change the children as well as the box: the box lets clicks through to the
  // screen below, and its button and label become invisible.
  box->Unlock();
  EXPECT_TRUE(box->IsClickThrough());
  EXPECT_TRUE(button->IsInvisible()) << "a remote walk must not find the buttons of a closed box";
  EXPECT_TRUE(box->GetMessageLabel()->IsInvisible());
  box->LockWithMessage(L"Again");
  EXPECT_FALSE(button->IsInvisible());
  EXPECT_FALSE(box->GetMessageLabel()->IsInvisible());
  Current()->RemoveObject(box);
  delete box;
}

// The pause switch is set to divide waits by 10. If the box obeyed it, a second would shrink to
// 100 ms and the count would have dropped after the 500 ms used here; it must still read 3.
TEST_F(TestScreenBaseTest, TheBoxCountsWholeSecondsAlsoUnderTheWalksPauseSwitch) {
  ASSERT_TRUE(pausesShortened);
  Show(kPlainId);
  auto* box = new Controls::CKP4ApplicationLockControl(Current(), 300, 100);
  box->LockWithCountdown(L"Counting", 3);
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(box, 1000));
  clock_.Advance(500);
  Step();
  EXPECT_EQ(box->GetCountdown(), 3);
  Current()->RemoveObject(box);
  delete box;
}

TEST_F(TestScreenBaseTest, UnlockRedrawsTheBoxsAreaAlone) {
  Show(kPlainId);
  auto* box = new Controls::CKP4ApplicationLockControl(Current(), 300, 100);
  box->Lock();
  // An empty redraw clears the areas marked by showing the screen and locking the box, so the
  // rectangle read below comes from Unlock alone.
  gfx_->BeginRedraw();
  gfx_->EndRedraw();
  box->Unlock();
  const CGUIRect area = gfx_->GetInvalidatedRect();
  const CGUIRect own = box->GetAbsRect();
  EXPECT_EQ((std::vector<float>{area.x1, area.y1, area.x2, area.y2}), (std::vector<float>{own.x1, own.y1, own.x2, own.y2}));
  Current()->RemoveObject(box);
  delete box;
}

TEST_F(TestScreenBaseTest, TheCancelButtonClosesTheScreensBoxThenRunsItsHandler) {
  Show(kPlainId);
  CKP4LocalTestScreenBase* screen = Screen();
  // Zero seconds means no countdown, so the box stays until something closes it, here the Cancel
  // button.
  screen->ShowApplicationLock(L"Measuring", 0, CGUICommandPtr());
  int runs = 0;
  CKP4ButtonControl* cancel = screen->GetLockControl()->AddCancelButton(L"Cancel", CGUICommandPtr(new CountingCommand(&runs)));
  // The command also takes down the box that holds this button, so the button is not used again
  // after this line.
  Run(cancel->GetCommand());
  EXPECT_EQ(screen->GetLockControl(), nullptr);
  EXPECT_EQ(runs, 1);
}

}  // namespace
