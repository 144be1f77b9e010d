// The task viewer over scripted thread statistics: the idle thread and the period by the state
// of "CPU loading" at opening and at closing, rows shrinking with the entries, the "%g" loads,
// the "~" entries after the program's own. One run also reads the real statistics of this
// process, whose threads' names come from /proc.

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/SystemToolsScreens/TaskManagerScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

// Replaces the statistics behind the task viewer with functions that read and record in this
// fixture, so a test decides the loads and sees which calls the screen makes.
class TaskManagerScreenTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    TaskManagerScreen::Statistics statistics;
    statistics.update = [this] { ++updates_; };
    // Hands over the map as it stands at the time of the call, so a test can change usage_ between
    // two samples.
    statistics.usage = [this](std::map<std::string, double>& usage) { usage = usage_; };
    statistics.startIdle = [this] { calls_.push_back("start idle"); };
    statistics.stopIdle = [this] { calls_.push_back("stop idle"); };
    statistics.cpuLoadingLogged = [this] { return logged_; };
    TaskManagerScreen::SetStatistics(statistics);
  }
  void TearDown() override {
    SystemToolsScreensTest::TearDown();
    // The scripted functions hold a pointer to this fixture, so they must be dropped before it
    // goes. An empty set brings back the statistics of the process, as the last test uses.
    TaskManagerScreen::SetStatistics({});
  }
  TaskManagerScreen* Screen() { return dynamic_cast<TaskManagerScreen*>(Current()); }
  // Reads the table model and not the drawn rows, so it sees all entries whatever page is shown. A
  // cell that holds no text item reads "(none)" and shows up in the comparison.
  std::vector<std::wstring> Column(int column) {
    std::vector<std::wstring> cells;
    for (int row = 0; row < Screen()->GetTableModel()->GetNumberOfRows(); ++row) {
      auto* item = dynamic_cast<CKP4ModelItemText*>(Screen()->GetTableModel()->GetItem(row, column));
      cells.push_back(item ? item->GetText().ToWide() : L"(none)");
    }
    return cells;
  }
  // Clears the cache on both sides of the switch, so that the screen just left is not kept there:
  // the tests look at what its closing did, such as stopping the idle thread.
  void Leave() {
    manager_->ClearScreenCache();
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    RunSlide();
    manager_->ClearScreenCache();
  }

  // The map sorts by character code, and "~" comes after the letters, which puts "~Other
  // processes" last. The loads cover a fraction, a whole number and zero: 12.5, 3 and 0 must read
  // without trailing zeros.
  std::map<std::string, double> usage_ = {{"GUI", 12.5}, {"~Other processes", 3}, {"Idle", 0}, {"Router", 0.25}};
  std::vector<std::string> calls_;
  int updates_ = 0;
  bool logged_ = false;
};

TEST_F(TaskManagerScreenTest, WithoutCpuLoadingTheScreenSamplesEveryThreeSecondsWithTheIdleThread) {
  Open(TaskManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(calls_, std::vector<std::string>{"start idle"});
  EXPECT_EQ(Screen()->GetPeriodMs(), TaskManagerScreen::kOwnPeriodMs);
  EXPECT_GE(updates_, 1) << "filled at activation";
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"GUI", L"Idle", L"Router", L"~Other processes"}));
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"12.5", L"0", L"0.25", L"3"}));

  usage_.erase("Router");
  usage_.erase("Idle");
  // One whole period passes and a single step follows, so the new sample must come from the
  // screen's timer. Two of the four entries are gone, and the table must drop their rows.
  clock_.Advance(TaskManagerScreen::kOwnPeriodMs);
  Step();
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"GUI", L"~Other processes"}));
  Leave();
  EXPECT_EQ(calls_, (std::vector<std::string>{"start idle", "stop idle"}));
}

TEST_F(TaskManagerScreenTest, WithCpuLoadingTheScreenOnlyReadsEverySecond) {
  // Set before the opening, since the screen chooses its period and the use of the idle thread
  // there.
  logged_ = true;
  Open(TaskManagerScreen::kScreenId);
  EXPECT_EQ(Screen()->GetPeriodMs(), TaskManagerScreen::kLoggedPeriodMs);
  // With the logging on, the screen must leave the sampling alone: it fills its four rows from the
  // usage without calling update.
  EXPECT_EQ(updates_, 0);
  EXPECT_EQ(Column(0).size(), 4u);
  Leave();
  EXPECT_TRUE(calls_.empty()) << "the idle thread is neither started nor stopped";
}

// A page runs down the left table before the right one, as the program's other lists do.
TEST_F(TaskManagerScreenTest, APageFillsTheLeftTableFirst) {
  // Adds TA to TJ to the four scripted entries, which makes 14 rows: the left table takes 0 to 11,
  // and 12 and 13 begin the right one.
  for (char name = 'A'; name < 'A' + 10; ++name) usage_[std::string("T") + name] = 1;
  Open(TaskManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  CKP4PanelControl* panel = Screen()->GetPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 14);
  const auto shown = [](const CKP4TableControl& table) {
    std::vector<int> rows;
    for (int i = 0; i < table.GetRowCount(); ++i) rows.push_back(table.GetRow(i)->GetShownRow());
    return rows;
  };
  const std::vector<int> left = shown(*panel->GetLeftTable());
  const std::vector<int> right = shown(*panel->GetRightTable());
  ASSERT_EQ(left.size(), 12u);
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(left[1], 1) << "the second row stands under the first";
  EXPECT_EQ(left[11], 11);
  EXPECT_EQ(right[0], 12);
  EXPECT_EQ(right[1], 13);
}

TEST_F(TaskManagerScreenTest, TheRealStatisticsNameThisProcesssThreads) {
  // Undoes the script set in SetUp before the screen opens. The thread names differ from run to
  // run, so the test asks just for some to be there.
  TaskManagerScreen::SetStatistics({});
  Open(TaskManagerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  const std::vector<std::wstring> names = Column(0);
  EXPECT_FALSE(names.empty());
  Leave();
}

}  // namespace
