/*
 * Moves the keyboard focus over a 2 x 2 grid of buttons, by direct request and by arrow keys, and
 * checks who ends up with it and who is told. An arrow key first tries the neighbour id set on the
 * focused object, then the window's direction hook, then a search for the nearest object, and it
 * stays inside the focus scope. The focused object is global state, which the tests read through
 * CGUI.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"

namespace {

// A window whose direction hook can be switched on, like the program's main window.
class HookedWindow : public LoggingObject {
 public:
  using LoggingObject::LoggingObject;
  bool takeMoves = false;
  std::vector<CGUIDirection_t> asked;
  bool MoveFocusInDirection(CGUIDirection_t direction) override {
    asked.push_back(direction);
    return takeMoves;
  }
};

}  // namespace

class FocusTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_ = new HookedWindow(root_.get(), 0, 0, 800, 480, "window", &log_);
    // A 2 x 2 grid of focussable buttons, ids 11 12 / 21 22.
    for (int row = 0; row < 2; ++row) {
      // Buttons start at x 100 and 300 and at y 100 and 200. Row 1, column 0 gets id 21 and the
      // name b21, so ids and log entries match.
      for (int col = 0; col < 2; ++col) {
        auto* b = new LoggingObject(window_, 100 + col * 200, 100 + row * 100, 100, 50,
                                    "b" + std::to_string(row + 1) + std::to_string(col + 1), &log_);
        b->SetID((row + 1) * 10 + col + 1);
        b->SetFocussable(true);
        buttons_.push_back(b);
      }
    }
  }
  CGUIObject* Button(ObjectHandle_t id) { return root_->GetObjectByID(id); }

  std::vector<std::string> log_;
  HookedWindow* window_ = nullptr;
  std::vector<LoggingObject*> buttons_;
};

TEST_F(FocusTest, OnlyAnAvailableObjectTakesTheFocus) {
  struct Case {
    const char* name;
    void (*configure)(CGUIObject*);
  } refused[] = {
      {"not focussable", [](CGUIObject* o) { o->SetFocussable(false); }},
      {"greyed out", [](CGUIObject* o) { o->SetGrayedOut(true); }},
      {"disabled", [](CGUIObject* o) { o->SetDisabled(true); }},
      {"invisible", [](CGUIObject* o) { o->SetInvisible(true); }},
      {"inside a hidden parent", [](CGUIObject* o) { o->GetParent()->SetInvisible(true); }},
  };
  for (const auto& c : refused) {
    auto* box = new CGUICompositeObject(root_.get(), 0, 0, 10, 10);
    auto* o = new CGUIObject(box, 0, 0, 10, 10);
    c.configure(o);
    EXPECT_FALSE(o->RequestFocus()) << c.name;
    EXPECT_FALSE(o->HasFocus()) << c.name;
    delete box;
  }
}

TEST_F(FocusTest, FocusChangesNotifyBothObjectsAndTheirParents) {
  ASSERT_TRUE(Button(11)->RequestFocus());
  log_.clear();
  ASSERT_TRUE(Button(12)->RequestFocus());
  // The window is the parent of both buttons, so it hears the loss and the gain although the focus
  // stays within its subtree. The old object is told before the new one.
  EXPECT_EQ(log_, (std::vector<std::string>{"b11.LoseFocus", "window.LoseFocus", "b12.GetFocus",
                                            "window.GetFocus"}));
  EXPECT_TRUE(window_->ContainsFocus());
  EXPECT_FALSE(window_->HasFocus());
}

TEST_F(FocusTest, GreyingHidingOrDeletingTheFocusedObjectDropsTheFocus) {
  ASSERT_TRUE(Button(11)->RequestFocus());
  log_.clear();
  Button(11)->SetGrayedOut(true);
  EXPECT_EQ(CGUI::GetFocussedObject(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"b11.LoseFocus", "window.LoseFocus"}));

  ASSERT_TRUE(Button(12)->RequestFocus());
  window_->SetInvisible(true);  // hiding a container drops the focus inside it
  EXPECT_EQ(CGUI::GetFocussedObject(), nullptr);
  // Needed for the next step: an object inside a hidden parent refuses the focus, so the request
  // on 21 would fail.
  window_->SetInvisible(false);

  ASSERT_TRUE(Button(21)->RequestFocus());
  // The delete has to clear the global focus pointer, or it would point to freed memory.
  delete Button(21);
  EXPECT_EQ(CGUI::GetFocussedObject(), nullptr);
}

TEST_F(FocusTest, CompositeFocusFirstGoesToTheFirstChildThatAccepts) {
  Button(11)->SetGrayedOut(true);
  EXPECT_TRUE(window_->FocusFirst());
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(12));
}

// The hook is asked only when the neighbour id leads to no object. When it declines,
// NEIGHBOUR_SEARCH moves right to 12, while NEIGHBOUR_NONE and the unknown 999 leave the focus on
// 11. When it accepts, the focus also stays on 11, because this hook records the direction and
// moves nothing.
TEST_F(FocusTest, ArrowKeysFollowNeighbourIdsThenTheHookThenTheNearestSearch) {
  struct Case {
    const char* name;
    ObjectHandle_t neighbourRight;
    bool hookTakes;
    ObjectHandle_t expectedFocus;
    bool hookAsked;
  } cases[] = {
      {"explicit id", 22, false, 22, false},
      {"search", CGUIObject::NEIGHBOUR_SEARCH, false, 12, true},
      {"none", CGUIObject::NEIGHBOUR_NONE, false, 11, true},
      {"hook takes it", CGUIObject::NEIGHBOUR_SEARCH, true, 11, true},
      {"unknown id falls back to the hook", 999, false, 11, true},
  };
  for (const auto& c : cases) {
    // Brings each round back to 11. The last two rounds begin with 11 still focused, so a request
    // by the current holder has to succeed too.
    ASSERT_TRUE(Button(11)->RequestFocus());
    Button(11)->SetRightNeighbour(c.neighbourRight);
    window_->takeMoves = c.hookTakes;
    window_->asked.clear();
    source_->PostKey(ET_KEYDOWN, VK_RIGHT);
    RunUntilIdle();
    EXPECT_EQ(CGUI::GetFocussedObject(), Button(c.expectedFocus)) << c.name;
    EXPECT_EQ(!window_->asked.empty(), c.hookAsked) << c.name;
  }
}

TEST_F(FocusTest, NearestSearchPicksTheClosestAcceptingObjectInEachDirection) {
  ASSERT_TRUE(Button(11)->RequestFocus());
  source_->PostKey(ET_KEYDOWN, VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(21));
  // Seen from 21, the button straight to the right is 22. With that one greyed, the search accepts
  // 12, one row up, since it still lies to the right.
  Button(22)->SetGrayedOut(true);  // greyed objects are passed over
  source_->PostKey(ET_KEYDOWN, VK_RIGHT);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(12));
  source_->PostKey(ET_KEYDOWN, VK_UP);  // nothing above: stays
  source_->PostKey(ET_KEYDOWN, VK_LEFT);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(11));
}

TEST_F(FocusTest, WithoutFocusAnArrowKeyFocusesTheFirstObject) {
  source_->PostKey(ET_KEYDOWN, VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(11));
}

TEST_F(FocusTest, ArrowMovesStayInsideTheFocusScope) {
  // A box over the grid with two buttons; ids 11 and 12 outside it exist as well.
  auto* box = new LoggingObject(window_, 100, 300, 400, 100, "box", &log_);
  box->SetFocusScope(true);
  auto* first = new LoggingObject(box, 0, 0, 100, 50, "first", &log_);
  auto* second = new LoggingObject(box, 200, 0, 100, 50, "second", &log_);
  first->SetFocussable(true);
  second->SetFocussable(true);
  second->SetID(31);
  ASSERT_TRUE(first->RequestFocus());
  EXPECT_EQ(CGUIFocus::GetFocusScope(first, root_.get()), box);
  EXPECT_EQ(CGUIFocus::GetFocusScope(Button(11), root_.get()), root_.get());

  source_->PostKey(ET_KEYDOWN, VK_UP);  // the grid lies above, outside the box
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), first);
  first->SetUpperNeighbour(11);  // an id outside the scope is not reached either
  source_->PostKey(ET_KEYDOWN, VK_UP);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), first);
  source_->PostKey(ET_KEYDOWN, VK_RIGHT);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), second);

  box->SetFocusScope(false);
  // With the scope off, Up from second, at x 300 and y 300 in the window, finds 22 straight above
  // it at y 200.
  source_->PostKey(ET_KEYDOWN, VK_UP);
  RunUntilIdle();
  EXPECT_EQ(CGUI::GetFocussedObject(), Button(22));
}
