/*
 * Posts mouse and key events into the scripted source, turns the loop until it is idle, and
 * compares the handler calls that the objects wrote into one shared log. The fixture puts a button
 * inside a window that fills the root, so a press shows which object is hit, in what order its
 * handlers run and how far the call climbs. A handler that returns true stops the climb. The last
 * test leaves the fixture out and drives the input media directly.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"

namespace {

// Writes into the same log as the objects, so a single list shows who was called. The flag is the
// answer of both handlers; true takes the event away from the object.
class LoggingBehaviour : public CGUIBehaviour {
 public:
  LoggingBehaviour(std::vector<std::string>* log, bool consume) : log_(log), consume_(consume) {}
  bool DoClick(eC_Value, eC_Value) override { return Note("Behaviour.Click"); }
  bool DoButtonDown(eC_Value, eC_Value) override { return Note("Behaviour.Down"); }

 private:
  bool Note(const char* what) {
    log_->push_back(what);
    return consume_;
  }
  std::vector<std::string>* log_;
  bool consume_;
};

}  // namespace

// The button covers x 100 to 200 and y 100 to 150, so a tap at 120, 110 lies on it and on the
// window behind it. The base TearDown destroys the root before log_ goes out of existence.
class DispatchTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_ = new LoggingObject(root_.get(), 0, 0, 800, 480, "window", &log_);
    button_ = new LoggingObject(window_, 100, 100, 100, 50, "button", &log_);
  }
  std::vector<std::string> log_;
  LoggingObject* window_ = nullptr;
  LoggingObject* button_ = nullptr;
};

// The whole list is compared, so order counts. The raw event (User 6 for the press, User 5 for the
// release) climbs to the window before the typed handlers start. On release, Up climbs completely
// before Click begins, and Leave comes last. Enter and Leave do not reach the window.
TEST_F(DispatchTest, TapReachesThePressedObjectAndBubblesToTheParent) {
  source_->PostTap(120, 110);
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"button.User 6", "window.User 6", "button.Enter",
                                            "button.Down 120 110", "window.Down 120 110", "button.User 5",
                                            "window.User 5", "button.Up 120 110", "window.Up 120 110",
                                            "button.Click 120 110", "window.Click 120 110", "button.Leave"}));
  EXPECT_EQ(CGUI::GetPressedObject(), nullptr);
}

TEST_F(DispatchTest, AConsumingHandlerStopsTheBubbling) {
  button_->consume = true;
  source_->PostTap(120, 110);
  RunUntilIdle();
  for (const auto& entry : log_) EXPECT_EQ(entry.find("window.Click"), std::string::npos) << entry;
  EXPECT_NE(std::find(log_.begin(), log_.end(), "button.Click 120 110"), log_.end());
}

TEST_F(DispatchTest, ARawEventConsumedOnTheWayUpGoesNoFurther) {
  // The button sees the raw event first and lets it pass. The window then takes it, which cancels
  // Down, Up and Click even for the button.
  window_->consumeUserEvents = true;
  source_->PostTap(120, 110);
  RunUntilIdle();
  EXPECT_EQ(log_,
            (std::vector<std::string>{"button.User 6", "window.User 6", "button.User 5", "window.User 5"}));
}

// Drag steps are measured from the previous pointer position, not from the press: 120, 110 to 130,
// 105 gives 10, -5, and on to 400, 300 gives 270, 195. The button keeps receiving them after the
// pointer has left it.
TEST_F(DispatchTest, ReleaseOutsideThePressedObjectIsAButtonUpWithoutClick) {
  source_->PostMouse(ET_LBUTTONDOWN, 120, 110);
  source_->PostMouse(ET_MOUSEMOVE_PRESSED, 130, 105);
  source_->PostMouse(ET_MOUSEMOVE_PRESSED, 400, 300);
  source_->PostMouse(ET_LBUTTONUP, 400, 300);
  RunUntilIdle();
  EXPECT_NE(std::find(log_.begin(), log_.end(), "button.Drag 10 -5 130 105"), log_.end());
  EXPECT_NE(std::find(log_.begin(), log_.end(), "button.Drag 270 195 400 300"), log_.end());
  EXPECT_NE(std::find(log_.begin(), log_.end(), "button.Up 400 300"), log_.end());
  for (const auto& entry : log_) EXPECT_EQ(entry.find("Click"), std::string::npos) << entry;
}

TEST_F(DispatchTest, HitTestSkipsHiddenDisabledAndClickThroughObjects) {
  struct Case {
    const char* name;
    void (*configure)(CGUIObject* cover);
    const char* expectedDown;
  } cases[] = {
      {"visible cover", [](CGUIObject*) {}, "cover.Down 150 120"},
      {"invisible cover", [](CGUIObject* c) { c->SetInvisible(true); }, "button.Down 150 120"},
      {"disabled cover", [](CGUIObject* c) { c->SetDisabled(true); }, "button.Down 150 120"},
      {"click-through cover", [](CGUIObject* c) { c->SetClickThrough(true); }, "button.Down 150 120"},
  };
  for (const auto& c : cases) {
    log_.clear();
    // Added after the button, so the cover lies above it and is hit first unless a flag takes it
    // out of the hit test. A new one per case keeps flags from adding up.
    auto* cover = new LoggingObject(window_, 0, 0, 800, 480, "cover", &log_);
    cover->consume = true;
    button_->consume = true;
    c.configure(cover);
    source_->PostMouse(ET_LBUTTONDOWN, 150, 120);
    // Ends the press before the cover is deleted, so the next case starts with nothing pressed.
    source_->PostMouse(ET_LBUTTONUP, 150, 120);
    RunUntilIdle();
    EXPECT_NE(std::find(log_.begin(), log_.end(), c.expectedDown), log_.end()) << c.name;
    delete cover;
  }
}

TEST_F(DispatchTest, ChildrenOfAClickThroughContainerAreStillHit) {
  window_->SetClickThrough(true);
  source_->PostMouse(ET_LBUTTONDOWN, 10, 10);  // on the window only: falls through to the root
  source_->PostMouse(ET_LBUTTONUP, 10, 10);
  source_->PostMouse(ET_LBUTTONDOWN, 150, 120);
  RunUntilIdle();
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.front(), "button.User 6");  // the first tap hit only the root
  EXPECT_NE(std::find(log_.begin(), log_.end(), "button.Down 150 120"), log_.end());
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "window.Down 10 10"), 0);
}

TEST_F(DispatchTest, BehaviourIsOfferedTheClickBeforeTheObject) {
  button_->SetBehaviour(new LoggingBehaviour(&log_, true));
  source_->PostTap(120, 110);
  RunUntilIdle();
  EXPECT_NE(std::find(log_.begin(), log_.end(), "Behaviour.Click"), log_.end());
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "button.Click 120 110"), 0);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "button.Down 120 110"), 0);
}

TEST_F(DispatchTest, DoubleTapIsADoubleClickFollowedByAPress) {
  // No release follows, so the button is still the pressed object when the loop goes idle.
  source_->PostMouse(ET_LBUTTONDBLCLK, 120, 110);
  RunUntilIdle();
  auto dbl = std::find(log_.begin(), log_.end(), "button.Double 120 110");
  auto down = std::find(log_.begin(), log_.end(), "button.Down 120 110");
  ASSERT_NE(dbl, log_.end());
  EXPECT_LT(dbl, down);
  EXPECT_EQ(CGUI::GetPressedObject(), button_);
}

TEST_F(DispatchTest, ActionKeyClicksTheFocusedObjectWithMinusOne) {
  button_->SetFocussable(true);
  ASSERT_TRUE(button_->RequestFocus());
  log_.clear();
  source_->PostKeyPress(VK_RETURN);
  RunUntilIdle();
  // User 0 is the key press and User 1 the release. The click comes with the press, and -1, -1
  // stands where a pointer position would be.
  EXPECT_EQ(log_, (std::vector<std::string>{"button.User 0", "window.User 0", "button.Click -1 -1",
                                            "window.Click -1 -1", "button.User 1", "window.User 1"}));
}

TEST_F(DispatchTest, RightAndLeftStepAlongTheFocusChain) {
  button_->SetFocussable(true);
  ASSERT_TRUE(button_->RequestFocus());
  window_->consume = true;  // the window takes the step, so the focus stays
  log_.clear();
  source_->PostKey(ET_KEYDOWN, VK_RIGHT);
  source_->PostKey(ET_KEYDOWN, VK_LEFT);
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"button.User 0", "window.User 0", "button.StepUp",
                                            "window.StepUp", "button.User 0", "window.User 0",
                                            "button.StepDown", "window.StepDown"}));
}

TEST_F(DispatchTest, HandlerThatDeletesItsObjectEndsTheChainSafely) {
  struct SelfDeleting : CGUIObject {
    using CGUIObject::CGUIObject;
    // After the delete no member may be touched, so the handler returns a constant. False lets the
    // release travel on, which means the dispatcher must reach the parent without using the
    // deleted object.
    bool DoButtonUp(eC_Value, eC_Value) override {
      delete this;
      return false;
    }
  };
  new SelfDeleting(window_, 300, 300, 10, 10);
  source_->PostTap(305, 305);
  RunUntilIdle();
  // The parent still hears the release; nobody clicks a deleted object.
  EXPECT_NE(std::find(log_.begin(), log_.end(), "window.Up 305 305"), log_.end());
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "window.Click 305 305"), 0);
  EXPECT_EQ(CGUI::GetPressedObject(), nullptr);
}

TEST(InputWindowsTest, MapsVirtualKeysToKitKeys) {
  struct Case {
    unsigned vk;
    GUIKeyIdentifier_t key;
  } cases[] = {{0x0D, GK_ACTION}, {0x28, GK_DOWN},      {0x26, GK_UP},     {0x25, GK_LEFT},
               {0x27, GK_RIGHT},  {0x22, GK_PAGEDOWN},  {0x21, GK_PAGEUP}, {0x1B, GK_ESCAPE},
               {0x2E, GK_DELETE}, {0x08, GK_BACKSPACE}, {0x09, GK_TAB},    {0x24, GK_HOME},
               {0x23, GK_END},    {0x41, GK_NONE}};
  for (const auto& c : cases) EXPECT_EQ(CGUIInputWindows::MapVirtualKey(c.vk), c.key) << c.vk;

  auto source = std::make_unique<ScriptedEventSource>();
  ScriptedEventSource* script = source.get();
  CGUIInputWindows media(nullptr, std::move(source));
  script->Post(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0u, 0x70u, 21));  // program key kept
  script->PostKey(ET_KEYUP, 0x26);
  // The first event comes back with identifier 21 as posted; the second gets GK_UP from 0x26 and
  // still reports 0x26 as its virtual key. Once the script is empty, GetEvent returns null.
  auto kept = media.GetEvent(0);
  auto mapped = media.GetEvent(0);
  EXPECT_EQ(static_cast<CGUIKeyboardEvent&>(*kept).GetKeyIdentifier(), 21);
  EXPECT_EQ(static_cast<CGUIKeyboardEvent&>(*mapped).GetKeyIdentifier(), GK_UP);
  EXPECT_EQ(static_cast<CGUIKeyboardEvent&>(*mapped).GetVirtualKey(), 0x26u);
  EXPECT_EQ(media.GetEvent(0), nullptr);
}
