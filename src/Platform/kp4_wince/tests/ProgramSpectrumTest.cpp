// The radio states the spectrum readers record, as the start-up answers them over the device
// manager: nothing on without the boards, the communication board's module states once the
// program's device manager has its board set (the fixture's simulated board); and the
// analyzer's measurement service, there while the device manager is up.

#include "ProgramTestSupport.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/ProgramSpectrum.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"

namespace {

class ProgramSpectrumTest : public ProgramTest::InProcessRootTest {};

TEST_F(ProgramSpectrumTest, WithoutTheBoardsNoModuleIsOn) {
  WQKP4DeviceManager manager;  // not initialised: no power board, no communication board
  AppStartup::ProgramSpectrumRadios radios(manager);
  EXPECT_FALSE(radios.IsCommunicationBoardPowered());
  std::string states = "unchanged";
  EXPECT_FALSE(radios.ReadModuleStates(states));
  EXPECT_EQ(states, "unchanged");
  for (int module = 0; module < 3; ++module) EXPECT_FALSE(radios.IsModuleOn("", module)) << module;
}

TEST_F(ProgramSpectrumTest, TheProgramsDeviceManagerAnswersThroughItsBoardSet) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  ASSERT_NE(nullptr, manager);
  ASSERT_NE(nullptr, manager->GetComBoard());
  AppStartup::ProgramSpectrumRadios radios(*manager);
  std::string states;
  EXPECT_TRUE(radios.ReadModuleStates(states)) << "the board set is there, whatever its board says";
  // The fixture's board on "COM2" answers: the state text has its modules as it holds them (the
  // phone on from power-up, the others off).
  ASSERT_TRUE(commBoard->IsModuleOn(ComBoardSim::ComBoardSimulator::Phone));
  for (int module = 0; module < 3; ++module)
    EXPECT_EQ(radios.IsModuleOn(states, module), commBoard->IsModuleOn(module)) << module << ": " << states;
  {
    SCREEN_MODEL::EnvironmentAnalyzerModel analyzer;
    EXPECT_NE(analyzer.GetMeasurementService(), nullptr) << "installed with the device manager";
  }
  devices->Close();
  SCREEN_MODEL::EnvironmentAnalyzerModel analyzer;
  EXPECT_EQ(analyzer.GetMeasurementService(), nullptr) << "removed before the receiver goes";
}

}  // namespace
