/*
 * Drives real buttons with posted mouse and key events and checks the click filter, the activity
 * log, the locker's drawing and the setting follower. The mode, the filter and the last clicked
 * object are shared by the whole process, so the fixture sets a known state before each test and
 * puts mode and filter back afterwards. Each button counts the clicks that get through in an int
 * of the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Behaviours/DoubleClickSettingFollower.h"
#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace {

// Gives a button an identified parent, which the log finds by walking up from the button.
class NamedControl : public CKP4BGContainer {
 public:
  NamedControl(CGUICompositeObject* parent, const char* name)
      : CKP4BGContainer(parent, 100, 50, DefaultTemplates(), nullptr, 0) {
    SetAutoTestId(name);
  }
  void OnStateChanged(const int&) override {}
};

}  // namespace

// The filter's value before any input event: read in a freshly started copy of this program, as
// the other tests move it.
TEST(ClickFilterStartTest, TheDoubleClickModeAppliesBeforeAnyInputEvent) {
  // The "fast" style would fork this process and inherit whatever filter value earlier tests left
  // behind.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code: 0 when the filter is 1. _Exit ends it without running
  // static destructors.
  EXPECT_EXIT(std::_Exit(ClickBehaviour::GetClickFilter() == 1 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

class BehavioursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // With nothing remembered, the first touch of a test can only mark its button.
    ClickBehaviour::ResetLastClicked();
    ClickBehaviour::SetDoubleClickMode(true);
  }
  void TearDown() override {
    ClickBehaviour::SetDoubleClickMode(false);
    // One test sets the filter to 0; later ones need the pointer value again.
    ClickBehaviour::SetClickFilter(1);
    KitTest::TearDown();
  }
  // A button inside an identified control, carrying a click behaviour.
  CKP4Button* MakeButton(eC_Value x, int* clicks, const char* name) {
    auto* control = new NamedControl(root_.get(), name);
    control->SetXPos(x);
    auto* button = new CKP4Button(control, 0, 0, 100, 50, "b", CGUICommandPtr(new CountingCommand(clicks)));
    button->SetBehaviour(new ClickBehaviour);
    return button;
  }
  // Height 25 is the middle of the 50 high buttons; x 50, 250 and 450 hit those placed at 0, 200
  // and 400.
  void Touch(int x) {
    source_->PostMouse(ET_LBUTTONDOWN, x, 25);
    source_->PostMouse(ET_LBUTTONUP, x, 25);
    // Set before the loop runs, because DoClick reads the filter while the posted events are
    // handled.
    ClickBehaviour::SetClickFilter(1);  // what the main window does on a pointer release
    RunUntilIdle();
  }
};

TEST_F(BehavioursTest, DoubleClickModeLetsTheSecondTouchOnTheSameButtonThrough) {
  int a = 0, b = 0;
  CKP4Button* buttonA = MakeButton(0, &a, "A");
  MakeButton(200, &b, "B");
  Touch(50);
  EXPECT_EQ(a, 0);
  Touch(50);
  EXPECT_EQ(a, 1);
  Touch(250);
  EXPECT_EQ(b, 0);
  Touch(250);
  EXPECT_EQ(b, 1);
  // B was clicked last, so A has lost its mark and this touch only sets it again: the count stays
  // 1.
  Touch(50);
  EXPECT_EQ(a, 1);

  // After a key release every click goes through, the action key too.
  ClickBehaviour::SetClickFilter(0);
  buttonA->RequestFocus();
  source_->PostKeyPress(0x0D);
  RunUntilIdle();
  EXPECT_EQ(a, 2);
}

TEST_F(BehavioursTest, AButtonThatReusesAnotherOnesPlaceIsAnotherObject) {
  int a = 0, b = 0;
  CKP4Button* first = MakeButton(0, &a, "A");
  Touch(50);
  Touch(50);
  EXPECT_EQ(a, 1);
  // Deleting the control takes its button along. The remembered token expires and counts as none,
  // so the next button's first touch is swallowed even at the same address.
  delete first->GetParent();
  MakeButton(0, &b, "B");  // may well reuse the memory of the first
  Touch(50);
  EXPECT_EQ(b, 0);
  Touch(50);
  EXPECT_EQ(b, 1);

  // With the mode off a single touch is enough.
  ClickBehaviour::SetDoubleClickMode(false);
  Touch(50);
  EXPECT_EQ(b, 2);
}

TEST_F(BehavioursTest, ActivityIsLoggedWithTheIdentityOfTheNearestIdentifiedControl) {
  Util::Logger& logger = Util::Logger::Instance();
  const unsigned outputs = logger.GetOutputs();
  logger.SetOutput(true, Util::LogOutput::Console);
  logger.EnableCategory(Util::LogUserClickActivity, true);
  logger.EnableCategory(Util::LogUserActivity, true);
  // With the mode off, one touch per button produces a click that also runs its command.
  ClickBehaviour::SetDoubleClickMode(false);

  int a = 0, p = 0;
  MakeButton(0, &a, "OkButton");
  CKP4Button* password = MakeButton(200, &p, "secret-field");
  // The cast holds because MakeButton installs a ClickBehaviour, which derives from LogBehaviour.
  static_cast<LogBehaviour*>(password->GetBehaviour())->SetConfidential(true);
  // Sits directly under the root, with no identified control above it, so its touch must leave no
  // line.
  auto* orphan = new CKP4Button(root_.get(), 400, 0, 100, 50, "x", CGUICommandPtr());
  orphan->SetBehaviour(new LogBehaviour);

  ::testing::internal::CaptureStdout();
  Touch(50);
  Touch(250);
  Touch(450);
  const std::string out = ::testing::internal::GetCapturedStdout();
  logger.EnableCategory(Util::LogUserClickActivity, false);
  logger.EnableCategory(Util::LogUserActivity, false);
  // Console goes off before the saved outputs are switched on, so it comes back if it was among
  // them.
  logger.SetOutput(false, Util::LogOutput::Console);
  logger.SetOutput(true, outputs);

  EXPECT_NE(out.find("Click on \"OkButton\""), std::string::npos) << out;
  EXPECT_NE(out.find("Mouse Down on \"OkButton\""), std::string::npos) << out;
  // A confidential control's identity is no secret: its click is logged as any other's.
  EXPECT_NE(out.find("Click on \"secret-field\""), std::string::npos) << out;
  EXPECT_EQ(out.find("on \"\""), std::string::npos) << out;  // nothing for the unidentified one
  EXPECT_EQ(a, 1);
  EXPECT_EQ(p, 1);
}

TEST_F(BehavioursTest, TheLockerGreysWhatLiesUnder) {
  auto* area = new CGUICompositeObject(root_.get(), 10, 20, 300, 200);
  auto* locker = new LockerPlain(area, 5, 5, 100, 50);
  EXPECT_FALSE(locker->IsCompositeObject());
  // Drops calls recorded earlier, so that only the locker's own drawing is examined.
  gfx_->ClearCalls();
  EXPECT_TRUE(locker->DoDraw());
  const auto& calls = gfx_->GetCalls();
  ASSERT_GE(calls.size(), 2u);
  // The area at 10, 20 plus the locker's offset 5, 5 gives 15, 25; adding 100 by 50 gives 115, 75.
  EXPECT_EQ(calls.back(), "FilledRect 15 25 115 75");
}

namespace {

// Remembers just the latest subscription, which lets a test send the notification itself.
class RecordingObservers : public Settings::IObserverHandler {
 public:
  void Subscribe(const std::string& id, Settings::IObjectObserver* observer) override {
    this->id = id;
    this->observer = observer;
  }
  void UnsubscribeAll(Settings::IObjectObserver* o) override {
    if (o == observer) observer = nullptr;
  }
  void Unsubscribe(const std::string&, Settings::IObjectObserver* o) override { UnsubscribeAll(o); }
  std::string id;
  Settings::IObjectObserver* observer = nullptr;
};

}  // namespace

TEST_F(BehavioursTest, TheDoubleClickModeStartsFromItsSettingAndFollowsIt) {
  // Starts from off, so the mode found on below must come from the follower's constructor.
  ClickBehaviour::SetDoubleClickMode(false);
  bool stored = true;
  RecordingObservers observers;
  {
    // Captures the stored value by reference: changing it and then notifying imitates an edited
    // setting.
    DoubleClickSettingFollower follower(observers, [&](const std::string& id) {
      EXPECT_EQ(id, DoubleClickSettingFollower::kSettingId);
      return stored;
    });
    EXPECT_TRUE(ClickBehaviour::GetDoubleClickMode());  // on at start, before any change
    EXPECT_EQ(observers.id, "Stng/Common/DisplayAudio/DoubleClick");
    stored = false;
    observers.observer->OnChanged(nullptr);
    EXPECT_FALSE(ClickBehaviour::GetDoubleClickMode());
  }
  // The follower's destructor ran at the end of the block and must have unsubscribed it.
  EXPECT_EQ(observers.observer, nullptr);
}
