// The info tiles of the right and left columns as laid out and refreshed: their icons as large as
// their pictures and drawn over the labels they share room with, a redraw asked on every update,
// the RTK tile empty once the command port is down, the receiver's memory read as the memory tile
// updates, the stake-line tile waiting for the line's
// stake point, and the title's lines as the settings give them.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActionScreenWorld.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/CKP4LinkControls.h"
#include "Screens/ActionScreen/Controls/CKP4MemoryControl.h"
#include "Screens/ActionScreen/Controls/CKP4MicrophoneControl.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/Controls/CKP4ResultControls.h"
#include "Screens/ActionScreen/Controls/CKP4SatellitesControl.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyStateControl.h"
#include "Screens/ActionScreen/Controls/CKP4TitleControl.h"
#include "Screens/ActionScreen/Controls/CKP4TrackInfoControls.h"
#include "Screens/ActionScreen/Controls/ReceiverMemory.h"
#include "Screens/ActionScreen/Controls/TimerTexts.h"
#include "Survey/StakeActions.h"

namespace ActionScreenTest {
namespace {

using ActionScreen::CKP4BaseActionScreenControl;
using Make = std::function<std::unique_ptr<CKP4BaseActionScreenControl>(const StylesGen::IControlTemplates&)>;

template <typename T>
Make Maker() {
  return [](const StylesGen::IControlTemplates& templates) { return std::make_unique<T>(nullptr, 0, 0, templates); };
}

struct TileCase {
  const char* name;
  Make make;
};

const std::vector<TileCase>& IconTiles() {
  static const std::vector<TileCase> tiles = {
      {"Receiver", Maker<ActionScreen::CKP4ReceiverControl>()},
      {"Transmitter", Maker<ActionScreen::CKP4TransmitterControl>()},
      {"Receiver and Transmitter", Maker<ActionScreen::CKP4RecAndTransControl>()},
      {"Neither Receiver nor Transmitter", Maker<ActionScreen::CKP4NoReceiverControl>()},
      {"SurveyState", Maker<ActionScreen::CKP4SurveyStateControl>()},
      {"Satellites", Maker<ActionScreen::CKP4SatellitesControl>()},
      {"Microphone", Maker<ActionScreen::CKP4MicrophoneControl>()},
      {"SurveyManaging - Parcel", Maker<ActionScreen::CKP4ParcelControl>()},
      {"SurveyManaging - StopAndGo", Maker<ActionScreen::CKP4StopAndGoSurveyControl>()},
  };
  return tiles;
}

class InfoTileLayoutTest : public ActionScreenWorld {
 protected:
  const StylesGen::IControlTemplates& Templates() {
    if (Current() == nullptr) OpenActionScreen();
    return Tile(L"RTK")->Templates();
  }
  static long Invalidations() { return CKP4BaseActionScreenControl::GetInvalidationCount(); }
};

// A box other than the picture's is a wrong hit and redraw area and a wrong size for the
// automation; on the link tiles the icons come after the labels, so they are drawn over them.
TEST_F(InfoTileLayoutTest, IconsAreTheirPicturesSizeAndTheLinkIconsAreDrawnOverTheLabels) {
  // A size no tile's box had.
  for (int image = StylesGen::kFirstImageResource; image <= StylesGen::kLastImageResource; ++image)
    gfx_->SetImageSize(ImageResource_t{image}, 37, 29);
  for (const TileCase& tile : IconTiles()) {
    std::unique_ptr<CKP4BaseActionScreenControl> made = tile.make(Templates());
    bool iconSeen = false, labelAfterIcon = false;
    for (unsigned i = 0; i < made->GetNumberOfChildren(); ++i) {
      if (auto* icon = dynamic_cast<CKP4Image*>(made->GetChild(i))) {
        iconSeen = true;
        EXPECT_EQ(icon->GetWidth(), 37) << tile.name << " child " << i;
        EXPECT_EQ(icon->GetHeight(), 29) << tile.name << " child " << i;
      } else if (dynamic_cast<CKP4LabelControl*>(made->GetChild(i)) != nullptr && iconSeen) {
        labelAfterIcon = true;
      }
    }
    EXPECT_TRUE(iconSeen) << tile.name;
    const std::string name = tile.name;
    if (name.find("Receiver") != std::string::npos || name == "Transmitter") {
      EXPECT_FALSE(labelAfterIcon) << name << ": a label made after an icon is drawn over it";
    }
  }
}

// Each update ends in the tile's redraw (under the test switch, on by default), also when it shows
// nothing new; the StopAndGo tile, whose update has no such step, asks for none.
TEST_F(InfoTileLayoutTest, EveryUpdateRedrawsTheTileEvenWithNothingNew) {
  for (const TileCase& tile : IconTiles()) {
    std::unique_ptr<CKP4BaseActionScreenControl> made = tile.make(Templates());
    const bool redraws = std::string(tile.name).rfind("SurveyManaging", 0) != 0;
    for (int pass = 0; pass < 2; ++pass) {
      const long before = Invalidations();
      made->Update();
      EXPECT_EQ(Invalidations(), before + (redraws ? 1 : 0)) << tile.name << " pass " << pass;
    }
  }
  // The stake-line tile redraws also while the line has no stake point.
  ActionScreen::CKP4StakeLineInfoOutControl stakeLine(nullptr, 594, 210, Templates());
  const long beforeStakeLine = Invalidations();
  stakeLine.Update();
  EXPECT_EQ(Invalidations(), beforeStakeLine + 1);
  // The StopAndGo icon follows the action's state, and the tile still asks for no redraw.
  survey_->CreateSurveyAction(5);
  ActionScreen::CKP4StopAndGoSurveyControl stopAndGo(nullptr, 0, 0, Templates());
  SURVEY::GetSurveyAction()->SetMode(1);
  const long beforeStanding = Invalidations();
  stopAndGo.Update();
  EXPECT_EQ(stopAndGo.GetIcon(), IMG_CONTROLS_ACTIONSCREEN_ICONS_STATIONARY);
  EXPECT_EQ(Invalidations(), beforeStanding);
  Set("Stng/ActionScreen/Test/controls_invalidation", L"off");
  ActionScreen::CKP4SatellitesControl satellites(nullptr, 0, 0, Templates());
  const long before = Invalidations();
  satellites.Update();
  EXPECT_EQ(Invalidations(), before) << "the switch off asks for no redraw";
}

// The board's link with its command port reported down: the last epoch is still kept.
class PortDown : public CountingLink {
 public:
  using CountingLink::CountingLink;
  bool IsCommandPortConnected() override { return false; }
};

TEST_F(InfoTileLayoutTest, TheRtkTileHasNoSolutionWhileTheCommandPortIsDown) {
  ASSERT_NO_FATAL_FAILURE(StartBoard("rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.010 0.018\n"));
  ASSERT_NE(OpenActionScreen(), nullptr);
  ASSERT_TRUE(Epochs(2));
  Advance(1100);
  ASSERT_EQ(Property(L"RTK", "AccuracyType"), "RTK Fixed");
  ActionScreen::SetReceiverLink(std::make_shared<PortDown>(counting_));
  ASSERT_TRUE(counting_->GetLastEpoch());
  Tile(L"RTK")->Update();
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "");
  ActionScreen::SetReceiverLink(counting_);
}

// The tile shows the line's offsets once the stake point is computed (the map panel's drawing
// does it), not before.
TEST_F(InfoTileLayoutTest, TheStakeLineTileWaitsForTheLinesStakePoint) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  survey_->CreateSurveyAction(8);
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(SURVEY::GetSurveyAction());
  ASSERT_NE(line, nullptr);
  const auto at = [](double north, double east) {
    CoordPoint point;
    point.SetLatitude(47.5 + north / 111320.0).SetLongitude(19.0 + east / 75220.0).SetHeight(130);
    point.SolutionType = 4;
    return point;
  };
  line->SetStartPoint(at(-3, -2));
  line->SetEndPoint(at(3, 2));
  line->AddCoordinate(at(0, 1), SURVEY::kMeasuredCoordinate);
  ActionScreen::CKP4StakeLineInfoOutControl tile(nullptr, 594, 210, Templates());
  const AutoTests::PropertyMap blank = tile.GetAutoTestProperties();
  EXPECT_EQ(blank.at("NorthValue"), "") << "both ends and a position, no stake point yet";
  EXPECT_FALSE(line->IsProjectionValid()) << "the tile computes no stake point";
  CoordPoint projection;
  line->ComputeProjection(projection);
  tile.Update();
  EXPECT_NE(tile.GetAutoTestProperties().at("NorthValue"), "");
}

// Each update asks the receiver for its memory and shows what it answers at once; a port that is
// closed or a figure it cannot read shows the placeholder at once, not the last figures.
TEST_F(InfoTileLayoutTest, TheMemoryTileShowsTheReceiversAnswerOfTheSameUpdate) {
  const StylesGen::IControlTemplates& templates = Templates();
  ActionScreen::ReceiverMemory& memory = ActionScreen::ReceiverMemory::Instance();
  struct Restore {
    ActionScreen::ReceiverMemory& memory;
    ~Restore() { memory.SetReader(nullptr); }
  } restore{memory};
  bool answers = true;
  int reads = 0;
  memory.SetReader([&](std::int64_t& size, std::int64_t& free) {
    ++reads;
    size = 8000000000;
    free = 2000000000;
    return answers;
  });
  ActionScreen::CKP4MemoryControl tile(nullptr, 4, 299, templates);
  EXPECT_EQ(reads, 1) << "the construction's update reads it";
  EXPECT_EQ(tile.GetAutoTestProperties().at("InternalMemory"), "7.5/ 1.86GB") << "the first look has the figures";
  answers = false;
  tile.Update();
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(tile.GetAutoTestProperties().at("InternalMemory"), "-- / -- GB");
}

// A recording line names its format and, with no period from the recorder (none runs, or no
// survey), the period setting's value; the caption of a memory that records turns green.
TEST_F(InfoTileLayoutTest, TheMemoryTilesRecordingLinesFallBackToThePeriodSetting) {
  Set("Stng/Gnss/RecordData/InternalMemoryFormat", L"None");
  Set("Stng/Gnss/RecordData/SDCardFormat", L"BWX");
  const StylesGen::IControlTemplates& templates = Templates();
  survey_->StartSurvey();
  ActionScreen::CKP4MemoryControl tile(nullptr, 4, 299, templates);
  const AutoTests::PropertyMap properties = tile.GetAutoTestProperties();
  EXPECT_EQ(properties.at("Recording SD Format"), "BWX");
  EXPECT_EQ(properties.at("Recording SD Period"),
            Util::WideToUtf8(Settings::GetValueTextById("Stng/Gnss/RecordData/SDCardPeriod")));
  EXPECT_EQ(properties.at("Recording Inner Format"), "");
  survey_->StopSurvey();
}

// The duration is a number only when its whole text is one: blanks, a decimal point or a word
// after it make it the largest 32-bit value.
TEST_F(InfoTileLayoutTest, TheTimedDurationParsesOnlyAWholeIntegerText) {
  const struct {
    const wchar_t* text;
    long long seconds;
  } cases[] = {{L"60", 60}, {L"-5", -5}, {L" 60", INT_MAX}, {L"60 ", INT_MAX}, {L"60.0", INT_MAX},
               {L"", INT_MAX},  {L"2147483648", INT_MAX}};
  for (const auto& c : cases) {
    Set("Stng/Gnss/Duration/Length", c.text);
    EXPECT_EQ(ActionScreen::TimedDurationSeconds(), c.seconds) << Util::WideToUtf8(c.text);
  }
}

// The NEU tile's labels are made set by set, each set captions first, then values, then units
// (a row's three labels share its line, so this is their drawing order).
TEST_F(InfoTileLayoutTest, TheNeuLabelsAreMadeCaptionsThenValuesThenUnits) {
  ActionScreen::CKP4NEUControl2 tile(nullptr, 594, 210, Templates());
  std::vector<std::pair<eC_Value, eC_Value>> boxes;  // x and y of each label, in order
  for (unsigned i = 0; i < tile.GetNumberOfChildren(); ++i)
    if (dynamic_cast<CKP4LabelControl*>(tile.GetChild(i)) != nullptr)
      boxes.emplace_back(tile.GetChild(i)->GetRelXPos(), tile.GetChild(i)->GetRelYPos());
  const std::vector<std::pair<eC_Value, eC_Value>> expected = {
      {6, 1},  {6, 28},  {6, 55},  {28, 1}, {28, 28}, {28, 55}, {6, 1}, {6, 28}, {6, 55},
      {6, 1},  {6, 28},  {6, 55},  {38, 1}, {38, 28}, {38, 55}, {6, 1}, {6, 28}, {6, 55}};
  EXPECT_EQ(boxes, expected);
}

// A line the settings leave empty stays empty; only the lines the survey type gives no text hold
// a blank.
TEST_F(InfoTileLayoutTest, AnEmptyParcelNameLeavesTheUpLineEmpty) {
  Set("Stng/Common/Survey/ParcelSurvey/ParcelName", L"");
  survey_->CreateSurveyAction(2);
  const ActionScreen::TitleTexts texts = ActionScreen::MakeTitleTexts();
  EXPECT_EQ(texts.up, L"");
  EXPECT_EQ(texts.centre, L" ");
}

}  // namespace
}  // namespace ActionScreenTest
