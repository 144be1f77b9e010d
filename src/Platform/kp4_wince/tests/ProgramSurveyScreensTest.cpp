// The screen side of the survey as the program installs it, over a real current map and survey
// engine: the stake-out point chosen on its list becomes the action's target, the stake line's
// two points reach the stake-line action on "Next", a change of the survey type makes its
// action at once, and a survey's spectrum request starts the analyzer that opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SurveyCommands/SurveyManagerControl.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapFixture.h"
#include "Platform/kp4_wince/ProgramSurveyScreens.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/KP4StakeLineSurveyScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"

namespace {

using SCREEN_MODEL::GetScreenModel;

class ProgramSurveyScreensTest : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    CGUICommandHandler::Instance().RemoveAllCommands();
    manager_ = std::make_unique<SURVEY::SurveyManager>();
    SURVEY::FillSettingKeys(keys_, "Stng/Common/Survey/PointSurvey/");
    setting_ = std::make_unique<SURVEY::SurveySetting>(&keys_);
    wgs84_.Assign(CS::TransformationHandle(), 2, L"WGS 84", CS::Wgs84SystemId, 0);
    screens_ = std::make_unique<AppStartup::ProgramSurveyScreens>(
        &models_, [this](int index) -> const CoordinateSystem* { return index >= 0 && index < 10 ? &wgs84_ : nullptr; });
    // The survey port, as the survey controller module gives it.
    Commands::SurveyCommands::SurveyCommandEnvironment commands = Commands::SurveyCommands::GetSurveyCommandEnvironment();
    commands.survey = &control_;
    Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
  }
  void TearDown() override {
    screens_.reset();
    Commands::SurveyCommands::SetSurveyCommandEnvironment({});
    CGUICommandHandler::Instance().RemoveAllCommands();
    manager_.reset();
    MapFixture::TearDown();
  }
  GUID Point(const wchar_t* name, double lat) {
    settings.Set("Stng/Common/Survey/PointSurvey/Name", name);
    CoordPoint p;
    p.SetLatitude(lat).SetLongitude(19.0).SetHeight(130);
    const GUID id = SURVEY::NewObjectGuid();
    EXPECT_TRUE(SURVEY::StoreNewPoint(setting_.get(), id, p, SURVEY::kEnteredCoordinate, {}, GUID{}));
    return id;
  }
  void ChooseSurveyType(const wchar_t* item) {
    settings.Set("Stng/Survey/Actions/ActionType", item);
    AppStartup::OnSurveyTypeSettingChanged();
  }
  SCREEN_MODEL::CActionScreenModel& Action() { return *GetScreenModel<SCREEN_MODEL::CActionScreenModel>(models_); }

  ModelStorage models_{nullptr};
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  SURVEY::SurveySettingKeys keys_;
  std::unique_ptr<SURVEY::SurveySetting> setting_;
  CoordinateSystem wgs84_;
  Commands::SurveyCommands::SurveyManagerControl control_;
  std::unique_ptr<AppStartup::ProgramSurveyScreens> screens_;
};

TEST_F(ProgramSurveyScreensTest, AStakeOutPointChosenOnItsListBecomesTheTarget) {
  EXPECT_EQ(Commands::SurveyCommands::GetSurveyCommandEnvironment().screens, screens_.get());
  const GUID near = Point(L"T1", 47.5);
  ChooseSurveyType(L"StakeOut");
  ASSERT_EQ(SURVEY::GetCurrentSurveyActionType(), 7);

  // What "Next" after the survey type opens: the list, asked to hand its choice to the stake-out.
  ASSERT_TRUE(Commands::SurveyCommands::MakeSurveyScreenCommand());
  auto* points = GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(models_);
  EXPECT_EQ(points->title, L"Stake-out Points");
  EXPECT_EQ(points->buttonCaption, L"Select");
  EXPECT_EQ(points->returnScreenId, 2);
  points->selectedObjectId = near;
  points->NotifySelection();

  auto stake = std::dynamic_pointer_cast<SURVEY::CStakePoint>(SURVEY::GetSurveyActionShared());
  ASSERT_TRUE(stake && stake->HasTarget());
  EXPECT_NEAR(stake->GetTarget().GetLatitude(), 47.5, 1e-9);
  EXPECT_EQ(Action().stakeInfoText, L"T1");
  EXPECT_EQ(Action().firstStakeObjectId, GUID{}) << "the pending choice was taken";

  screens_.reset();
  EXPECT_EQ(Commands::SurveyCommands::GetSurveyCommandEnvironment().screens, nullptr);
}

TEST_F(ProgramSurveyScreensTest, TheStakeLinesTwoPointsReachTheSurveyOnNext) {
  const GUID start = Point(L"A", 47.5);
  const GUID end = Point(L"B", 47.501);
  ChooseSurveyType(L"StakeOutLine");
  ASSERT_EQ(SURVEY::GetCurrentSurveyActionType(), 8);
  const CGUICommandPtr command = Commands::SurveyCommands::MakeSurveyScreenCommand();
  auto* opened = dynamic_cast<Commands::SwitchToScreen*>(command.get());
  ASSERT_TRUE(opened != nullptr);
  EXPECT_EQ(opened->GetScreenId(), 366);

  // "Next" on 366: the line to the action screen's model, then the model's apply.
  auto& line = *GetScreenModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>(models_);
  line.SetStartPointId(start);
  line.SetEndPointId(end);
  line.NotifyLineChosen();
  EXPECT_EQ(Action().firstStakeObjectId, start);
  EXPECT_EQ(Action().secondStakeObjectId, end);
  std::string error;
  EXPECT_TRUE(line.ApplyChanges(error)) << error;
  auto survey = std::dynamic_pointer_cast<SURVEY::CSurveyStakeLine>(SURVEY::GetSurveyActionShared());
  ASSERT_TRUE(survey && survey->IsStartSet() && survey->IsEndSet());
  EXPECT_EQ(survey->GetStartPointId(), start);
  EXPECT_EQ(survey->GetEndPointId(), end);
  EXPECT_NEAR(survey->GetEndPoint().GetLatitude(), 47.501, 1e-9);

  // A start that is not in the map cannot be handed over; it stays pending and the line keeps its
  // start, while the end chosen with it is handed over all the same. The set-up has no result, so
  // "Next" goes on to the action screen.
  const GUID other = Point(L"C", 47.502);
  GUID gone = SURVEY::NewObjectGuid();
  line.SetStartPointId(gone);
  line.SetEndPointId(other);
  line.NotifyLineChosen();
  error.clear();
  EXPECT_TRUE(line.ApplyChanges(error)) << error;
  EXPECT_EQ(Action().firstStakeObjectId, gone);
  EXPECT_EQ(survey->GetStartPointId(), start);
  EXPECT_EQ(survey->GetEndPointId(), other);
  EXPECT_NEAR(survey->GetEndPoint().GetLatitude(), 47.502, 1e-9);
}

TEST_F(ProgramSurveyScreensTest, ASurveyTypeChangeTakesEffectAtOnceAndFromOtherThreadsOnTheGuiQueue) {
  ChooseSurveyType(L"PointSurvey");
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 1);
  ChooseSurveyType(L"StakeOut");
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 7);

  settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
  std::thread([] { AppStartup::OnSurveyTypeSettingChanged(); }).join();
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 7) << "the survey manager is only changed on the GUI thread";
  ASSERT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
  CGUICommandHandler::Instance().Execute();
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 2);

  screens_.reset();
  ChooseSurveyType(L"PointSurvey");
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 2) << "nothing is applied once the screens are gone";
}

TEST_F(ProgramSurveyScreensTest, ASpectrumRequestStartsTheAnalyzerThatOpens) {
  auto* analyzer = GetScreenModel<SCREEN_MODEL::EnvironmentAnalyzerModel>(models_);
  ASSERT_FALSE(analyzer->startOnOpen);
  Commands::SurveyCommands::ShowSpectrumAnalysis();
  EXPECT_TRUE(analyzer->startOnOpen) << "the analyzer screen starts a run as it opens, and returns to the action screen";
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands()) << "the switch to the analyzer follows";
}

}  // namespace
