#include <gtest/gtest.h>

#include "Controls/Window/tests/WindowFixture.h"
#include "Controls/Base/FocusPolicy.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

constexpr unsigned kKeyRight = 0x27;
constexpr unsigned kKeyDown = 0x28;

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

// A container of the program's kind: asked to take the focus, it lets the policy choose.
class PolicyContainer : public CGUICompositeObject {
 public:
  using CGUICompositeObject::CGUICompositeObject;
  bool FocusFirst() override { return FocusInsideByPolicy(*this); }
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
  Press(kKeyDown);
  EXPECT_TRUE(column_[1]->HasFocus());
  Press(kKeyRight);
  EXPECT_TRUE(side_->HasFocus());
}

// A greyed-out neighbour is passed over to its own neighbour; a chain that circles back through
// refusing objects ends the move where it started.
TEST_F(NavigationTest, NeighbourWalkPassesOverARefusingNeighbour) {
  Build();
  for (int mode : {Navigation::kNearestObject, Navigation::kFirstLast}) {
    window_->SetNavigationMode(mode);
    column_[0]->SetNeighbour(DIR_DOWN, 501);
    column_[1]->SetNeighbour(DIR_DOWN, 502);
    column_[1]->SetGrayedOut(true);
    column_[2]->SetGrayedOut(false);
    column_[0]->RequestFocus();
    EXPECT_TRUE(window_->GetNavigation().Navigate(DIR_DOWN, column_[0])) << mode;
    EXPECT_TRUE(column_[2]->HasFocus()) << mode;

    column_[2]->SetGrayedOut(true);
    column_[2]->SetNeighbour(DIR_DOWN, 501);
    column_[0]->RequestFocus();
    EXPECT_FALSE(window_->GetNavigation().Navigate(DIR_DOWN, column_[0])) << mode;
    EXPECT_TRUE(column_[0]->HasFocus()) << mode;
  }
}

// Whatever ends the walk, the last step looks for the nearest object from the focused one: a
// chain of "on from the parent" up to the window, an id that names nothing, and a refusing
// neighbour whose own id says "no neighbour" (the search does not start from that neighbour).
TEST_F(NavigationTest, TheNearestObjectMoveRunsFromTheFocusedObjectWhateverEndedTheWalk) {
  Build();
  // Greyed out, below and right of the first one: the nearest from here down would be `low`.
  auto* refusing = new CGUIObject(host_.screen, 300, 200, 100, 50, 650);
  auto* low = new CGUIObject(host_.screen, 300, 260, 100, 50, 651);
  refusing->SetGrayedOut(true);
  struct Case {
    const char* what;
    ObjectHandle_t link;
    ObjectHandle_t screenLink;
  };
  for (const Case c : {Case{"up to the window", CGUIObject::NEIGHBOUR_NONE, CGUIObject::NEIGHBOUR_NONE},
                       Case{"an id that names nothing", 4242, CGUIObject::NEIGHBOUR_SEARCH},
                       Case{"past a refusing neighbour", 650, CGUIObject::NEIGHBOUR_SEARCH}}) {
    column_[0]->SetNeighbour(DIR_DOWN, c.link);
    host_.screen->SetNeighbour(DIR_DOWN, c.screenLink);
    column_[0]->RequestFocus();
    EXPECT_TRUE(window_->FindFocusInDirection(DIR_DOWN)) << c.what;
    EXPECT_TRUE(column_[1]->HasFocus()) << c.what;
  }
  static_cast<void>(low);
}

// A panel whose own id is its neighbour that way is searched again from the control the move
// left it by; the control itself is not taken again, so with nothing else in it the walk ends.
TEST_F(NavigationTest, APanelNamingItselfIsSearchedAgainWithoutTheControlTheMoveLeft) {
  Build();
  auto* panel = new PolicyContainer(host_.screen, 0, 200, 400, 100, 940);
  auto* start = new CGUIObject(panel, 10, 10, 50, 40, 941);
  auto* far = new CGUIObject(panel, 300, 10, 50, 40, 942);
  auto* near = new CGUIObject(panel, 100, 50, 50, 40, 943);
  start->SetNeighbour(DIR_RIGHT, CGUIObject::NEIGHBOUR_NONE);
  panel->SetNeighbour(DIR_RIGHT, panel->GetID());
  start->RequestFocus();
  EXPECT_TRUE(window_->GetNavigation().Navigate(DIR_RIGHT, start));
  EXPECT_TRUE(near->HasFocus()) << "nearest to the point on the start's right edge";
  far->SetGrayedOut(true);
  near->SetGrayedOut(true);
  start->RequestFocus();
  EXPECT_FALSE(window_->GetNavigation().Navigate(DIR_RIGHT, start));
  EXPECT_TRUE(start->HasFocus());
}

// Past the neighbour ids FirstLast has no order of its own: the nearest object in the
// direction takes the focus, and past the last one nothing does (no wrap to the first).
TEST_F(NavigationTest, FirstLastLeavesAnOpenDirectionToTheNearestObject) {
  window_->SetNavigationMode(Navigation::kFirstLast);
  Build();
  column_[1]->RequestFocus();
  Press(kKeyDown);
  EXPECT_TRUE(column_[2]->HasFocus());
  Press(kKeyDown);
  EXPECT_TRUE(column_[2]->HasFocus());
  EXPECT_FALSE(window_->FindFocusInDirection(DIR_DOWN));
}

// With the direction search on, it comes before the nearest-object move: what shares the focused
// object's rows wins over an object nearer by centres beside them.
TEST_F(NavigationTest, TheDirectionSearchComesBeforeTheNearestObject) {
  for (int mode : {Navigation::kNearestObject, Navigation::kFirstLast}) {
    window_->SetNavigationMode(mode);
    Build();
    auto* beside = new CGUIObject(host_.screen, 130, 70, 50, 50, 610);
    window_->SetSpatialNavigation(true);
    column_[0]->RequestFocus();
    EXPECT_TRUE(window_->FindFocusInDirection(DIR_RIGHT)) << mode;
    EXPECT_TRUE(side_->HasFocus()) << mode;
    window_->SetSpatialNavigation(false);
    column_[0]->RequestFocus();
    EXPECT_TRUE(window_->FindFocusInDirection(DIR_RIGHT)) << mode;
    EXPECT_TRUE(beside->HasFocus()) << mode << ": without it the nearest object";
    for (CGUIObject* object : {static_cast<CGUIObject*>(beside), side_, column_[0], column_[1], column_[2]}) {
      host_.screen->RemoveObject(object);
      delete object;
    }
  }
}

TEST_F(NavigationTest, DummyNeverMovesTheFocusButAcceptsFocusRequests) {
  window_->SetNavigationMode(Navigation::kDummy);
  Build();
  column_[0]->RequestFocus();
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    EXPECT_FALSE(window_->GetNavigation().Navigate(direction, column_[0]));
  }
  EXPECT_TRUE(column_[0]->HasFocus());
  EXPECT_TRUE(window_->GetNavigation().EnterContainer(host_.screen));
  EXPECT_TRUE(column_[0]->HasFocus());
  // An arrow key still moves it by the kit's own nearest-object move, whatever the ids say.
  for (CGUIObject* object : column_) object->SetNeighbour(DIR_DOWN, CGUIObject::NEIGHBOUR_NONE);
  host_.screen->SetNeighbour(DIR_DOWN, CGUIObject::NEIGHBOUR_NONE);
  Press(kKeyDown);
  EXPECT_TRUE(column_[1]->HasFocus());
}

TEST_F(NavigationTest, SpatialNavigationSearchesTheCurrentScreen) {
  window_->SetNavigationMode(Navigation::kDummy);
  Build();
  // Nearer by centres, but beside the focused object's rows: only what shares its rows counts.
  auto* beside = new CGUIObject(host_.screen, 130, 70, 50, 50, 610);
  window_->SetSpatialNavigation(true);
  column_[0]->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_RIGHT));
  EXPECT_TRUE(side_->HasFocus());
  // Switched off, only the nearest-object move is left: nearer by centres wins.
  window_->SetSpatialNavigation(false);
  column_[0]->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_RIGHT));
  EXPECT_TRUE(beside->HasFocus());
}

// The direction search also starts from outside the screen (a button of the bar above it): what
// lies below within the button's columns wins over an object nearer by centres beside them.
TEST_F(NavigationTest, TheDirectionSearchAlsoStartsFromOutsideTheScreen) {
  host_.screen->downAnswer = 0;
  window_->SetNavigationMode(Navigation::kDummy);
  auto* bar = new CGUIObject(window_, 300, 0, 100, 30, 900);
  auto* below = new CGUIObject(host_.screen, 300, 200, 100, 50, 901);
  auto* beside = new CGUIObject(host_.screen, 420, 0, 50, 50, 902);
  window_->SetSpatialNavigation(true);
  bar->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_DOWN));
  EXPECT_TRUE(below->HasFocus());
  window_->SetSpatialNavigation(false);
  bar->RequestFocus();
  EXPECT_TRUE(window_->FindFocusInDirection(DIR_DOWN));
  EXPECT_TRUE(beside->HasFocus()) << "without it the nearest object";
}

TEST_F(NavigationTest, MeasureInDirectionNeedsSharedRowsAndAStrictStepBeyond) {
  Build();
  auto* from = new CGUIObject(host_.screen, 100, 100, 50, 50, 800);
  struct Case {
    CGUIDirection_t direction;
    eC_Value x, y;
    bool accepted;
    int gap;
  };
  for (const Case c : {Case{DIR_RIGHT, 151, 150, true, 1},   // one pixel beyond, rows touching at one pixel
                       Case{DIR_RIGHT, 150, 100, false, 0},  // edges on one line: no step beyond
                       Case{DIR_RIGHT, 140, 100, false, 0},  // overlapping
                       Case{DIR_RIGHT, 200, 151, false, 0},  // rows apart
                       Case{DIR_LEFT, 40, 120, true, 10}, Case{DIR_UP, 120, 30, true, 20},
                       Case{DIR_DOWN, 100, 170, true, 20}}) {
    auto* candidate = new CGUIObject(host_.screen, c.x, c.y, 50, 50, 0);
    FocusCandidate measured;
    EXPECT_EQ(MeasureInDirection(c.direction, *from, *candidate, measured), c.accepted) << c.x << "," << c.y;
    if (c.accepted) {
      EXPECT_EQ(measured.gap, c.gap) << c.x << "," << c.y;
    }
    host_.screen->RemoveObject(candidate);
    delete candidate;
  }
  FocusCandidate unknown;
  EXPECT_FALSE(MeasureInDirection(static_cast<CGUIDirection_t>(7), *from, *column_[0], unknown));
}

TEST_F(NavigationTest, TheDirectionSearchTakesTheSmallestGapThenOffsetAndSkipsGreyedOnes) {
  Build();
  auto* near = new CGUIObject(host_.screen, 120, 10, 60, 50, 801);  // gap 10, same row
  auto* offset = new CGUIObject(host_.screen, 120, 40, 60, 50, 802);  // gap 10, lower
  near->SetGrayedOut(true);
  EXPECT_TRUE(FindFocusInDirection(DIR_RIGHT, column_[0]));
  EXPECT_TRUE(offset->HasFocus()) << "the greyed one is skipped";
  near->SetGrayedOut(false);
  EXPECT_TRUE(FindFocusInDirection(DIR_RIGHT, column_[0]));
  EXPECT_TRUE(near->HasFocus());
  EXPECT_FALSE(FindFocusInDirection(DIR_LEFT, column_[0]));
}

// A move that leaves a control for its panel and goes on to a second panel continues into that
// panel: "Nearest" from the panel's entering edge at the height the move started, "FirstLast"
// from the end the move comes from. Outside a move, a container is entered rightwards.
TEST_F(NavigationTest, AMoveIntoAContainerGoesOnWithItsDirectionAndWhereItCameFrom) {
  Build();
  auto* left = new PolicyContainer(host_.screen, 0, 200, 200, 150, 910);
  auto* start = new CGUIObject(left, 10, 100, 50, 40, 911);
  auto* right = new PolicyContainer(host_.screen, 400, 200, 300, 150, 920);
  auto* top = new CGUIObject(right, 200, 0, 50, 40, 921);
  auto* lowFar = new CGUIObject(right, 200, 100, 50, 40, 922);
  auto* lowNear = new CGUIObject(right, 0, 100, 50, 40, 923);
  start->SetNeighbour(DIR_RIGHT, CGUIObject::NEIGHBOUR_NONE);
  left->SetNeighbour(DIR_RIGHT, right->GetID());
  right->SetNeighbour(DIR_LEFT, left->GetID());
  lowNear->SetNeighbour(DIR_LEFT, CGUIObject::NEIGHBOUR_NONE);

  start->RequestFocus();
  EXPECT_TRUE(window_->GetNavigation().Navigate(DIR_RIGHT, start));
  EXPECT_TRUE(lowNear->HasFocus()) << "nearest to the panel's left edge at the start's height";

  window_->SetNavigationMode(Navigation::kFirstLast);
  start->RequestFocus();
  EXPECT_TRUE(window_->GetNavigation().Navigate(DIR_RIGHT, start));
  EXPECT_TRUE(top->HasFocus()) << "rightwards from the first child";
  auto* second = new CGUIObject(left, 100, 0, 50, 40, 912);
  lowNear->RequestFocus();
  EXPECT_TRUE(window_->GetNavigation().Navigate(DIR_LEFT, lowNear));
  EXPECT_TRUE(second->HasFocus()) << "leftwards from the last child";
  static_cast<void>(lowFar);

  // Outside a move: rightwards, from outside.
  EXPECT_TRUE(right->FocusFirst());
  EXPECT_TRUE(top->HasFocus());
}

// The bottom line, a key set and the calendar are containers of that kind too: a button a screen
// puts into the bottom line ("Add to Favorites") is reached by the policy's choice.
TEST_F(NavigationTest, TheBottomLineLetsThePolicyChooseItsChild) {
  CKP4BottomLine* line = window_->GetBottomLine();
  ASSERT_NE(line, nullptr);
  auto* added = new CGUIObject(line, 0, 0, 60, line->GetHeight(), 930);
  EXPECT_TRUE(line->FocusFirst());
  EXPECT_TRUE(added->HasFocus()) << "nearest to the line's left edge";
  line->RemoveObject(added);
  delete added;
}

TEST_F(NavigationTest, FindInContainerByPolicy) {
  Build();
  auto* box = new CGUICompositeObject(host_.screen, 0, 250, 400, 100);
  auto* a = new CGUIObject(box, 0, 0, 50, 50, 901);
  auto* b = new CGUIObject(box, 100, 0, 50, 50, 902);
  auto* c = new CGUIObject(box, 300, 0, 50, 50, 903);
  FirstLastNavigation firstLast(*window_);
  EXPECT_TRUE(firstLast.FindInContainer(box, DIR_RIGHT, NO_HANDLE));
  EXPECT_TRUE(a->HasFocus());
  EXPECT_TRUE(firstLast.FindInContainer(box, DIR_UP, NO_HANDLE));
  EXPECT_TRUE(c->HasFocus());
  c->SetDisabled(true);
  EXPECT_TRUE(firstLast.FindInContainer(box, DIR_LEFT, NO_HANDLE));
  EXPECT_TRUE(b->HasFocus()) << "disabled ones are skipped";
  c->SetDisabled(false);

  NearestObjectNavigation nearest(*window_);
  // Entering from the right: the point moves onto the box's right edge, so c is nearest.
  nearest.SetReferencePoint(0, host_.screen->GetAbsYPos() + 275);
  EXPECT_TRUE(nearest.FindInContainer(box, DIR_LEFT, NO_HANDLE));
  EXPECT_TRUE(c->HasFocus());
  // a and b at the same city-block distance from a point between them: the later one wins.
  const CGUIRect boxRect = nearest.GetRectInRoot(*box);
  nearest.SetReferencePoint(boxRect.x1 + 75, boxRect.y1 + 25);
  EXPECT_TRUE(nearest.FindInContainer(box, static_cast<CGUIDirection_t>(9), NO_HANDLE));
  EXPECT_TRUE(b->HasFocus());
  // From inside: the point moves onto the right edge of b, which is not tried again; a (125
  // away) is nearer than c (175 away).
  EXPECT_TRUE(nearest.FindInContainer(box, DIR_RIGHT, 902));
  EXPECT_TRUE(a->HasFocus());
  EXPECT_FALSE(nearest.FindInContainer(nullptr, DIR_RIGHT, NO_HANDLE));

  DummyNavigation dummy(*window_);
  EXPECT_TRUE(dummy.FindInContainer(box, DIR_RIGHT, NO_HANDLE));
  EXPECT_TRUE(a->HasFocus()) << "reports success, moves nothing";
}

}  // namespace
