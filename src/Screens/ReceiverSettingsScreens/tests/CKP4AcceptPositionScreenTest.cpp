// Accept Positions: every row stands centred.

#include "Screens/ReceiverSettingsScreens/CKP4AcceptPositionScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

using CKP4AcceptPositionScreenTest = ReceiverScreensTest;

}  // namespace

// Checks the centring twice: by the alignment stored for each row and by the resulting rectangles.
TEST_F(CKP4AcceptPositionScreenTest, EveryRowIsCentred) {
  Open(CKP4AcceptPositionScreen::kScreenId);
  ASSERT_NE(Current(), nullptr);
  const GridLayout& grid = Current()->GetBuilder().GetGrid();
  ASSERT_EQ(grid.GetRows().size(), 6u);
  for (const auto& [row, cells] : grid.GetRows()) {
    EXPECT_EQ(grid.GetRowAlignment(row), 2) << "row " << row;
    // With a single cell in the row, its left and right margins are the row's own, so equal
    // margins within one unit mean centred.
    ASSERT_EQ(cells.size(), 1u);
    const CGUIRect cell = cells.front().control->GetAbsRect();
    EXPECT_NEAR(cell.x1 - grid.area.x1, grid.area.x2 - cell.x2, 1.0f) << "row " << row;
  }
}
