// What the automation reads as the type of each table page and menu of the system tools: the
// page's own class, so a remote peer tells the pages apart.

#include <string>
#include <utility>
#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

// Opens screens by number and compares the type name the automation gives for the current one with
// "class " plus the listed class name. The first table covers table pages and menus, the second
// the remaining screens, and both run through the same loop. A renamed class or a changed screen
// number therefore shows up here as a mismatch.
TEST_F(SystemToolsScreensTest, EachPageReportsItsOwnClass) {
  SetSystem(1, true);
  const std::vector<std::pair<int, const char*>> pages = {
      {185, "LowPowerParamScreen"},         {186, "MainControllerOptionScreen"},
      {187, "ManagedFiles"},                {240, "Managers"},
      {201, "MapScreenDebugParametersScreen"}, {202, "MapScreenManagerScreen"},
      {219, "PhaseNoiseResearch"},          {341, "SetupBluetoothConnScreen"},
      {342, "SetupCommConnScreen"},         {348, "SetupGSMConnScreen"},
      {351, "SetupPowerBoardConnScreen"},   {352, "SetupUHFConnScreen"},
      {343, "SetupConnectionsScreen"},      {232, "ReceiverManagerScreen"},
      {237, "RTKScreen"},                   {124, "ScreenHarmonics"},
      {447, "WarningsScreen"},              {223, "TuningMCUScreen"},
      {241, "ScreenshotSettingsScreen"},    {377, "StatusBarOptionsScreen"},
      {412, "ScreenToTestApply"},           {239, "SystemToolsScreen"},
      {406, "TaskManagerOptionScreen"},     {409, "ScreenTests"},
      {403, "SystemStatistics"}, {67, "DeviceConnectionScreen"},
      {226, "PowerOptions"},
  };
  for (const auto& [id, type] : pages) {
    Open(id);
    auto* screen = dynamic_cast<AutoTests::IAutoTestIdentifiable*>(Current());
    // The cast gives null if the current screen lacks the automation interface. The assertion then
    // ends the whole test, so later ids go unchecked, while a wrong name below only marks its id
    // and the loop goes on.
    ASSERT_NE(screen, nullptr) << id;
    // The whole text must match: id 185 has to give "class LowPowerParamScreen".
    EXPECT_EQ(AutoTests::AutoTestTypeName(*screen), std::string("class ") + type) << id;
  }
}

// The screens themselves: a peer names each by its class alone, as it does the other screens.
TEST_F(SystemToolsScreensTest, EachScreenReportsItsClassWithoutAnAreaPrefix) {
  SetSystem(1, true);
  const std::vector<std::pair<int, const char*>> screens = {
      {286, "CalibrateCompassScreen"},       {287, "CalibrateLevelsScreen"},
      {59, "ContinuityThreadResearchScreen"}, {60, "ContinuityTimerResearchScreen"},
      {64, "CxImageOpenGLRenderResearchScreen"}, {66, "CycleSlipsOfSnrScreen"},
      {93, "FontRenderingBenchmarkScreen"},  {125, "HeapsViewerScreen"},
      {169, "ImageRenderingBenchmarkScreen"}, {407, "KP4BatStatisticTestScreen"},
      {65, "SatellitesCycleSlipScreen"},     {355, "SkyPlotScreen"},
      {405, "TaskManagerScreen"},            {242, "TestSound"},
  };
  for (const auto& [id, type] : screens) {
    Open(id);
    auto* screen = dynamic_cast<AutoTests::IAutoTestIdentifiable*>(Current());
    ASSERT_NE(screen, nullptr) << id;
    // Equality also rules out a qualifier: for id 242 only "class TestSound" passes, and a
    // namespace between the two words would fail.
    EXPECT_EQ(AutoTests::AutoTestTypeName(*screen), std::string("class ") + type) << id;
  }
}

}  // namespace
