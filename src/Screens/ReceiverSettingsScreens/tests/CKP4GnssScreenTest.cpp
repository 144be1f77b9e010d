// The GNSS menu's last row ("Reject In-Band Interference", "Accept Position Results of") stands
// centred, without a row gap of its own.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Screens/ReceiverSettingsScreens/CKP4GnssScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

using CKP4GnssScreenTest = ReceiverScreensTest;

}  // namespace

TEST_F(CKP4GnssScreenTest, TheInterferenceRowIsCentredAndOnlyItIs) {
  Open(CKP4GnssScreen::kScreenId);
  ASSERT_NE(Current(), nullptr);
  const GridLayout& grid = Current()->GetBuilder().GetGrid();
  auto* reject = Find<CGUIObject>("Reject In-Band Interference");
  auto* accept = Find<CGUIObject>("Accept Position Results of");
  ASSERT_NE(reject, nullptr);
  ASSERT_NE(accept, nullptr);
  int row = -1;
  for (const auto& [number, cells] : grid.GetRows()) {
    for (const GridLayout::Cell& cell : cells)
      if (cell.control == reject) row = number;
  }
  ASSERT_GE(row, 0);
  EXPECT_EQ(grid.GetRowAlignment(row), 2);
  EXPECT_FLOAT_EQ(grid.GetRowGap(row), grid.GetRowGap(row - 1)) << "no gap of its own";
  for (int above = 0; above < row; ++above) EXPECT_EQ(grid.GetRowAlignment(above), 0) << "row " << above;
  // Centred: as much room on the left of the pair as on its right.
  const float left = reject->GetAbsRect().x1 - grid.area.x1;
  const float right = grid.area.x2 - accept->GetAbsRect().x2;
  EXPECT_NEAR(left, right, 1.0f);
}
