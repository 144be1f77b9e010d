// The helpers of the point models that need no map: identities, the stored text form of a
// position, the plane/polar conversions against a table made once with Python's math.atan2, and
// the choice of a point's coordinate record.

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FixtureFiles.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PlanePolar.h"
#include "ScreenModel/Points/PointLookup.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Utils/Text/GuidConversion.h"

namespace {

using namespace SCREEN_MODEL;
using _MapAnticorruptionLayer_::CoordObject;

using ScreenModelsTest::Fixture;

// The ids are compared as raw memory, where the first three GUID fields lie low byte first: 09 cd
// 61 9c is the field 9C61CD09 that the braced text of the geodetic system starts with.
TEST(ObjectIds, BuiltInSystemsHaveTheirStoredBytes) {
  const unsigned char geodetic[16] = {0x09, 0xcd, 0x61, 0x9c, 0x40, 0x7b, 0x4e, 0x0e,
                                      0xb0, 0x2e, 0x19, 0x5f, 0xc3, 0x3c, 0x80, 0x3d};
  const unsigned char ecef[16] = {0xf1, 0x84, 0x31, 0xec, 0x7f, 0xbc, 0x4b, 0x05,
                                  0x8e, 0x7d, 0xd5, 0x4c, 0x54, 0xa0, 0x7a, 0xed};
  EXPECT_EQ(0, std::memcmp(&Ids::kWgs84Geodetic, geodetic, 16));
  EXPECT_EQ(0, std::memcmp(&Ids::kWgs84Ecef, ecef, 16));
}

TEST(ObjectIds, StorageOrderReversesTheFirstThreeFieldsAndTheBracedTextNamesTheGuid) {
  // Sixteen different bytes make a swapped or misplaced field visible. In memory the first field
  // is 4, 3, 2, 1 and its storage form is 1, 2, 3, 4; the last eight bytes keep their order.
  const GUID id = {0x01020304u, 0x0506u, 0x0708u, {9, 10, 11, 12, 13, 14, 15, 16}};
  const boost::uuids::uuid stored = Ids::ToStorageOrder(id);
  const unsigned char expected[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(0, std::memcmp(stored.data, expected, 16));
  EXPECT_EQ(id, Ids::FromStorageOrder(stored));
  EXPECT_EQ(L"{01020304-0506-0708-090A-0B0C0D0E0F10}", Ids::BracedText(stored));
  // Through the text a uuid becomes the same GUID as through the byte swap.
  EXPECT_EQ(id, Ids::GuidOfText(Ids::BracedText(stored)));
  // Malformed text yields the nil GUID, so a caller has to test for nil.
  for (const wchar_t* bad : {L"", L"{}", L"{01020304-0506}", L"not an id"}) EXPECT_TRUE(Ids::IsNil(Ids::GuidOfText(bad)));
}

TEST(PositionText, RoundTripsEveryDoubleAndRefusesIncompleteTexts) {
  PositionWithSystem position;
  // These values need full precision: the sum is 0.30000000000000004, and a fixed number of
  // decimals would turn 1e-300 into 0. The comparisons below are therefore exact.
  position.first = 0.1 + 0.2;
  position.second = -1234567.8912345678;
  position.third = 1e-300;
  position.system = Ids::ToStorageOrder(Ids::kWgs84Geodetic);
  const std::wstring text = PositionWithSystemToText(position);
  EXPECT_EQ(0u, text.find(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D};"));
  PositionWithSystem read;
  ASSERT_TRUE(PositionWithSystemFromText(text, read));
  EXPECT_EQ(position.first, read.first);
  EXPECT_EQ(position.second, read.second);
  EXPECT_EQ(position.third, read.third);
  EXPECT_EQ(position.system, read.system);

  // Empty fields are dropped, so doubled separators still read.
  ASSERT_TRUE(PositionWithSystemFromText(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D};;1;2;;3", read));
  EXPECT_EQ(3.0, read.third);

  // Refused are texts with too few fields, with none left after empty ones are dropped, and with a
  // last field that is not wholly a number, such as "3m".
  for (const wchar_t* bad : {L"", L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D};1;2", L"x;1;2;abc", L";;;", L"id;1;2;3m"}) {
    // A known number is put in before each read, so the NaN afterwards shows that a refused read
    // overwrites the old value.
    read.first = 5;
    EXPECT_FALSE(PositionWithSystemFromText(bad, read)) << std::wstring(bad);
    EXPECT_TRUE(std::isnan(read.first));
  }
  // NaN coordinates are written and read as such; the caller tells them apart.
  PositionWithSystem unset;
  ASSERT_TRUE(PositionWithSystemFromText(PositionWithSystemToText(unset), read));
  EXPECT_TRUE(read.HasNaN());
}

TEST(PlanePolar, AgreesWithTheQuadrantTable) {
  std::ifstream table(Fixture("plane_polar_quadrants.txt"));
  // Without this stop an unopened table would skip the loop and compare nothing.
  ASSERT_TRUE(table.good());
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double n, e, h, d, a, v;
    // Each row holds the input north, east and up, then the expected distance, azimuth and
    // vertical angle in degrees.
    fields >> n >> e >> h >> d >> a >> v;
    const PolarOffset polar = PlaneToPolar({n, e, h});
    EXPECT_NEAR(d, polar.distance, 1e-12) << line;
    EXPECT_NEAR(a, polar.azimuth, 1e-12) << line;
    EXPECT_NEAR(v, polar.vertical, 1e-12) << line;
    // And back, except where the polar form loses the direction (no horizontal distance).
    if (d > 0) {
      // Up is rebuilt from the horizontal distance and the vertical angle, so at distance 0 the
      // height cannot be recovered.
      const PlaneOffset plane = PolarToPlane(polar);
      EXPECT_NEAR(n, plane.north, 1e-12) << line;
      EXPECT_NEAR(e, plane.east, 1e-12) << line;
      EXPECT_NEAR(h, plane.up, 1e-12) << line;
    }
    ++rows;
  }
  // The row count catches a shortened table, which would otherwise pass.
  EXPECT_EQ(75, rows);
}

TEST(PlanePolar, TinyComponentsCountAsZeroAndNonNumbersBecomeZero) {
  // With north taken as zero, east -5 points due west, which is 270 clockwise from north; up 5
  // over a distance of 5 gives 45.
  const PolarOffset almostNorth = PlaneToPolar({1e-17, -5, 5});
  EXPECT_EQ(270.0, almostNorth.azimuth);
  EXPECT_NEAR(45.0, almostNorth.vertical, 1e-12);
  const PlaneOffset east = PolarToPlane({10, 90, 0});
  EXPECT_EQ(10.0, east.east);
  // The cosine of 90 degrees in doubles is about 6.1e-17, so a distance of 10 leaves this small
  // north instead of an exact zero.
  EXPECT_NEAR(6.1e-16, east.north, 1e-17);
  // One NaN input zeroes all three offsets, so the result looks the same as no movement.
  const PlaneOffset unset = PolarToPlane({std::nan(""), 10, 10});
  EXPECT_EQ(0.0, unset.north);
  EXPECT_EQ(0.0, unset.east);
  EXPECT_EQ(0.0, unset.up);
  // A vertical angle of 90 degrees gives a very large, finite up offset.
  EXPECT_GT(PolarToPlane({1, 0, 90}).up, 1e15);
}

// R1 serves as a label that tells which record was chosen.
CoordObject Record(int type, double first) {
  CoordObject record;
  record.CoordsType.Set(static_cast<_DB_Specs_::ECoordsType>(type));
  record.R1.Set(first);
  return record;
}

// Kind 1 asks for type 2 and the other kinds tried, 0 and 7, for type 1. In the mixed list kind 1
// gives 2, not 4, as the earlier of two matches wins. The surveyed list has no type 1, so kind 0
// falls back to type 2; with neither type present the first record is taken.
TEST(SelectCoordinate, PrefersTheAskedTypeThenTheOtherThenTheFirst) {
  const std::vector<CoordObject> mixed = {Record(3, 1), Record(2, 2), Record(1, 3), Record(2, 4), Record(1, 5)};
  const std::vector<CoordObject> surveyed = {Record(3, 1), Record(2, 2)};
  const std::vector<CoordObject> others = {Record(3, 1), Record(0, 2)};
  const struct {
    const std::vector<CoordObject>* list;
    int kind;
    double expected;
  } cases[] = {{&mixed, 1, 2}, {&mixed, 0, 3}, {&mixed, 7, 3}, {&surveyed, 0, 2}, {&surveyed, 1, 2},
               {&others, 0, 1}, {&others, 1, 1}};
  for (const auto& c : cases) {
    const CoordObject* chosen = SelectCoordinate(*c.list, c.kind);
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(c.expected, chosen->R1.Value) << "kind " << c.kind;
  }
  // An empty list is the case that gives null, so callers must check before reading the record.
  EXPECT_EQ(nullptr, SelectCoordinate(std::vector<CoordObject>{}));
}

}  // namespace
