// Area/Perimeter through the remote-control host on a layer whose two orders give two figures:
// stored one after another the four points make a square, by name a bow tie whose sides cross.
// The map tool makes the points before the program starts and sqlite3 puts them into a UTM
// layer. A change of order on the screen refreshes the values alone: "Create" stays offered, and
// pressed it hands the crossing ring to the map.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

// A namespace of its own: the scenario files may be compiled as one unit.
namespace CoGoRingOrderScenarioTesting {

namespace fs = std::filesystem;

constexpr int kCoGoMenu = 51, kAreaPerimeter = 35, kMapScreen = 203;
constexpr double kNorth = 5260000.0, kEast = 515000.0;
const char kMapName[] = "RingSite";
const char kUtmBlob[] = "X'C0C0A1B2C3D4E5F60718293A4B5C6D7F'";
const char kUtmTransform[] =
    "<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    "PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
    "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    "PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

// What sqlite3 prints for the statements (read from a file, clear of the shell's quoting).
std::string Sql(const fs::path& database, const std::string& statements) {
  const fs::path script = database.parent_path() / "e2e-ring.sql";
  {
    std::FILE* file = std::fopen(script.c_str(), "w");
    if (!file) return "no script";
    std::fputs(statements.c_str(), file);
    std::fclose(file);
  }
  const std::string command = "sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' < '" + script.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

// Stored in the order A, C, B, D: chronologically the square (0, 0), (0, 100), (100, 100),
// (100, 0) in north/east; by name A, B, C, D the bow tie.
bool MakeSquareStoredAsBowTie(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  const struct {
    const char* name;
    double north, east;
  } points[] = {{"A", kNorth, kEast}, {"C", kNorth, kEast + 100}, {"B", kNorth + 100, kEast + 100},
                {"D", kNorth + 100, kEast}};
  std::ostringstream sql;
  sql.precision(12);
  sql << "INSERT INTO CoordSystems(ID, Name, Sys, Zone, VSys, VZone, CoordSysType, CTime, Transform) VALUES("
      << kUtmBlob << ", 'UTM 33N', 'CSP_UTM', '33N', '', '', 3, 0, '" << kUtmTransform << "');\n"
      << "UPDATE Layers SET CoordSysID = " << kUtmBlob << ";\n";
  for (const auto& point : points) {
    if (E2e::E2eSession::RunTool(root, "maps --data '" + data.string() + "' add-point " + kMapName + " " + point.name +
                                           " 47.5 15.2 100") != 0)
      return false;
    sql << "UPDATE Coords SET CoordSysID = " << kUtmBlob << ", R1 = " << point.north << ", R2 = " << point.east
        << ", R3 = 100 WHERE GeomObjID = (SELECT ID FROM GeometryObjects WHERE Name = '" << point.name << "');\n";
  }
  const std::string system = sql.str().substr(0, sql.str().find('\n') + 1);
  return Sql(data / "Maps" / kMapName / "data.db", sql.str()).empty() &&
         Sql(data / "Maps" / "GenMapsData.db3", system).empty();
}

class CoGoRingOrderScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  std::string CreateVisible() {
    return session_->Run("GetControlPropertyValue(\"BottomStatusBar:Plus\", \"IsVisible\")").text;
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CoGoRingOrderScenario, AreaPerimeterKeepsCreateWhenTheNewOrderCrossesAndHandsTheRingToTheMap) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Cogo/Common/AreaOrder=Chronological"};
  options.prepareRoot = &MakeSquareStoredAsBowTie;
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  // The map key loads the current map, as a user's first look at it does.
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();

  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("CoGo").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCoGoMenu) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Area/Perimeter").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAreaPerimeter) << session_->CurrentScreenObject();
  EXPECT_EQ(CreateVisible(), "True") << "the square";

  // By name the sides cross: the area reads "--", and "Create" stays offered as it was built.
  const E2e::CommandResult byName = session_->Tap("Alphabetical");
  ASSERT_TRUE(byName.Ok()) << byName.text << " among " << session_->Run("GetControlsIds()").text;
  session_->Shot("35-crossing-order-e2e");
  EXPECT_EQ(session_->CurrentScreenId(), kAreaPerimeter);
  EXPECT_EQ(CreateVisible(), "True") << "the new order refreshes the values alone";
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << "the ring is shown on the map";
  EXPECT_EQ(session_->Trace().find("State was changed to MapScreenStuff::ErrorState"), std::string::npos);
}

}  // namespace CoGoRingOrderScenarioTesting
