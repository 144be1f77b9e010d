#include <gtest/gtest.h>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/CMapController.h"
#include "Platform/kp4_wince/ProgramMapController.h"

namespace {

TEST(ProgramMapController, IsReachableWhileItsModuleLivesAndKeepsTheOtherCommandParts) {
  Commands::MapCommandEnvironment before;
  before.lookups = reinterpret_cast<Commands::IMapLookups*>(0x10);
  Commands::SetMapCommandEnvironment(before);
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramMapController();
    ASSERT_NE(nullptr, MapControl::GetMapController());
    EXPECT_TRUE(MapControl::GetMapController()->IsViewMode());
    Commands::IMapController* port = Commands::GetMapCommandEnvironment().controller;
    ASSERT_NE(nullptr, port);
    EXPECT_EQ(before.lookups, Commands::GetMapCommandEnvironment().lookups);
    // The port drives the program's controller.
    ASSERT_TRUE(port->StartDraw(1));
    EXPECT_TRUE(MapControl::GetMapController()->IsDrawPolyActive());
    port->CancelDraw();
    EXPECT_TRUE(MapControl::GetMapController()->IsViewMode());
  }
  EXPECT_EQ(nullptr, MapControl::GetMapController());
  EXPECT_EQ(nullptr, Commands::GetMapCommandEnvironment().controller);
  EXPECT_EQ(before.lookups, Commands::GetMapCommandEnvironment().lookups);
  Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
}

}  // namespace
