/*
 * Checks how the grid places cells in rows, links them for the direction keys and gives touching
 * cells their joined shapes. The fixture sets the grid up at 800 x 480 from a hand-filled layout
 * group; the tests then add cells, call Arrange and read positions, neighbours and shapes back
 * from the cells. Row settings act on the current row, so they come before the NextRow that ends
 * it. In the neighbour checks, 1 is the answer for a direction that leads nowhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "ScreenFramework/Grid/GridLayout.h"

namespace {

using namespace StylesGen;

// A layout group with chosen metrics.
class Metrics {
 public:
  // The four vertical gaps have different values, so a row's position shows which of them the grid
  // took.
  Metrics() : group_(L"ILayout") {
    Set(L"LeftBound", 10);
    Set(L"UpBound", 5);
    Set(L"StatusBarHeight", 40);
    Set(L"BottomLineHeight", 60);
    Set(L"HorizontalGap", 10);
    Set(L"VerticalGap", 4);
    Set(L"VerticalGapLarge", 12);
    Set(L"VerticalGapSmall", 2);
    Set(L"VerticalGapZero", 0);
  }
  void Set(const wchar_t* name, float value) {
    const std::wstring text = std::to_wstring(value);
    // The attributes are name and value pairs closed by a null pointer. They point into `text`,
    // which therefore has to be a named string that lives through the call below.
    const wchar_t* attributes[] = {L"value", text.c_str(), nullptr};
    group_.SetProperty(name, *group_.GetDeserializer(name, attributes));
  }
  ILayout Layout() const { return ILayout(group_); }

 private:
  StyleGroup group_;
};

class Cell : public CKP4BGCompositeObject {
 public:
  Cell(CGUICompositeObject* parent, float width, float height, ObjectHandle_t id)
      : CKP4BGCompositeObject(parent, width, height, DefaultTemplates(), nullptr, id) {}
  void OnStateChanged(const int&) override {}
};

class GridLayoutTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The base SetUp runs first. With these metrics, Init gives an area of 10..790 by 45..415, and
    // most expected positions below start from its corner (10, 45).
    grid_.Init(metrics_.Layout(), 800, 480);
  }
  Cell* Add(float width, float height = 50, bool shaped = true) {
    // Ids count up from 100, which keeps them apart from 0 (no id) and from 1, the answer for no
    // neighbour.
    auto* cell = new Cell(root_.get(), width, height, nextId_++);
    if (shaped)
      grid_.AddShapedCell(cell);
    else
      grid_.AddCell(cell);
    return cell;
  }
  // Rows of shaped cells of one width, touching (no gaps).
  std::vector<std::vector<Cell*>> Block(const std::vector<int>& rowCounts, float width = 100) {
    grid_.defaultHorizontalGap = 0.0f;
    std::vector<std::vector<Cell*>> rows;
    for (const int count : rowCounts) {
      // Also called ahead of the first row: on a row that is still empty it changes nothing, so
      // the first cells land in row 0.
      grid_.NextRow();
      rows.emplace_back();
      for (int i = 0; i < count; ++i) rows.back().push_back(Add(width));
    }
    grid_.Arrange();
    return rows;
  }

  Metrics metrics_;
  GridLayout grid_;
  ObjectHandle_t nextId_ = 100;
};

}  // namespace

// The left bound is taken off both sides: 10 and 800 - 10 = 790. The top is the upper bound plus
// the status bar, 5 + 40 = 45; the bottom is 480 - 60 - 5 = 415. Clear drops the cells but keeps
// this area and the defaults.
TEST_F(GridLayoutTest, TheAreaLeavesBoundsStatusBarAndBottomLineAndSurvivesClear) {
  EXPECT_EQ(grid_.area.x1, 10);
  EXPECT_EQ(grid_.area.y1, 45);
  EXPECT_EQ(grid_.area.x2, 790);
  EXPECT_EQ(grid_.area.y2, 415);
  grid_.defaultAlignment = 2;
  grid_.Clear();
  EXPECT_EQ(grid_.area.y1, 45);
  EXPECT_EQ(grid_.defaultAlignment, 2);
}

// NextRow moves on from a row that holds something, so repeated calls count once: 0 stays 0 before
// the first cell, and two calls after it give 1.
TEST_F(GridLayoutTest, NextRowNeverLeavesAnEmptyRowBehind) {
  grid_.NextRow();
  grid_.NextRow();
  EXPECT_EQ(grid_.currentRow, 0);
  Add(100);
  grid_.NextRow();
  grid_.NextRow();
  EXPECT_EQ(grid_.currentRow, 1);
  grid_.Clear();
  EXPECT_EQ(grid_.currentRow, 0);
  EXPECT_TRUE(grid_.GetRows().empty());
}

TEST_F(GridLayoutTest, ACellWithoutFocusIsPlacedInItsRowAndTakesNoFocus) {
  auto* display = new Cell(root_.get(), 100, 50, nextId_++);
  // Made focusable first, so that the check below shows AddCellNoFocus taking it away.
  display->SetFocussable(true);
  Add(100, 50, false);
  grid_.AddCellNoFocus(display);
  grid_.Arrange();
  ASSERT_EQ(grid_.GetRows().at(0).size(), 2u);
  EXPECT_EQ(grid_.GetRows().at(0)[1].control, display);
  EXPECT_FALSE(display->IsFocussable());
  // The area starts at 10, so a larger x means the display stands after the first cell and not on
  // top of it.
  EXPECT_GT(display->GetRelXPos(), 10);
}

// The alignment and the large gap belong to row 0 alone; rows 1 and 2 fall back to alignment 0 and
// gap 0. Row 0 fills the area exactly (385 + 10 + 385 = 780), so centring leaves it at x 10. The
// rows start at y 45, 107 and 187.
TEST_F(GridLayoutTest, RowsArePlacedByAlignmentGapAndTheirTallestCell) {
  grid_.SetRowAlignment(2);
  grid_.SetRowGapLarge();
  Cell* a = Add(385);
  Cell* b = Add(385);
  grid_.NextRow();
  Cell* c = Add(100);
  grid_.AddSpacer(0, 80);
  grid_.NextRow();
  Cell* d = Add(100);
  grid_.Arrange();
  // Two cells of 385 with the metric's gap of 10, centred in 780.
  EXPECT_EQ(a->GetRelXPos(), 10);
  EXPECT_EQ(b->GetRelXPos(), 10 + 395);
  EXPECT_EQ(a->GetRelYPos(), 45);
  EXPECT_EQ(b->GetRelYPos(), 45);
  // The first row's own gap (large, 12); the spacer's 80 makes the second row 80 high.
  EXPECT_EQ(c->GetRelYPos(), 45 + 50 + 12);
  EXPECT_EQ(d->GetRelYPos(), 45 + 50 + 12 + 80);
  EXPECT_EQ(d->GetRelXPos(), 10);
  EXPECT_EQ(d->GetWidth(), 100);  // widths are never changed
}

// A row's own value wins over the grid's default, and the default over the metric. The vertical
// gap differs: with nothing chosen it is 0, not the metric VerticalGap of 4.
TEST_F(GridLayoutTest, GapLookupsFallBackToTheDefaultsThenTheMetrics) {
  EXPECT_EQ(grid_.GetRowHorizontalGap(0), 10.0f);
  grid_.defaultHorizontalGap = 3.0f;
  EXPECT_EQ(grid_.GetRowHorizontalGap(0), 3.0f);
  const float own = 7.0f;
  grid_.SetRowHorizontalGap(own);
  EXPECT_EQ(grid_.GetRowHorizontalGap(0), 7.0f);
  EXPECT_EQ(grid_.GetRowHorizontalGap(1), 3.0f);
  EXPECT_EQ(grid_.GetRowGap(0), 0.0f);
  grid_.UseLargeGap();
  EXPECT_EQ(grid_.GetRowGap(0), 12.0f);
  grid_.UseZeroGap();
  // Row 5 does not exist; the lookup answers with the default instead of failing.
  EXPECT_EQ(grid_.GetRowGap(5), 0.0f);
  grid_.SetRowGapSmall();
  EXPECT_EQ(grid_.GetRowGap(0), 2.0f);
  EXPECT_EQ(grid_.GetRowAlignment(0), 0);
}

TEST_F(GridLayoutTest, ASingleControlHasNoNeighbourAndDoesNotWrapToItself) {
  Cell* only = Add(100);
  grid_.Arrange();
  for (const auto direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) EXPECT_EQ(only->GetNeighbour(direction), 1);
}

// The ids are 100, 101 and 102, so left from the first gives 102 and right from the last gives
// 100.
TEST_F(GridLayoutTest, LeftAndRightWrapBetweenTheFirstAndTheLastControl) {
  Cell* a = Add(100);
  Cell* b = Add(100);
  Cell* c = Add(100);
  grid_.Arrange();
  EXPECT_EQ(a->GetNeighbour(DIR_LEFT), c->GetID());
  EXPECT_EQ(a->GetNeighbour(DIR_RIGHT), b->GetID());
  EXPECT_EQ(b->GetNeighbour(DIR_LEFT), a->GetID());
  EXPECT_EQ(b->GetNeighbour(DIR_RIGHT), c->GetID());
  EXPECT_EQ(c->GetNeighbour(DIR_RIGHT), a->GetID());
}

// A control without an id or with click-through set is no target for its neighbours. Here the ids
// are 100, 0, 102 and 103: right from 100 passes over the idless one to 102. The wrap between
// first and last does not make this check, so left from 100 still gives 103.
TEST_F(GridLayoutTest, BlockedAndIdlessControlsAreSkippedButStillWrap) {
  Cell* first = Add(100);
  Cell* idless = Add(100);
  idless->SetID(0);
  Cell* middle = Add(100);
  grid_.NextRow();
  Cell* last = Add(100);
  last->SetClickThrough(true);
  grid_.Arrange();
  EXPECT_EQ(first->GetNeighbour(DIR_RIGHT), middle->GetID());
  EXPECT_EQ(middle->GetNeighbour(DIR_LEFT), first->GetID());
  EXPECT_EQ(middle->GetNeighbour(DIR_RIGHT), 1);  // the next row holds no target
  EXPECT_EQ(first->GetNeighbour(DIR_DOWN), 1);
  // The wrap uses the raw ids of the first and last controls.
  EXPECT_EQ(first->GetNeighbour(DIR_LEFT), last->GetID());
  EXPECT_EQ(last->GetNeighbour(DIR_RIGHT), first->GetID());
}

// With no gaps the wide cell spans x 10..310 with its centre at 160, the three below it 10..110,
// 110..210 and 210..310, and the last one 10..60. Up and down do not wrap: the top and bottom rows
// answer 1.
TEST_F(GridLayoutTest, UpAndDownFindTheOverlappingTargetNearestTheCentre) {
  grid_.defaultHorizontalGap = 0.0f;
  Cell* wide = Add(300);
  grid_.NextRow();
  Cell* left = Add(100);
  Cell* centre = Add(100);
  Cell* right = Add(100);
  grid_.NextRow();
  Cell* far = Add(50);
  grid_.Arrange();
  // Below the wide one: scanning from the right, the last overlapping target before the centre.
  EXPECT_EQ(wide->GetNeighbour(DIR_DOWN), centre->GetID());
  EXPECT_EQ(left->GetNeighbour(DIR_UP), wide->GetID());
  EXPECT_EQ(right->GetNeighbour(DIR_UP), wide->GetID());
  // These two do not overlap (110..210 against 10..60), so the link falls back to a target of the
  // next row instead of staying empty.
  EXPECT_EQ(centre->GetNeighbour(DIR_DOWN), far->GetID());  // the first met in the nearest row
  EXPECT_EQ(far->GetNeighbour(DIR_UP), left->GetID());
  EXPECT_EQ(far->GetNeighbour(DIR_DOWN), 1);
  EXPECT_EQ(wide->GetNeighbour(DIR_UP), 1);
}

// Joining needs a second row: three touching cells in a single row all stay sh_Single. In blocks
// of equal rows, the shape follows from the cell's place in the block.
TEST_F(GridLayoutTest, ShapesJoinTouchingShapedCells) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    std::vector<std::vector<int>> shapes;
  };
  const std::vector<Case> cases = {
      {"one row", {3}, {{sh_Single, sh_Single, sh_Single}}},
      {"column", {1, 1, 1, 1}, {{sh_Top}, {sh_Center}, {sh_Center}, {sh_Bottom}}},
      {"2 x 2", {2, 2}, {{sh_TopLeft, sh_TopRight}, {sh_BottomLeft, sh_BottomRight}}},
      {"3 x 3",
       {3, 3, 3},
       {{sh_TopLeft, sh_TopCenter, sh_TopRight},
        {sh_CenterLeft, sh_CenterCenter, sh_CenterRight},
        {sh_BottomLeft, sh_BottomCenter, sh_BottomRight}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The grid holds plain pointers to the cells, so its rows are emptied before the cells
    // themselves are deleted.
    grid_.Clear();
    root_->DeleteAllChildren();
    const auto rows = Block(c.rows);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t i = 0; i < rows[r].size(); ++i) EXPECT_EQ(rows[r][i]->GetShape(), c.shapes[r][i]);
  }
}

// The outer rows span x 10..260 and the strip 10..310, so the right edges do not line up and the
// block is not treated as a 3 x 3 one. The strip's end cells get one-sided shapes, while the cell
// between them gets sh_TopCenter.
TEST_F(GridLayoutTest, AStripBetweenUnalignedRowsIsLeftMiddleRight) {
  grid_.defaultHorizontalGap = 0.0f;
  Add(250);
  grid_.NextRow();
  Cell* a = Add(100);
  Cell* b = Add(100);
  Cell* c = Add(100);
  grid_.NextRow();
  Add(250);
  grid_.Arrange();
  EXPECT_EQ(a->GetShape(), sh_Left);
  EXPECT_EQ(b->GetShape(), sh_TopCenter);
  EXPECT_EQ(c->GetShape(), sh_Right);
}

TEST_F(GridLayoutTest, AGapOrAnotherCellKindBreaksTheJoin) {
  grid_.defaultHorizontalGap = 0.0f;
  Cell* top = Add(100);
  const float gap = 4.0f;
  // Belongs to row 0, so it must be set before NextRow. It parts top from middle by 4; middle and
  // plain still touch, and there it is the cell kind that prevents the join.
  grid_.SetRowGap(gap);
  grid_.NextRow();
  Cell* middle = Add(100);
  grid_.NextRow();
  Cell* plain = Add(100, 50, false);
  grid_.Arrange();
  EXPECT_EQ(top->GetShape(), sh_Single);
  EXPECT_EQ(middle->GetShape(), sh_Single);  // the plain cell below does not join
  EXPECT_EQ(plain->GetShape(), sh_Single);   // plain cells keep their shape
}

TEST_F(GridLayoutTest, SetRowsReplacesTheRowsForLinking) {
  auto* a = new Cell(root_.get(), 100, 50, 7);
  auto* b = new Cell(root_.get(), 100, 50, 8);
  // Placed by hand, because Arrange is not called in this test.
  a->SetXPos(0);
  b->SetXPos(100);
  GridLayout::Rows rows;
  rows[0] = {GridLayout::Cell{a, false, 0, 0}, GridLayout::Cell{b, false, 0, 0}};
  grid_.SetRows(rows);
  grid_.LinkNeighbours();
  EXPECT_EQ(a->GetNeighbour(DIR_RIGHT), 8);
  EXPECT_EQ(b->GetNeighbour(DIR_RIGHT), 7);
  EXPECT_EQ(b->GetRelXPos(), 100);  // linking alone moves nothing
}
