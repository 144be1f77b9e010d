// The last-cycle-slip table from epochs of scripted satellites: only tracked GPS and GLONASS
// satellites, rows following the epoch as satellites come and go, the counters' maxima in the
// status bar, the board's 65535 ("no value") shown as "--" and raising no maximum, nothing
// without an epoch.

#include <string>
#include <vector>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenModel/Receiver/tests/ReceiverModelFixtures.h"
#include "Screens/SystemToolsScreens/CycleSlipMaxima.h"
#include "Screens/SystemToolsScreens/SatellitesCycleSlipScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

using ReceiverModelsTest::MakeEpoch;
using ReceiverModelsTest::Sat;
using SystemToolsScreens::CycleSlipMaxima;

TEST(CycleSlipMaximaTest, TheLargestCountersWinAndTheNoValueMarkerRaisesNothing) {
  CycleSlipMaxima maxima;
  EXPECT_FALSE(maxima.Any());
  EXPECT_EQ(maxima.Text(), L"");
  maxima.Raise(65535, 65535);
  EXPECT_FALSE(maxima.Any()) << "a satellite without counters gives no maximum";
  maxima.Raise(65535, 3);
  EXPECT_EQ(maxima.Text(), L"3") << "P2 alone, without a separator";
  maxima.Raise(2, 9);
  EXPECT_EQ(maxima.Text(), L"2 / 9");
  maxima.Raise(65535, 1);
  EXPECT_EQ(maxima.Text(), L"2 / 9");
  maxima.Clear();
  maxima.Raise(4, 65535);
  EXPECT_EQ(maxima.Text(), L"4") << "L1 alone";
  maxima.Raise(0, 0);
  EXPECT_EQ(maxima.Text(), L"4 / 0");
}

class LastCycleSlipScreenTest : public SystemToolsScreensTest {
 protected:
  SatellitesCycleSlipScreen* Screen() { return dynamic_cast<SatellitesCycleSlipScreen*>(Current()); }
  std::vector<std::wstring> Column(int column) {
    std::vector<std::wstring> cells;
    CGUITableModel* table = Screen()->GetTableModel();
    for (int row = 0; row < table->GetNumberOfRows(); ++row) {
      auto* item = dynamic_cast<CKP4ModelItemText*>(table->GetItem(row, column));
      cells.push_back(item ? item->GetText().ToWide() : L"(none)");
    }
    return cells;
  }
};

TEST_F(LastCycleSlipScreenTest, OnlyTrackedGpsAndGlonassSatellitesFillTheRowsInTheEpochsOrder) {
  Open(SatellitesCycleSlipScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // No epoch (the test world has no receiver): an empty table, no maxima.
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 0);
  EXPECT_FALSE(Screen()->GetMaxima().Any());

  Sat gps{1, 12, 45, 7, 38, 65535};
  Sat glonass{2, 5, 41, 3, 33, 2};
  Sat lost{1, 20, 30, 1, 30, 1, false};
  Sat galileo{3, 4, 44, 99, 40, 99};
  Sat sbas{4, 120, 44, 99, 40, 99};
  Sat second{1, 3, 40, 11, 35, 4};
  Screen()->Show(MakeEpoch({gps, lost, galileo, glonass, sbas, second}));
  ASSERT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 3);
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfColumns(), 7);
  EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"7", L"3", L"11"}));
  EXPECT_EQ(Column(6), (std::vector<std::wstring>{L"--", L"2", L"4"}));
  EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"45", L"41", L"40"}));
  // The satellite records carry no trend, so no elevation has a trend mark behind it.
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"--", L"--", L"--"})) << "no elevation known";
  EXPECT_EQ(Screen()->GetMaxima().Text(), L"11 / 4");

  // The GLONASS satellite is lost: the table shrinks from the end and the rest move up.
  Screen()->Show(MakeEpoch({gps, second}));
  EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"7", L"11"}));
  Screen()->Show(nullptr);
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 0);
  EXPECT_FALSE(Screen()->GetMaxima().Any());
}

TEST_F(LastCycleSlipScreenTest, TheTableFillsTheScreenDownToTheBottomLine) {
  Open(SatellitesCycleSlipScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  CKP4PanelControl* panel = Screen()->GetPanel();
  ASSERT_NE(panel, nullptr);
  // Seventeen tracked GPS and GLONASS satellites are an ordinary sky: all on the first page.
  EXPECT_GE(panel->GetRowsPerPage(), 24);
  EXPECT_LE(panel->GetAbsYPos() + panel->GetHeight(), Current()->GetHeight() - manager_->GetBottomLineHeight());
}

}  // namespace
