// Screen 372 over an epoch of five satellites: order, grey rows, the cells of 40 dB-Hz signals,
// the empty table without an epoch, and the cell texts of the satellite formatting.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Controls/Navigator/INavigablePanel.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/TimeSource.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/StatusScreens/CKP4StatusBarGPSScreen.h"
#include "Screens/StatusScreens/SatelliteCells.h"
#include "Screens/StatusScreens/SatelliteListEpoch.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"

// Feeds the satellite screen hand-built epochs and checks what comes out in its table model, its
// panel and its title. Each fixture test starts on the freshly opened screen without a receiver,
// so the rows present come from the epoch or sample data the test supplies, and a refresh of the
// screen's own empties the table. The formatting helpers are tested apart, on plain view values
// with no screen at all. The start-up flag, the hold setting and the hour format live outside the
// screen, and the tests set them to steer what it does or shows.
bool SatellitesScreenRegistered();

namespace {

// One satellite as a test writes it down. The elevation is narrowed to eight signed bits, so it
// must stay within -128 to 127; 127 on a tracked satellite reads back as "--".
struct Sat {
  int system;
  int number;
  bool tracked;
  int elevation;
};

boost::intrusive_ptr<WQRM::IEpoch> MakeEpoch(const std::vector<Sat>& sats) {
  std::vector<WQRM::SatellitePtr> records;
  for (const Sat& s : sats) {
    WQRM::SatellitePtr record = WQRM::SatelliteRecord::Acquire();
    record->SetSystem(s.system);
    // A GLONASS satellite is numbered through its slot and the other systems through the number or
    // channel field, so filling the wrong one would leave the label without its number.
    if (s.system == WQRM::kSystemGlonass)
      record->SetSlotNumber(static_cast<std::uint8_t>(s.number));
    else
      record->SetNumberOrChannel(static_cast<std::int16_t>(s.number));
    record->SetKind(s.tracked ? 1 : 0);
    record->SetElevation(static_cast<std::int8_t>(s.elevation));
    // Number 7 carries the azimuth that the table shows as "--"; the others get a plain 120, so
    // one epoch covers both cases.
    record->SetAzimuth(s.number == 7 ? 65535 : 120);
    // The five signals fill columns 4 to 8 of a row: four read 40 and the last, 255, reads "--".
    for (int slot = 0; slot < 5; ++slot) record->SetCn0(slot, slot == 4 ? 255 : 40);
    records.push_back(record);
  }
  return boost::intrusive_ptr<WQRM::IEpoch>(new SatelliteListEpoch(std::move(records)));
}

// A missing or non-text item gives "?", which no expectation uses, so a wrong cell fails its
// comparison instead of crashing the test.
std::wstring Cell(const CGUITableModel& model, int row, int column) {
  auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
  return item ? item->GetText().ToWide() : L"?";
}
// The fallback is neither the default colour nor the grey of the untracked rows, so a missing item
// cannot pass for either.
StyleColor Colour(const CGUITableModel& model, int row, int column) {
  auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
  return item ? item->GetColor() : StyleColor::FromStyle({1, 1, 1, 1});
}

class SatellitesScreenTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    ASSERT_TRUE(SatellitesScreenRegistered() && HomeRegistered());
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(372, nullptr, 0);
    screen_ = dynamic_cast<CKP4StatusBarGPSScreen*>(Current());
    ASSERT_NE(screen_, nullptr);
  }
  // Borrowed from the screen manager, which the base fixture destroys in its TearDown; never
  // delete it here.
  CKP4StatusBarGPSScreen* screen_ = nullptr;
};

TEST_F(SatellitesScreenTest, TrackedFirstByGroupThenSystemAndNumberWithGreyUntrackedRows) {
  EXPECT_EQ(bar_->GetTitle().ToWide(), L"Satellites");
  EXPECT_EQ(screen_->GetModel().GetNumberOfColumns(), 9);
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 0) << "no receiver: an empty table under its headers";
  // The input is deliberately out of order. Tracked satellites come first by system (1, 2, 3),
  // then the untracked ones by number. 3 precedes 12 although 12 is listed earlier and would also
  // sort first as text.
  const boost::intrusive_ptr<WQRM::IEpoch> epoch =
      MakeEpoch({{2, 4, true, 30}, {1, 12, false, 10}, {1, 7, true, 127}, {3, 2, true, 50}, {1, 3, false, 20}});
  screen_->UpdateSatellites(epoch);
  const CGUITableModel& model = screen_->GetModel();
  ASSERT_EQ(model.GetNumberOfRows(), 5);
  const wchar_t* const order[] = {L"GPS7", L"GLN4", L"GAL2", L"GPS3", L"GPS12"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Cell(model, row, 0), order[row]) << row;
  EXPECT_EQ(Cell(model, 0, 1), L"--\u02C6") << "no elevation, still the arrow";
  EXPECT_EQ(Cell(model, 0, 2), L"--");
  EXPECT_EQ(Cell(model, 1, 2), L"120");
  EXPECT_EQ(Cell(model, 0, 8), L"--") << "C/N0 255";
  EXPECT_EQ(Colour(model, 0, 8), StyleColor{}) << "a tracked GPS signal of 255 keeps the style colour";
  EXPECT_EQ(Colour(model, 3, 8), (StyleColor::FromStyle({128, 128, 128, 255}))) << "untracked: grey";
  for (int column = 0; column < 9; ++column)
    EXPECT_EQ(Colour(model, 4, column), (StyleColor::FromStyle({128, 128, 128, 255}))) << column;
  for (int column = 4; column < 9; ++column) EXPECT_EQ(Colour(model, 2, column), StyleColor{}) << "Galileo: ungraded";
  EXPECT_EQ(Cell(model, 1, 4), L"40");

  // A new epoch replaces the rows rather than adding to them: five become one, and a null epoch
  // leaves none.
  screen_->UpdateSatellites(MakeEpoch({{1, 1, true, 40}}));
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 1);
  screen_->UpdateSatellites(nullptr);
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 0);
}

// A null table gives an empty list, so the size assertions stop the test before any label is
// indexed.
std::vector<std::wstring> ShownLabels(const CKP4TableControl* table) {
  std::vector<std::wstring> labels;
  for (int i = 0; table && i < table->GetRowCount(); ++i) labels.push_back(table->GetRow(i)->GetValueText().ToWide());
  return labels;
}

TEST_F(SatellitesScreenTest, ThePageReadsDownTheLeftTableThenTheRightAndTheBottomLinePagesIt) {
  std::vector<Sat> sats;
  for (int number = 1; number <= 40; ++number) sats.push_back({1, number, true, 30});
  screen_->UpdateSatellites(MakeEpoch(sats));
  CKP4PanelControl* panel = screen_->GetPanel();
  ASSERT_NE(panel, nullptr);
  const std::vector<std::wstring> left = ShownLabels(panel->GetLeftTable());
  const std::vector<std::wstring> right = ShownLabels(panel->GetRightTable());
  ASSERT_EQ(left.size(), 16u);
  ASSERT_EQ(right.size(), 16u);
  EXPECT_EQ(left[1], L"GPS2");
  EXPECT_EQ(left[15], L"GPS16");
  EXPECT_EQ(right[0], L"GPS17");
  ASSERT_NE(GetPanelNavigator(), nullptr);
  EXPECT_EQ(GetPanelNavigator()->GetPanel(), static_cast<INavigablePanel*>(panel));
  // Two tables of 16 rows show 32 satellites a page, so the remaining 8 of the 40 need a second
  // page.
  EXPECT_EQ(panel->GetPageCount(), 2);
  EXPECT_FLOAT_EQ(panel->GetWidth(),
                  screen_->GetStyle()->Root().GetControlTemplates().GetLayout().GetButtonWidthWhole());
}

TEST(SatelliteCellsTest, LabelsAndElevationArrows) {
  using namespace SatelliteCells;
  SatelliteView view;
  view.system = 1;
  view.number = 5;
  EXPECT_EQ(SatelliteLabel(view), L"GPS5");
  view.system = 5;
  EXPECT_EQ(SatelliteLabel(view), L"5");
  view.tracked = true;
  view.elevation = 127;
  struct Case {
    double arrow;
    const wchar_t* text;
  };
  // Both limits are inclusive: 100 already points down and -100 up, while 99.9 still counts as
  // level. NaN means no arrow at all, leaving the bare "--".
  for (const Case c : {Case{150, L"--\u2193"}, {100, L"--\u2193"}, {-100, L"--\u2191"}, {99.9, L"--\u02C6"},
                       {std::nan(""), L"--"}}) {
    view.arrow = c.arrow;
    EXPECT_EQ(SatelliteElevationText(view), c.text) << c.arrow;
  }
  // The last case left the arrow at NaN, so the elevation stands alone as 35.
  view.tracked = false;
  view.elevation = 35;
  EXPECT_EQ(SatelliteElevationText(view), L"35");
  EXPECT_EQ(SignalClassColour(7), StyleColor{});
}

TEST(SatelliteCellsTest, ADurationReadsAsATimeOfDayInTheClockFormat) {
  for (const bool hour24 : {true, false}) {
    // The reader is shared beyond this test, so it captures the flag by value and is cleared at
    // the end; otherwise later tests would inherit the 12-hour format.
    Core::SetHour24Reader([hour24] { return hour24; });
    EXPECT_EQ(SatelliteCells::DurationText(13 * 3600 + 5 * 60 + 9), hour24 ? L"13:05:09" : L"01:05:09");
    // Hour 0 reads as 12 on the 12-hour clock, so 59 seconds becomes 12:00:59.
    EXPECT_EQ(SatelliteCells::DurationText(59), hour24 ? L"00:00:59" : L"12:00:59");
  }
  Core::SetHour24Reader({});
}

}  // namespace

// Declared outside the unnamed namespace, because inside it this would name a different function,
// local to this source file and without a definition.
bool StatusShootStatesRegistered();

namespace {

TEST_F(SatellitesScreenTest, TheGalleryStateFillsTheTableWithTheSampleSatellites) {
  ASSERT_TRUE(StatusShootStatesRegistered());
  const std::vector<ShootStates::State> states = ShootStates::ForScreen(372);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].name, "satellites");
  states[0].prepare(*screen_);
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 60);
}

// Activation refreshes the table at once only after the start-up has finished; before it the
// rows stay as they are until the first tick.
TEST_F(SatellitesScreenTest, ActivationRefreshesOnlyOnceTheStartUpHasFinished) {
  // These two rows are the marker: they survive an activation that does not refresh and vanish
  // with one that does.
  screen_->UpdateSatellites(MakeEpoch({{1, 5, true, 40}, {2, 3, true, 20}}));
  ASSERT_EQ(screen_->GetModel().GetNumberOfRows(), 2);
  devices_.state.uiStarted.store(false);
  screen_->OnActivate();
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 2) << "no refresh before the start-up has finished";
  devices_.state.uiStarted.store(true);
  screen_->OnActivate();
  EXPECT_EQ(screen_->GetModel().GetNumberOfRows(), 0) << "refreshed at once: no receiver, no rows";
}

TEST_F(SatellitesScreenTest, EnterHoldsTheEpochUntilPressedAgainAndMarksOnlyTheTitle) {
  const std::wstring plain = screen_->GetCaption().ToWide();
  // The key returns false even though it acts. The setting and the title change at once, the
  // frozen state only with the next tick.
  EXPECT_FALSE(screen_->OnKeyDown(BaseSatelliteScreen::kEnterKey));
  EXPECT_TRUE(Settings::GetValueBoolById(BaseSatelliteScreen::kHoldSetting));
  EXPECT_EQ(screen_->GetTitle().ToWide(), plain + L" (frozen)");
  EXPECT_EQ(screen_->GetCaption().ToWide(), plain);
  // The hold takes effect at the next tick, which still refreshes once.
  EXPECT_FALSE(screen_->IsFrozen());
  screen_->DoAnimate(0);
  EXPECT_TRUE(screen_->IsFrozen());
  EXPECT_FALSE(screen_->OnKeyDown(2));  // another key changes nothing
  EXPECT_TRUE(screen_->IsFrozen());
  // Releasing needs no tick: the screen is unfrozen as soon as the key returns, unlike when the
  // hold began.
  screen_->OnKeyDown(BaseSatelliteScreen::kEnterKey);
  EXPECT_FALSE(screen_->IsFrozen());
  EXPECT_FALSE(Settings::GetValueBoolById(BaseSatelliteScreen::kHoldSetting));
  EXPECT_EQ(screen_->GetTitle().ToWide(), plain);
}

}  // namespace
