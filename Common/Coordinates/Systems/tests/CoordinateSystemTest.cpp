/*
 * Runs CoordinateSystem records built around scripted transformations: two lambdas stand for the
 * forward and the inverse direction, and MakeSystem wraps them with a type code, a name and an id.
 * Each conversion test then looks at the return value together with the three outputs, because the
 * rule is all or nothing: true with three numbers, or false with three NaNs. The remaining tests
 * cover the exact matching of type texts, the sharing of one transformation between copies of a
 * record, and the formatted coordinate line with its fallback to WGS 84.
 */
#include "Coordinates/Systems/CoordinateSystem.h"

#include "Coordinates/CoordinateFormats.h"
#include "SystemsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using SystemsTest::MakeShift;
using SystemsTest::ScriptedTransformation;

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(CoordinateSystem, DefaultRecordConvertsNothing) {
  CoordinateSystem system;
  // The outputs start as ordinary numbers, so the NaN check shows that a failed call overwrites
  // them and does not just leave them alone.
  double x = 1, y = 2, z = 3;
  EXPECT_FALSE(system.Forward(0.1, 0.2, 3, x, y, z));
  EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
  EXPECT_FALSE(system.Inverse(0.1, 0.2, 3, x, y, z));
  EXPECT_EQ(system.GetType(), 0);
  EXPECT_EQ(system.GetName(), L"Unknown");
  EXPECT_EQ(system.GetFlag(), 1);
  EXPECT_EQ(system.GetId(), CS::NullSystemId);
}

TEST(CoordinateSystem, Wgs84IdentifierHasTheStoredBytes) {
  const unsigned char bytes[16] = {0x09, 0xCD, 0x61, 0x9C, 0x40, 0x7B, 0x4E, 0x0E,
                                   0xB0, 0x2E, 0x19, 0x5F, 0xC3, 0x3C, 0x80, 0x3D};
  // The comparison runs over raw memory, so it fixes the byte order in which the id is stored as
  // well as its value.
  EXPECT_EQ(std::memcmp(&CS::Wgs84SystemId, bytes, 16), 0);
}

TEST(CoordinateSystem, TypeTextsCompareWholeAndWithCase) {
  const std::pair<const wchar_t*, int> cases[] = {{L"GEODETIC", 2}, {L"geodetic", 0}, {L" GRID", 0}, {L"GRID", 3},
                                                  {L"LOCAL", 4},    {L"ECEF", 1},     {L"", 0},       {L"GRID ", 0}};
  // A leading or trailing blank or lower case is enough to miss: the text then gets 0, the same
  // code as an empty one.
  for (const auto& [text, code] : cases) EXPECT_EQ(ParseCoordinateSystemType(text), code) << text;
}

TEST(CoordinateSystem, OneNanOutputFailsTheWholeCall) {
  CoordinateSystem system = SystemsTest::MakeSystem(
      new ScriptedTransformation(
          [](double, double, double, double& x, double& y, double& z) {
            // Two good values surround the NaN and the lambda answers true, so only the check of
            // the outputs can turn this call into a failure.
            x = 1;
            y = kNan;
            z = 3;
            return true;
          },
          [](double, double, double, double&, double&, double&) -> bool { throw std::runtime_error("inside"); }),
      3, L"Grid", SystemsTest::MakeId(1));
  double x = 0, y = 0, z = 0;
  EXPECT_FALSE(system.Forward(0.1, 0.2, 0, x, y, z));
  EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
  // A throwing transformation is a failed conversion, never an exception for the caller.
  x = y = z = 0;
  // The outputs were set back to 0, so the NaNs found below come from this call and not from
  // Forward above.
  EXPECT_FALSE(system.Inverse(0.1, 0.2, 0, x, y, z));
  EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
}

// Any NaN output is a failed conversion, a NaN height passed through from a NaN height in too:
// all three outputs are then NaN.
TEST(CoordinateSystem, AnyNanOutputFailsTheConversion) {
  // Passes a NaN height through as a horizontal conversion does; a NaN easting makes a NaN east.
  const auto horizontal = [](double a, double b, double c, double& x, double& y, double& z) {
    x = a * 10;
    y = b * 10;
    z = c;
    return true;
  };
  CoordinateSystem system =
      SystemsTest::MakeSystem(new ScriptedTransformation(horizontal, horizontal), 3, L"Grid", SystemsTest::MakeId(1));
  // Traced through the lambda: 0.1, 0.2, 5 gives 1, 2, 5 and succeeds; 0.1, 0.2, NaN gives 1, 2,
  // NaN and fails on the height alone; 0.1, NaN, 5 fails on the second output.
  const struct {
    double a, b, c;
    bool ok;
  } cases[] = {{0.1, 0.2, kNan, false}, {0.1, 0.2, 5, true}, {kNan, 0.2, kNan, false}, {0.1, kNan, 5, false}};
  for (const auto& c : cases) {
    for (const bool forward : {true, false}) {
      double x = 0, y = 0, z = 0;
      // The same lambda serves both directions, so one expected result holds for Forward and
      // Inverse alike.
      EXPECT_EQ(forward ? system.Forward(c.a, c.b, c.c, x, y, z) : system.Inverse(c.a, c.b, c.c, x, y, z), c.ok)
          << c.a << " " << c.b << " " << c.c;
      if (c.ok) {
        EXPECT_DOUBLE_EQ(x, c.a * 10);
        EXPECT_DOUBLE_EQ(y, c.b * 10);
        EXPECT_DOUBLE_EQ(z, c.c);
      } else {
        EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
      }
    }
  }
  // A height lost inside the transformation is a failure, not a horizontal conversion.
  CoordinateSystem losing = SystemsTest::MakeSystem(
      new ScriptedTransformation(
          [](double, double, double, double& x, double& y, double& z) {
            x = 1;
            y = 2;
            z = kNan;
            return true;
          },
          horizontal),
      3, L"Grid", SystemsTest::MakeId(2));
  double x = 0, y = 0, z = 0;
  EXPECT_FALSE(losing.Forward(0.1, 0.2, 5, x, y, z));
  EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
}

TEST(CoordinateSystem, CopiesShareTheTransformationUntilTheLastGoes) {
  ScriptedTransformation* shift = MakeShift();
  int destroyed = 0;
  // The counter lives outside the object, since the object cannot be asked once it is gone.
  shift->destroyed = &destroyed;
  auto copy = std::make_unique<CoordinateSystem>();
  {
    // The inner block ends the first record while the copy lives on, which leaves the copy as the
    // only holder.
    CoordinateSystem first = SystemsTest::MakeSystem(shift, 3, L"Grid", SystemsTest::MakeId(1));
    *copy = first;
    CoordinateSystem& alias = first;
    // With two holders at this point, a reference lost here would show only after the block: the
    // first record's release would then destroy the object under the copy.
    first = alias;  // self-assignment keeps it alive
    EXPECT_EQ(destroyed, 0);
    double x, y, z;
    ASSERT_TRUE(first.Forward(1, 1, 1, x, y, z));
  }
  EXPECT_EQ(destroyed, 0);  // the copy still holds it
  double x, y, z;
  ASSERT_TRUE(copy->Forward(1, 1, 1, x, y, z));
  // MakeShift adds 1 to the first coordinate, so 1 becomes 2.
  EXPECT_EQ(x, 2);
  EXPECT_EQ(copy->GetName(), L"Grid");
  CoordinateSystem other;
  // The other record was never given a transformation, so its empty one replaces the shared one
  // here.
  copy->Assign(other.GetTransformation(), 0, L"x", CS::NullSystemId, 1);  // releases the last reference
  EXPECT_FALSE(copy->HasTransformation());
  EXPECT_EQ(destroyed, 1);  // the last holder let go
}

TEST(CoordinateSystem, FormatWgsCoordShowsTheSystemOrMarksTheFallback) {
  const double lat = 0.8, lon = 0.1, h = 100;
  // The expected line comes from the same formatter, so the test fixes which values, name and type
  // code are passed on, not the layout of the text.
  const std::wstring wgs = FormatCoordinateLine(lat, lon, h, L"WGS 84", 2, true, false, true, 80);
  std::wstring text;

  CoordinateSystem none;
  // The first flag asks for the record's own system. Without a transformation both settings give
  // the WGS 84 line, but only the request that could not be met gets the mark.
  EXPECT_EQ(none.FormatWgsCoord(text, lat, lon, h, false, true, false, true, 80), wgs);
  EXPECT_EQ(none.FormatWgsCoord(text, lat, lon, h, true, true, false, true, 80), wgs + L" !");
  // With the third flag set the fallback line carries no mark; the flag is passed on to the
  // formatter instead.
  EXPECT_EQ(none.FormatWgsCoord(text, lat, lon, h, true, true, true, true, 80),
            FormatCoordinateLine(lat, lon, h, L"WGS 84", 2, true, true, true, 80));

  CoordinateSystem grid = SystemsTest::MakeSystem(MakeShift(), 3, L"Grid", SystemsTest::MakeId(1));
  // The shift turns 0.8, 0.1, 100 into 1.8, 2.1, 103, shown under the record's own name and type
  // and without a mark.
  EXPECT_EQ(grid.FormatWgsCoord(text, lat, lon, h, true, true, false, true, 80),
            FormatCoordinateLine(lat + 1, lon + 2, h + 3, L"Grid", 3, true, false, true, 80));
  EXPECT_EQ(grid.FormatWgsCoord(text, lat, lon, h, false, true, false, true, 80), wgs);
}

}  // namespace
