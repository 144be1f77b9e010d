#include <gtest/gtest.h>

#include "Controls/Window/tests/WindowFixture.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

constexpr unsigned kVkRight = 0x27;
constexpr unsigned kVkDown = 0x28;

// Three plain focusable objects in a column on the screen, and one to the right of the first.
class NavigationTest : public WindowTest {
 protected:
  void Build() {
    // The screen leaves the arrows to the focus moves.
    host_.screen->downAnswer = 0;
    for (int i = 0; i < 3; ++i) column_[i] = new CGUIObject(host_.screen, 10, 10 + 60 * i, 100, 50, 500 + i);
    side_ = new CGUIObject(host_.screen, 300, 10, 100, 50, 600);
  }
  void Press(unsigned vk) {
    source_->PostKeyPress(vk);
    RunUntilIdle();
  }
  CGUIObject* column_[3] = {};
  CGUIObject* side_ = nullptr;
};

TEST_F(NavigationTest, NearestFollowsNeighbourIdsThroughTheParents) {
  Build();
  // The object itself names nothing that way: its container's neighbour id decides.
  auto* group = new CGUICompositeObject(host_.screen, 10, 300, 200, 60);
  auto* inner = new CGUIObject(group, 0, 0, 100, 50, 700);
  inner->SetNeighbour(DIR_UP, CGUIObject::NEIGHBOUR_NONE);
  group->SetNeighbour(DIR_UP, 600);
  inner->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_UP));
  EXPECT_TRUE(side_->HasFocus());
}

TEST_F(NavigationTest, NearestMovesToTheNearestObjectForAnOpenDirection) {
  Build();
  column_[0]->RequestFocus();
  Press(kVkDown);
  EXPECT_TRUE(column_[1]->HasFocus());
  Press(kVkRight);
  EXPECT_TRUE(side_->HasFocus());
}

TEST_F(NavigationTest, FirstLastStepsThroughTheContainerAndWraps) {
  window_->SetNavigationMode(Navigation::kFirstLast);
  Build();
  column_[2]->RequestFocus();
  EXPECT_TRUE(window_->GetNavigation().MoveFocus(column_[2], DIR_DOWN));
  EXPECT_TRUE(side_->HasFocus());
  EXPECT_TRUE(window_->GetNavigation().MoveFocus(side_, DIR_DOWN));
  EXPECT_TRUE(column_[0]->HasFocus()) << "past the last comes the first";
  EXPECT_TRUE(window_->GetNavigation().MoveFocus(column_[0], DIR_LEFT));
  EXPECT_TRUE(side_->HasFocus()) << "before the first comes the last";
}

TEST_F(NavigationTest, DummyNeverMovesTheFocusButAcceptsFocusRequests) {
  window_->SetNavigationMode(Navigation::kDummy);
  Build();
  column_[0]->RequestFocus();
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    EXPECT_FALSE(window_->GetNavigation().MoveFocus(column_[0], direction));
  }
  EXPECT_TRUE(column_[0]->HasFocus());
  EXPECT_TRUE(window_->GetNavigation().FocusInside(column_[1]));
  EXPECT_TRUE(column_[0]->HasFocus());
  // Neither the policy nor spatial navigation moves it; neighbour ids that name no object neither.
  for (CGUIObject* object : column_) object->SetNeighbour(DIR_DOWN, CGUIObject::NEIGHBOUR_NONE);
  Press(kVkDown);
  EXPECT_TRUE(column_[0]->HasFocus());
}

TEST_F(NavigationTest, SpatialNavigationSearchesTheCurrentScreen) {
  window_->SetNavigationMode(Navigation::kDummy);
  Build();
  window_->SetSpatialNavigation(true);
  column_[0]->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_RIGHT));
  EXPECT_TRUE(side_->HasFocus());
  window_->SetSpatialNavigation(false);
  EXPECT_FALSE(window_->FindFocusInDirection(DIR_LEFT));
}

}  // namespace
