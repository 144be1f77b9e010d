/*
 * Runs a real main window against the fixture's fake host, input source and clock. Input is posted
 * to the queue and takes effect in RunUntilIdle; what reaches the screen is recorded as text in
 * keys_, and the host records the calls it gets. Time passes only when a test advances the clock.
 * Some tests call the window's event method directly, because its answer cannot be seen through
 * the queue.
 */
#include <gtest/gtest.h>

#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "Controls/Window/tests/WindowFixture.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/OglStateStackSlot.h"

namespace {

constexpr unsigned kVkReturn = 0x0D;
constexpr unsigned kVkDown = 0x28;

class MainWindowTest : public WindowTest {
 protected:
  // Keys start their way up the chain at the focused object (at the root with none).
  void SetUp() override {
    // The base set-up comes first, since the object added next needs the host's screen.
    WindowTest::SetUp();
    (new CGUIObject(host_.screen, 10, 10, 100, 50))->RequestFocus();
  }
  void KeyDown(unsigned vk) { source_->PostKey(ET_KEYDOWN, vk); }
  void KeyUp(unsigned vk) { source_->PostKey(ET_KEYUP, vk); }
  // Tells the machine's resting state by its type; the cast gives null for any other state.
  bool IsWaiting() const {
    return dynamic_cast<WaitingForKeyPressState*>(window_->GetKeyPressState().get()) != nullptr;
  }
};

TEST_F(MainWindowTest, CoversTheRootWithItsBarsAndRegistersWithTheHost) {
  EXPECT_EQ(host_.window, window_);
  EXPECT_EQ(window_->GetWidth(), 800);
  EXPECT_EQ(window_->GetHeight(), 480);
  CKP4BottomLine* bar = window_->GetBottomLine();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetID(), 4);
  EXPECT_EQ(bar->GetRelYPos() + bar->GetHeight(), 480);
  EXPECT_EQ(bar->GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(window_->GetStatusBar(), nullptr);
  EXPECT_TRUE(window_->GetHintFlag());
  EXPECT_TRUE(window_->GetFullOpacity());
  EXPECT_FALSE(window_->GetSpatialNavigation());
  EXPECT_TRUE(IsWaiting());
  EXPECT_EQ(window_->GetNavigation().GetType(), Navigation::kNearestObject);
}

// A function with a static inside, because the installer takes a function pointer and the stack
// must outlive the single test.
OglStateStack* InstalledStack() {
  static OglStateStack stack;
  return &stack;
}

class MainWindowGlStackTest : public WindowTest {
 protected:
  // The stack is installed and its size set to 0 before the base set-up builds the window, so a
  // size found later must come from that step.
  void SetUp() override {
    InstallOglStateStack(&InstalledStack);
    InstalledStack()->SetScreenSize(0, 0);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Removed last, after the window is gone, so that later tests run without this stack.
    InstallOglStateStack(nullptr);
  }
};

// Without a size every 2D section of the program's own GL drawing would set up an empty projection.
TEST_F(MainWindowGlStackTest, SizesTheProgramsGlStateStackToTheDrawingSurface) {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  ASSERT_NE(gfx, nullptr);
  ASSERT_GT(gfx->GetPhysicalScreenWidth(), 0u);
  EXPECT_EQ(InstalledStack()->GetScreenWidth(), static_cast<float>(gfx->GetPhysicalScreenWidth()));
  EXPECT_EQ(InstalledStack()->GetScreenHeight(), static_cast<float>(gfx->GetPhysicalScreenHeight()));
}

// The second window takes over the registration when it is built. When it goes the host is left
// with null, although the fixture's own window still exists.
TEST_F(MainWindowTest, UnregistersFromTheHostWhenItGoes) {
  {
    CKP4Window second(nullptr, DefaultStyle());
    EXPECT_EQ(host_.window, &second);
  }
  EXPECT_EQ(host_.window, nullptr);
  EXPECT_EQ(host_.log.back(), "window cleared");
}

// Between press and release the machine is out of its waiting state; after the release it is back,
// and the screen has seen one call for each.
TEST_F(MainWindowTest, KeysReachTheScreenThroughTheKeyPressMachine) {
  KeyDown(kVkDown);
  RunUntilIdle();
  EXPECT_FALSE(IsWaiting());
  KeyUp(kVkDown);
  RunUntilIdle();
  EXPECT_TRUE(IsWaiting());
  EXPECT_EQ(keys_, (std::vector<std::string>{"down 2", "up 2"}));
}

TEST_F(MainWindowTest, AReleaseWithoutAPressNeverReachesTheScreen) {
  KeyUp(kVkReturn);
  RunUntilIdle();
  EXPECT_TRUE(keys_.empty());
  EXPECT_TRUE(IsWaiting());
}

// The limit is exclusive: a repeat after 2000 ms is still an ordinary press, one after 2001 ms is
// a long press. If the screen answers a long press with 0, the same repeat is also delivered as an
// ordinary press, which gives the third entry of the last case.
TEST_F(MainWindowTest, RepeatsOfAHeldKeyBecomeLongPressesAfterTwoSeconds) {
  struct Case {
    int64_t heldMs;
    int longAnswer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1000, 1, {"down 2", "down 2"}},
      {2000, 1, {"down 2", "down 2"}},
      {2001, 1, {"down 2", "long 2"}},
      {2500, 0, {"down 2", "long 2", "down 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldMs);
    // The cases share one window, so the log of the case before must go first.
    keys_.clear();
    host_.screen->longAnswer = c.longAnswer;
    KeyDown(kVkDown);
    RunUntilIdle();
    clock_.Advance(c.heldMs);
    KeyDown(kVkDown);
    RunUntilIdle();
    KeyUp(kVkDown);
    RunUntilIdle();
    // Each run ends with the key's release, which the expected lists leave out.
    keys_.pop_back();  // the release
    EXPECT_EQ(keys_, c.expected);
  }
}

TEST_F(MainWindowTest, ATouchReleaseRaisesTheClickFilterAndAKeyReleaseLowersIt) {
  // The filter is static state shared between tests; starting from 0 proves that the tap raised it
  // to 1.
  ClickBehaviour::SetClickFilter(0);
  source_->PostTap(400, 200);
  RunUntilIdle();
  EXPECT_EQ(ClickBehaviour::GetClickFilter(), 1);
  KeyDown(kVkDown);
  KeyUp(kVkDown);
  RunUntilIdle();
  EXPECT_EQ(ClickBehaviour::GetClickFilter(), 0);
}

// The screen throws from its key handler. Nothing may escape the event loop, the machine must be
// waiting again, and the direct call must answer "not handled".
TEST_F(MainWindowTest, AFailingScreenIsReportedAndTheEventIsNotHandled) {
  host_.screen->throwOnDown = true;
  KeyDown(kVkDown);
  EXPECT_NO_THROW(RunUntilIdle());
  EXPECT_TRUE(IsWaiting());
  ClickBehaviour::SetClickFilter(1);
  CGUIKeyboardEvent down(ET_KEYDOWN, 0, kVkDown, GK_DOWN);
  EXPECT_FALSE(window_->DoUserEvent(down));
}

TEST_F(MainWindowTest, WithoutAScreenKeysAreNotHandled) {
  host_.screen = nullptr;
  CGUIKeyboardEvent down(ET_KEYDOWN, 0, kVkDown, GK_DOWN);
  EXPECT_FALSE(window_->DoUserEvent(down));
  CGUIKeyboardEvent up(ET_KEYUP, 0, kVkDown, GK_DOWN);
  EXPECT_FALSE(window_->DoUserEvent(up));
  EXPECT_TRUE(IsWaiting());
}

// Both a container and a navigable panel, so a button inside it has a panel among its parents for
// the bottom line to find.
class HintedPanel : public CGUICompositeObject, public CKP4BaseNavigablePanel {
 public:
  explicit HintedPanel(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 200, 400, 100) {}
};

TEST_F(MainWindowTest, TheBottomLineFollowsTheFocusedControlsHintAndPanel) {
  auto* plain = new CKP4ButtonControl(host_.screen, 200, 50, DefaultTemplates(), nullptr, 0);
  plain->SetTextAndHint(eC_String("Apply"), eC_String("Applies the edits"));
  auto* panel = new HintedPanel(host_.screen);
  auto* inPanel = new CKP4ButtonControl(panel, 200, 50, DefaultTemplates(), nullptr, 0);
  inPanel->SetTextAndHint(eC_String("Row"), eC_String("A row"));
  CKP4BottomLine& bar = *window_->GetBottomLine();

  // A control outside any panel shows its hint and hides the navigator; one inside a panel shows
  // both.
  plain->FocusFirst();
  EXPECT_EQ(bar.GetCaption(), eC_String("Applies the edits"));
  EXPECT_TRUE(bar.GetPanelNavigator()->IsInvisible());
  inPanel->FocusFirst();
  EXPECT_EQ(bar.GetCaption(), eC_String("A row"));
  EXPECT_FALSE(bar.GetPanelNavigator()->IsInvisible());

  // With the hint flag off the caption stays at "A row", but the navigator still follows the focus
  // and hides.
  window_->SetHintFlag(false);
  plain->FocusFirst();
  EXPECT_EQ(bar.GetCaption(), eC_String("A row"));
  EXPECT_TRUE(bar.GetPanelNavigator()->IsInvisible());
  // Once the bar no longer follows the focus, entering the panel leaves the navigator hidden.
  bar.SetFollowFocus(false);
  inPanel->FocusFirst();
  EXPECT_TRUE(bar.GetPanelNavigator()->IsInvisible());
}

// The focus is cleared first, so that the screen holding it afterwards is the result of this
// request.
TEST_F(MainWindowTest, FocusFirstGoesToTheScreen) {
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_TRUE(window_->FocusFirst());
  EXPECT_TRUE(host_.screen->ContainsFocus());
  host_.screen = nullptr;
  EXPECT_FALSE(window_->FocusFirst());
}

TEST_F(MainWindowTest, NavigationSettingValuesChooseThePolicy) {
  EXPECT_EQ(CKP4Window::NavigationModeOf("Nearest"), 1);
  EXPECT_EQ(CKP4Window::NavigationModeOf("FirstLast"), 0);
  EXPECT_EQ(CKP4Window::NavigationModeOf("Dummy"), 2);
  EXPECT_EQ(CKP4Window::NavigationModeOf(""), 2);
  EXPECT_EQ(CKP4Window::NavigationModeOf("nearest"), 2);
  Navigation* before = &window_->GetNavigation();
  // The fixture's window is already in mode 1, so this call must not replace the policy object.
  window_->SetNavigationMode(1);
  EXPECT_EQ(&window_->GetNavigation(), before) << "the same mode keeps the policy";
  // The value 7 is unknown and ends up as the dummy policy, type 2. The list ends with 1 to show
  // that a real policy can follow the dummy one.
  for (int mode : {0, 2, 7, 1}) {
    window_->SetNavigationMode(mode);
    EXPECT_EQ(window_->GetNavigation().GetType(), mode == 7 ? 2 : mode);
  }
  // Without a settings model the navigation setting reads as the empty text.
  CKP4Window dummy(nullptr, DefaultStyle());
  EXPECT_EQ(dummy.GetNavigation().GetType(), Navigation::kDummy);
}

// Counts its resets and starts without a parent, so the test can see that setting it makes it a
// child of the window.
class ResettableBar : public CGUICompositeObject, public IStatusBar {
 public:
  ResettableBar() : CGUICompositeObject(nullptr, 0, 0, 800, 40) {}
  void ResetForScreen() override { ++resets; }
  int resets = 0;
};

// Everything that RestoreBars resets is first put into the opposite state; otherwise the checks
// would pass without any work being done.
TEST_F(MainWindowTest, PreparingASwitchRestoresTheBarsAndTheHint) {
  auto* status = new ResettableBar();
  window_->SetStatusBar(status);
  EXPECT_EQ(status->GetParent(), window_);
  status->SetInvisible(true);
  CKP4BottomLine& bar = *window_->GetBottomLine();
  bar.SetInvisible(true);
  bar.SetDisabled(true);
  CKP4BaseNavigablePanel panel;
  // Attaches a panel, so that a null panel afterwards shows that the navigator let go of it.
  panel.SetNavigator(&bar.GetNavigator());
  window_->SetHintFlag(false);
  bar.SetCaption(eC_String("Hint of the screen before"));

  window_->RestoreBars();
  EXPECT_EQ(bar.GetCaption().ToWide(), L"");
  EXPECT_FALSE(status->IsInvisible());
  EXPECT_EQ(status->resets, 1);
  EXPECT_FALSE(bar.IsInvisible());
  EXPECT_FALSE(bar.IsDisabled());
  EXPECT_EQ(bar.GetNavigator().GetPanel(), nullptr);
  EXPECT_TRUE(window_->GetHintFlag());
}

TEST_F(MainWindowTest, AnimationTicksGoToTheHost) {
  // The test registers the callback itself; one advance by the full 40 ms period makes exactly one
  // step at the host. It is removed again at the end, before the window goes.
  CGUITimer::Instance().AddAnimationCallback(window_, 40);
  clock_.Advance(40);
  Step();
  EXPECT_EQ(host_.animationSteps, 1);
  CGUITimer::Instance().RemoveAllAnimationCallbacks(window_);
}

TEST_F(MainWindowTest, DrawsItsBackgroundColourOverItsRectangle) {
  // Drops the calls made while the window was built, so index 0 is the first call of this draw.
  // The colour must be set before the rectangle is filled.
  gfx_->ClearCalls();
  window_->DoDraw();
  const StyleColor& c = window_->GetBackgroundColor();
  ASSERT_GE(gfx_->GetCalls().size(), 2u);
  EXPECT_EQ(gfx_->GetCalls()[0], "SetForegroundColor " + std::to_string(c.GetRed()) + " " +
                                     std::to_string(c.GetGreen()) + " " + std::to_string(c.GetBlue()) + " " +
                                     std::to_string(c.GetOpacity()));
  EXPECT_EQ(gfx_->GetCalls()[1], "FilledRect 0 0 800 480");
}

}  // namespace

namespace {

// Reports four pages without needing a model or rows.
struct FourPages : CKP4BaseNavigablePanel {
  int GetPageCount() const override { return 4; }
};

TEST_F(MainWindowTest, ControlsAnswerFocusRequestsThroughThePolicy) {
  CKP4PanelNavigator& navigator = *window_->GetBottomLine()->GetPanelNavigator();
  FourPages pages;
  pages.SetNavigator(&navigator);
  navigator.Rebuild();
  window_->GetBottomLine()->ShowNavigator(true);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_TRUE(navigator.FocusFirst());
  EXPECT_TRUE(navigator.GetButtons().Entries()[0].second->HasFocus());

  // The same request under the dummy policy returns true with the focus still null, which shows
  // that the control asks the window's policy instead of taking the focus itself.
  window_->SetNavigationMode(Navigation::kDummy);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_TRUE(navigator.FocusFirst()) << "the dummy policy reports success";
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), nullptr) << "and does nothing";
}

}  // namespace
