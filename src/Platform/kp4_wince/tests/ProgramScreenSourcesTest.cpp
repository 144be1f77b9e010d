// What the program's own factories install for the screens beyond the controllers: the action
// screen's sources beside the survey controller, and beside the map controller the map commands'
// survey, look-up and audio parts and the polygon screen's apply. Each is there while its module
// lives and gone after.

#include "ProgramTestSupport.h"

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/ProgramActionScreenSources.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "ScreenModel/tests/IdleSurveyAction.h"

namespace {

// Stands in for a running survey action and counts the UpdateObject calls, so a test can see
// whether an apply on the polygon model got as far as its action.
class CountingUpdates : public ScreenModelsTest::IdleSurveyAction {
 public:
  void UpdateObject() override { ++updates; }
  int updates = 0;
};

TEST(ProgramScreenSources, TheMapControllerFactoryBringsTheSurveyLookupsAndAudio) {
  // The environment is shared by the whole process, so it is emptied first: the parts found below
  // can then only have come from the factory's module.
  Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
  SCREEN_MODEL::MapAddPolyModel poly;
  auto action = std::make_shared<CountingUpdates>();
  poly.SetSurveyAction(action);
  {
    KP4AppRegistry::ModulePtr module = AppStartup::ProgramFactories().mapController();
    const Commands::MapCommandEnvironment& environment = Commands::GetMapCommandEnvironment();
    EXPECT_NE(nullptr, environment.controller);
    EXPECT_NE(nullptr, environment.models);
    // Fatal, unlike the checks around it, because the survey part is dereferenced further down.
    ASSERT_NE(nullptr, environment.survey);
    EXPECT_NE(nullptr, environment.lookups);
    ASSERT_TRUE(environment.audio) << "\"Listen Audio\" plays through the device manager's audio";
    // The callable is set although it yields null, so callers have to test its result as well as
    // the callable itself.
    EXPECT_EQ(nullptr, environment.audio()) << "no device manager here: nothing to play on";
    // No survey manager: no point survey to measure the point again, and no name to find.
    EXPECT_EQ(0, environment.survey->GetSurveyActionType());
    EXPECT_FALSE(environment.survey->SetPointToSurveyAgain(GUID{}));
    EXPECT_EQ(L"", environment.lookups->GetMapNameOfObject(GUID{}));

    std::string error;
    EXPECT_TRUE(poly.ApplyChanges(error)) << error;
    EXPECT_EQ(1, action->updates) << "what was edited on the screen reaches the polyline's shape";
  }
  // The block's end has destroyed the module, so the environment is fetched again to see what it
  // left behind.
  const Commands::MapCommandEnvironment& after = Commands::GetMapCommandEnvironment();
  EXPECT_EQ(nullptr, after.controller);
  EXPECT_EQ(nullptr, after.survey);
  EXPECT_EQ(nullptr, after.lookups);
  EXPECT_FALSE(after.audio);
  std::string error;
  EXPECT_TRUE(poly.ApplyChanges(error));
  // The same action is counted on: 1 from the apply inside the block, 2 after this one.
  EXPECT_EQ(2, action->updates) << "the polygon's apply is the model's own, not the module's";
}

class ProgramActionScreenSourcesTest : public ProgramTest::InProcessRootTest {};

TEST_F(ProgramActionScreenSourcesTest, TheExternalAntennaIconFollowsTheDeviceManagersAntennaInput) {
  // A source answering 2 is put in beforehand, so the 0 read inside the block shows that the
  // module replaced it, and the 0 at the end that it was not put back.
  SCREEN_MODEL::SetActionScreenSources({nullptr, [] { return 2; }});
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramActionScreenSources();
    EXPECT_EQ(0, SCREEN_MODEL::GetAntennaInput()) << "no device manager yet: the internal antenna";
    EXPECT_EQ(L"", SCREEN_MODEL::GetOffsetSurveyTitle()) << "no offset survey runs";
    // Init runs with the module already made; the readings change from 0 to 2 to 1 without
    // remaking it, so the antenna input is looked up at each call.
    devices->Init();
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    ASSERT_NE(nullptr, manager);
    manager->GetSystemState().antennaInput.store(2);
    EXPECT_EQ(2, SCREEN_MODEL::GetAntennaInput());
    manager->GetSystemState().antennaInput.store(1);
    EXPECT_EQ(1, SCREEN_MODEL::GetAntennaInput());
  }
  // The manager is still up and now holds 2, so the 0 below cannot be its state; Close has to wait
  // until after that check.
  WQKP4DeviceManager::GetInstance()->GetSystemState().antennaInput.store(2);
  EXPECT_EQ(0, SCREEN_MODEL::GetAntennaInput()) << "the sources went with the module";
  devices->Close();
}

}  // namespace
