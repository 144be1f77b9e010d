// Screens 236 and 235 over the simulated board with six engines: "mu" ordered once a second while
// a screen is shown and stopped when it is left, the columns from the records, stale records
// dropped, "Reset" sent with the model taken at creation and its outcome not shown, and the table's cells,
// blanked columns and flag counters.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKDataControl.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKEnginesScreen.h"
#include "Screens/ActionScreen/RtkScreens/KezCssScreen.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "RtkScreensWorld.h"

namespace RtkScreensTest {
namespace {

using ActionScreen::CKP4RTKEnginesScreen;
using ActionScreen::KezCssScreen;

const char kSixEngines[] =
    "rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.010 0.018\n"
    "correction-age 1.0\nparam /par/pos/pd/numeng 6\n";

// What an engine's panel shows: its labels' texts in their order (the two satellite counts, the
// solution, the accuracy), and whether its bar is shown.
std::string Property(const ActionScreen::CKP4RTKDataControl& control, const std::string& name) {
  if (name == "BarVisible") return control.GetBar()->IsInvisible() ? "0" : "1";
  const std::string labels[] = {"SatellitesA", "SatellitesB", "Solution", "Accuracy"};
  for (unsigned i = 0; i < 4; ++i) {
    if (name != labels[i]) continue;
    const auto* label = dynamic_cast<const CKP4LabelControl*>(control.GetChild(i));
    return label != nullptr ? label->GetLabel()->GetText().ToUtf8() : "<none>";
  }
  return "<none>";
}

WQRM::RtkEngineRecord Record(int state, int kind) {
  WQRM::RtkEngineRecord bytes{};
  bytes[0] = static_cast<char>(state);
  bytes[1] = static_cast<char>(kind);
  bytes[2] = 4;
  bytes[3] = 5;
  return bytes;
}

class RtkScreensTest : public RtkScreensWorld {
 protected:
  void Press(CKP4ButtonControl* button) {
    ASSERT_NE(button, nullptr);
    CGUICommandHandler::Instance().AddCommand(button->GetCommand());
    RunUntilIdle();
  }
};

TEST_F(RtkScreensTest, TheEnginesScreenShowsSixColumnsWhileTheBoardSendsAndStopsItOnLeaving) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}")) << "the records are ordered once a second";
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(screen->GetColumn(i).data->IsInvisible()) << "nothing held yet";
  // The screen puts its panels into the grid, outside the key navigation; the maker only makes one.
  const auto& rows = screen->GetBuilder().GetGrid().GetRows();
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(rows.begin()->second.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rows.begin()->second[i].control, screen->GetColumn(i).data) << i;
    EXPECT_FALSE(screen->GetColumn(i).data->IsFocussable()) << i;
  }
  std::size_t cells = 0;
  for (const auto& row : rows) cells += row.second.size();
  ActionScreen::CKP4RTKDataControl* extra = ActionScreen::AddRTKDataControl(screen->GetBuilder(), 0, nullptr);
  ASSERT_NE(extra, nullptr);
  std::size_t after = 0;
  for (const auto& row : rows) after += row.second.size();
  EXPECT_EQ(after, cells) << "the made panel is in no cell";
  delete extra;

  ASSERT_TRUE(EngineRecords(6));
  Advance(1000);
  for (int i = 0; i < 6; ++i) {
    const CKP4RTKEnginesScreen::EngineColumn& column = screen->GetColumn(i);
    ASSERT_FALSE(column.data->IsInvisible()) << i;
    EXPECT_FALSE(column.esr->IsInvisible()) << i;
    // The board counts its used satellites per system and reports their sum as the value.
    const int gps = std::atoi(Property(*column.data, "SatellitesA").c_str());
    const int glonass = std::atoi(Property(*column.data, "SatellitesB").c_str());
    EXPECT_GT(gps, 0) << i;
    EXPECT_GT(glonass, 0) << i;
    EXPECT_EQ(column.esr->GetCaption().ToUtf8(), std::to_string(gps + glonass)) << i;
  }
  // The first engine follows the fixed solution; the others float without a weight.
  EXPECT_EQ(Property(*screen->GetColumn(0).data, "Solution"), "Fixed");
  EXPECT_EQ(Property(*screen->GetColumn(0).data, "BarVisible"), "1");
  EXPECT_EQ(screen->GetColumn(0).weight->GetCaption().ToUtf8(), "100%");
  EXPECT_EQ(Property(*screen->GetColumn(3).data, "Solution"), "Float");
  EXPECT_EQ(screen->GetColumn(3).weight->GetCaption().ToUtf8(), "--");
  EXPECT_EQ(screen->GetCorrectionAgeButton()->GetCaption().ToUtf8(), "1");
  EXPECT_EQ(screen->GetCorrectionAgeColour(), ActionScreen::kRtkGreen);
  EXPECT_EQ(CKP4RTKEnginesScreen::FormatWeight(37).ToWide(), L"37%");
  EXPECT_EQ(CKP4RTKEnginesScreen::FormatWeight(2147483647).ToWide(), L"--");

  // The board goes quiet: past two seconds the records are dropped and the columns go.
  nowMs_ += 2500;
  Advance(1000);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(screen->GetColumn(i).data->IsInvisible()) << i;
  // Refreshes without records order nothing more: the one order of the activation stands.
  const std::size_t orders = Heard("em,,{/msg/bwx/mu:1}");
  Advance(3000);

  manager_->SwitchToScreen(KezCssScreen::kScreenId, nullptr, 0);
  RunUntilIdle();
  EXPECT_TRUE(WaitHeard("dm,,{/msg/bwx/mu}")) << "leaving stops the records";
  // The table orders the records on its own activation, after the stop.
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}", orders + 1));
  EXPECT_EQ(Heard("em,,{/msg/bwx/mu:1}"), orders + 1) << "no order while 236 was shown without records";
}

// A board whose NMEA output does not reach the program (another port takes it) still lists its
// correction links with the age of their last message: that age is shown, not "No Data".
TEST_F(RtkScreensTest, WithoutTheNmeaPositionTheCorrectionAgeIsTheLinksOwn) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(receiver_->GetReceiverManager().GetReceiverModel()->WriteRaw("dm,,{/msg/nmea/GGA}\n"));
  ASSERT_TRUE(BoardUntil([&] {
    const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver_->GetLastEpoch();
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    return solution && solution->HasData(WQRM::kFlagDataLinks) &&
           !std::isfinite(solution->GetRecord().GetCorrectionAge());
  })) << "epochs without the NMEA position";
  Advance(1000);
  EXPECT_EQ(screen->GetCorrectionAgeButton()->GetCaption().ToUtf8(), "1");
  EXPECT_EQ(screen->GetCorrectionAgeColour(), ActionScreen::kRtkGreen);
}

// The NMEA position still carries an age, but no correction link is listed: nothing to age.
TEST_F(RtkScreensTest, WithoutACorrectionLinkTheAgeReadsNoDataOnRed) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(receiver_->GetReceiverManager().GetReceiverModel()->WriteRaw("dm,,{/msg/bwx/DL}\n"));
  ASSERT_TRUE(BoardUntil([&] {
    const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver_->GetLastEpoch();
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    return solution && !solution->HasData(WQRM::kFlagDataLinks) &&
           std::isfinite(solution->GetRecord().GetCorrectionAge());
  })) << "epochs with an NMEA age and no link list";
  Advance(1000);
  EXPECT_EQ(screen->GetCorrectionAgeButton()->GetCaption().ToUtf8(), "No Data");
  EXPECT_EQ(screen->GetCorrectionAgeColour(), ActionScreen::kRtkRed);
}

TEST_F(RtkScreensTest, ColumnsFollowTheRecordCountAndADisabledEngineShowsSo) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  std::vector<WQRM::RtkEngineRecord> records(7, Record(1, 2));
  records[1] = Record(0, 0);
  screen->UpdateEngines(records);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(screen->GetColumn(i).data->IsInvisible()) << "seven records, six shown";
  EXPECT_EQ(Property(*screen->GetColumn(0).data, "Solution"), "Std Aln");
  EXPECT_EQ(Property(*screen->GetColumn(0).data, "BarVisible"), "0");
  EXPECT_EQ(Property(*screen->GetColumn(1).data, "Solution"), "Disabled");
  EXPECT_EQ(Property(*screen->GetColumn(1).data, "SatellitesA"), " ");
  EXPECT_EQ(Property(*screen->GetColumn(1).data, "BarVisible"), "0");
  EXPECT_EQ(screen->GetColumn(1).weight->GetCaption().ToUtf8(), " ");
  records.resize(3);
  screen->UpdateEngines(records);
  EXPECT_FALSE(screen->GetColumn(2).data->IsInvisible());
  EXPECT_TRUE(screen->GetColumn(3).data->IsInvisible());
  EXPECT_TRUE(screen->GetColumn(5).weight->IsInvisible());
}

// "Reset" writes to the command port's model taken when the screen was made; its outcome shows
// only in the engines' next records, a write that reached no board included.
TEST_F(RtkScreensTest, ResetGoesToTheBoardAndItsOutcomeIsNotReported) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  Press(screen->GetResetButton());
  EXPECT_TRUE(WaitHeard("set,/par/pos/pd/reset,on"));
  RunUntilIdle();
  EXPECT_FALSE(MessageShown());

  receiver_->Disconnect(false);
  Press(screen->GetResetButton());
  RunUntilIdle();
  EXPECT_FALSE(MessageShown()) << "nothing is shown for a reset that reached no board";
  EXPECT_EQ(Heard("set,/par/pos/pd/reset,on"), 1u);
}

TEST_F(RtkScreensTest, TheTableShowsTheEnginesAndCountsOnAfterLeaving) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<KezCssScreen>(KezCssScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CellText(0, 0), L"Nsat");
  EXPECT_EQ(screen->CellText(8, 0), L"L+Y+");
  EXPECT_EQ(screen->CellText(0, 1), L"") << "no records yet";
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}"));
  ASSERT_TRUE(receiver_->GetRtkMultiEngine().IsRtkFlagsMonitorOn());

  ASSERT_TRUE(BoardUntil([&] {
    screen->DoAnimate(1);
    return !screen->CellText(0, 6).empty();
  }));
  const std::wstring satellites = screen->CellText(0, 6);
  EXPECT_NE(satellites.find(L'/'), std::wstring::npos) << satellites;
  EXPECT_EQ(screen->CellText(1, 1), L"Fixed");
  EXPECT_EQ(screen->CellText(1, 2), L"Float");
  EXPECT_EQ(screen->CellText(3, 1), L"100%");
  EXPECT_EQ(screen->CellText(3, 2), L"--");
  const std::size_t slash = satellites.find(L'/');
  EXPECT_EQ(screen->CellText(4, 1), std::to_wstring(std::stoi(satellites.substr(0, slash)) +
                                                    std::stoi(satellites.substr(slash + 1))));
  // The simulated board reports the correction age as every engine's accuracy.
  EXPECT_EQ(screen->CellText(2, 1), L"1.00m");

  // Three records: the other columns are blanked, never left showing old values.
  screen->FillEngineRows({Record(1, 1), Record(1, 1), Record(1, 1)});
  EXPECT_EQ(screen->CellText(0, 3), L"4/5");
  EXPECT_EQ(screen->CellText(0, 4), L"");
  EXPECT_EQ(screen->CellText(4, 6), L"");

  // The counters come from the epochs' flag words.
  ASSERT_TRUE(BoardUntil([&] {
    screen->DoAnimate(1);
    return !screen->CellText(5, 6).empty();
  }));
  screen->OnReset();
  screen->DoAnimate(1);
  for (int column = 1; column <= 6; ++column)
    for (int row = 5; row < 9; ++row) EXPECT_EQ(screen->CellText(row, column), L"0") << row << "," << column;
  // Two engines counted: their columns are rewritten, the others keep what they showed.
  WQRM::RtkFlagCounters counted;
  counted.lMinusYMinus = 5;
  counted.lPlusYPlus = 8;
  screen->FillFlagRows({counted, counted});
  EXPECT_EQ(screen->CellText(5, 2), L"5");
  EXPECT_EQ(screen->CellText(8, 2), L"8");
  for (int row = 5; row < 9; ++row) EXPECT_EQ(screen->CellText(row, 3), L"0") << row;

  // The board goes quiet: past two seconds the records are dropped and the upper rows empty;
  // refreshes without records order nothing more, the one order of the activation stands.
  nowMs_ += 2500;
  Advance(1000);
  EXPECT_EQ(screen->CellText(0, 1), L"");
  EXPECT_EQ(screen->CellText(0, 0), L"Nsat");
  const std::size_t orders = Heard("em,,{/msg/bwx/mu:1}");
  Advance(4000);

  manager_->SwitchToScreen(CKP4RTKEnginesScreen::kScreenId, nullptr, 0);
  RunUntilIdle();
  EXPECT_TRUE(receiver_->GetRtkMultiEngine().IsRtkFlagsMonitorOn()) << "the counting goes on";
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}", orders + 1)) << "236 orders the records on its activation";
  EXPECT_EQ(Heard("em,,{/msg/bwx/mu:1}"), orders + 1) << "no order while 235 was shown without records";
}


// The gallery draws the first look once the board's first "mu" after the screen showed has come,
// with the table refreshed then: engine rows filled and the counting started afresh. A state that
// planted its own rows is drawn as it planted them, never refreshed over.
TEST_F(RtkScreensTest, TheGalleryWaitsForTheFirstRecordsAndKeepsAPlantedState) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<KezCssScreen>(KezCssScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const ShootStates::Ready ready = ShootStates::ReadyFor(KezCssScreen::kScreenId);
  ASSERT_TRUE(ready);
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}"));
  EXPECT_FALSE(ready(*screen)) << "no epoch since the screen showed";
  EXPECT_EQ(screen->CellText(0, 1), L"");

  ASSERT_TRUE(BoardUntil([&] { return ready(*screen); }));
  EXPECT_EQ(screen->CellText(1, 1), L"Fixed") << "the table took the records as they came";
  EXPECT_FALSE(screen->CellText(0, 6).empty());
  for (int column = 1; column <= 6; ++column)
    for (int row = 5; row < 9; ++row) EXPECT_EQ(screen->CellText(row, column), L"0") << row << "," << column;

  const std::vector<ShootStates::State> states = ShootStates::ForScreen(KezCssScreen::kScreenId);
  ASSERT_EQ(states.size(), 1u);
  states.front().prepare(*screen);
  const std::wstring planted = screen->CellText(0, 1);
  const std::wstring plantedCount = screen->CellText(5, 1);
  EXPECT_TRUE(ready(*screen));
  EXPECT_EQ(screen->CellText(0, 1), planted);
  EXPECT_EQ(screen->CellText(5, 1), plantedCount);
}

// The engines screen's first look in the gallery: drawn once the board's first "mu" since it showed
// has come, its columns refreshed then, as the table's is; columns already shown stay as they are.
TEST_F(RtkScreensTest, TheGalleryDrawsTheEnginesOnceTheBoardsFirstRecordsHaveCome) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kSixEngines));
  auto* screen = Open<CKP4RTKEnginesScreen>(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const ShootStates::Ready ready = ShootStates::ReadyFor(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_TRUE(ready);
  ASSERT_TRUE(WaitHeard("em,,{/msg/bwx/mu:1}"));
  EXPECT_FALSE(ready(*screen)) << "no records since the screen showed";
  EXPECT_TRUE(screen->GetColumn(0).data->IsInvisible());

  ASSERT_TRUE(BoardUntil([&] { return ready(*screen); }));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(screen->GetColumn(i).data->IsInvisible()) << i;
  EXPECT_EQ(Property(*screen->GetColumn(0).data, "Solution"), "Fixed");

  const std::vector<ShootStates::State> states = ShootStates::ForScreen(CKP4RTKEnginesScreen::kScreenId);
  ASSERT_EQ(states.size(), 1u);
  states.front().prepare(*screen);
  const std::string planted = Property(*screen->GetColumn(4).data, "Solution");
  EXPECT_TRUE(ready(*screen));
  EXPECT_EQ(Property(*screen->GetColumn(4).data, "Solution"), planted);
}

}  // namespace
}  // namespace RtkScreensTest
