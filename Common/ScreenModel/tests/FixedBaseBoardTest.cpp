// The fixed-base position from the model through the survey's fixed-base action to the board:
// the simulated board's transcript shows the reference position the survey wrote.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FixtureFiles.h"
#include "ScreenModel/Action/ActionModelAccess.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Simulator.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Survey/tests/MapWorld/PointMapFixture.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace ScreenModelsTest {
namespace {

// Parameter writes as "set" commands over the simulated board's internal command channel.
class BoardParameters : public SURVEY::IReceiverAccess {
 public:
  explicit BoardParameters(Communication::PortConnection& port) : port_(port) {}
  void RegisterEpochListener(WQRM::IEpochListener*) override {}
  void UnregisterEpochListener(WQRM::IEpochListener*) override {}
  int GetAntennaInput() override { return 2; }
  double GetEpochIntervalSeconds() override { return 1; }
  std::string GetInternalAntennaName() override { return {}; }
  bool ReadParameter(const std::string&, std::string&, int) override { return false; }
  bool WriteParameter(const std::string& path, const std::string& value, int) override {
    std::string tag, body;
    return port_.SendCommandAndReadReply(("%w%set," + path + "," + value + "\n").c_str(), tag, body) && tag == "w" &&
           body.find("ER") == std::string::npos;
  }

 private:
  Communication::PortConnection& port_;
};

class FixedBaseBoard : public PointMapTest {};

TEST_F(FixedBaseBoard, TheTypedBaseReachesTheBoardThroughTheSurveyAction) {
  GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.Start());
  Communication::PortAddress address;
  Communication::ParsePortAddress(L"sharedmem:GTA1", address);
  Communication::PortConnection port;
  ASSERT_TRUE(port.Open(address));
  BoardParameters board(port);
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  environment.receiver = &board;
  SURVEY::SetSurveyEnvironment(environment);

  SURVEY::SurveyManager::Parts parts;
  parts.factory = [](int type, std::shared_ptr<SURVEY::ISurveySetting>) -> std::shared_ptr<SURVEY::ISurveyAction> {
    return std::make_shared<SURVEY::SurveyFixedBaseStation>(type);
  };
  auto manager = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  manager->CreateSurveyAction(10);

  SetLayerSystem(0, utm_);
  const auto row = FixtureRows("utm33_moves.txt").at(0);  // 47.5 N 15.2 E in UTM 33N
  SCREEN_MODEL::BasePositionInfo typed;
  typed.source = 2;
  typed.position.first = row[4];
  typed.position.second = row[5];
  typed.position.third = 321.5;
  typed.position.system = utm_;
  Model<SCREEN_MODEL::FixedBaseStationModel>()->SetBasePosition(typed);

  // What the survey start sends for a fixed base (the survey commands' SendFixedBaseReference).
  auto base = dynamic_cast<SURVEY::SurveyFixedBaseStation*>(manager->GetCurrentAction());
  ASSERT_TRUE(base && base->HasReference());
  ASSERT_TRUE(Commands::SurveyCommands::SetReferencePositionToReceiver(base->GetReference()));
  // The angles are compared as read back: the seconds of a converted angle may read 60.
  bool seen = false;
  const std::string command = "set,/par/ref/pos//geo,";
  for (const auto& entry : sim.GetTranscript().Received()) {
    const std::size_t at = entry.bytes.find(command + "{W84,");
    if (at == std::string::npos) continue;
    const std::size_t end = entry.bytes.find('}', at);
    ASSERT_NE(end, std::string::npos) << entry.bytes;
    const Util::GeodeticPosition sent(entry.bytes.substr(at + command.size(), end + 1 - at - command.size()), true);
    if (std::abs(sent.GetLatitude() - 47.5) < 1e-6 && std::abs(sent.GetLongitude() - 15.2) < 1e-6) seen = true;
  }
  EXPECT_TRUE(seen);
  const std::string stored = sim.Parameter("/par/ref/pos//geo");
  EXPECT_NE(std::string::npos, stored.find("321.5")) << stored;
  base = nullptr;
  manager.reset();
  port.Close();
  sim.Stop();
}

// The base taken from the receiver's average when the reference step runs out is the model's new
// base in the survey layer's system, and it is written to the stored setting, so the next run
// loads it rather than the base given before.
TEST_F(FixedBaseBoard, TheReceiversBaseIsStoredWhenTheReferenceStepRunsOut) {
  SURVEY::SurveyManager::Parts parts;
  parts.factory = [](int type, std::shared_ptr<SURVEY::ISurveySetting>) -> std::shared_ptr<SURVEY::ISurveyAction> {
    return std::make_shared<SURVEY::SurveyFixedBaseStation>(type);
  };
  auto manager = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  manager->CreateSurveyAction(10);
  SetLayerSystem(0, utm_);
  auto* model = Model<SCREEN_MODEL::FixedBaseStationModel>();
  // The base to be averaged, with the position the user gave last time still in the model.
  SCREEN_MODEL::BasePositionInfo typed;
  typed.source = 3;
  typed.averageCount = 1;
  typed.position.first = 5000000.0;
  typed.position.second = 500000.0;
  typed.position.third = 10.0;
  typed.position.system = utm_;
  model->SetBasePosition(typed);

  const auto row = FixtureRows("utm33_moves.txt").at(0);  // 47.5 N 15.2 E in UTM 33N
  CoordPoint averaged;
  averaged.Keys = CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey);
  averaged.SetLatitude(row[0]).SetLongitude(row[1]).SetHeight(321.5);
  averaged.SolutionType = 4;
  manager->GetCurrentAction()->AddCoordinate(averaged, 1);
  ActionScreen::SetActionModelStorage(storage_.get());
  ActionScreen::SetFixedBaseReference();
  ActionScreen::SetActionModelStorage(nullptr);

  EXPECT_EQ(SCREEN_MODEL::FixedBaseStationModel::kReceiver, model->positionSource);
  SCREEN_MODEL::PositionWithSystem stored;
  ASSERT_TRUE(SCREEN_MODEL::PositionWithSystemFromText(
      SCREEN_MODEL::FixedBaseStationModel::GetPositionSetting()->GetValue(), stored));
  EXPECT_NEAR(row[4], stored.first, 1e-3);
  EXPECT_NEAR(row[5], stored.second, 1e-3);
  EXPECT_NEAR(321.5, stored.third, 1e-6);
  EXPECT_EQ(utm_, stored.system);
  manager.reset();
}

}  // namespace
}  // namespace ScreenModelsTest
