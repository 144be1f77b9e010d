// The base screen: focus restore, the wait operation's states, keys, titles, the bottom-line
// records, the toggle target and the tile menus' saved tiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Commands/ScreenTasks.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

namespace {

class BaseScreenTest : public ScreenWorldTest {
 protected:
  template <class T = DummyScreen>
  T* Build(int id) {
    // Has to come before the build: the controls take their ids from this block, so the first one
    // gets id * 100000 + 98.
    manager_->GetIdGenerator()->SetBlock(id);
    // The cast is unchecked, so T must be the class registered under the id (or a base of it). The
    // test deletes the screen.
    return static_cast<T*>(KP4ScreensFactory::Instance()->CreateScreen(id, window_, 0, nullptr));
  }
};

// A task that records its phases.
class PhaseTask : public BaseScreenTask {
 public:
  // The vector is only borrowed and must outlive the task, which the screen arguments keep through
  // a shared pointer.
  explicit PhaseTask(std::vector<int>* phases) : phases_(phases) {}
  void Run(CKP4BaseScreen*, int phase) override { phases_->push_back(phase); }

 private:
  std::vector<int>* phases_;
};

class OneTaskFactory : public BaseScreenTaskFactory {
 public:
  explicit OneTaskFactory(std::shared_ptr<BaseScreenTask> task) : task_(std::move(task)) {}
  // Gives the same task whatever number is asked for, so all phases land in one record.
  std::shared_ptr<BaseScreenTask> GetTask(int) override { return task_; }

 private:
  std::shared_ptr<BaseScreenTask> task_;
};

TEST_F(BaseScreenTest, ConstructionCoversTheDisplayAndSetsTheDefaults) {
  DummyScreen* screen = Build(kPlainA);
  EXPECT_EQ(screen->GetRelRect().x2, 800);
  EXPECT_EQ(screen->GetRelRect().y2, 480);
  EXPECT_FALSE(screen->IsCacheable());
  EXPECT_FALSE(screen->IsClickThrough());
  EXPECT_EQ(screen->first->GetID(), kPlainA * 100000 + 98) << "the first control is +98";
  const BottomLineButtons& bar = screen->GetBottomLineButtons();
  EXPECT_EQ(bar.left.caption.ToWide(), L"Back");
  EXPECT_TRUE(bar.left.shown);
  EXPECT_TRUE(bar.left.command);
  EXPECT_FALSE(bar.right.shown);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Screen A");
  delete screen;
}

TEST_F(BaseScreenTest, FocusIsRestoredFromTheRecordOrGivenToTheScreen) {
  DummyScreen* screen = Build(kPlainA);
  struct Case {
    const char* name;
    int which;  // 0 none, 1 first, 2 second (hidden), 3 unknown id
    bool empty;
    CGUIObject* expected;
  };
  const Case cases[] = {{"empty record", 0, true, screen->first},
                        {"second control", 1, false, screen->second},
                        {"hidden control", 2, false, screen->first},
                        {"unknown id", 3, false, screen->first}};
  for (const Case& c : cases) {
    // Cleared before each case, so that the focus seen afterwards is the choice of Initialize and
    // not left over.
    CGUIFocus::SetFocussedObject(nullptr);
    screen->second->SetInvisible(c.which == 2);
    CKP4BaseScreenDtoPtr dto;
    if (!c.empty) {
      dto = std::make_shared<CKP4BaseScreenDto>();
      // The record names the second control in all cases but the unknown id; in the hidden case
      // that control cannot take the focus, and the first one gets it.
      dto->focusedObjectId = c.which == 3 ? 12345 : screen->second->GetID();
    }
    screen->Initialize(dto);
    EXPECT_EQ(CGUIFocus::GetFocussedObject(), c.expected) << c.name;
  }
  screen->second->SetInvisible(false);
  screen->second->RequestFocus();
  // The other direction: GetDto records the id of the control that holds the focus, and 0 when
  // nothing holds it.
  EXPECT_EQ(screen->GetDto()->focusedObjectId, screen->second->GetID());
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(screen->GetDto()->focusedObjectId, 0);
  delete screen;
}

// A control with a hint, as a status-bar button or a control of the screen before carries one.
class HintedControl : public CGUIObject, public IHintable {
 public:
  HintedControl(CGUICompositeObject* parent, const char* hint) : CGUIObject(parent, 0, 0, 40, 40, 0), hint_(hint) {
    SetFocussable(true);
  }
  void SetTextAndHint(const eC_String&, const eC_String& hint) override { hint_ = hint; }
  eC_String GetHint() const override { return hint_; }

 private:
  eC_String hint_;
};

// Answers that it took the focus and takes none, as a panel of empty rows may.
class ClaimingControl : public CGUIObject {
 public:
  explicit ClaimingControl(CGUICompositeObject* parent) : CGUIObject(parent, 0, 300, 40, 40, 0) {}
  // Reports success without moving the focus, so a screen that went by the return value alone
  // would leave the focus on a control that is not its own.
  bool FocusFirst() override { return true; }
};

// Gives the focus to a control outside itself, as a status-bar screen gives it to its button.
CGUIObject* g_chosenOutside = nullptr;
class OutsideChoosingScreen : public DummyScreen {
 public:
  using DummyScreen::DummyScreen;
  // With no control chosen this answers false, as a screen that found nothing to focus.
  bool FocusFirst() override { return g_chosenOutside && g_chosenOutside->RequestFocus(); }
};
constexpr int kOutsideChoosing = 16;
const bool outsideChoosingRegistered =
    RegisterScreen(kOutsideChoosing, L"Outside choosing", &CreateScreen<OutsideChoosingScreen>, 8, 0);

// The focus starts on a hinted control outside the new screen. A screen without focusable controls
// must take the focus itself, which also clears the hint from the bottom line; a screen that hands
// the focus to an outside control on purpose must not be overruled.
TEST_F(BaseScreenTest, AScreenWithNothingToFocusHoldsTheFocusAndShowsNoHintOfAnother) {
  CKP4BottomLine& bottom = *window_->GetBottomLine();
  DummyScreen* before = Build(kPlainA);
  auto* bar = new CGUICompositeObject(window_, 0, 0, 800, 40, 0);
  // Two places the focus can come from, each with and without a child that wrongly claims the
  // focus: four passes.
  const struct {
    const char* name;
    CGUICompositeObject* holder;
    bool claiming;
  } cases[] = {{"a control of the screen before", before, false},
               {"a status-bar button", bar, false},
               {"a control before, a child claiming the focus", before, true},
               {"a status-bar button, a child claiming the focus", bar, true}};
  for (const auto& c : cases) {
    auto* hinted = new HintedControl(c.holder, "Battery icon");
    // The hint must be on display before the screen is built, or the empty caption checked further
    // down would prove nothing.
    ASSERT_TRUE(hinted->RequestFocus());
    ASSERT_EQ(bottom.GetCaption(), eC_String("Battery icon")) << c.name;
    DummyScreen* bare = Build(kPlainB);
    // Takes away both controls the dummy screen could focus, which leaves only the screen itself.
    for (CGUIObject* control : {bare->first, bare->second}) control->SetFocussable(false);
    if (c.claiming) new ClaimingControl(bare);
    bare->Initialize(nullptr);
    EXPECT_EQ(CGUIFocus::GetFocussedObject(), bare) << c.name;
    EXPECT_EQ(bottom.GetCaption(), eC_String()) << c.name;
    delete bare;
    // The holders live through several passes, so the control is taken out of its parent before it
    // is deleted.
    c.holder->RemoveObject(hinted);
    delete hinted;
  }
  auto* hinted = new HintedControl(bar, "Battery icon");
  // A screen that gives the focus outside itself on purpose keeps it there, also when the
  // control had it already.
  ASSERT_TRUE(outsideChoosingRegistered);
  g_chosenOutside = hinted;
  // The order matters: the first pass moves the focus away so that the screen has to bring it
  // back, and the second relies on the first having left it on the hinted control.
  for (bool already : {false, true}) {
    if (!already) {
      ASSERT_TRUE(before->first->RequestFocus());
    }
    DummyScreen* choosing = Build(kOutsideChoosing);
    choosing->Initialize(nullptr);
    EXPECT_EQ(CGUIFocus::GetFocussedObject(), hinted) << already;
    EXPECT_EQ(bottom.GetCaption(), eC_String("Battery icon")) << already;
    delete choosing;
  }
  // The pointer is global, so it is cleared before the control it names is gone.
  g_chosenOutside = nullptr;
  // A screen with a control of its own still gives the focus to it.
  ASSERT_TRUE(hinted->RequestFocus());
  before->Initialize(nullptr);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), before->first);
  window_->RemoveObject(bar);
  delete bar;
  delete before;
}

TEST_F(BaseScreenTest, AShownMessageBoxKeepsTheFocus) {
  window_->GetFirstMessageBox().Show(MessageBoxParams());
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  // Either the box itself or a control inside it may hold the focus; what counts is that
  // Initialize leaves that same object focused.
  ASSERT_TRUE(focused && (focused == &window_->GetFirstMessageBox() ||
                          focused->IsDescendantOf(&window_->GetFirstMessageBox())));
  DummyScreen* screen = Build(kPlainA);
  screen->Initialize(nullptr);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), focused);
  delete screen;
}

// Follows one wait through its states: the message is due, a draw shows it and makes the work due,
// and the next timer pass runs the work and returns to idle. Work done before the draw would keep
// the message from ever being seen.
TEST_F(BaseScreenTest, WaitOperationDrawsFirstThenWorksAtTheNextTimerPass) {
  DummyScreen* screen = Build(kPlainA);
  std::vector<std::string> steps;
  std::vector<int> phases;
  auto args = std::make_shared<ScreenArgs>();
  args->SetTaskFactory(std::make_shared<OneTaskFactory>(std::make_shared<PhaseTask>(&phases)));
  screen->SetScreenArgs(args);
  // The work comes first, then the drawing of the message. A countdown of 0 skips the countdown
  // state, so the wait starts with the message due.
  screen->StartWaitOperation([&] { steps.push_back("done"); }, [&] { steps.push_back("draw"); }, 0, nullptr);
  EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitMessageDue);
  screen->NotifyScreenShown();
  EXPECT_TRUE(phases.empty()) << "held back while waiting";
  EXPECT_TRUE(screen->DrawWaitState());
  EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitWorkDue);
  EXPECT_EQ(steps, (std::vector<std::string>{"draw"}));
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"draw", "done"}));
  EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitIdle);
  // The phase held back at NotifyScreenShown arrives once the wait has ended, and only once.
  EXPECT_EQ(phases, (std::vector<int>{1}));
  // When idle there is nothing to draw, and the answer says so.
  EXPECT_FALSE(screen->DrawWaitState());
  delete screen;
}

TEST_F(BaseScreenTest, WorkThatStartsAnotherWaitHoldsThePhaseUntilThatOneEnds) {
  DummyScreen* screen = Build(kPlainA);
  std::vector<int> phases;
  auto args = std::make_shared<ScreenArgs>();
  args->SetTaskFactory(std::make_shared<OneTaskFactory>(std::make_shared<PhaseTask>(&phases)));
  screen->SetScreenArgs(args);
  int second = 0;
  // The automation's wait for a settled interface reads the busy state: it stays set until the
  // second wait has ended as well.
  std::vector<bool> busy;
  CKP4BaseScreen::SetBusyListener([&](bool on) { busy.push_back(on); });
  // The work of the first wait starts the second, so the screen is waiting again by the time that
  // work returns.
  screen->StartWaitOperation(
      [&] { screen->StartWaitOperation([&] { ++second; }, [] {}, 0, nullptr); }, [] {}, 0, nullptr);
  screen->DrawWaitState();
  Step();
  EXPECT_TRUE(phases.empty());
  EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitMessageDue);
  // Each start reports true, and no false comes between them: a listener that took the end of the
  // first work for the end of the wait would go on too early.
  EXPECT_EQ(busy, (std::vector<bool>{true, true}));
  screen->DrawWaitState();
  Step();
  EXPECT_EQ(second, 1);
  // The test never calls NotifyScreenShown: the end of the last wait delivers phase 1 by itself.
  EXPECT_EQ(phases, (std::vector<int>{1}));
  EXPECT_EQ(busy, (std::vector<bool>{true, true, false}));
  // The listener is shared by all screens and refers to a local vector, so it must be removed
  // before the test returns.
  CKP4BaseScreen::SetBusyListener(nullptr);
  delete screen;
}

// Runs the same three-second countdown twice, once to its end and once cancelled at the third
// draw. The clock moves only by hand, half a second for each pass.
TEST_F(BaseScreenTest, CountdownRedrawsEveryHalfSecondAndCancelSkipsTheWork) {
  for (const bool cancel : {false, true}) {
    DummyScreen* screen = Build(kPlainA);
    std::vector<int> left;
    int draws = 0;
    int done = 0;
    std::vector<bool> busy;
    CKP4BaseScreen::SetBusyListener([&](bool on) { busy.push_back(on); });
    screen->StartWaitOperation([&] { ++done; }, [&] { ++draws; }, 3000, [&](int seconds) { left.push_back(seconds); });
    EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitStarted);
    // The bound leaves room for six countdown draws and the message draw; a wait that never ends
    // stops here and fails the state check.
    for (int i = 0; i < 8 && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle; ++i) {
      screen->DrawWaitState();
      // The third draw has already reported its seconds when the cancel comes, so the list for
      // this case ends with 2.
      if (cancel && i == 2) screen->CancelWaitOperation();
      clock_.Advance(500);
      Step();
    }
    if (cancel) {
      EXPECT_EQ(done, 0);
      EXPECT_EQ(draws, 0);
      EXPECT_EQ(left, (std::vector<int>{3, 3, 2}));
    } else {
      // Seconds left are rounded up: 3000 and 2500 ms show 3, 2000 and 1500 show 2, 1000 and 500
      // show 1. At 0 the message is drawn instead.
      EXPECT_EQ(left, (std::vector<int>{3, 3, 2, 2, 1, 1}));
      EXPECT_EQ(draws, 1);
      EXPECT_EQ(done, 1);
    }
    EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitIdle);
    // A cancelled wait reports its end just like a finished one, so a listener is not left in the
    // busy state.
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    CKP4BaseScreen::SetBusyListener(nullptr);
    delete screen;
  }
}

TEST_F(BaseScreenTest, DefaultKeysGoToTheKeyHandler) {
  DummyScreen* screen = Build(kPlainA);
  EXPECT_FALSE(screen->OnKeyDown(5)) << "no handler yet";
  // The screen gets a plain pointer to this local handler; the screen is deleted first, so the
  // pointer stays valid for as long as it is used.
  RecordingKeyHandler handler(&keys_);
  screen->SetKeyHandler(&handler);
  EXPECT_TRUE(screen->OnKeyDown(5));
  EXPECT_TRUE(screen->OnKeyUp(5));
  EXPECT_FALSE(screen->OnKeyLongPress(5));
  EXPECT_FALSE(screen->OnLongKeyUp(5));
  // Four key calls were made after the handler was set, but only one of them leaves an entry.
  EXPECT_EQ(keys_, (std::vector<int>{5}));
  delete screen;
}

TEST_F(BaseScreenTest, BottomLineButtonsBuildersAndToggleTargets) {
  int runs = 0;
  const BottomLineButtons with = BottomLineButtons::MakeBackWith(L"Measure", CGUICommandPtr(new CountingCommand(&runs)));
  EXPECT_EQ(with.right.caption.ToWide(), L"Measure");
  EXPECT_TRUE(with.right.shown);
  EXPECT_TRUE(BottomLineButtons::MakeEmpty().firstOption);
  EXPECT_EQ(BottomLineButtons::MakeEmpty().left.imageId, IMG_BOTTOMLINE_ICONS_ZOOMLEFT);
  EXPECT_FALSE(BottomLineButtons::MakeBackApplyInactive().left.shown);
  EXPECT_TRUE(BottomLineButtons::MakeBackDone().right.shown);
  const BottomLineButtons edit = BottomLineButtons::MakeCancelApply();
  EXPECT_EQ(edit.left.caption.ToWide(), L"Cancel");
  EXPECT_TRUE(edit.left.command && edit.right.command);
  EXPECT_FALSE(BottomLineButtons::MakeCancelApplyInactive().right.shown);
  EXPECT_FALSE(BottomLineButtons::MakeCancelCreate().right.command);

  struct Case {
    int screen, type, target;
  };
  // From 354 the type picks the way back: 12 leads to 213, 13 to 216 and 14 to 212, while 0 and 3
  // lead to 2. The type counts only there: screen 77 gives 2 even with type 12.
  for (const Case& c : {Case{2, 0, 354}, Case{354, 0, 2}, Case{354, 12, 213}, Case{354, 13, 216}, Case{354, 14, 212},
                        Case{354, 3, 2}, Case{77, 12, 2}})
    EXPECT_EQ(GetActionScreenToggleTargetFor(c.screen, c.type), c.target) << c.screen << " " << c.type;
  // With no survey action running the type is none.
  EXPECT_EQ(GetActionScreenToggleTarget(354), 2);
  EXPECT_EQ(GetActionScreenToggleTarget(2), 354);
  EXPECT_EQ(GetActionScreenToggleTarget(77), 2);
}

// A control the automation can find.
class Numbered : public CGUIObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  // Takes display coordinates and turns them into the parent-relative ones the kit object expects,
  // so that a test can compare them directly with the recorded rectangles.
  Numbered(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height)
      : CGUIObject(parent, x - parent->GetAbsXPos(), y - parent->GetAbsYPos(), width, height) {}
};

// Builds the line the graphics recorder is expected to write, with the same number formatting, so
// that calls can be compared as text.
std::string Recorded(const std::string& call, std::initializer_list<eC_Value> values) {
  std::string text = call;
  for (const eC_Value value : values) text += " " + FormatRecordedValue(value);
  return text;
}

// The number the overlay shows for an object: id 98 within a screen's block gives (98 - 97) %
// 10000 = 1, and the screen's part, a multiple of 100000, falls out of the remainder.
std::string NumberOf(const CGUIObject& object) { return std::to_string((object.GetID() - 97) % 10000); }

// Only a match at the very start counts, so "Rect " does not pick up the "FilledRect" calls.
std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.rfind(start, 0) == 0) found.push_back(call);
  return found;
}

TEST_F(BaseScreenTest, TheFrameOverlayWhitensAndNumbersEveryShownChildOfTheScreen) {
  DummyScreen* screen = Build(kPlainA);
  // Beside the screen's own "first" and "second" (plain kit objects) and its hidden timer: a
  // control, a group holding another, and a hidden control over the first.
  auto* direct = new Numbered(screen, 100, 200, 80, 40);
  auto* group = new CGUICompositeObject(screen, 0, 0, 400, 400);
  new Numbered(group, 300, 300, 60, 20);
  auto* hidden = new Numbered(screen, 100, 200, 80, 40);
  // It covers the same area as the control before it, so drawing it by mistake would show up as a
  // fill too many.
  hidden->SetInvisible(true);
  // No font is loaded yet, which makes the first draw the case of fills without numbers.
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));

  const std::string whiten = "SetForegroundColor 255 255 255 192";
  // Rectangles are recorded as left, top, right, bottom: the control at 100, 200 with size 80 by
  // 40 becomes 100 200 180 240. The control inside the group and the hidden one have no entry.
  const std::vector<std::string> fills = {Recorded("FilledRect", {10, 60, 210, 110}),
                                          Recorded("FilledRect", {10, 120, 210, 170}),
                                          Recorded("FilledRect", {100, 200, 180, 240}),
                                          Recorded("FilledRect", {0, 0, 400, 400})};
  // The switch is static and holds for all screens, so it is on only around each draw and does not
  // reach other tests.
  CKP4BaseScreen::SetFrameOverlay(true);
  screen->DoPostDraw();
  EXPECT_EQ(CallsStartingWith(gfx_->GetCalls(), "FilledRect"), fills) << "no font: the fills without numbers";
  EXPECT_TRUE(CallsStartingWith(gfx_->GetCalls(), "Text ").empty());
  CKP4BaseScreen::SetFrameOverlay(false);
  CFntWrap::GetInstance()->LoadFont(FontResource_t_FromString(L"FNT_16_BOLD"), "bold.ttf", 16, 0);
  gfx_->ClearCalls();
  screen->DoPostDraw();
  EXPECT_TRUE(gfx_->GetCalls().empty()) << "off by default";

  CKP4BaseScreen::SetFrameOverlay(true);
  screen->DoPostDraw();
  CKP4BaseScreen::SetFrameOverlay(false);
  const std::vector<std::string> calls = gfx_->GetCalls();
  EXPECT_EQ(CallsStartingWith(calls, "FilledRect"), fills)
      << "each shown direct child's whole rectangle, in child order; nothing inside the group";
  EXPECT_TRUE(CallsStartingWith(calls, "Rect ").empty()) << "no outlines";
  // Every fill is translucent white, every number opaque blue over it.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].rfind("FilledRect", 0) == 0) {
      // Were a fill the very first call, i - 1 would wrap to a huge index and at() would throw, so
      // a fill without a colour set before it fails the test as well.
      EXPECT_EQ(calls.at(i - 1), whiten) << i;
    }
    if (calls[i].rfind("Text ", 0) == 0) {
      EXPECT_EQ(calls.at(i - 1), "SetForegroundColor 0 0 255 255") << i;
    }
  }
  std::vector<std::string> numbers;
  // The drawn number is the last word of a recorded text call.
  for (const std::string& call : CallsStartingWith(calls, "Text ")) numbers.push_back(call.substr(call.rfind(' ') + 1));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", NumberOf(*direct), NumberOf(*group)}))
      << "the screen's first control is number 1";

  // A control that reaches past the left edge: its number stands where half a pixel rounds up,
  // as over every other control (floor of the centre plus one half).
  auto* offLeft = new Numbered(screen, -10, 0, 1, 20);
  const std::string number = NumberOf(*offLeft);
  const eC_Value centre = offLeft->GetAbsXPos() + 0.5f - 8.0f * static_cast<eC_Value>(number.size()) / 2;
  ASSERT_EQ(centre - std::floor(centre), 0.5f) << "the case needs a centre on a half pixel";
  gfx_->ClearCalls();
  CKP4BaseScreen::SetFrameOverlay(true);
  screen->DoPostDraw();
  CKP4BaseScreen::SetFrameOverlay(false);
  std::string drawn;
  for (const std::string& call : gfx_->GetCalls())
    if (call.rfind("Text ", 0) == 0 && call.substr(call.rfind(' ') + 1) == number) drawn = call;
  // The third word of the call is the x position. If the number was not drawn, the text stays
  // empty and the comparison fails.
  std::istringstream fields(drawn);
  std::string word, font, xText;
  fields >> word >> font >> xText;
  EXPECT_EQ(xText, FormatRecordedValue(std::floor(centre + 0.5f))) << drawn;
  CFntWrap::DeleteInstance();
  delete screen;
}

TEST_F(BaseScreenTest, CentredTextIsRedInTheMiddleOfTheDisplay) {
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
  const FontResource_t font = FontResource_t_FromString(L"FNT_56_BOLD");
  CFntWrap::GetInstance()->LoadFont(font, "bold.ttf", 56, 0);
  CFntWrap::GetInstance()->SetFont(font);
  eC_Value width = 0;
  eC_Value height = 0;
  // Measures the finished sentence with the number filled in, since that is the text to be centred
  // and not the pattern.
  CFntWrap::GetInstance()->GetTextExtent(eC_String(L"Waiting for 3 sec..."), width, height);
  gfx_->ClearCalls();
  DrawCenteredTextFormat(L"Waiting for %1% sec...", 3);
  const std::vector<std::string>& calls = gfx_->GetCalls();
  // Just the colour and the text: setting the font and measuring it must leave no other recorded
  // call after the clear.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "SetForegroundColor 255 0 0 255");
  std::ostringstream expected;
  // Half of what the text leaves free of 800 by 480 lies on each side.
  expected << "Text " << font << " " << (800 - width) / 2 << " " << (480 - height) / 2 << " Waiting for 3 sec...";
  EXPECT_EQ(calls[1], expected.str());
  CFntWrap::DeleteInstance();
}

TEST_F(BaseScreenTest, TileMenusPutTheirTilesBack) {
  auto* home = Build<HomeStandIn>(kHome);
  auto* tile = new CKP4HomeScreenButton(home, 100, 100, DefaultTemplates(), nullptr, 0);
  // A fixed id, so that the saved position can be matched to this tile when the record is put
  // back.
  tile->SetID(kHome * 100000 + 98);
  auto* gone = new CKP4HomeScreenButton(home, 100, 100, DefaultTemplates(), nullptr, kHome * 100000 + 99);
  tile->SetXPos(300);
  tile->SetYPos(200);
  CKP4BaseScreenDtoPtr dto = home->GetDto();
  auto* record = dynamic_cast<BaseIconsScreenDto*>(dto.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->tilePositions.size(), 2u);
  // Its position stays in the record, so the restore meets an entry whose tile no longer exists
  // and has to pass over it.
  delete gone;
  // Moved away from the saved place, so that only a real restore brings back 300 and 200.
  tile->SetXPos(0);
  tile->SetYPos(0);
  home->Initialize(dto);
  EXPECT_EQ(tile->GetRelXPos(), 300);
  EXPECT_EQ(tile->GetRelYPos(), 200);

  tile->SetXPos(5);
  home->Initialize(std::make_shared<CKP4BaseScreenDto>());
  EXPECT_EQ(tile->GetRelXPos(), 5) << "a plain record restores only the focus";
  delete home;
}

class PoolModel : public SCREEN_MODEL::BaseScreenModel {};

// Built at first use and kept until the process ends, so the address the installed function hands
// out stays valid.
ModelStorage& InstalledPool() {
  static ModelStorage storage(nullptr);
  return storage;
}

TEST_F(BaseScreenTest, ScreensTakeTheirModelsFromTheApplicationsPool) {
  InstallModelStorages([] { return &InstalledPool(); }, nullptr);
  EXPECT_EQ(&GetScreenModelPool(), &InstalledPool());
  // This screen type is not registered, so the test fills the record itself and calls the
  // constructor without the factory.
  ScreenCreateArgs args{window_, const_cast<StylesGen::IStyle*>(&DefaultStyle()), 0, kPlainA, nullptr};
  auto* screen = new BaseScreenWithModel<PoolModel>(args);
  // The screen must use the very model the pool gives out for the type, not one of its own.
  EXPECT_EQ(&screen->GetModel(), InstalledPool().GetModel<PoolModel>());
  EXPECT_EQ(screen->GetModel().GetOwner(), &InstalledPool());
  delete screen;
  // The installed functions are shared by the whole process; taking them out lets later tests fall
  // back to the process's own storage.
  InstallModelStorages(nullptr, nullptr);
  EXPECT_NE(&GetScreenModelPool(), &InstalledPool()) << "without the program's pool, the process's own";
}

}  // namespace
