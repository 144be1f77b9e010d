// The polar plot from scripted satellites: GPS on the left plot, every other system on the
// right, the system letters, satellites without a position left out, and the quality level that
// counts L5 for GPS only.

#include <string>
#include <vector>

#include "Controls/Base/IRefreshable.h"
#include "Controls/SkyPlot/SkyPlot.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"
#include "ScreenModel/Receiver/tests/ReceiverModelFixtures.h"
#include "Screens/SystemToolsScreens/SkyPlotScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "SpectrumModel/ReferenceSnrTable.h"

namespace {

// Feeds hand-made satellites to the sky plot screen and checks which plot each lands on, its
// label, the layout and the quality level. Records built here are wrapped in a fake epoch, passed
// to UpdateSatellites and read back from the plots as labels. The level tests skip the screen and
// pass single records straight to the static QualityLevel. By default every signal slot holds 60,
// so a test changes only the value it is about.
WQRM::SatellitePtr Record(int system, int number, int elevation, int azimuth, std::uint8_t l5 = 60) {
  WQRM::SatellitePtr record = WQRM::SatelliteRecord::Acquire();
  record->SetSystem(system);
  // GLONASS keeps its number in the 8-bit slot field, other systems in the 16-bit one, which also
  // has room for numbers such as 193.
  if (system == WQRM::kSystemGlonass)
    record->SetSlotNumber(static_cast<std::uint8_t>(number));
  else
    record->SetNumberOrChannel(static_cast<std::int16_t>(number));
  record->SetKind(1);
  record->SetElevation(static_cast<std::int8_t>(elevation));
  record->SetAzimuth(static_cast<std::uint16_t>(azimuth));
  for (int slot = 0; slot < 4; ++slot) record->SetCn0(slot, 60);
  // Slot 4 is the L5 signal and is set apart from the loop, so it alone can be made weak.
  record->SetCn0(4, l5);
  return record;
}

// Starts as an empty fake epoch and then replaces the records in its satellite set. The
// static_cast is unchecked and relies on FakeEpoch holding a SatelliteSet.
class EpochOf : public ReceiverModelsTest::FakeEpoch {
 public:
  explicit EpochOf(const std::vector<WQRM::SatellitePtr>& records) : FakeEpoch({}) {
    auto* set = static_cast<ReceiverModelsTest::SatelliteSet*>(GetSatellites().get());
    set->satellites_ = records;
  }
};

// Keeps the plot's own order, so comparing the result checks the order of the points too.
std::vector<std::wstring> Labels(const SkyPlot& plot) {
  std::vector<std::wstring> labels;
  for (const auto& satellite : plot.GetSatellites()) labels.push_back(satellite.GetLabel().ToWide());
  return labels;
}

// The SBAS flag outranks the system: system 1 with the flag gives S133, not G133. System 8 has no
// letter and shows the bare number.
TEST(SkyPlotLabelTest, LettersBySystemWithSbasFirst) {
  EXPECT_EQ(SkyPlotScreen::Label(1, false, 12), L"G12");
  EXPECT_EQ(SkyPlotScreen::Label(2, false, 5), L"R5");
  EXPECT_EQ(SkyPlotScreen::Label(3, false, 4), L"L4");
  EXPECT_EQ(SkyPlotScreen::Label(1, true, 133), L"S133");
  EXPECT_EQ(SkyPlotScreen::Label(8, false, 193), L"193");
}

class SkyPlotScreenTest : public SystemToolsScreensTest {};

TEST_F(SkyPlotScreenTest, GpsGoesLeftOthersRightAndNoPositionNoPoint) {
  Open(SkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<SkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetGpsPlot()->GetSatellites().empty());
  EXPECT_EQ(screen->GetGpsPlot()->GetCaption()->GetLabel()->GetText().ToWide(), L"GPS");
  EXPECT_EQ(screen->GetOthersPlot()->GetCaption()->GetLabel()->GetText().ToWide(), L"GLN+GAL+SBAS");

  // Of six records four remain: G12 and G3 on the left, R5 and L4 on the right. Number 7 drops out
  // for its elevation of 127 and number 9 for its azimuth of 65535, the largest values their
  // fields hold.
  screen->UpdateSatellites(boost::intrusive_ptr<WQRM::IEpoch>(new EpochOf(
      {Record(1, 12, 45, 90), Record(2, 5, 30, 180), Record(3, 4, 60, 270), Record(1, 7, 127, 10),
       Record(2, 9, 20, 65535), Record(1, 3, 10, 300)})));
  EXPECT_EQ(Labels(*screen->GetGpsPlot()), (std::vector<std::wstring>{L"G12", L"G3"}));
  EXPECT_EQ(Labels(*screen->GetOthersPlot()), (std::vector<std::wstring>{L"R5", L"L4"}));
  EXPECT_FLOAT_EQ(screen->GetGpsPlot()->GetSatellites()[0].GetElevation(), 45.0f);
  EXPECT_FLOAT_EQ(screen->GetGpsPlot()->GetSatellites()[0].GetAzimuth(), 90.0f);

  // A null epoch must empty both plots rather than leave the last satellites standing.
  screen->UpdateSatellites(nullptr);
  EXPECT_TRUE(screen->GetGpsPlot()->GetSatellites().empty());
  EXPECT_TRUE(screen->GetOthersPlot()->GetSatellites().empty());
}

TEST_F(SkyPlotScreenTest, BothPlotsEndAtTheScreensFootWithTheirDiscsAsWideAsThePlots) {
  Open(SkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<SkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  for (SkyPlot* plot : {screen->GetGpsPlot(), screen->GetOthersPlot()}) {
    const CGUIRect box = plot->GetAbsRect();
    EXPECT_LE(box.y2, screen->GetAbsRect().y2);
    // The width must match exactly, while the foot is only bounded, so a disc may end above its
    // plot's lower edge.
    EXPECT_FLOAT_EQ(plot->GetPlotRect().GetWidth(), box.GetWidth());
    EXPECT_LE(plot->GetPlotRect().y2, box.y2);
  }
}

// The screen framework's refresh after a command reaches the screen's refreshable children too,
// beside the satellites' redraw that shares its name.
TEST_F(SkyPlotScreenTest, AFrameworkRefreshStillRefreshesTheChildren) {
  struct Counted : CGUIObject, IRefreshable {
    explicit Counted(CGUICompositeObject* parent) : CGUIObject(parent, 0, 0, 1, 1, NO_HANDLE) {}
    void Refresh() override { ++count; }
    int count = 0;
  };
  Open(SkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<SkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  auto* child = new Counted(screen);
  // Calling through the interface selects the framework's Refresh, not the screen's other function
  // of that name.
  static_cast<IRefreshable*>(screen)->Refresh();
  EXPECT_EQ(child->count, 1);
}

TEST(SkyPlotLevelTest, AWeakL5CountsForGpsOnlyAndUntrackedIsThree) {
  const WQRM::ReferenceSnrTable table;
  const WQRM::SatellitePtr strong = Record(1, 1, 45, 0);
  const WQRM::SatellitePtr gpsWeakL5 = Record(1, 2, 45, 0, 1);
  const WQRM::SatellitePtr glonassWeakL5 = Record(2, 3, 45, 0, 1);
  const int nominal = SkyPlotScreen::QualityLevel(table, *strong);
  // A higher level means a worse signal; both records differ in L5 only, 1 against 60.
  EXPECT_GT(SkyPlotScreen::QualityLevel(table, *gpsWeakL5), nominal);
  // The same GLONASS satellite with L5 at 1 and at 60 must get one level.
  EXPECT_EQ(SkyPlotScreen::QualityLevel(table, *glonassWeakL5), SkyPlotScreen::QualityLevel(table, *Record(2, 3, 45, 0)));
  const WQRM::SatellitePtr lost = Record(1, 4, 45, 0);
  // The signals stay at 60, so the kind of 0 alone has to bring the level to 3.
  lost->SetKind(0);
  EXPECT_EQ(SkyPlotScreen::QualityLevel(table, *lost), 3);
}

}  // namespace
