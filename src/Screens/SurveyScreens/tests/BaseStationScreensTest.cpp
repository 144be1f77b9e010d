// The fixed base station (16) and its base position (17): the position rows by source, filled
// only after the wait message was drawn, the round trip 16 -> 17 -> Apply back into the fixed-base
// model, the enter-position preset, a refusal told once, and "Next" warning without refusing.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "Screens/SurveyScreens/EnterPositionScreen.h"
#include "Screens/SurveyScreens/FixedBaseStationScreen.h"
#include "Screens/SurveyScreens/RefStationPositionScreen.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Text/TextConversion.h"

// The tests put a state into the fixed-base model, the base position model or the position-source
// setting, open a real screen on it and read its rows, messages and commands back. Open draws and
// steps the screen until its wait is over, so the rows are complete when a test looks at them.
// After a change of source the tests open the screen again rather than expect the open one to
// follow. Base and Ref return the program's own models, the same objects the screens work with, so
// a value set here is what a screen shows, and a value left behind stays in them.
bool FixedBaseStationScreenRegistered();
bool RefStationPositionScreenRegistered();
bool EnterPositionScreenRegistered();

namespace {

using namespace SurveyScreensTesting;
using SCREEN_MODEL::FixedBaseStationModel;
using SCREEN_MODEL::PositionWithSystem;
using SurveyScreens::CoordinateRow;

const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(kAction, L"Action", &CreateScreen<DummyScreen>, 8, 0),
                         RegisterScreen(RefStationPositionScreen::kPointsListScreenId, L"All Points",
                                        &CreateScreen<DummyScreen>, 8, 0)};

// The setting that picks the rows of the base position screen (17). The tests write "TypeIN",
// "Calculate" or "FromList" to it. The fixed base screen (16) goes by positionSource in its model
// instead, so a test of 16 sets that field and a test of 17 sets this key.
constexpr const char* kSource = "Stng/Survey/Actions/FixedBaseStation/PositionFrom";

FixedBaseStationModel& Base() { return *SCREEN_MODEL::GetProgramScreenModel<FixedBaseStationModel>(); }
SCREEN_MODEL::RefStationPositionModel& Ref() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::RefStationPositionModel>();
}

// Builds a position in geodetic WGS-84. The system field holds identifiers in storage order, so
// the constant is converted first. GetCoordinateSystemName, by contrast, is called below with the
// constant as it stands.
PositionWithSystem Wgs(double lat, double lon, double h) {
  PositionWithSystem p;
  p.first = lat;
  p.second = lon;
  p.third = h;
  p.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic);
  return p;
}

// True only when no text of the row is filled: a single coordinate is enough to make it false. The
// question-mark placeholders are text too, so a row showing them doesn't count as empty.
bool Empty(const CoordinateRow& row) {
  for (const std::wstring& t : row.texts)
    if (!t.empty()) return false;
  return true;
}

class BaseStationScreensTest : public SurveyScreensTest {
 protected:
  // The base fixture comes first, the reader last. If a screen isn't registered, the assertion
  // leaves SetUp early and GoogleTest skips the test body but still runs TearDown, which only sets
  // the pointer to null and so works in both cases.
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(FixedBaseStationScreenRegistered() && RefStationPositionScreenRegistered() &&
                EnterPositionScreenRegistered());
    // The program is given a plain pointer to a member of this fixture, so the reader has to be
    // taken out again before the fixture object goes.
    CS::SetCoordSysDescriptionReader(&reader_);
  }
  // Undoes SetUp in reverse order. GoogleTest makes a new fixture object for each test, so a
  // pointer left in place would refer to a destroyed reader in the next one.
  void TearDown() override {
    CS::SetCoordSysDescriptionReader(nullptr);
    SurveyScreensTest::TearDown();
  }
  // The wait message is drawn first, then the rows are filled at the next turn.
  template <class Screen>
  Screen* Open(int id, const wchar_t* message) {
    // Null when the screen shown isn't of the type asked for, so callers assert on the result
    // before they use it.
    auto* screen = Show<Screen>(id);
    if (!screen) return nullptr;
    // Each turn draws, which lets the wait move on, and then steps, which lets the due work run.
    // The limit of five turns makes a screen that never becomes idle fail at the check below
    // instead of hanging the run.
    for (int i = 0; i < 5 && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle; ++i) {
      screen->DoDraw();
      // Work due means that the message has been drawn and the rows are not filled yet, the one
      // moment at which its text can be checked. A screen that is idle from the start skips the
      // loop and this check with it.
      if (screen->GetWaitState() == CKP4BaseScreen::kWaitWorkDue) {
        EXPECT_TRUE(MessageShown());
        EXPECT_EQ(MessageText(), message);
      }
      Step();
    }
    // An EXPECT, since GoogleTest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitIdle);
    return screen;
  }
  FixedBaseStationScreen* OpenBase() { return Open<FixedBaseStationScreen>(16, L"Filling..."); }
  RefStationPositionScreen* OpenRef() { return Open<RefStationPositionScreen>(17, L"Reading info..."); }

  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader_;
};

// Three sources, three patterns of valid rows: calculated gives only WGS, a WGS-84 position from
// the list gives WGS and system, no source gives only system. A row that isn't valid has its
// caption greyed out.
TEST_F(BaseStationScreensTest, FixedBaseRowsFollowThePositionSource) {
  const std::wstring wgsName = GetCoordinateSystemName(SCREEN_MODEL::Ids::kWgs84Geodetic);
  // Kept to be put back at the end, because the model outlives the screens opened here.
  const PositionWithSystem nowhere = Base().position;

  Base().positionSource = FixedBaseStationModel::kCalculated;
  FixedBaseStationScreen* screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  // The code model is activated too, but the screen's own model stays the manager's current one.
  EXPECT_EQ(manager_->GetCurrentModel(), &Base());
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(screen->GetRows().wgs.valid);
  // A calculated position isn't known yet, so the valid WGS row shows a pattern of question marks
  // in place of digits: degrees, minutes and seconds for the latitude, three decimals for the
  // height.
  EXPECT_EQ(screen->GetRows().wgs.texts[0], L"??\u00BA??\u2032??.?????\u2033");
  EXPECT_EQ(screen->GetRows().wgs.texts[2], L"????.???");
  EXPECT_FALSE(screen->GetRows().local.valid);
  EXPECT_FALSE(screen->GetRows().system.valid);
  EXPECT_TRUE(screen->GetRows().local.caption->IsGrayedOut());
  EXPECT_TRUE(screen->GetRows().system.caption->IsGrayedOut());
  EXPECT_FALSE(screen->GetRows().wgs.caption->IsGrayedOut());
  // The greyed captions look it.
  const auto colour = [](const CKP4LabelControl* caption) { return caption->GetTextStyle().GetColor(); };
  // Colours are compared with each other and not with a fixed value, so a change of style doesn't
  // break the test as long as grey and normal captions still differ.
  EXPECT_NE(colour(screen->GetRows().local.caption), colour(screen->GetRows().wgs.caption));
  EXPECT_EQ(colour(screen->GetRows().local.caption), colour(screen->GetRows().system.caption));

  // A WGS-84 position: no local row, the system named.
  Base().positionSource = FixedBaseStationModel::kFromList;
  Base().position = Wgs(47.5, 19.25, 120.0);
  screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetRows().wgs.valid);
  EXPECT_FALSE(Empty(screen->GetRows().wgs));
  EXPECT_FALSE(screen->GetRows().local.valid);
  EXPECT_TRUE(screen->GetRows().system.valid);
  EXPECT_EQ(screen->GetRows().system.text, wgsName);
  EXPECT_EQ(colour(screen->GetRows().system.caption), colour(screen->GetRows().wgs.caption));
  EXPECT_NE(colour(screen->GetRows().local.caption), colour(screen->GetRows().wgs.caption));

  // No source: only the system of the model's position.
  Base().positionSource = FixedBaseStationModel::kNone;
  // The model still holds the WGS-84 position of the step before. That is why the system row has a
  // name to show although there is no source.
  screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->GetRows().wgs.valid);
  EXPECT_FALSE(screen->GetRows().local.valid);
  EXPECT_TRUE(screen->GetRows().system.valid);
  EXPECT_EQ(screen->GetRows().system.text, wgsName);
  Base().position = nowhere;
}

// The captions are narrow and the values of each row as wide as its coordinate needs; the
// system's name takes twice its caption.
TEST_F(BaseStationScreensTest, PositionRowsGiveEachLabelItsOwnWidth) {
  Base().positionSource = FixedBaseStationModel::kCalculated;
  // The loop value is a case number and not a screen id: 0 opens screen 16, 1 opens screen 17. The
  // rows pointer leads into the opened screen and is set anew in each pass.
  for (int screenId : {0, 1}) {
    const SurveyScreens::PositionRows* rows = nullptr;
    float rowHeight = 0;
    if (screenId == 0) {
      FixedBaseStationScreen* screen = OpenBase();
      ASSERT_NE(screen, nullptr);
      rows = &screen->GetRows();
      // The two screens share the row layout but not the height: half-height buttons here,
      // full-height ones on screen 17.
      rowHeight = screen->GetBuilder().GetLayout().GetButtonHeightHalf();
    } else {
      // The base position screen's rows are as high as the style's rows.
      RefStationPositionScreen* screen = OpenRef();
      ASSERT_NE(screen, nullptr);
      rows = &screen->GetRows();
      rowHeight = screen->GetBuilder().GetLayout().GetButtonHeight();
    }
    EXPECT_FLOAT_EQ(rows->local.caption->GetHeight(), rowHeight);
    EXPECT_FLOAT_EQ(rows->system.value->GetHeight(), rowHeight);
    SCOPED_TRACE(screenId == 0 ? "fixed base" : "reference station");
    for (const SurveyScreens::CoordinateRow* row : {&rows->local, &rows->wgs}) {
      // The third value is a quarter column less 40, so adding 40 gives the quarter back and the
      // other widths are checked against it. With a quarter of 200 the labels are 90, 265, 280 and
      // 160 wide, 795 together, which is 5 less than four quarters.
      const float quarter = row->values[2]->GetWidth() + 40.0f;
      EXPECT_FLOAT_EQ(row->caption->GetWidth(), quarter - 110.0f);
      EXPECT_FLOAT_EQ(row->values[0]->GetWidth(), quarter + 65.0f);
      EXPECT_FLOAT_EQ(row->values[1]->GetWidth(), quarter + 80.0f);
      // One row: each label after the one before it, with the grid's gap between them.
      const float gap = row->values[0]->GetRelXPos() - row->caption->GetRelXPos() - row->caption->GetWidth();
      EXPECT_FLOAT_EQ(row->values[1]->GetRelXPos(), row->values[0]->GetRelXPos() + row->values[0]->GetWidth() + gap);
      EXPECT_FLOAT_EQ(row->values[2]->GetRelXPos(), row->values[1]->GetRelXPos() + row->values[1]->GetWidth() + gap);
      EXPECT_FLOAT_EQ(row->values[2]->GetRelYPos(), row->caption->GetRelYPos());
    }
    EXPECT_FLOAT_EQ(rows->system.value->GetWidth(), 2.0f * rows->system.caption->GetWidth());
  }
}

TEST_F(BaseStationScreensTest, CodeOpensTheCodeScreenAndNextGoesOnWithoutAWord) {
  FixedBaseStationScreen* screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  // A plain value row: its arrow tells that it leads on.
  EXPECT_TRUE(screen->GetCodeButton()->GetShowArrow());
  Run(screen->GetCodeButton()->GetCaptionButton()->GetCommand());
  EXPECT_EQ(CurrentId(), FixedBaseStationScreen::kCodeScreenId);

  // A typed-in base without a usable position: "Next" opens 2 all the same.
  SCREEN_MODEL::RefStationPositionModel::BaseStationPosition info;
  // Only the source is set. The position keeps its defaults, which makes this the base without a
  // usable position.
  info.source = FixedBaseStationModel::kTypedIn;
  Base().SetBasePosition(info);
  screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  // "Next" is the plain forward switch to the action screen.
  const auto* next = dynamic_cast<const Commands::SwitchToScreen*>(screen->GetBottomLineButtons().right.command.get());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetScreenId(), kAction);
  EXPECT_EQ(next->GetMode(), 1);
  Run(screen->GetBottomLineButtons().right.command);
  // The forward switch slides the new screen in, so the slide is run to its end before the current
  // id is read.
  RunSlide();
  EXPECT_EQ(CurrentId(), kAction);
  EXPECT_FALSE(MessageShown());

  // The same way on for a calculated base, which also opens without a message.
  info.source = FixedBaseStationModel::kCalculated;
  Base().SetBasePosition(info);
  screen = OpenBase();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(MessageShown());
  Run(screen->GetBottomLineButtons().right.command);
  RunSlide();
  EXPECT_EQ(CurrentId(), kAction);
  EXPECT_FALSE(MessageShown());
}

TEST_F(BaseStationScreensTest, BasePositionTypedInComesBackToTheFixedBase) {
  Base().positionSource = FixedBaseStationModel::kCalculated;
  // The height alone is NaN. One missing coordinate is enough for the preset below to leave out
  // latitude and longitude as well.
  Base().position = Wgs(46.0, 18.0, std::numeric_limits<double>::quiet_NaN());
  FixedBaseStationScreen* base = OpenBase();
  ASSERT_NE(base, nullptr);
  Click(base->GetCoordinatesButton());
  RunSlide();
  ASSERT_EQ(CurrentId(), RefStationPositionScreen::kScreenId);

  // "Enter Position" with a NaN height presets no coordinate but names the system.
  auto& entered = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  // Read before the call, so that the check after it can tell whether the preset touched the
  // field.
  const double before = entered.first.GetValue();
  RefStationPositionScreen::EnterPosition();
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(CurrentId(), RefStationPositionScreen::kEnterPositionScreenId);
  // NaN never equals itself, so an untouched field that held NaN needs the second half of the
  // condition.
  EXPECT_TRUE(entered.first.GetValue() == before || (std::isnan(before) && std::isnan(entered.first.GetValue())));
  EXPECT_EQ(entered.GetCoordinateSystemId(), SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
  ASSERT_TRUE(entered.HasApplyHandler());

  // The typed position reaches the base position model; 17 shows it once the source says so.
  Set(kSource, L"TypeIN");
  // Hands the position straight to the model, in place of typing it on screen 89 and applying it
  // there.
  Ref().OnPositionEntered(Wgs(47.0, 19.0, 100.0));
  RefStationPositionScreen* ref = OpenRef();
  ASSERT_NE(ref, nullptr);
  EXPECT_TRUE(ref->GetRows().wgs.valid);
  EXPECT_FALSE(ref->GetRows().local.valid);
  EXPECT_TRUE(ref->GetRows().system.valid);

  // "Apply" hands it to the fixed-base model.
  ASSERT_TRUE(Ref().Apply());
  // The setting "TypeIN" arrives as kTypedIn, and 47 and 100 replace the 46 and the NaN height set
  // at the start.
  EXPECT_EQ(Base().positionSource, FixedBaseStationModel::kTypedIn);
  EXPECT_DOUBLE_EQ(Base().position.first, 47.0);
  EXPECT_DOUBLE_EQ(Base().position.third, 100.0);

  // "Calculate": the rows stay empty whatever the position.
  Set(kSource, L"Calculate");
  ref = OpenRef();
  ASSERT_NE(ref, nullptr);
  // The record still holds 47, 19, 100. On this screen "Calculate" greys the WGS row out, whereas
  // the fixed base screen keeps it valid with question marks.
  EXPECT_FALSE(ref->GetRows().wgs.valid);
  EXPECT_FALSE(ref->GetRows().system.valid);
  EXPECT_TRUE(ref->GetRows().wgs.caption->IsGrayedOut());
}

// "Enter Position" opens 89 in the system of the position the record holds, as the fixed-base
// screen handed it; the rows follow that system.
TEST_F(BaseStationScreensTest, EnterPositionOpensInTheRecordsSystem) {
  auto grid = boost::make_shared<_MapAnticorruptionLayer_::CoordSysObject>();
  grid->Name.Set(std::wstring(L"Site Grid"));
  grid->Sys.Set(std::wstring(L"CSP_UTM"));
  // The zone and the script below agree: zone 33 has its central meridian at 33 * 6 - 183 = 15
  // degrees, which is the 0.2618 radians given as the longitude of origin.
  grid->Zone.Set(std::wstring(L"33N"));
  grid->VSys.Set(std::wstring());
  grid->VZone.Set(std::wstring());
  grid->CoordSysType.Set(_DB_Specs_::GRID);
  // A system is named on the screen only when its script builds a transformation.
  grid->Transform.Set(std::wstring(
      L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
      L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
      L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
      L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
      L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>"));
  boost::uuids::uuid gridId{};
  // Fills gridId, which the table below copies by value, so the system has to be added before the
  // table is made.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->AddCoordSys_CurMap(grid, &gridId)));
  const struct {
    boost::uuids::uuid system;
    const wchar_t* name;
    const wchar_t* firstRow;
  } cases[] = {
      {SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic), L"WGS84", L"Latitude"},
      {gridId, L"Site Grid", L"North"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.name));
    PositionWithSystem held;
    // The position has a system but no coordinates, so the system has to carry over on its own.
    held.system = c.system;
    Ref().OnPositionEntered(held);
    Set(kSource, L"TypeIN");
    ASSERT_NE(OpenRef(), nullptr);
    RefStationPositionScreen::EnterPosition();
    RunUntilIdle();
    RunSlide();
    auto* entered = dynamic_cast<EnterPositionScreen*>(Current());
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(Ref().GetInfo().position.system, c.system);
    EXPECT_EQ(entered->GetSystemLabel()->GetLabel()->GetText().ToWide(), std::wstring(L"Coordinate System: ") + c.name);
    // Asserted before the rows are indexed. The first caption tells the kind of system: latitude
    // for a geodetic one, north for a grid.
    ASSERT_EQ(entered->GetRows().size(), 3u);
    EXPECT_EQ(entered->GetRows()[0]->GetCaption().ToWide(), c.firstRow);
  }
}

TEST_F(BaseStationScreensTest, APointThatCannotBeReadIsToldOnceAndFillsNothing) {
  Set(kSource, L"FromList");
  // The record holds a good position before the refusal, so the empty rows further down come from
  // the refusal and not from a lack of data.
  Ref().OnPositionEntered(Wgs(47.0, 19.0, 100.0));
  RefStationPositionScreen* ref = OpenRef();
  ASSERT_NE(ref, nullptr);
  RefStationPositionScreen::SelectFromList();
  RunUntilIdle();
  RunSlide();
  ASSERT_EQ(CurrentId(), RefStationPositionScreen::kPointsListScreenId);
  auto& points = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  EXPECT_EQ(points.title, L"Select Base Position");
  EXPECT_EQ(points.returnScreenId, RefStationPositionScreen::kScreenId);
  // A null id stands for a point that can't be read. NotifySelection reports the choice as the
  // list would, and the refusal waits in the model as error text until screen 17 opens.
  points.selectedObjectId = GUID{};
  points.NotifySelection();
  ASSERT_FALSE(Ref().GetErrorText().empty());

  ref = OpenRef();
  ASSERT_NE(ref, nullptr);
  EXPECT_FALSE(ref->GetRows().wgs.valid) << "a refusal leaves the rows empty";
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Point with NULL ID");
  // Showing the text also clears it, which is what keeps the next opening from telling it again.
  EXPECT_TRUE(Ref().GetErrorText().empty());
}

}  // namespace
