/*
 * Checks that creating the map controller module publishes its controller and that destroying the
 * module withdraws it. The single test installs a command environment holding a marker, creates
 * the module in an inner scope and drives the controller through the command port. Leaving the
 * scope must clear the controller and coordinate system parts while the marker stays. The
 * environment outlives the module, so the marker goes in before the module is created and is taken
 * out at the end.
 */
#include <gtest/gtest.h>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/CMapController.h"
#include "Platform/kp4_wince/ProgramMapController.h"

namespace {

TEST(ProgramMapController, IsReachableWhileItsModuleLivesAndKeepsTheOtherCommandParts) {
  Commands::MapCommandEnvironment before;
  // An address to compare, with no object behind it: nothing may call through it while it is
  // installed.
  before.lookups = reinterpret_cast<Commands::IMapLookups*>(0x10);
  Commands::SetMapCommandEnvironment(before);
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramMapController();
    ASSERT_NE(nullptr, MapControl::GetMapController());
    EXPECT_TRUE(MapControl::GetMapController()->IsViewMode());
    Commands::IMapController* port = Commands::GetMapCommandEnvironment().controller;
    ASSERT_NE(nullptr, port);
    EXPECT_EQ(before.lookups, Commands::GetMapCommandEnvironment().lookups);
    // New and opened maps take their systems from the favourites through the installed port;
    // without an open map it answers no system and the WGS-84 key.
    Commands::IMapCoordSysPort* systems = Commands::GetMapCommandEnvironment().coordSystems;
    ASSERT_NE(nullptr, systems);
    EXPECT_EQ(nullptr, systems->GetCurrentMapSystem());
    EXPECT_EQ(L"CSG_WGS_84$", systems->GetCurrentMapCompoundKey());
    EXPECT_FALSE(systems->IsWgs84GeographicId(GUID{}));
    systems->AddCoordSysToCurMap();
    systems->LoadCurMapCoordSys();
    // The port drives the program's controller.
    ASSERT_TRUE(port->StartDraw(1));
    EXPECT_TRUE(MapControl::GetMapController()->IsDrawPolyActive());
    port->CancelDraw();
    EXPECT_TRUE(MapControl::GetMapController()->IsViewMode());
  }
  EXPECT_EQ(nullptr, MapControl::GetMapController());
  EXPECT_EQ(nullptr, Commands::GetMapCommandEnvironment().controller);
  EXPECT_EQ(nullptr, Commands::GetMapCommandEnvironment().coordSystems);
  EXPECT_EQ(before.lookups, Commands::GetMapCommandEnvironment().lookups);
  Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
}

}  // namespace
