// The tiles that fill the action screen's slots and the title in the status bar, over the same
// headless world: their texts and properties from real settings and survey state, the clamped
// timed progress, the delay countdown, the link variants, the column's second row, the centre
// panel's captions, and the camera panel that the screen's kit tree owns.

#include <gtest/gtest.h>

#include "Survey/StakeActions.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "ActionScreenWorld.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Controls/Base/ReadableColour.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarExtraControl.h"
#include "ScreenModel/Action/ResultCoordinateLines.h"
#include "ScreenModel/Action/SurveyElapsedTime.h"
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"
#include "Screens/ActionScreen/Controls/CKP4AS_CameraControl.h"
#include "Screens/ActionScreen/Controls/CKP4CenterPanelControl.h"
#include "Screens/ActionScreen/Controls/CKP4DelayControl.h"
#include "Screens/ActionScreen/Controls/CKP4LinkControls.h"
#include "Screens/ActionScreen/Controls/CKP4PositionControl.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/Controls/CKP4ResultControls.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/Controls/CKP4TimerControls.h"
#include "Screens/ActionScreen/Controls/CKP4TitleControl.h"
#include "Screens/ActionScreen/Controls/CKP4TrackInfoControls.h"
#include "Screens/ActionScreen/Controls/LinkInfo.h"
#include "Screens/ActionScreen/Controls/TimerTexts.h"

namespace ActionScreenTest {
namespace {

using ActionScreen::CKP4ActionScreen;
using ActionScreen::CKP4BaseActionScreenControl;

// The window's top bar as far as the action screen uses it: it owns the control handed to it.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar, public IStatusBarExtraControl {
 public:
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 56) {}
  void SetTitle(const eC_String& title) override { title_ = title.ToWide(); }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return eC_String(title_); }
  void SetExtraControl(CGUIObject* control) override {
    if (extra_ != nullptr && extra_ != control) {
      RemoveObject(extra_);
      delete extra_;
      ++deleted;
    }
    extra_ = control;
    if (extra_ != nullptr) AddObject(extra_);
  }
  CGUIObject* GetExtraControl() const override { return extra_; }
  void ShowTitleAndBackground() override { titleShown = true; }
  void HideTitleAndBackground() override { titleShown = false; }

  bool titleShown = true;
  int deleted = 0;
  std::wstring title_;

 private:
  CGUIObject* extra_ = nullptr;
};

class ActionScreenTilesTest : public ActionScreenWorld {
 protected:
  void SetUp() override {
    ActionScreenWorld::SetUp();
    bar_ = new TitleBar(nullptr);
    window_->SetStatusBar(bar_);
  }
  void TearDown() override {
    manager_->ClearScreenCache();
    window_->SetStatusBar(nullptr);
    delete bar_;
    ActionScreenWorld::TearDown();
  }
  ActionScreen::CKP4TitleControl* BarTitle() const {
    return dynamic_cast<ActionScreen::CKP4TitleControl*>(bar_->GetExtraControl());
  }
  std::string TitleProperty(const char* name) const {
    const AutoTests::PropertyMap properties = BarTitle()->GetAutoTestProperties();
    return properties.at(name);
  }
  void RefreshNow() {
    Model().redrawRequested = true;
    Advance(100);
  }

  TitleBar* bar_ = nullptr;
};

// The tiles shown together never cover each other; the delay count is drawn over the middle on
// purpose and is left out. The 600 px position line runs on under the compass tile, which is
// drawn over its end, and over the map panel's foot.
TEST_F(ActionScreenTilesTest, NoTwoShownTilesOverlap) {
  auto overlaps = [this](const char* state) {
    auto* screen = dynamic_cast<CKP4ActionScreen*>(Current());
    const auto drawnAt = [screen](const CGUIObject* tile) {
      for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
        if (screen->GetChild(i) == tile) return static_cast<int>(i);
      return -1;
    };
    for (const auto& a : screen->GetRegistry().GetControls())
      for (const auto& b : screen->GetRegistry().GetControls()) {
        if (a.first >= b.first || a.first == L"Delay" || b.first == L"Delay") continue;
        if (a.first == L"Azimuth Compass" && b.first == L"Position") {
          EXPECT_EQ(b.second->GetWidth(), 600) << state;
          EXPECT_GT(drawnAt(a.second), drawnAt(b.second)) << state << ": the compass is drawn over the line's end";
          continue;
        }
        if (a.first == L"Map" && b.first == L"Position") {
          // The map panel's foot reaches 2 px into the line's row; the line, drawn after it, has
          // its text from 3 px down.
          EXPECT_EQ(a.second->GetRelYPos() + a.second->GetHeight(), b.second->GetRelYPos() + 2) << state;
          const auto* line = dynamic_cast<const ActionScreen::CKP4PositionControl*>(b.second);
          ASSERT_NE(line, nullptr);
          EXPECT_GE(line->GetRelYPos() + line->GetLabel()->GetRelYPos(), a.second->GetRelYPos() + a.second->GetHeight())
              << state << ": the line's text starts below the panel";
          EXPECT_GT(drawnAt(b.second), drawnAt(a.second)) << state << ": the line is drawn over the panel's foot";
          continue;
        }
        const CKP4BaseActionScreenControl& p = *a.second;
        const CKP4BaseActionScreenControl& q = *b.second;
        const bool apart = p.GetRelXPos() + p.GetWidth() <= q.GetRelXPos() ||
                           q.GetRelXPos() + q.GetWidth() <= p.GetRelXPos() ||
                           p.GetRelYPos() + p.GetHeight() <= q.GetRelYPos() ||
                           q.GetRelYPos() + q.GetHeight() <= p.GetRelYPos();
        EXPECT_TRUE(apart) << state << ": " << Util::WideToUtf8(a.first) << " / " << Util::WideToUtf8(b.first);
      }
  };
  ASSERT_NE(OpenActionScreen(), nullptr);
  overlaps("default");
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  RefreshNow();
  overlaps("survey-managing");
  Model().alternateLayout = true;
  RefreshNow();
  overlaps("centre panel");
}

TEST_F(ActionScreenTilesTest, TheTitleStandsInTheBarWhileTheScreenIsActiveAndGreysWhileSurveying) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(BarTitle(), nullptr);
  EXPECT_EQ(BarTitle(), screen->GetTitleControl());
  EXPECT_EQ(BarTitle()->GetAutoTestId(), "Title");
  EXPECT_EQ(BarTitle()->GetRelXPos(), 252);
  EXPECT_EQ(BarTitle()->GetRelYPos(), 4);
  EXPECT_TRUE(BarTitle()->GetCommand()) << "it opens the survey screen";
  EXPECT_FALSE(bar_->titleShown) << "the bar's own title gives way";
  EXPECT_EQ(TitleProperty("CenterLabel"), Util::WideToUtf8(ActionScreen::MakeTitleTexts().centre));
  EXPECT_EQ(TitleProperty("UpLabel"), " ");
  EXPECT_EQ(TitleProperty("DownLabel"), " ");
  EXPECT_FALSE(BarTitle()->IsGrayedOut());

  survey_->StartSurvey();
  RefreshNow();
  EXPECT_TRUE(BarTitle()->IsGrayedOut());
  survey_->StopSurvey();
  RefreshNow();
  EXPECT_FALSE(BarTitle()->IsGrayedOut());

  // Leaving removes it (the bar deletes it); coming back makes a new one.
  screen->OnDeactivate();
  EXPECT_EQ(bar_->GetExtraControl(), nullptr);
  EXPECT_EQ(screen->GetTitleControl(), nullptr);
  EXPECT_EQ(bar_->deleted, 1);
  EXPECT_FALSE(bar_->titleShown) << "the main window shows the bar's title again for the next screen";
  screen->OnActivate();
  EXPECT_NE(BarTitle(), nullptr);

  // Switched off: no title at all while the screen is shown.
  screen->OnDeactivate();
  Set("Stng/ActionScreen/Test/title_visibility", L"off");
  screen->OnActivate();
  EXPECT_EQ(bar_->GetExtraControl(), nullptr);
  EXPECT_FALSE(bar_->titleShown);
}

TEST_F(ActionScreenTilesTest, TitleLinesFollowTheSurveyType) {
  Set("Stng/Common/Survey/ParcelSurvey/ParcelName", L"Field A");
  survey_->CreateSurveyAction(2);
  ActionScreen::TitleTexts parcel = ActionScreen::MakeTitleTexts();
  EXPECT_EQ(parcel.up, L"Field A");
  EXPECT_EQ(parcel.centre, L" ");
  EXPECT_NE(parcel.down.find(L" (1)"), std::wstring::npos) << "a new parcel counts the point measured next";

  survey_->CreateSurveyAction(7);
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"---") << "no target chosen";
  survey_->CreateSurveyAction(8);
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"**---**");
  // The title names the line's target once the line has its stake point: both ends and a
  // position are not enough until the map panel's drawing computes it.
  Model().stakeInfoText = L"Line 1";
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(SURVEY::GetSurveyAction());
  ASSERT_NE(line, nullptr);
  const auto at = [](double north, double east) {
    CoordPoint point;
    point.SetLatitude(47.5 + north / 111320.0).SetLongitude(19.0 + east / 75220.0).SetHeight(130);
    point.SolutionType = 4;
    return point;
  };
  line->SetStartPoint(at(-3, -2));
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"**---**") << "one end is no line";
  line->SetEndPoint(at(3, 2));
  line->AddCoordinate(at(0, 1), SURVEY::kMeasuredCoordinate);
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"**---**") << "the title computes no stake point";
  CoordPoint projection;
  line->ComputeProjection(projection);
  ASSERT_TRUE(line->IsProjectionValid());
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"Line 1");
  survey_->CreateSurveyAction(9);
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"---");
  // An offset survey names the point it measures next from its own task, whoever installed the
  // model's sources (none here).
  survey_->CreateSurveyAction(12);
  EXPECT_EQ(ActionScreen::MakeTitleTexts().centre, L"P1");
}

// A finished parcel keeps its points until the next start begins a new one: the title counts
// the new parcel's first point, not the old parcel's next.
TEST_F(ActionScreenTilesTest, TheParcelTitleCountsFromOneOnceTheParcelIsFinished) {
  survey_->CreateSurveyAction(2);
  SURVEY::ISurveyAction* parcel = SURVEY::GetSurveyAction();
  ASSERT_NE(parcel, nullptr);
  for (int i = 0; i < 2; ++i) {
    CoordPoint point;
    point.SetLatitude(47.5 + i * 0.0001).SetLongitude(19.0).SetHeight(130);
    point.SolutionType = 4;
    survey_->StartSurvey();
    parcel->AddCoordinate(point, SURVEY::kMeasuredCoordinate);
    survey_->StopSurvey();
  }
  ASSERT_EQ(parcel->GetStoredCount(), 2);
  EXPECT_NE(ActionScreen::MakeTitleTexts().down.find(L" (3)"), std::wstring::npos)
      << Util::WideToUtf8(ActionScreen::MakeTitleTexts().down);
  survey_->EndSurvey();
  ASSERT_TRUE(parcel->IsObjectClosed());
  ASSERT_EQ(parcel->GetStoredCount(), 2) << "the finished parcel's points stay until the next start";
  EXPECT_NE(ActionScreen::MakeTitleTexts().down.find(L" (1)"), std::wstring::npos)
      << Util::WideToUtf8(ActionScreen::MakeTitleTexts().down);
}

TEST(ActionScreenTimerTexts, ElapsedTimeLeftAndTheClampedProgress) {
  const struct {
    long long seconds;
    const wchar_t* text;
  } times[] = {{3725, L"01:02:05"}, {59, L"00:00:59"}, {360000, L"100:00:00"}, {0, L"00:00:00"},
               {2147483647, L"596523:14:07"}, {-5, L"00:00:-5"}, {-3725, L"-1:-2:-5"}};
  for (const auto& t : times) EXPECT_EQ(ActionScreen::FormatElapsedTime(t.seconds), t.text) << t.seconds;

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int elapsed;
    long long duration;
    unsigned bar;
  } progress[] = {{15, 60, 25}, {1, 7, 14}, {3, 7, 43}, {0, 0, 0}, {5, 0, 0}, {5, -10, 0}, {90, 60, 100},
                  {0, 2147483647, 0}};
  for (const auto& p : progress) {
    const double percent = ActionScreen::TimedProgressPercent(p.elapsed, p.duration);
    EXPECT_TRUE(percent >= 0.0 && percent <= 100.0) << p.elapsed << "/" << p.duration;
    EXPECT_EQ(ActionScreen::ProgressBarValue(percent), p.bar) << p.elapsed << "/" << p.duration;
  }
  EXPECT_EQ(ActionScreen::ProgressBarValue(nan), 0u);
  EXPECT_EQ(ActionScreen::ProgressBarValue(1e300), 100u);
}

// Every count a 32-bit integer holds is stored as it comes out, whatever its sign; only a result
// beyond 32 bits or one that is no number stores 0.
TEST(ActionScreenTimerTexts, ElapsedSecondsAreTheEpochsTimesTheIntervalRoundedHalfUp) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int epochs;
    double interval;
    int seconds;
  } cases[] = {{9, 0.5, 5},          {3, 0.5, 2},           {0, 1.0, 0},           {2147483647, 1.0, 2147483647},
               {2147483647, 0.5, 1073741824}, {5, -1.0, -5},  {3, -0.5, -1},         {2147483647, -1.0, -2147483647},
               {-2147483647 - 1, 1.0, -2147483647 - 1},       {2147483647, 2.0, 0}, {1073741824, 2.0, 0},
               {1073741823, 2.0, 2147483646},                 {1, nan, 0},           {1, inf, 0},
               {0, inf, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SCREEN_MODEL::SurveyElapsedSeconds(c.epochs, c.interval), c.seconds) << c.epochs << " x " << c.interval;
}

TEST(ActionScreenTimerTexts, TheDelayCountsWholeSecondsLeftDownToZero) {
  const struct {
    double delay, elapsed;
    long long left;
  } cases[] = {{5, 0.2, 5}, {5, 4.0005, 1}, {5, 7, 0}, {10, 0, 10}, {10, 9.5, 1}, {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SURVEY::SurveyDelay::SecondsLeft(c.delay, c.elapsed), c.left) << c.delay << " " << c.elapsed;
}

TEST(ActionScreenCoordinateLines, LinesAreRightAlignedToTheLongestAndCutTo17) {
  using Lines = SCREEN_MODEL::CoordinateLines;
  EXPECT_EQ(SCREEN_MODEL::AlignCoordinateLines(Lines{L"abcd", L"abcdef", L""}), (Lines{L"  abcd", L"abcdef", L"      "}));
  const std::wstring long20 = L"12345678901234567890";
  EXPECT_EQ(SCREEN_MODEL::AlignCoordinateLines(Lines{long20, L"x", L"yz"}),
            (Lines{L"   12345678901234567", std::wstring(19, L' ') + L"x", std::wstring(18, L' ') + L"yz"}));
  EXPECT_EQ(SCREEN_MODEL::AlignCoordinateLines(Lines{}), Lines{});
}

// A surveyed result is read to the millimetre: grid and local values, ECEF and the heights.
TEST_F(ActionScreenTilesTest, TheResultCoordinateShowsMillimetres) {
  const struct {
    double x, y, z;
    int type;
    SCREEN_MODEL::CoordinateLines lines;
  } cases[] = {
      {5262416.1234, 537583.0276, 130.0006, 3, {L"  5262416.123m", L"   537583.028m", L" 130.001m"}},
      {-12.3456, 0.0004, -0.0016, 4, {L"      -12.346m", L"        0.000m", L"  -0.002m"}},
      {4100000.0014, 1400000.0, 4700000.0026, 1, {L"  4100000.001m", L"  1400000.000m", L"  4700000.003m"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SCREEN_MODEL::FormatResultCoordinate(c.x, c.y, c.z, c.type), c.lines) << c.type;
  EXPECT_EQ(SCREEN_MODEL::FormatResultCoordinate(1, 2, 3, 7), SCREEN_MODEL::CoordinateLines{});
}

// A monitoring action times its survey by the records it averaged since the start, not by the
// epochs of the point it is averaging now; the receiver's interval is taken as it comes.
TEST_F(ActionScreenTilesTest, TheManualTimerShowsTheRecordsOfTheSurveyTimesTheInterval) {
  class Receiver : public SURVEY::IReceiverAccess {
   public:
    void RegisterEpochListener(WQRM::IEpochListener*) override {}
    void UnregisterEpochListener(WQRM::IEpochListener*) override {}
    int GetAntennaInput() override { return 1; }
    double GetEpochIntervalSeconds() override { return interval; }
    std::string GetInternalAntennaName() override { return ""; }
    bool ReadParameter(const std::string&, std::string&, int) override { return false; }
    double interval = 2.0;
  } receiver;
  InstallSurvey(&receiver);
  Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
  Set("Stng/Common/Survey/AverageTime", L"2");
  survey_->CreateSurveyAction(11);
  ASSERT_NE(OpenActionScreen(), nullptr);
  survey_->StartSurvey();
  SURVEY::ISurveyAction* monitor = SURVEY::GetSurveyAction();
  for (int i = 0; i < 5; ++i) {
    CoordPoint point;
    point.SetLatitude(47.5 + i * 0.0001).SetLongitude(19.0).SetHeight(130);
    point.SolutionType = 4;
    monitor->AddCoordinate(point, SURVEY::kMeasuredCoordinate);
  }
  ASSERT_EQ(monitor->GetMeasurementCount(), 5);
  ASSERT_LT(monitor->GetEpochCount(), 5) << "the averaged points were stored and their epochs begun anew";
  RefreshNow();
  EXPECT_EQ(Property(L"Manual Timer", "ElapsedTime"), "00:00:10");
  receiver.interval = -1.0;
  RefreshNow();
  EXPECT_EQ(Property(L"Manual Timer", "ElapsedTime"), "00:00:-5");
  EXPECT_EQ(Model().GetElapsedCount(), -5);
  survey_->StopSurvey();
  InstallSurvey(nullptr);
}

TEST_F(ActionScreenTilesTest, TimedTimerShowsTimeLeftElapsedAndItsBar) {
  Set("Stng/Gnss/Duration/Duration_Type", L"Timed");
  Set("Stng/Gnss/Duration/Length", L"60");
  Set("Stng/Gnss/Duration/AutoRepeat", L"on");
  ASSERT_NE(OpenActionScreen(), nullptr);
  Model().SetElapsedCount(15);  // the last survey's, kept after it stopped
  RefreshNow();
  EXPECT_EQ(Property(L"Timed Timer", "TimeLeft"), "00:00:45");
  EXPECT_EQ(Property(L"Timed Timer", "ElapsedTime"), "00:00:15");
  auto* timed = dynamic_cast<ActionScreen::CKP4TimedTimerControl*>(Tile(L"Timed Timer"));
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->GetBarValue(), 25);
  EXPECT_EQ(timed->GetIcon(), IMG_CONTROLS_ACTIONSCREEN_TIMERED_ICON);

  // Past the duration, or with no duration at all, nothing runs below zero or past the end.
  Model().SetElapsedCount(75);
  RefreshNow();
  EXPECT_EQ(Property(L"Timed Timer", "TimeLeft"), "00:00:00");
  EXPECT_EQ(timed->GetBarValue(), 100);
  Set("Stng/Gnss/Duration/Length", L"0");
  RefreshNow();
  EXPECT_EQ(timed->GetBarValue(), 0);
  Set("Stng/Gnss/Duration/Length", L"1.5");
  RefreshNow();
  EXPECT_EQ(Property(L"Timed Timer", "TimeLeft"), Util::WideToUtf8(ActionScreen::FormatElapsedTime(2147483647 - 75)));

  Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  Set("Stng/Gnss/Duration/Accuracy", L"-2.9");
  RefreshNow();
  EXPECT_EQ(Property(L"Accuracy Timer", "Accuracy"), "-2 cm");
  EXPECT_EQ(Property(L"Accuracy Timer", "TimeElapsed"), "00:01:15");
}

// The timers' labels keep the rectangles their templates were drawn for: the manual timer's
// time runs on past the tile's right edge, where the template's alignment places it; the
// accuracy timer's two labels reach down to the bar. The compass tile is as high as the
// inclinometer's, its label filling it.
TEST_F(ActionScreenTilesTest, TimerLabelsAndTheCompassTileHaveTheirDrawnSizes) {
  struct Rect {
    eC_Value x, y, width, height;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
  };
  auto labels = [this](const wchar_t* name) {
    std::vector<Rect> rects;
    CGUICompositeObject* tile = Tile(name);
    if (tile == nullptr) return rects;
    for (std::size_t i = 0; i < tile->GetNumberOfChildren(); ++i)
      if (CGUIObject* child = tile->GetChild(i); dynamic_cast<CKP4LabelControl*>(child) != nullptr)
        rects.push_back({child->GetRelXPos(), child->GetRelYPos(), child->GetWidth(), child->GetHeight()});
    return rects;
  };
  Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(labels(L"Manual Timer"), (std::vector<Rect>{{61, 4, 194, 40}}));
  ASSERT_NE(Tile(L"Azimuth Compass"), nullptr);
  EXPECT_EQ(Tile(L"Azimuth Compass")->GetWidth(), 132);
  EXPECT_EQ(Tile(L"Azimuth Compass")->GetHeight(), 40);
  EXPECT_EQ(labels(L"Azimuth Compass"), (std::vector<Rect>{{0, 0, 132, 40}}));
  Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  RefreshNow();
  EXPECT_EQ(labels(L"Accuracy Timer"), (std::vector<Rect>{{4, 4, 92, 30}, {97, 4, 92, 30}}));
}

// The timers' icons are as large as their pictures; the manual timer redraws on every refresh,
// the accuracy timer only once it is built (its labels redraw a new text themselves).
TEST_F(ActionScreenTilesTest, TimerIconsTakeTheirPicturesSizeAndTheTimersRedrawAsTheyAreBuilt) {
  gfx_->SetImageSize(IMG_CONTROLS_ACTIONSCREEN_TIMEBIG_ICON, 48, 48);
  gfx_->SetImageSize(IMG_CONTROLS_ACTIONSCREEN_TIME_ICON, 46, 44);
  auto icon = [this](const wchar_t* name) -> CGUIObject* {
    CGUICompositeObject* tile = Tile(name);
    for (std::size_t i = 0; tile != nullptr && i < tile->GetNumberOfChildren(); ++i)
      if (dynamic_cast<CKP4Image*>(tile->GetChild(i)) != nullptr) return tile->GetChild(i);
    return nullptr;
  };
  Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
  ASSERT_NE(OpenActionScreen(), nullptr);
  CGUIObject* big = icon(L"Manual Timer");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetRelXPos(), 4);
  EXPECT_EQ(big->GetRelYPos(), 4);
  EXPECT_EQ(big->GetWidth(), 48);
  EXPECT_EQ(big->GetHeight(), 48);
  auto* manual = dynamic_cast<ActionScreen::CKP4BaseActionScreenControl*>(Tile(L"Manual Timer"));
  ASSERT_NE(manual, nullptr);
  long invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  manual->Update();
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations + 1)
      << "the same time shown again is redrawn too";

  Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  RefreshNow();
  auto* accuracy = dynamic_cast<ActionScreen::CKP4BaseActionScreenControl*>(Tile(L"Accuracy Timer"));
  ASSERT_NE(accuracy, nullptr);
  EXPECT_GT(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations);
  CGUIObject* small = icon(L"Accuracy Timer");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->GetRelXPos(), 87);
  EXPECT_EQ(small->GetWidth(), 46);
  EXPECT_EQ(small->GetHeight(), 44);
  Set("Stng/Gnss/Duration/Accuracy", L"7");
  Model().SetElapsedCount(75);
  invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  accuracy->Update();
  EXPECT_EQ(Property(L"Accuracy Timer", "Accuracy"), "7 cm");
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations)
      << "a refresh of the accuracy timer asks for no redraw of the tile";

  Set("Stng/Gnss/Duration/Duration_Type", L"Timed");
  RefreshNow();
  auto* timed = dynamic_cast<ActionScreen::CKP4BaseActionScreenControl*>(Tile(L"Timed Timer"));
  ASSERT_NE(timed, nullptr);
  ASSERT_NE(icon(L"Timed Timer"), nullptr);
  EXPECT_EQ(icon(L"Timed Timer")->GetWidth(), 46);
  invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  timed->Update();
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations + 1);
}

// The position line, the NEU tile, the parcel result and the title redraw on every refresh, even
// with nothing new to show (and the NEU tile outside a stake-out).
TEST_F(ActionScreenTilesTest, PositionNeuAndParcelResultRedrawOnEveryRefresh) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  auto* position = dynamic_cast<ActionScreen::CKP4BaseActionScreenControl*>(Tile(L"Position"));
  ASSERT_NE(position, nullptr);
  const StylesGen::IControlTemplates& templates = position->Templates();
  // Kit children of the screen, which deletes them.
  ActionScreen::CKP4BaseActionScreenControl* const tiles[] = {
      position, new ActionScreen::CKP4NEUControl2(screen, 594, 210, templates),
      new ActionScreen::CKP4ParcelResultControl(screen, 594, 210, templates),
      new ActionScreen::CKP4TitleControl(screen, 252, 4, templates)};
  for (ActionScreen::CKP4BaseActionScreenControl* tile : tiles) {
    tile->Update();
    const long invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
    tile->Update();
    EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations + 1)
        << Util::WideToUtf8(tile->GetName());
  }
}

TEST_F(ActionScreenTilesTest, SurveyStateReadsItsThreeSettingsAsStoredTexts) {
  Set("Stng/Survey/PhotoAndVoice/RecordVoicePeriod", L"0");
  Set("Stng/Camera/FrontCamera/TakePicture", L"-2.0");
  Set("Stng/Camera/BottomCamera/TakePicture", L"1");
  Set("Stng/Gnss/Spectrum/SpectrumPeriod", L"5");
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(Property(L"SurveyState", "Microphone"), "Off");
  EXPECT_EQ(Property(L"SurveyState", "Camera"), "On") << "the bottom camera counts";
  EXPECT_EQ(Property(L"SurveyState", "Interference"), "On");
  Set("Stng/Camera/BottomCamera/TakePicture", L"-2.0");
  Set("Stng/Survey/PhotoAndVoice/RecordVoicePeriod", L"5");
  RefreshNow();
  EXPECT_EQ(Property(L"SurveyState", "Camera"), "Off");
  EXPECT_EQ(Property(L"SurveyState", "Microphone"), "On");
}

// The epoch tile is greyed out during a survey; its greyed look turns red then, so the running
// survey shows at a glance, and grey again once it stops.
TEST_F(ActionScreenTilesTest, TheEpochTileTurnsRedWhileASurveyRuns) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto colourOf = [this] {
    const StyleColor c = Tile(L"Epoch Number")->GetDisabledColor();
    return std::vector<int>{c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetOpacity()};
  };
  ASSERT_NE(Tile(L"Epoch Number"), nullptr);
  // The number over the whole tile, the icon in its top right corner.
  CGUICompositeObject* tile = Tile(L"Epoch Number");
  EXPECT_EQ(tile->GetWidth(), 202);
  int labels = 0, images = 0;
  for (std::size_t i = 0; i < tile->GetNumberOfChildren(); ++i) {
    CGUIObject* child = tile->GetChild(i);
    if (dynamic_cast<CKP4LabelControl*>(child) != nullptr) {
      ++labels;
      EXPECT_EQ(child->GetRelXPos(), 0);
      EXPECT_EQ(child->GetRelYPos(), 0);
      EXPECT_EQ(child->GetWidth(), 202);
      EXPECT_EQ(child->GetHeight(), 40);
    } else if (dynamic_cast<CKP4Image*>(child) != nullptr) {
      ++images;
      EXPECT_EQ(child->GetRelXPos(), 162);
      EXPECT_EQ(child->GetRelYPos(), 0);
    }
  }
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(images, 1);
  EXPECT_EQ(colourOf(), (std::vector<int>{128, 128, 128, 255}));
  EXPECT_EQ(Property(L"Epoch Number", "EpochNumber"), " ");
  survey_->StartSurvey();
  RefreshNow();
  EXPECT_TRUE(Tile(L"Epoch Number")->IsGrayedOut());
  EXPECT_EQ(colourOf(), (std::vector<int>{236, 28, 36, 255}));
  survey_->StopSurvey();
  RefreshNow();
  EXPECT_EQ(colourOf(), (std::vector<int>{128, 128, 128, 255}));
}

// The memory tile's recording lines stand beside the save icon, 166 px wide.
TEST_F(ActionScreenTilesTest, TheMemoryTilesRecordingLinesBoxBesideTheIcon) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  CGUICompositeObject* tile = Tile(L"Memory");
  ASSERT_NE(tile, nullptr);
  const CGUIObject* recording = nullptr;
  for (std::size_t i = 0; i < tile->GetNumberOfChildren(); ++i)
    if (dynamic_cast<CKP4LabelControl*>(tile->GetChild(i)) != nullptr && tile->GetChild(i)->GetRelXPos() == 33)
      recording = tile->GetChild(i);
  ASSERT_NE(recording, nullptr);
  EXPECT_EQ(recording->GetRelYPos(), 0);
  EXPECT_EQ(recording->GetWidth(), 166);
  EXPECT_EQ(recording->GetHeight(), 60);
}

TEST_F(ActionScreenTilesTest, TheDelayTileCountsDownADelayedStart) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(Tile(L"Delay"), nullptr);
  survey_->GetSurveyDelay().ArmStart(5.0f);
  delaySeconds_ += 0.2;
  RefreshNow();
  ASSERT_NE(Tile(L"Delay"), nullptr);
  EXPECT_TRUE(Tile(L"Delay")->IsGrayedOut());
  EXPECT_FALSE(Tile(L"Delay")->GetCommand());
  EXPECT_EQ(Property(L"Delay", "Name"), "Delay");
  EXPECT_EQ(Property(L"Delay", "Counter"), "5");
  EXPECT_EQ(Property(L"Delay", "DownLabel"), "Seconds");
  delaySeconds_ += 3.8005;
  RefreshNow();
  EXPECT_EQ(Property(L"Delay", "Counter"), "1");
  survey_->GetSurveyDelay().Cancel();
  RefreshNow();
  EXPECT_EQ(Tile(L"Delay"), nullptr);
}

TEST_F(ActionScreenTilesTest, TheLinkTileFollowsTheFormatsInTheirOrder) {
  struct Case {
    std::vector<std::pair<const char*, const wchar_t*>> settings;
    const wchar_t* tile;
    const char* property;
    const char* value;
  };
  const Case cases[] = {
      {{{"Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - CMR/CMR+"},
        {"Stng/Gnss/ReceiveData/GSMFormat", L"RTK - RTCM 3.0"}},
       L"Receiver", "Format", "CMR/CMR+"},
      {{{"Stng/Gnss/ReceiveData/UHFModemFormat", L"None"}, {"Stng/Gnss/ReceiveData/GSMFormat", L"DGPS - RTCM 2.x"}},
       L"Receiver", "Format", "RTCM 2.x"},
      {{{"Stng/Gnss/ReceiveData/GSMFormat", L"None"}, {"Stng/Gnss/TransmitData/UHFModemFormat", L"RTK - CMR"},
        {"Stng/Communication/UHFModem/OutputPower", L"27"}},
       L"Transmitter", "Format", "CMR"},
      {{}, L"Transmitter", "Power", "500\nmW"},
      {{{"Stng/Communication/UHFModem/OutputPower", L"45"}}, L"Transmitter", "Power", "35000\nmW"},
      {{{"Stng/Gnss/TransmitData/UHFModemFormat", L"DGPS full"}}, L"Transmitter", "Format", "DGPS full"},
      {{{"Stng/Gnss/TransmitData/UHFModemFormat", L"None"}, {"Stng/Gnss/TransmitData/GSMFormat", L"RTK - CMR+"}},
       L"Transmitter", "Power", " "},
      {{{"Stng/Gnss/ReceiveData/BluetoothFormat", L"RTK - CMR/CMR+"}}, L"Receiver and Transmitter", "RecIcon",
       "Bluetooth"},
      {{{"Stng/Gnss/ReceiveData/BluetoothFormat", L"None"}, {"Stng/Gnss/TransmitData/GSMFormat", L"None"}},
       L"Neither Receiver nor Transmitter", nullptr, nullptr},
  };
  ASSERT_NE(OpenActionScreen(), nullptr);
  for (const Case& c : cases) {
    for (const auto& setting : c.settings) Set(setting.first, setting.second);
    RefreshNow();
    ASSERT_NE(Tile(c.tile), nullptr) << Util::WideToUtf8(c.tile);
    if (c.property != nullptr) {
      EXPECT_EQ(Property(c.tile, c.property), c.value) << Util::WideToUtf8(c.tile);
    }
  }
  // No board: the statistics are placeholders, the extrapolation is the setting's text.
  Set("Stng/Gnss/TransmitData/UHFModemFormat", L"None");
  Set("Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - RTCM 3.0");
  RefreshNow();
  EXPECT_EQ(Property(L"Receiver", "Elapsed Time"), "--");
  EXPECT_EQ(Property(L"Receiver", "Quality"), "--");
  EXPECT_EQ(Property(L"Receiver", "Extrapolation"),
            Util::WideToUtf8(Settings::GetValueTextById("Stng/Gnss/ReceiveData/Extrapolate")));
  EXPECT_EQ(Property(L"Receiver", "Icon"), "UHF");
}

// The transmitter's count is the total the main controller keeps of the radio's transmission.
TEST_F(ActionScreenTilesTest, TheTransmitterCountsWhatTheRadioSent) {
  WQKP4DeviceManager devices;
  devices.GetSystemState().uhfTransmittedBytes.store(4096);
  Set("Stng/Gnss/ReceiveData/UHFModemFormat", L"None");
  Set("Stng/Gnss/ReceiveData/GSMFormat", L"None");
  Set("Stng/Gnss/ReceiveData/BluetoothFormat", L"None");
  Set("Stng/Gnss/TransmitData/UHFModemFormat", L"RTK - CMR");
  ASSERT_NE(OpenActionScreen(), nullptr);
  RefreshNow();
  ASSERT_NE(Tile(L"Transmitter"), nullptr);
  EXPECT_EQ(Property(L"Transmitter", "Messages Count"), "4096");
  devices.GetSystemState().uhfTransmittedBytes.store(5120);
  RefreshNow();
  EXPECT_EQ(Property(L"Transmitter", "Messages Count"), "5120");
}

TEST(ActionScreenLinkFigures, TheFirstLinkWithQualityAndAFreshMessageIsShown) {
  auto link = [](double quality, int age, int received) {
    WQRM::DataLinkRecord record;
    record.value = quality;
    record.value1 = age;
    record.value2 = received;
    return record;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<WQRM::DataLinkRecord> links;
    int picked;  // position in the list, -1 for none
  } const cases[] = {
      {{}, -1},
      {{link(0.0, 1, 10), link(85.0, 2, 20)}, 1},
      {{link(90.0, 999, 10), link(60.0, 998, 30)}, 1},
      {{link(nan, 1, 10), link(-5.0, 1, 10)}, -1},
      {{link(50.0, -3, 7), link(99.0, 1, 8)}, 0},
  };
  for (const Case& c : cases) {
    const WQRM::DataLinkRecord* picked = ActionScreen::FirstWorkingLink(c.links);
    if (c.picked < 0) {
      EXPECT_EQ(picked, nullptr);
    } else {
      EXPECT_EQ(picked, &c.links[static_cast<std::size_t>(c.picked)]);
    }
  }
}

// Any age the solution gives replaces the link's, a negative one too; only no number keeps it.
TEST(ActionScreenLinkFigures, TheSolutionsCorrectionAgeReplacesTheLinksWhenItIsANumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double age;
    const wchar_t* shown;
  } cases[] = {{1.95, L"2"},  {1.85, L"1"}, {0.0, L"0"}, {-0.5, L"0"},
               {-3.0, L"-2"}, {nan, L"7"},  {inf, L"7"}};
  for (const auto& c : cases) EXPECT_EQ(ActionScreen::CorrectionAgeText(c.age, L"7"), c.shown) << c.age;
}

// Without a position the tile empties its labels and asks for no redraw, even when they held a
// solution before.
TEST_F(ActionScreenTilesTest, TheRtkTileClearsWithoutARedrawWhenThereIsNoPosition) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* rtk = dynamic_cast<ActionScreen::CKP4RTKControl*>(Tile(L"RTK"));
  ASSERT_NE(rtk, nullptr);
  rtk->SetValues(4, 0.012, 0.02, 1.84, 100);
  ASSERT_EQ(Property(L"RTK", "AccuracyType"), "RTK Fixed");
  const long invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  rtk->Update();
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "");
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations);
}

// The PDOP line's bounds and the bar: shown for a float solution whatever its progress, for a
// fixed one only while the search has not reached 100; other types show no word and no bar.
TEST_F(ActionScreenTilesTest, TheRtkTilesPdopBoundsAndBar) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* rtk = dynamic_cast<ActionScreen::CKP4RTKControl*>(Tile(L"RTK"));
  ASSERT_NE(rtk, nullptr);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int type;
    double pdop;
    int progress;
    const char* pdopShown;
    bool bar;
    const char* word;
  } cases[] = {
      {4, 1.0, 100, "PDOP: 1.0", false, "RTK Fixed"}, {4, 0.99, 99, "PDOP: ??.?", true, "RTK Fixed"},
      {3, 99.9, 130, "PDOP: 99.9", true, "RTK Float"}, {3, 99.91, 0, "PDOP: ??.?", true, "RTK Float"},
      {2, nan, 50, "PDOP: --", false, "DGPS"},         {5, 1.84, 50, "PDOP: 1.8", false, ""},
  };
  for (const auto& c : cases) {
    rtk->SetValues(c.type, 0.012, nan, c.pdop, c.progress);
    const std::string text = Util::WideToUtf8(ActionScreen::LabelText(*rtk->GetValueLabel()));
    EXPECT_NE(text.find(std::string("\n") + c.pdopShown), std::string::npos) << text;
    EXPECT_NE(text.find("V --"), std::string::npos) << text;
    EXPECT_EQ(!rtk->GetProgressBar()->IsInvisible(), c.bar) << c.type << " " << c.progress;
    EXPECT_EQ(Property(L"RTK", "AccuracyType"), c.word);
  }
  EXPECT_EQ(Property(L"RTK", "Accuracy VRMS Value"), "--");
  EXPECT_EQ(Property(L"RTK", "Accuracy VRMS Units"), "");
}

// The solution's colours as the table gives them where they read on the dark tile as the
// figures' size wants (4.5:1 under 18 px): the 17 px figures keep the yellow, and the fixed green
// (2.99:1) and the orange (3.48:1) are lightened just to 4.5:1, keeping their hue. From 18 px
// 3:1 is enough, so the orange stays and the green goes to 3:1 only. A light theme's light tile
// keeps every colour.
TEST_F(ActionScreenTilesTest, TheRtkTilesFiguresReadOnTheDarkTile) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* rtk = dynamic_cast<ActionScreen::CKP4RTKControl*>(Tile(L"RTK"));
  ASSERT_NE(rtk, nullptr);
  const auto contrast = [](const StyleColor& colour) {
    const double tile = RelativeLuminance(StyleColor::FromStyle({74, 80, 87, 255}));
    return (RelativeLuminance(colour) + 0.05) / (tile + 0.05);
  };
  const StyleColor green = StyleColor::FromStyle({55, 179, 74, 255}),
                   orange = StyleColor::FromStyle({245, 145, 32, 255}),
                   yellow = StyleColor::FromStyle({251, 237, 33, 255});
  const struct {
    int type;
    StyleColor table;
    bool kept;
  } cases[] = {{4, green, false}, {1, orange, false}, {3, orange, false}, {2, yellow, true}};
  for (const auto& c : cases) {
    rtk->SetValues(c.type, 0.012, 0.02, 1.84, 100);
    const StyleColor shown = rtk->GetValueLabel()->GetStoredTextStyle().GetColor();
    EXPECT_GE(contrast(shown), 4.5) << c.type;
    if (c.kept) {
      EXPECT_TRUE(shown == c.table) << c.type;
    } else {
      EXPECT_LT(contrast(shown), 4.6) << c.type << ": no paler than it needs";
      EXPECT_EQ(shown.GetGreen() > shown.GetBlue(), c.table.GetGreen() > c.table.GetBlue()) << c.type;
      EXPECT_EQ(shown.GetRed() > shown.GetGreen(), c.table.GetRed() > c.table.GetGreen()) << c.type;
    }
  }
  const StyleColor lightText = StyleColor::FromStyle({255, 255, 255, 255});
  const StyleColor largeGreen = ActionScreen::SolutionColourOn(green, lightText, 18);
  EXPECT_GE(contrast(largeGreen), 3.0);
  EXPECT_LT(contrast(largeGreen), 3.1);
  EXPECT_TRUE(ActionScreen::SolutionColourOn(orange, lightText, 18) == orange) << "3.48:1 is enough from 18 px";
  const StyleColor darkText = StyleColor::FromStyle({0, 0, 0, 255});
  EXPECT_TRUE(ActionScreen::SolutionColourOn(green, darkText, 17) == green);
}

TEST_F(ActionScreenTilesTest, TheColumnsSecondRowFollowsTheSurveyType) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  survey_->CreateSurveyAction(2);
  ASSERT_NE(OpenActionScreen(), nullptr);
  ASSERT_NE(Tile(L"SurveyManaging - Parcel"), nullptr);
  EXPECT_EQ(Tile(L"SurveyManaging - Parcel")->GetRelYPos(), 135);
  EXPECT_TRUE(Tile(L"SurveyManaging - Parcel")->IsGrayedOut()) << "nothing to end yet";
  EXPECT_TRUE(Tile(L"SurveyManaging - Parcel")->GetCommand());

  survey_->CreateSurveyAction(5);
  RefreshNow();
  EXPECT_EQ(Tile(L"SurveyManaging - Parcel"), nullptr);
  auto* stopAndGo = dynamic_cast<ActionScreen::CKP4StopAndGoSurveyControl*>(Tile(L"SurveyManaging - StopAndGo"));
  ASSERT_NE(stopAndGo, nullptr);
  EXPECT_TRUE(stopAndGo->IsGrayedOut()) << "not started";
  Model().redrawRequested = false;
  Tap(stopAndGo);
  EXPECT_TRUE(Model().redrawRequested) << "a tap before the start only asks for a refresh";
  EXPECT_FALSE(SURVEY::IsSurveyStarted());

  survey_->CreateSurveyAction(1);
  RefreshNow();
  EXPECT_EQ(Tile(L"SurveyManaging - StopAndGo"), nullptr);
  ASSERT_NE(Tile(L"SurveyManaging - Empty"), nullptr);
  EXPECT_FALSE(Tile(L"SurveyManaging - Empty")->GetCommand());
}

TEST_F(ActionScreenTilesTest, CentreTilesCaptionsAndWhichStayUsableWhileSurveying) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  Model().alternateLayout = true;
  RefreshNow();
  auto* cameras = dynamic_cast<ActionScreen::CKP4CenterPanelControl*>(Tile(L"Center Controls - Cameras"));
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->GetCaption(), L"Camera");
  auto* rtk = dynamic_cast<ActionScreen::CKP4CenterPanelControl*>(Tile(L"Center Controls - RTKSettings"));
  ASSERT_NE(rtk, nullptr);
  EXPECT_EQ(rtk->GetCaption(), L"RTK\nSettings");
  // Each refresh tick redraws a centre tile while the invalidation switch is on (its default).
  const long invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  rtk->Update();
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations + 1);
  survey_->StartSurvey();
  RefreshNow();
  for (const ActionScreen::CenterTile& tile : ActionScreen::CenterTiles()) {
    const std::wstring name = tile.name;
    const bool usable = name == L"Center Controls - Warnings" || name == L"Center Controls - Back";
    ASSERT_NE(Tile(tile.name), nullptr) << Util::WideToUtf8(name);
    EXPECT_EQ(Tile(tile.name)->IsGrayedOut(), !usable) << Util::WideToUtf8(name);
  }
}

// The stake line tile's values start after their captions and reach past the tile; the captions
// and units stay inside it.
TEST_F(ActionScreenTilesTest, TheStakeLineTilesValuesStartAfterTheCaptionsAndReachPastTheTile) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ActionScreen::CKP4BaseActionScreenControl* antenna = Tile(L"Antenna");
  ASSERT_NE(antenna, nullptr);
  auto* stakeLine = new ActionScreen::CKP4StakeLineInfoOutControl(screen, 594, 210, antenna->Templates());
  std::vector<std::pair<eC_Value, eC_Value>> boxes;  // x and width of each label, in order
  for (unsigned i = 0; i < stakeLine->GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(stakeLine->GetChild(i)))
      boxes.emplace_back(label->GetRelXPos(), label->GetWidth());
  const std::pair<eC_Value, eC_Value> caption{6, 189};
  EXPECT_EQ(boxes, (std::vector<std::pair<eC_Value, eC_Value>>{caption, caption, {55, 174}, {55, 174}, caption, caption,
                                                               caption, caption, {65, 163}, {65, 163}, caption, caption}));
}

TEST_F(ActionScreenTilesTest, TheCameraPanelShowsUntilASurveyStartsAndGoesWithTheScreensTree) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ActionScreen::CKP4AS_CameraControl* camera = screen->GetCameraControl();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetParent(), screen) << "a kit child of the screen";
  EXPECT_TRUE(camera->IsGrayedOut());
  EXPECT_EQ(camera->GetVideo(), nullptr) << "no video before the camera view";

  ActionScreen::CameraButtonCommand().Do();
  Advance(100);
  ASSERT_NE(camera->GetVideo(), nullptr);
  EXPECT_TRUE(camera->GetVideo()->IsShown());
  EXPECT_TRUE(Model().overlayFirstPage) << "the front camera first";
  EXPECT_TRUE(camera->IsMainWindowBackgroundSuppressed());
  EXPECT_FALSE(camera->IsFirstShowing());

  survey_->StartSurvey();
  RefreshNow();
  EXPECT_FALSE(camera->GetVideo()->IsShown());
  EXPECT_FALSE(Model().overlayActive) << "a started survey takes the map back";

  screen->OnDeactivate();
  EXPECT_FALSE(camera->IsMainWindowBackgroundSuppressed());
  screen->OnActivate();
  EXPECT_TRUE(camera->IsFirstShowing());
  // The screen goes with the manager at the end of the test: its kit tree deletes the panel once
  // (the sanitizer would see a second delete).
}

}  // namespace
}  // namespace ActionScreenTest
