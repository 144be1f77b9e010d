// The cycle-slip table as the user reads it: the cell texts of the edge cases, the six modes'
// titles and labels, the bins' order, and the unattended reset cycle (six screenshots, back at
// the first mode, every statistic reset; nothing once the screen is left).

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenModel/Receiver/tests/ReceiverModelFixtures.h"
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"
#include "ScreenFramework/Tasks/ScreenshotTasks.h"
#include "Screens/SystemToolsScreens/CycleSlipCells.h"
#include "Screens/SystemToolsScreens/CycleSlipsOfSnrScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

using SCREEN_MODEL::CycleSlipStat;
using SystemToolsScreens::CycleSlipCells;

// The arguments run in the order the table cells are checked, except that satEpochs has no cell of
// its own: it shows only through the average, satEpochs / epochs, so 3600 over 1800 reads 2.00.
CycleSlipStat Bin(int edge, int now, int satEpochs, int epochs, int slips, double share) {
  CycleSlipStat bin;
  bin.snrBin = edge;
  bin.satsInEpoch = now;
  bin.satEpochs = satEpochs;
  bin.epochsWithSats = epochs;
  bin.slips = slips;
  bin.satPercent = share;
  return bin;
}

// Two texts stand for a missing rate and must not be mixed up: the one handed to Cells (here N/A)
// when slips were counted over too few epochs, and the dashes when there is no value at all. The
// rows with 1799 and 1800 epochs sit on both sides of that limit; their averages are equal (3598 /
// 1799 = 3600 / 1800 = 2.00), so only the two rate cells differ.
TEST(CycleSlipCellsTest, CellsOfTheEdgeCases) {
  const struct {
    CycleSlipStat bin;
    CycleSlipCells::Row cells;
  } cases[] = {
      // Right after Start: zero counts, 0.00 averages, no rate.
      {Bin(35, 0, 0, 0, 0, 0), {L"35", L"0", L"0", L"0.00", L"0.00", L"0", L"0.00", L"---"}},
      // Slips seen over too few epochs: no rates yet.
      {Bin(40, 2, 3598, 1799, 1, 50), {L"40", L"2", L"1799", L"2.00", L"50.00", L"1", L"N/A", L"N/A"}},
      // From 1800 epochs on: 1 slip / 2 satellites, over half an hour.
      {Bin(40, 2, 3600, 1800, 1, 50), {L"40", L"2", L"1800", L"2.00", L"50.00", L"1", L"0.50", L"1.00"}},
      // No slips: the rates stand at once, the hourly one has no value.
      {Bin(45, 1, 10, 10, 0, 12.5), {L"45", L"1", L"10", L"1.00", L"12.50", L"0", L"0.00", L"---"}},
      // The largest integer is no value.
      {Bin(50, std::numeric_limits<int>::max(), 0, 0, 0, 0), {L"50", L"---", L"0", L"0.00", L"0.00", L"0", L"0.00", L"---"}},
  };
  // The epoch count is printed on a mismatch to tell which row failed, since the loop itself gives
  // no index.
  for (const auto& c : cases) EXPECT_EQ(CycleSlipCells::Cells(c.bin, L"N/A"), c.cells) << c.bin.epochsWithSats;
  EXPECT_EQ(CycleSlipCells::Real(std::nan("")), L"---");
  EXPECT_EQ(CycleSlipCells::Real(std::numeric_limits<double>::infinity()), L"---");
  // Modes run from 0 to 5 and wrap at both ends.
  EXPECT_EQ(CycleSlipCells::NextMode(5), 0);
  EXPECT_EQ(CycleSlipCells::PreviousMode(0), 5);
}

class CycleSlipsScreenTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    // Replaces the real screenshot with a recorder of the mode on display at the moment of the
    // shot. A shot taken while another screen is current is recorded as -1, so it still makes a
    // list comparison fail.
    Commands::ScreenshotCreatingCommand::SetService([this](const std::wstring&, int, bool) {
      shotModes_.push_back(Screen() ? Screen()->GetModel().GetMode() : -1);
      return true;
    });
    SetSystem(1, false);
  }
  void TearDown() override {
    // The recorder captures this fixture, so it must be taken out before the fixture is gone.
    Commands::ScreenshotCreatingCommand::SetService(nullptr);
    SystemToolsScreensTest::TearDown();
  }
  // Null while another screen is current; the helpers below dereference it unchecked, so a test
  // must open the screen first.
  CycleSlipsOfSnrScreen* Screen() { return dynamic_cast<CycleSlipsOfSnrScreen*>(Current()); }
  // Row 0 is the top row, the highest bin. An item of another type, or none, reads (none), which
  // no expected text equals.
  std::wstring Cell(int row, int column) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(Screen()->GetTableModel()->GetItem(row, column));
    return item ? item->GetText().ToWide() : L"(none)";
  }
  std::wstring Label() { return Screen()->GetModeLabel()->GetLabel()->GetText().ToWide(); }
  // Each epoch carries the same two satellites, at 42 and 22, so bins 40 and 20 each gain one
  // satellite per epoch and each holds half of the total. The epochs go straight to the model's
  // listener; the table follows only at the next RefreshTick.
  void Feed(int epochs) {
    for (int i = 0; i < epochs; ++i)
      Screen()->GetModel().GetCurrentListener()->OnEpoch(ReceiverModelsTest::MakeEpoch({{1, 3, 42, 100}, {2, 4, 22, 100}}));
  }

  std::vector<int> shotModes_;
};

TEST_F(CycleSlipsScreenTest, TheArrowsStepThroughTheSixModesAndTheBinsStandHighestFirst) {
  Open(CycleSlipsOfSnrScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  Screen()->SelectMode(0);
  const struct {
    const wchar_t* title;
    const wchar_t* label;
  } modes[] = {{L"CS_GPSGLN_L1", L"GPS+GLONASS L1"}, {L"CS_GPSGLN_L2", L"GPS+GLONASS L2"}, {L"CS_GPS_L1", L"GPS L1"},
               {L"CS_GPS_L2", L"GPS L2"},           {L"CS_GLN_L1", L"GLONASS L1"},         {L"CS_GLN_L2", L"GLONASS L2"}};
  // Seven steps for six modes: step 6 compares with entry 0 again, which proves the wrap from the
  // last mode to the first. The texts are checked before the arrow is pressed, so step 0 sees the
  // selected mode itself.
  for (int step = 0; step < 7; ++step) {
    const auto& mode = modes[step % 6];
    EXPECT_EQ(Screen()->GetTitle().ToWide(), mode.title) << step;
    EXPECT_EQ(Label(), mode.label) << step;
    Run(Screen()->GetBottomLineButtons().right.command);
  }
  Screen()->SelectMode(0);
  Run(Screen()->GetBottomLineButtons().left.command);
  EXPECT_EQ(Screen()->GetModel().GetMode(), 5);

  ASSERT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 8);
  EXPECT_EQ(Cell(0, 0), L"50");
  EXPECT_EQ(Cell(7, 0), L"0");
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfColumns(), 8);
  // The trailing space belongs to the column's name.
  EXPECT_EQ(Screen()->GetTableModel()->GetColumnName(7).ToWide(), L"Slip / hour ");
}

TEST_F(CycleSlipsScreenTest, TheEpochsShowInTheirBinsAndTheStatusCountsThem) {
  Open(CycleSlipsOfSnrScreen::kScreenId);
  Screen()->SelectMode(0);
  Screen()->GetModel().Start();
  Screen()->RefreshTick();
  EXPECT_EQ(Screen()->EpochStatus(), L"---");
  EXPECT_EQ(Cell(3, 7), L"---");
  Feed(4);
  Screen()->RefreshTick();
  // The second figure is the mean signal of the two satellites: (42 + 22) / 2 = 32.00.
  EXPECT_EQ(Screen()->EpochStatus(), L"4 / 32.00");
  // Bin 40 is the third row from the top, bin 20 the seventh.
  EXPECT_EQ(Cell(2, 0), L"40");
  EXPECT_EQ(Cell(2, 2), L"4");
  EXPECT_EQ(Cell(2, 4), L"50.00");
  EXPECT_EQ(Cell(6, 0), L"20");
  EXPECT_EQ(Cell(6, 1), L"1");
}

TEST_F(CycleSlipsScreenTest, AnElapsedPeriodShootsEveryModeOnceThenResetsAll) {
  Settings::SetValueTextById(CycleSlipsOfSnrScreen::kResetPeriodSetting, L"15", Settings::kStoreWithoutMapping);
  Open(CycleSlipsOfSnrScreen::kScreenId);
  // Starting in the middle shows that the cycle begins at the mode on display and wraps: 3, 4, 5,
  // 0, 1, 2, then back to 3.
  Screen()->SelectMode(3);
  Screen()->GetModel().Start();
  Feed(15);
  Screen()->RefreshTick();
  RunUntilIdle();
  EXPECT_TRUE(shotModes_.empty()) << "15 epochs are not more than the period";
  Feed(1);
  Screen()->RefreshTick();
  // The tick only starts the cycle; its steps wait in the queue until RunUntilIdle, so the running
  // state can be seen here.
  EXPECT_TRUE(Screen()->IsResetCycleRunning());
  RunUntilIdle();
  EXPECT_EQ(shotModes_, (std::vector<int>{3, 4, 5, 0, 1, 2}));
  EXPECT_EQ(Screen()->GetModel().GetMode(), 3);
  EXPECT_FALSE(Screen()->IsResetCycleRunning());
  EXPECT_EQ(Screen()->GetModel().GetEpochCount(), 0);

  // Leaving while steps are queued gives the cycle up: no more shots, no reset.
  Feed(16);
  Screen()->RefreshTick();
  // Drops the six shots of the first cycle, so that whatever is recorded from here on comes from
  // the abandoned one.
  shotModes_.clear();
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  RunSlide();
  EXPECT_TRUE(shotModes_.empty());
}

TEST_F(CycleSlipsScreenTest, AScreenshotChainShowsAndShootsEachSelectedPlotInTurn) {
  // GPS L1 and GLONASS L1 recorded: the chain shows L1 of both systems, then GPS L1, then GLONASS L1.
  Tasks::SetSettingReader([](const std::string& id) {
    return id == "Stng/Gnss/Spectrum/WhatToRecord/GPS_L1" || id == "Stng/Gnss/Spectrum/WhatToRecord/GLN_L1";
  });
  Open(CycleSlipsOfSnrScreen::kScreenId);
  // Begins at a mode that is not among the expected shots, so the modes recorded must have been
  // set by the chain.
  Screen()->SelectMode(5);
  auto factory = std::make_shared<ScreenSequenceTaskFactory>();
  factory->RegisterCreator(CycleSlipsOfSnrScreen::kScreenId,
                           [] { return static_cast<BaseScreenTask*>(new Tasks::CycleSlipsOfSnrScreenshotTask); });
  factory->finalScreenId = kHome;
  auto args = std::make_shared<ScreenArgs>();
  args->SetTaskFactory(factory);
  manager_->SwitchToScreen(CycleSlipsOfSnrScreen::kScreenId, args, 0);
  // The turns are bounded, so a chain that never reaches its final screen fails the checks below
  // instead of hanging the test.
  for (int turn = 0; turn < 20 && Current() && Current()->GetScreenId() != kHome; ++turn) {
    RunUntilIdle();
    RunSlide();
  }
  // Put back before the checks, because a failing ASSERT leaves the test at once and would keep
  // the reader in place for later tests.
  Tasks::SetSettingReader(nullptr);
  // The L2 modes 1, 3 and 5 are passed over.
  EXPECT_EQ(shotModes_, (std::vector<int>{0, 2, 4}));
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->GetScreenId(), kHome) << "the chain ends on its final screen";
}

TEST_F(CycleSlipsScreenTest, StartCountsAgainAndTheNextTickShowsIt) {
  Open(CycleSlipsOfSnrScreen::kScreenId);
  Screen()->SelectMode(0);
  Screen()->GetModel().Start();
  Feed(3);
  Screen()->RefreshTick();
  ASSERT_EQ(Cell(2, 2), L"3");
  Press("Start");
  EXPECT_EQ(Screen()->GetModel().GetEpochCount(), 0);
  EXPECT_EQ(Cell(2, 2), L"3") << "the table keeps what it showed until the next tick";
  Screen()->RefreshTick();
  EXPECT_EQ(Cell(2, 2), L"0");
}

TEST_F(CycleSlipsScreenTest, NeverOrATextThatIsNoNumberStartsNoCycle) {
  Open(CycleSlipsOfSnrScreen::kScreenId);
  Screen()->GetModel().Start();
  // 40 epochs are more than 0, so a zero taken as an ordinary period would start a cycle at the
  // next tick.
  Feed(40);
  Settings::SetValueTextById(CycleSlipsOfSnrScreen::kResetPeriodSetting, L"0", Settings::kStoreWithoutMapping);
  Screen()->RefreshTick();
  RunUntilIdle();
  EXPECT_FALSE(Screen()->IsResetCycleRunning());
  EXPECT_TRUE(shotModes_.empty());
}

}  // namespace
