// Screen 2 over the simulated board in this process: the RTK tile follows the solution, the
// position line and the satellites tile the epochs ("??" before the first, "--" once the board is
// gone), a refresh asks the board nothing, and a point survey started and stopped from the
// survey-managing column stores one point in "data.db".

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "ActionScreenWorld.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Survey/SurveyDelay.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreenTest {
namespace {

const char kWalk[] =
    "rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\n"
    "accuracy 0 standalone 1.8 3.5\naccuracy 4 fixed 0.010 0.018\n";

class ActionScreenBoardTest : public ActionScreenWorld {};

// What the action screen's category logs while it lives.
class ActionScreenLogCapture {
 public:
  ActionScreenLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsEnabled();
    categoryWasOn_ = logger.IsCategoryEnabled(Util::LogActionScreen);
    portWasOn_ = logger.HasOutput(Util::LogOutput::Port);
    logger.SetEnabled(true);
    logger.EnableCategory(Util::LogActionScreen, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(lock_);
      text_ += Util::WideToUtf8(text);
    });
  }
  ~ActionScreenLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    if (!portWasOn_) logger.SetOutput(false, Util::LogOutput::Port);
    logger.EnableCategory(Util::LogActionScreen, categoryWasOn_);
    logger.SetEnabled(wasEnabled_);
  }
  std::string Text() {
    std::lock_guard<std::mutex> guard(lock_);
    return text_;
  }

 private:
  std::mutex lock_;
  std::string text_;
  bool wasEnabled_ = true, categoryWasOn_ = false, portWasOn_ = true;
};

TEST_F(ActionScreenBoardTest, TheTilesFollowTheBoardAndARefreshAsksItNothing) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(std::string(kWalk) + "fault 8 disconnect\n"));
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(Property(L"Satellites", "GPSTracked"), "??") << "connected, no epoch yet";

  ASSERT_TRUE(Epochs(2));
  Advance(1100);
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "Stand-alone");
  const std::string position = Property(L"Position", "Position");
  EXPECT_NE(position.find("47"), std::string::npos) << position;
  EXPECT_EQ(position.find('?'), std::string::npos) << position;
  const int gps = std::atoi(Property(L"Satellites", "GPSTracked").c_str());
  const int glonass = std::atoi(Property(L"Satellites", "GLNTracked").c_str());
  EXPECT_EQ(gps, 10);
  EXPECT_EQ(glonass, 7);

  ASSERT_TRUE(Epochs(3));
  Advance(1100);
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "RTK Fixed");
  const double hrms = std::atof(Property(L"RTK", "Accuracy HRMS Value").c_str());
  EXPECT_GT(hrms, 0.0);
  EXPECT_LT(hrms, 0.05) << "a fixed solution's centimetres";

  // A refresh with nothing new asks the board nothing and redraws the tiles whose update ends in
  // a redraw: the manual timer, the position line, RTK, satellites, the link tile, memory, survey
  // state, the antenna and the map panel (this world has no status bar to hold a title).
  const long invalidations = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  const int calls = counting_->boardCalls;
  Advance(1100);
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), invalidations + 9);
  EXPECT_EQ(counting_->boardCalls, calls);

  // The board goes away; the device manager then takes its receiver off the port.
  simClock_->Advance(4000);
  receiver_->Disconnect(false);
  Advance(1100);
  EXPECT_EQ(Property(L"Satellites", "GPSTracked"), "--");
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "") << "no solution without the board";
}

TEST_F(ActionScreenBoardTest, APointSurveyFromStartToStopStoresOnePoint) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  ASSERT_NO_FATAL_FAILURE(StartBoard(kWalk));
  ASSERT_TRUE(Epochs(5));
  ASSERT_NE(OpenActionScreen(), nullptr);
  const long long before = Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1");

  Tap(Tile(L"SurveyManaging - Start"));
  EXPECT_TRUE(survey_->GetSurveyDelay().IsArmed()) << "the start waits for its delay";
  Advance(100);
  EXPECT_NE(Tile(L"Delay"), nullptr) << "the delay tile shows while it runs";
  delaySeconds_ += 10;
  ActionScreen::ProcessPendingSurveyEvent();
  ASSERT_TRUE(SURVEY::IsSurveyStarted());
  Advance(100);
  ASSERT_NE(Tile(L"SurveyManaging - Stop"), nullptr);
  EXPECT_EQ(Tile(L"SurveyManaging - Start"), nullptr);
  EXPECT_TRUE(Model().GetFocusRequest().empty()) << "Stop took the focus";

  ASSERT_TRUE(Epochs(5));
  Tap(Tile(L"SurveyManaging - Stop"));
  Advance(100);
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  ASSERT_NE(Tile(L"SurveyManaging - Start"), nullptr);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), before + 1);
}

// Stop stands from the tap on Start on. A stop that stores no point shows nothing more: one
// during the start's delay calls the countdown off, one before any position was accepted leaves
// the map as it was.
TEST_F(ActionScreenBoardTest, AStopThatStoresNoPointShowsNoMessage) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  Set("Stng/Gnss/ReceiveData/AcceptPosition", L"RTKFixedOnly");
  ASSERT_NO_FATAL_FAILURE(
      StartBoard("rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\naccuracy 0 standalone 1.8 3.5\n"));
  ASSERT_TRUE(Epochs(2));
  ASSERT_NE(OpenActionScreen(), nullptr);
  const long long before = Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1");

  Tap(Tile(L"SurveyManaging - Start"));
  Advance(100);
  ASSERT_NE(Tile(L"Delay"), nullptr);
  EXPECT_EQ(Property(L"Delay", "Counter"), "5");
  ASSERT_NE(Tile(L"SurveyManaging - Stop"), nullptr);
  EXPECT_FALSE(MessageShown());
  Tap(Tile(L"SurveyManaging - Stop"));
  Advance(100);
  EXPECT_FALSE(survey_->GetSurveyDelay().IsArmed());
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(SURVEY::IsSurveyStarted());

  // Started, but the filter takes none of the board's stand-alone epochs.
  ASSERT_NE(Tile(L"SurveyManaging - Start"), nullptr);
  Tap(Tile(L"SurveyManaging - Start"));
  delaySeconds_ += 10;
  ActionScreen::ProcessPendingSurveyEvent();
  ASSERT_TRUE(SURVEY::IsSurveyStarted());
  ASSERT_TRUE(Epochs(3));
  Advance(100);
  Tap(Tile(L"SurveyManaging - Stop"));
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), before);
}

// Takes the long tasks and never runs them: the reference send must not wait in this queue.
class HeldLongTasks : public Util::ICommandHandler {
 public:
  bool Post(const boost::shared_ptr<Util::AbstractCommand>&) override {
    ++posted;
    return true;
  }
  std::uint32_t GetPendingCount() override { return static_cast<std::uint32_t>(posted); }
  bool IsIdle() override { return posted == 0; }
  void WaitIdle() override {}
  int posted = 0;
};

TEST_F(ActionScreenBoardTest, AFixedBaseStartsAfterTheDelayAndSendsItsAverageAfterTheSecond) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(kWalk));
  ASSERT_TRUE(Epochs(2));
  HeldLongTasks longTasks;
  Util::ICommandHandler* programLongTasks = Core::GetLongTasksHandler();
  Core::SetLongTasksHandler(&longTasks);
  ActionScreen::InstallReferenceStepPorts();
  auto* fixedBase = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::FixedBaseStationModel>(models_);
  fixedBase->positionSource = SCREEN_MODEL::FixedBaseStationModel::kReceiver;
  fixedBase->averageCount = 10;
  survey_->CreateSurveyAction(10);

  survey_->GetSurveyDelay().ArmStart(5.0f);
  delaySeconds_ += 5.0;
  ActionScreen::CheckStartDelay();
  EXPECT_FALSE(SURVEY::IsSurveyStarted()) << "exactly the delay has not run out";
  delaySeconds_ += 0.5;
  ActionScreen::CheckStartDelay();
  EXPECT_TRUE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(fixedBase->positionSource, SCREEN_MODEL::FixedBaseStationModel::kCalculated);
  ASSERT_EQ(survey_->GetSurveyDelay().GetMode(), SURVEY::SurveyDelay::kStopPending);

  ASSERT_TRUE(Epochs(3));
  delaySeconds_ += 9.0;
  ActionScreen::ProcessPendingSurveyEvent();
  EXPECT_FALSE(MessageShown()) << "the averaging time has not run out";
  delaySeconds_ += 1.5;
  // This receiver takes no parameter writes: the send, made in this very step, fails and says so
  // once, in the box alone.
  {
    ActionScreenLogCapture log;
    ActionScreen::ProcessPendingSurveyEvent();
    EXPECT_EQ(log.Text().find("reference position"), std::string::npos) << log.Text();
  }
  EXPECT_FALSE(survey_->GetSurveyDelay().IsArmed());
  EXPECT_EQ(longTasks.posted, 0);
  ASSERT_TRUE(MessageShown()) << "the send and its answer belong to the step itself";
  EXPECT_EQ(MessageText(), ActionScreen::kReferenceSendFailed);
  Core::SetLongTasksHandler(programLongTasks);
}

// A rover that floats for eight seconds and then fixes, hearing its corrections over the radio.
TEST_F(ActionScreenBoardTest, TheLinkFiguresAndTheSearchProgressComeFromTheBoard) {
  Set("Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - RTCM 3.0");
  for (const char* id : {"Stng/Gnss/TransmitData/UHFModemFormat", "Stng/Gnss/TransmitData/GSMFormat",
                         "Stng/Gnss/TransmitData/BluetoothFormat"})
    Set(id, L"None");
  ASSERT_NO_FATAL_FAILURE(StartBoard(
      "rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\ncorrection-age 2.0\nlink-quality 87\n"
      "accuracy 0 float 0.30 0.50\naccuracy 8 fixed 0.010 0.018\n"));
  ASSERT_NE(OpenActionScreen(), nullptr);
  ASSERT_TRUE(Epochs(3));
  Advance(1100);
  ASSERT_EQ(Property(L"RTK", "AccuracyType"), "RTK Float");
  auto* rtk = dynamic_cast<ActionScreen::CKP4RTKControl*>(Tile(L"RTK"));
  ASSERT_NE(rtk, nullptr);
  EXPECT_FALSE(rtk->GetProgressBar()->IsInvisible()) << "a float solution shows its search";
  const int floating = rtk->GetProgressBar()->GetValue();
  EXPECT_GT(floating, 0);
  EXPECT_LT(floating, 100);

  EXPECT_EQ(Property(L"Receiver", "Quality"), "87");
  EXPECT_EQ(Property(L"Receiver", "Elapsed Time"), "2");
  const int messages = std::atoi(Property(L"Receiver", "Messages Count").c_str());
  EXPECT_GE(messages, 2) << "one message per corrected epoch";

  ASSERT_TRUE(Epochs(1));
  Advance(1100);
  EXPECT_GT(rtk->GetProgressBar()->GetValue(), floating) << "the search moves on while floating";
  EXPECT_GT(std::atoi(Property(L"Receiver", "Messages Count").c_str()), messages);

  ASSERT_TRUE(Epochs(6));
  Advance(1100);
  ASSERT_EQ(Property(L"RTK", "AccuracyType"), "RTK Fixed");
  EXPECT_TRUE(rtk->GetProgressBar()->IsInvisible()) << "a completed fix hides the bar";
}

}  // namespace
}  // namespace ActionScreenTest
