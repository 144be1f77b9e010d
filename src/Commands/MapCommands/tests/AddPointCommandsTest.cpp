/*
 * Checks how points, polygons and entered positions get from the screen models to the map
 * controller, and which screen follows. Commands run through the fixture's queue or directly by
 * Do, and the results are read from the recording doubles. The projection test also uses the real
 * map store and compares with PROJ's command line tool. The last test follows an exception out of
 * map creation into the kit's trace.
 */
#include "Commands/MapCommands/AddPointCommands.h"

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdio>
#include <memory>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "GuiKit/Core/CGUITrace.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/IdentifierForms.h"
#include "MapCommandsFixture.h"

namespace MapCommandsTest {
namespace {

using namespace _MapAnticorruptionLayer_;

// UTM zone 31N as the program's transformation script.
const wchar_t kUtm31Script[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.05235987755982989\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

// PROJ's easting and northing of a WGS-84 point in UTM 31N.
bool ProjUtm31(double lat, double lon, double& easting, double& northing) {
  // Latitude goes first because EPSG:4326 has that axis order. The doubled percent sign leaves a
  // plain %.4f for cs2cs.
  char command[200];
  std::snprintf(command, sizeof command, "echo '%.10f %.10f' | cs2cs -f %%.4f EPSG:4326 EPSG:32631 2>/dev/null", lat,
                lon);
  // A null pipe is never passed to pclose. If the tool is missing, its error text is dropped and
  // fscanf finds no two numbers, so the answer is false.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  return pipe && std::fscanf(pipe.get(), "%lf %lf", &easting, &northing) == 2;
}

class AddPoint : public MapCommandsTest {
 protected:
  // Starts from a fresh point so that nothing of an earlier position remains, and marks it with
  // the id the fake systems accept as WGS-84.
  void EnterWgs84(double lat, double lon, double height) {
    models_.addPoint.coordinate = CoordPoint();
    models_.addPoint.coordinate.SetLatitude(lat).SetLongitude(lon).SetHeight(height);
    models_.addPoint.coordinateSystemId = systems_.wgs84;
  }
};

// Follows one point from the prepared model through its apply handler to the controller and the
// selection.
TEST_F(AddPoint, PrepareProposesTheNameTheCursorAndInstallsTheApply) {
  controller_.record->proposed = L"P33";
  models_.cursor.SetX(1).SetY(2).SetZ(3);
  Run(new Commands::SwitchToAddPointScreeenCommand());
  EXPECT_EQ(models_.addPoint.pointName, L"P33");
  EXPECT_EQ(models_.addPoint.coordinateSource, L"FromCurMap");
  EXPECT_EQ(models_.addPoint.coordinate.GetY(), 2);
  EXPECT_TRUE(models_.addPoint.liveCoordinateText);
  ASSERT_TRUE(models_.addPoint.apply);
  EXPECT_EQ(services_.switches.back().screenId, Commands::kAddPointScreenId);

  // Applying stores the name and the comment, adds the point as it stands and selects it.
  models_.addPoint.pointName = L"Q1";
  models_.addPoint.comment = L"by the gate";
  EXPECT_TRUE(models_.addPoint.apply(models_.addPoint));
  EXPECT_EQ(controller_.record->pointName, L"Q1");
  EXPECT_EQ(std::dynamic_pointer_cast<Commands::DrawPolyPointValues>(controller_.record->setting)->GetComment(),
            L"by the gate");
  ASSERT_EQ(controller_.added.size(), 1u);
  EXPECT_EQ(controller_.added[0].GetX(), 1);
  // The key comes from the fake systems, so the added point carries the current map's system.
  EXPECT_EQ(controller_.added[0].Keys.first, L"CSP_UTM$31N");
  EXPECT_EQ(models_.selected, controller_.nextId);

  Run(new Commands::SwitchToAddAbsolutePointCommand());
  EXPECT_EQ(services_.switches.back().screenId, Commands::kAddAbsolutePointScreenId);

  // Without a model the switch still happens.
  models_.hasAddPointModel = false;
  Run(new Commands::SwitchToAddPointScreeenCommand());
  // Two switches to the add-point screen and one to the absolute one make three.
  EXPECT_EQ(services_.switches.size(), 3u);
}

// The earlier selection must survive a failed add, so it is set to an id the controller does not
// return.
TEST_F(AddPoint, AZeroIdFromTheControllerIsAFailure) {
  controller_.nextId = GUID{};
  models_.selected = GUID{4, 4, 4, {4}};
  EXPECT_FALSE(Commands::AddPointToMap(models_.addPoint));
  EXPECT_EQ(models_.selected, (GUID{4, 4, 4, {4}}));
}

// Sends 47.5 N, 3.2 E through the stored UTM system and expects the easting and northing that
// cs2cs prints for the same point.
TEST_F(AddPoint, AWgs84PointIsStoredInTheMapsProjectedSystemAsProjDoes) {
  double easting = 0, northing = 0;
  if (!ProjUtm31(47.5, 3.2, easting, northing)) GTEST_SKIP() << "cs2cs is not available";
  StartMaps();
  // The coordinate system is added to the current map, so a map has to exist first.
  ASSERT_TRUE(Commands::AddStoredMap(L"Site", L"S"));
  auto record = boost::make_shared<CoordSysObject>();
  record->Name.Set(std::wstring(L"UTM 31N"));
  record->Sys.Set(std::wstring(L"CSP_UTM"));
  record->Zone.Set(std::wstring(L"31N"));
  record->VSys.Set(std::wstring(L""));
  record->VZone.Set(std::wstring(L""));
  record->CoordSysType.Set(_DB_Specs_::GRID);
  record->Transform.Set(std::wstring(kUtm31Script));
  uuid id{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      MapAccess::GetMapCommandFactory()->GetCoordSysCommands()->AddCoordSys_CurMap(record, &id)));
  CoordinateSystem utm;
  // The system is read back from the store, so the test covers the script as stored and not just
  // the constant above.
  ASSERT_TRUE(ReadCoordSysDescription(ToGuid(id), utm));
  // The fake keeps a bare pointer, so utm has to outlive the add.
  systems_.system = &utm;

  EnterWgs84(47.5, 3.2, 120.0);
  EXPECT_TRUE(Commands::AddPointToMap(models_.addPoint));
  ASSERT_EQ(controller_.added.size(), 1u);
  // The grid system's first axis is the northing.
  const CoordPoint& stored = controller_.added[0];
  // One millimetre of tolerance, well above the 0.1 mm step of the four decimals cs2cs prints.
  EXPECT_NEAR(stored.GetNorth(), northing, 1e-3);
  EXPECT_NEAR(stored.GetEast(), easting, 1e-3);
  EXPECT_NEAR(stored.GetElevation(), 120.0, 1e-6);
}

// With an id that is not WGS-84 no projection takes place: latitude, longitude and height arrive
// as X, Y and Z with the same numbers.
TEST_F(AddPoint, APointInAnotherSystemPassesUnchanged) {
  CoordinateSystem geodetic;
  geodetic.Assign(CS::TransformationHandle(), CS::kGeodeticSystemType, L"WGS 84", CS::Wgs84SystemId, 1);
  systems_.system = &geodetic;
  EnterWgs84(47.5, 3.2, 120.0);
  models_.addPoint.coordinateSystemId = GUID{};  // not one of the WGS-84 ids
  EXPECT_TRUE(Commands::AddPointToMap(models_.addPoint));
  ASSERT_EQ(controller_.added.size(), 1u);
  EXPECT_EQ(controller_.added[0].GetX(), 47.5);
  EXPECT_EQ(controller_.added[0].GetY(), 3.2);
  EXPECT_EQ(controller_.added[0].GetZ(), 120.0);
}

// The first run finds the controller drawing and opens the polygon screen; the two after it end in
// a message.
TEST_F(AddPoint, PolygonStartAndItsTwoErrors) {
  controller_.drawing = true;
  Run(new Commands::SwitchToAddPolyScreenCommand());
  EXPECT_EQ(services_.switches.back().screenId, Commands::kPolygonScreenId);
  EXPECT_EQ(models_.polyName, L"Poly1");
  EXPECT_EQ(models_.polyRecord, controller_.record);

  const std::pair<bool, const char*> failures[] = {{false, "Error adding polygon to the map"},
                                                   {true, "Invalid controller mode"}};
  for (const auto& failure : failures) {
    // The fake's StartDraw does not touch the drawing flag. So false fails at the start itself,
    // while true passes the start and then meets a controller that is still not drawing.
    controller_.startAnswer = failure.first;
    controller_.drawing = false;
    Run(new Commands::SwitchToAddPolyScreenCommand());
    auto* message = dynamic_cast<Commands::MessageParameters*>(services_.switches.back().args.get());
    // Stops here if the last switch carried no message, before the pointer is used.
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->message.ToUtf8().find(failure.second), std::string::npos);
  }
}

TEST_F(AddPoint, EnterPositionAndPointsListSwitches) {
  // A record nobody filled names no position: the model keeps the one it has.
  for (const double unset : Commands::EnterPositionRecord().coordinates) EXPECT_TRUE(std::isnan(unset));
  Commands::EnterPositionRecord given;
  given.coordinates = {{1, 2, 3}};
  auto command = Commands::MakeEnterPositionCommand(given);
  // Do is called without the queue, so the switch must have been made by the time it returns.
  command->Do();
  EXPECT_EQ(models_.position.coordinates[1], 2);
  EXPECT_EQ(services_.switches.back().screenId, Commands::kEnterPositionScreenId);

  int applied = 0;
  // Here the position comes from a callback, and 7 in the model shows that its record was used.
  auto provided = Commands::MakeEnterPositionCommand(
      [] {
        Commands::EnterPositionRecord r;
        r.coordinates = {{7, 8, 9}};
        return r;
      },
      [&](const Commands::EnterPositionRecord&) { ++applied; });
  provided->Do();
  EXPECT_EQ(models_.position.coordinates[0], 7);
  ASSERT_TRUE(models_.positionHandler);
  // Stands in for the screen's apply; the counter shows that the handler passed to the command is
  // the one installed.
  models_.positionHandler(models_.position);
  EXPECT_EQ(applied, 1);

  int delegated = 0;
  Run(new Commands::SwitchToPointsListCommand([&] { ++delegated; }));
  EXPECT_EQ(delegated, 1);
  EXPECT_EQ(services_.switches.back().screenId, Commands::kAllPointsScreenId);
}

// Keeps trace entries in the order they arrive, so the test can compare them one by one.
class TraceRecorder : public ITraceObserver {
 public:
  void Write(const std::string& entry) override { entries.push_back(entry); }
  std::vector<std::string> entries;
};

// Fails at the step that gives a new map its coordinate system.
class ThrowingSystems : public FakeCoordSystems {
 public:
  void AddCoordSysToCurMap() override { throw std::runtime_error("no favourite"); }
};

TEST_F(AddPoint, AnExceptionWhileCreatingAMapGoesToTheKitTrace) {
  ThrowingSystems throwing;
  // A copy with one port exchanged, so the other doubles stay in use. TearDown installs an empty
  // environment, which drops the pointer to the local object.
  Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
  environment.coordSystems = &throwing;
  Commands::SetMapCommandEnvironment(environment);
  auto trace = std::make_shared<TraceRecorder>();
  CGUITrace::Instance().AddObserver(trace);
  StartMaps();
  Commands::SetSettingText("Stng/Maps/DbName", L"Site");
  Run(new Commands::AddMapCommand());
  // Removed before the first assertion, since a failing ASSERT leaves the test at once and would
  // leave the observer registered.
  CGUITrace::Instance().RemoveObserver(trace);
  ASSERT_EQ(trace->entries.size(), 3u);
  // Entries are compared whole, spelling and location suffix included, so a change to the traced
  // text or location has to be made here too.
  EXPECT_EQ(trace->entries[0], "ERROR: An unhanded exception occured in command\n (src/Commands/MapCommands:660)\n");
  EXPECT_EQ(trace->entries[1], "ERROR: no favourite (src/Commands/MapCommands:661)\n");
  EXPECT_EQ(trace->entries[2], "ERROR: \n (src/Commands/MapCommands:662)\n");
  // The exception cuts the command short before it can switch screens or show a box.
  EXPECT_TRUE(services_.switches.empty());
  EXPECT_TRUE(services_.boxes.empty());
}

}  // namespace
}  // namespace MapCommandsTest
