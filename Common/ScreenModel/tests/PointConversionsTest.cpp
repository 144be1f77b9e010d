// The point look-up, the converter of the map's own systems and the earth-centred transformer on
// a real map; PROJ's and GeographicLib's answers were made once and kept as fixtures.

#include <cmath>

#include <gtest/gtest.h>

#include "FixtureFiles.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "ScreenModel/Points/XYZTransformer.h"
#include "Survey/tests/MapWorld/PointMapFixture.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

namespace ScreenModelsTest {
namespace {

using SCREEN_MODEL::Ids::BracedText;
using TransformationHelper::LocalSystemConverter;

// Names the test group; the map and its UTM and WGS-84 systems come from the base fixture.
class PointConversions : public PointMapTest {};

// Callers hold object ids in the GUID layout; the look-up reads the shape by the uuid of it.
TEST_F(PointConversions, LookupChoosesTheRecordAndNamesEachFailure) {
  // The two records differ in value. Asked with the number 1, the look-up gives the one holding
  // 1.0; asked without a number, it gives the one holding 2.0.
  const auto stored = AddShape(L"P1", 0, {Coordinate(1, 1, 1, Wgs84(), 2), Coordinate(2, 2, 2, Wgs84(), 1)});
  const GUID id = SCREEN_MODEL::Ids::FromStorageOrder(stored);
  CoordObject out;
  std::string error;
  ASSERT_TRUE(SCREEN_MODEL::ReadPointCoordinate(id, 1, out, &error));
  EXPECT_EQ(1.0, out.R1.Value);
  ASSERT_TRUE(SCREEN_MODEL::ReadPointCoordinate(id, out, &error));
  EXPECT_EQ(2.0, out.R1.Value);
  EXPECT_TRUE(error.empty());

  const auto empty = AddShape(L"P2", 0, {});
  // A marker value: a failed look-up must leave the caller's coordinate as it was, so 9.0 is still
  // there afterwards.
  out.R1.Set(9.0);
  EXPECT_FALSE(SCREEN_MODEL::ReadPointCoordinate(SCREEN_MODEL::Ids::FromStorageOrder(empty), out, &error));
  EXPECT_EQ("Can't find coordinate for selected point", error);
  EXPECT_EQ(9.0, out.R1.Value);

  // With the shape deleted, the same id fails with a different message than a shape that exists
  // but has no coordinates.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(stored)));
  EXPECT_FALSE(SCREEN_MODEL::ReadPointCoordinate(id, out, &error));
  EXPECT_EQ("Can't find point by ID", error);
  // The error text is optional; a null pointer still gives the plain false.
  EXPECT_FALSE(SCREEN_MODEL::ReadPointCoordinate(id, out, nullptr));
}

// Latitude and longitude are in degrees. The key is the database's WGS-84 key and not a braced map
// id, so a converter built from this point loads no system of the map.
CoordPoint Wgs84Point(double lat, double lon, double h) {
  CoordPoint point;
  point.Keys = {CS::Wgs84SystemKey, CS::EmptyKey};
  point.SetLatitude(lat).SetLongitude(lon).SetHeight(h);
  return point;
}

TEST_F(PointConversions, PlaneShiftOfADatabaseKeyAgreesWithProjsStereographicPlane) {
  const auto rows = FixtureRows("stere_moves.txt");
  // FixtureRows returns an empty list for a file it cannot open, and the loop would then pass
  // without checking anything.
  ASSERT_EQ(5u, rows.size());
  for (const auto& row : rows) {
    CoordPoint point = Wgs84Point(row[0], row[1], 100);
    // Each row gets its own converter, so nothing carries over from the previous point.
    LocalSystemConverter converter(point);
    EXPECT_EQ(nullptr, converter.GetLocalSystem());
    ASSERT_TRUE(converter.ToPlane(point));
    // Columns 0 and 1 are the start, 2 and 3 the north and east shift, 4 and 5 the expected end.
    // The shift is only meaningful between ToPlane and FromPlane, while the point holds plane
    // coordinates.
    point.SetNorth(point.GetNorth() + row[2]).SetEast(point.GetEast() + row[3]);
    ASSERT_TRUE(converter.FromPlane(point));
    EXPECT_EQ(CS::Wgs84SystemKey, point.Keys.first);
    // A tolerance of 1e-9 degrees is about 0.1 mm on the ground.
    EXPECT_NEAR(row[4], point.GetLatitude(), 1e-9) << row[0];
    EXPECT_NEAR(row[5], point.GetLongitude(), 1e-9) << row[1];
    EXPECT_NEAR(100.0, point.GetHeight(), 1e-6);
  }
}

TEST_F(PointConversions, MapSystemsAsGridAndAsGeodetic) {
  // A grid system of the map is plane already: ToPlane changes nothing, FromPlane restores the key.
  CoordPoint grid;
  // The braced id of a map record makes the converter load that system, unlike the plain database
  // key in the test above.
  grid.Keys = CS::SplitCompoundKey(BracedText(utm_));
  grid.SetNorth(5260749.1157).SetEast(515062.6834).SetElevation(3);
  const CoordPoint before = grid;
  LocalSystemConverter converter(grid);
  ASSERT_NE(nullptr, converter.GetLocalSystem());
  EXPECT_EQ(3, converter.GetLocalSystem()->GetType());
  ASSERT_TRUE(converter.ToPlane(grid));
  EXPECT_EQ(before, grid);
  grid.SetNorth(grid.GetNorth() + 10);
  ASSERT_TRUE(converter.FromPlane(grid));
  EXPECT_EQ(before.Keys, grid.Keys);
  // Compared exactly, since no projection is applied to a grid point: 5260749.1157 plus 10 comes
  // back as it went in.
  EXPECT_EQ(5260759.1157, grid.GetNorth());

  // The map's WGS-84 record is a geodetic map system: through the plane and back to its own key.
  const auto rows = FixtureRows("stere_moves.txt");
  CoordPoint geodetic;
  geodetic.Keys = CS::SplitCompoundKey(BracedText(Wgs84()));
  geodetic.SetLatitude(rows[1][0]).SetLongitude(rows[1][1]).SetHeight(50);
  LocalSystemConverter mapWgs(geodetic);
  ASSERT_TRUE(mapWgs.ToPlane(geodetic));
  // On the plane the point carries no keys at all, so FromPlane has to take them from the
  // converter. Use the same converter for both directions.
  EXPECT_TRUE(CS::IsEmptyKeyPair(geodetic));
  geodetic.SetNorth(geodetic.GetNorth() + rows[1][2]).SetEast(geodetic.GetEast() + rows[1][3]);
  ASSERT_TRUE(mapWgs.FromPlane(geodetic));
  EXPECT_EQ(CS::SplitCompoundKey(BracedText(Wgs84())), geodetic.Keys);
  EXPECT_NEAR(rows[1][4], geodetic.GetLatitude(), 1e-9);
  EXPECT_NEAR(rows[1][5], geodetic.GetLongitude(), 1e-9);

  // A second point with the same map key reuses the loaded system.
  mapWgs.ClearStatus();
  mapWgs.SetSystemFromPoint(geodetic);
  // The one read is the constructor's; setting the system again from the same key adds none.
  EXPECT_EQ(1, mapWgs.GetLocalSystemReads());
}

TEST_F(PointConversions, AnUnknownOrShortBracedKeyInstallsASystemThatFails) {
  // The first key is too short to be a uuid, the second is well formed but names no system of the
  // map.
  for (const std::wstring& key : {std::wstring(L"{1234}"), BracedText(boost::uuids::uuid{{7, 7, 7}})}) {
    CoordPoint point;
    point.Keys = {key, CS::EmptyKey};
    point.SetNorth(1).SetEast(2).SetElevation(3);
    LocalSystemConverter converter(point);
    // A system object is installed even for a bad key, so a non-null pointer does not mean that
    // conversions work; the result of each call has to be checked.
    ASSERT_NE(nullptr, converter.GetLocalSystem());
    EXPECT_EQ(1, converter.GetLocalSystemReads());
    EXPECT_FALSE(converter.ToPlane(point));
    EXPECT_FALSE(converter.ToWgs84(point));
    // The failed conversions leave the coordinate as it was.
    EXPECT_EQ(1.0, point.GetNorth());
  }
}

TEST_F(PointConversions, TheInterfaceFormForwardsToTheConverter) {
  std::unique_ptr<CS::ICWSConverter> converter(TransformationHelper::CreateICWSConverter(BracedText(utm_)));
  CoordPoint grid;
  grid.Keys = CS::SplitCompoundKey(BracedText(utm_));
  grid.SetNorth(1).SetEast(2).SetElevation(3);
  ASSERT_TRUE(converter->ToLocalPlane(grid));
  EXPECT_EQ(1.0, grid.GetNorth());
  // To WGS-84 through the map's systems, as PROJ gives it (utm33_moves.txt, first row).
  const auto row = FixtureRows("utm33_moves.txt").at(0);
  grid.SetNorth(row[4]).SetEast(row[5]).SetElevation(0);
  ASSERT_TRUE(converter->AssignWgs84(grid));
  // The result carries the key of the map's own WGS-84 record, not the general database key.
  EXPECT_EQ(CS::SplitCompoundKey(BracedText(Wgs84())), grid.Keys);
  EXPECT_NEAR(row[0], grid.GetLatitude(), 1e-8);
  EXPECT_NEAR(row[1], grid.GetLongitude(), 1e-8);
}

TEST_F(PointConversions, ToOwnSystemBringsAnotherMapSystemIntoTheLoadedOne) {
  const auto row = FixtureRows("utm33_moves.txt").at(2);
  CoordPoint geodetic;
  geodetic.Keys = CS::SplitCompoundKey(BracedText(Wgs84()));
  // Only the keys of the point matter here; they are enough to load the system, and its
  // coordinates are still unset.
  LocalSystemConverter converter(geodetic);
  CoordPoint grid;
  grid.Keys = CS::SplitCompoundKey(BracedText(utm_));
  grid.SetNorth(row[4]).SetEast(row[5]).SetElevation(12);
  // The point is converted in place, and its keys change along with its values.
  ASSERT_TRUE(converter.ToOwnSystem(grid));
  EXPECT_EQ(geodetic.Keys, grid.Keys);
  EXPECT_NEAR(row[0], grid.GetLatitude(), 1e-8);
  EXPECT_NEAR(row[1], grid.GetLongitude(), 1e-8);
  // From a system the map lacks nothing is converted.
  CoordPoint unknown;
  unknown.Keys = {BracedText(boost::uuids::uuid{{6}}), CS::EmptyKey};
  unknown.SetNorth(1).SetEast(2).SetElevation(3);
  // The false result comes with an untouched point, so a caller can go on using the old values.
  EXPECT_FALSE(converter.ToOwnSystem(unknown));
  EXPECT_EQ(1.0, unknown.GetNorth());
}

TEST_F(PointConversions, MoveVectorInAUtmSystemAndInWgs84) {
  const auto utmRows = FixtureRows("utm33_moves.txt");
  for (const auto& row : utmRows) {
    SCREEN_MODEL::PositionWithSystem position;
    position.first = row[4];
    position.second = row[5];
    position.third = 10;
    position.system = utm_;
    // The vector is north, east, height. In a grid system the parts are simply added, so the
    // height goes from 10 to 11.5.
    ASSERT_TRUE(SCREEN_MODEL::MovePointModel::ApplyMoveVector({row[2], row[3], 1.5}, position));
    EXPECT_NEAR(row[4] + row[2], position.first, 1e-6);
    EXPECT_NEAR(row[5] + row[3], position.second, 1e-6);
    EXPECT_NEAR(11.5, position.third, 1e-9);
  }
  const auto row = FixtureRows("stere_moves.txt").at(0);
  SCREEN_MODEL::PositionWithSystem position;
  position.first = row[0];
  position.second = row[1];
  position.third = 0;
  position.system = Wgs84();
  // Here the position is in degrees but the vector in metres, so the move has to go through the
  // plane and back; the expected values are those of the plane shift test.
  ASSERT_TRUE(SCREEN_MODEL::MovePointModel::ApplyMoveVector({row[2], row[3], 0}, position));
  EXPECT_NEAR(row[4], position.first, 1e-9);
  EXPECT_NEAR(row[5], position.second, 1e-9);

  // A system the map lacks: nothing moves.
  position.system = boost::uuids::uuid{{9}};
  const double before = position.first;
  EXPECT_FALSE(SCREEN_MODEL::MovePointModel::ApplyMoveVector({1, 1, 1}, position));
  // A failed move must not leave the position partly changed, so the first value is compared
  // exactly.
  EXPECT_EQ(before, position.first);
}

TEST_F(PointConversions, EarthCentredCoordinatesAgreeWithProjOnAGrid) {
  const TransformationHelper::XYZTransformer wgs(SCREEN_MODEL::Ids::kWgs84Geodetic);
  ASSERT_EQ(2, wgs.GetSourceSystem().GetType());
  double x = 0, y = 0, z = 0;
  ASSERT_TRUE(wgs.ToXYZ(0, 0, 0, x, y, z));
  // At latitude 0, longitude 0 and height 0 the x axis meets the ellipsoid, so x is the WGS-84
  // semi-major axis, 6378137 m, and y and z are zero.
  EXPECT_NEAR(6378137.0, x, 1e-6);
  EXPECT_NEAR(0.0, y, 1e-6);
  EXPECT_NEAR(0.0, z, 1e-6);
  const auto rows = FixtureRows("ecef_grid.txt");
  ASSERT_EQ(192u, rows.size());
  // The grid runs through a copy, which must convert just as the original does.
  const TransformationHelper::XYZTransformer copy = wgs;
  const TransformationHelper::XYZTransformer unknown(GUID{1, 2, 3, {4}});
  // An unknown id leaves the source system at type 0, where the WGS-84 one above reports 2; ToXYZ
  // still succeeds for it below.
  EXPECT_EQ(0, unknown.GetSourceSystem().GetType());
  for (const auto& row : rows) {
    ASSERT_TRUE(copy.ToXYZ(row[0], row[1], row[2], x, y, z));
    EXPECT_NEAR(row[3], x, 1e-3);
    EXPECT_NEAR(row[4], y, 1e-3);
    EXPECT_NEAR(row[5], z, 1e-3);
    // A system the map lacks reads its input as WGS-84 degrees.
    double ux = 0, uy = 0, uz = 0;
    ASSERT_TRUE(unknown.ToXYZ(row[0], row[1], row[2], ux, uy, uz));
    // Exact equality, since both transformers must do the same arithmetic on the same degrees.
    EXPECT_EQ(x, ux);
  }

  // A grid system goes through its inverse first.
  const auto utmRow = FixtureRows("utm33_moves.txt").at(0);
  const TransformationHelper::XYZTransformer utm(SCREEN_MODEL::Ids::FromStorageOrder(utm_));
  double gx = 0, gy = 0, gz = 0;
  // The same place is given once as UTM north and east and once as degrees, both at height 250,
  // and the two results must agree within 1 mm.
  ASSERT_TRUE(utm.ToXYZ(utmRow[4], utmRow[5], 250, gx, gy, gz));
  ASSERT_TRUE(wgs.ToXYZ(utmRow[0], utmRow[1], 250, x, y, z));
  EXPECT_NEAR(x, gx, 1e-3);
  EXPECT_NEAR(y, gy, 1e-3);
  EXPECT_NEAR(z, gz, 1e-3);

  // The earth-centred system itself passes its values through.
  const TransformationHelper::XYZTransformer ecef(
      TransformationHelper::XYZTransformer::MakeEcefSystem());
  EXPECT_EQ(L"WGS84 ECEF", ecef.GetSourceSystem().GetName());
  // These values lie far inside the earth, but they are compared exactly because no conversion is
  // applied to them.
  ASSERT_TRUE(ecef.ToXYZ(1.5, -2.5, 3.5, x, y, z));
  EXPECT_EQ(1.5, x);
  EXPECT_EQ(-2.5, y);
  EXPECT_EQ(3.5, z);
}

}  // namespace
}  // namespace ScreenModelsTest
