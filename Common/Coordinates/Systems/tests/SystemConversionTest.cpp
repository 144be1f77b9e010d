/*
 * Drives the conversion, naming and formatting functions against a small table of pretend systems,
 * so no real projection takes part. Between two different systems a conversion runs the source's
 * inverse to WGS-84 radians and then the target's forward; scripted shifts of (1, 2, 3) make each
 * step predictable. The fixture fills the reader afresh for each test, and the tests then look at
 * the outputs, the names, the shifts' call counts and the number of reads.
 */
#include "Coordinates/Systems/SystemConversion.h"

#include "Coordinates/CoordinateFormats.h"
#include "SystemsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using SystemsTest::MakeId;
using SystemsTest::MakeShift;
using SystemsTest::MakeSystem;
using SystemsTest::ScriptedTransformation;

// Pi / 180: degrees times this give radians, radians divided by it give degrees.
constexpr double kRad = 0.017453292519943295;

class SystemConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The raw pointers are kept for reading the call counts; MakeSystem passes each object on to a
    // handle, and the fixture itself never deletes them.
    gridShift_ = MakeShift();
    geodeticShift_ = MakeShift();
    reader_.Add(CS::Wgs84SystemId, MakeSystem(nullptr, 2, L"WGS 84", CS::Wgs84SystemId));
    reader_.Add(kGrid, MakeSystem(gridShift_, 3, L"Grid", kGrid));
    reader_.Add(kGeodetic, MakeSystem(geodeticShift_, 2, L"Other datum", kGeodetic));
    // Reading this system succeeds, but with type 3 and no transformation a conversion through it
    // fails in either direction.
    reader_.Add(kBroken, MakeSystem(nullptr, 3, L"Broken", kBroken));
  }
  // kMissing is never added to the reader, so a read of it fails.
  const GUID kGrid = MakeId(1), kGeodetic = MakeId(2), kBroken = MakeId(3), kMissing = MakeId(9);
  SystemsTest::TableReader reader_;
  ScriptedTransformation* gridShift_ = nullptr;
  ScriptedTransformation* geodeticShift_ = nullptr;
};

TEST_F(SystemConversion, Wgs84ToWgs84KeepsDegreesOrGivesRadians) {
  double x = 0, y = 0, z = 0;
  ASSERT_TRUE(ConvertCoordinates(reader_, 47.5, 19.0, 120, CS::Wgs84SystemId, CS::Wgs84SystemId, x, y, z));
  EXPECT_DOUBLE_EQ(x, 47.5);
  EXPECT_DOUBLE_EQ(y, 19.0);
  EXPECT_EQ(z, 120);
  ASSERT_TRUE(ConvertCoordinatesToRadians(reader_, 47.5, 19.0, 120, CS::Wgs84SystemId, CS::Wgs84SystemId, x, y, z));
  EXPECT_DOUBLE_EQ(x, 47.5 * kRad);
  EXPECT_DOUBLE_EQ(y, 19.0 * kRad);
  EXPECT_EQ(gridShift_->calls + geodeticShift_->calls, 0);
  // Source read first, then the target.
  EXPECT_EQ(reader_.reads, 4);
}

TEST_F(SystemConversion, SameGridSystemCallsNoTransformation) {
  double x, y, z;
  ASSERT_TRUE(ConvertCoordinates(reader_, 5000, 7000, 10, kGrid, kGrid, x, y, z));
  EXPECT_EQ(x, 5000);
  EXPECT_EQ(y, 7000);
  EXPECT_EQ(gridShift_->calls, 0);
}

TEST_F(SystemConversion, GeographicSourceGoesInRadiansThroughWgs84) {
  double x, y, z;
  // Other datum (degrees) -> radians -> inverse (-1, -2, -3) -> grid forward (+1, +2, +3).
  ASSERT_TRUE(ConvertCoordinates(reader_, 10, 20, 30, kGeodetic, kGrid, x, y, z));
  // The source's inverse takes off 1 and the grid's forward puts it back: 10 * kRad - 1 + 1, about
  // 0.1745. Likewise z is 30 - 3 + 3.
  EXPECT_DOUBLE_EQ(x, 10 * kRad);
  EXPECT_DOUBLE_EQ(y, 20 * kRad);
  EXPECT_DOUBLE_EQ(z, 30);
  // Grid to geodetic: degrees out for ConvertCoordinates, radians for the radian form.
  ASSERT_TRUE(ConvertCoordinates(reader_, 100, 200, 0, kGrid, kGeodetic, x, y, z));
  // The shifts cancel again, 100 - 1 + 1, and the 100 is taken as radians: about 5729.58 degrees.
  EXPECT_DOUBLE_EQ(x, 100 / kRad);
  ASSERT_TRUE(ConvertCoordinatesToRadians(reader_, 100, 200, 0, kGrid, kGeodetic, x, y, z));
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 200);
}

TEST_F(SystemConversion, FailuresKeepOrPoisonTheOutputsAsDocumented) {
  double x = 7, y = 8, z = 9;
  // The target cannot be read, so the call fails before it writes an output, and x keeps its 7.
  EXPECT_FALSE(ConvertCoordinates(reader_, 1, 2, 3, kGrid, kMissing, x, y, z));
  EXPECT_EQ(x, 7);
  EXPECT_FALSE(ConvertCoordinates(reader_, 1, 2, 3, kBroken, kGrid, x, y, z));  // failed inverse: untouched
  EXPECT_EQ(x, 7);
  EXPECT_FALSE(ConvertCoordinates(reader_, 1, 2, 3, kGrid, kBroken, x, y, z));  // failed forward: NaN
  EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
  // The same failure in the installed-reader form: no reader installed fails every read.
  x = 7;
  // x needed a new 7 because the failed forward left NaN, which compares equal to nothing.
  EXPECT_FALSE(ConvertCoordinates(1, 2, 3, CS::Wgs84SystemId, CS::Wgs84SystemId, x, y, z));
  EXPECT_EQ(x, 7);
}

TEST_F(SystemConversion, NamesAreWrittenEvenWhenTheConversionFails) {
  double x, y, z;
  int type = -1;
  std::wstring source, target;
  EXPECT_FALSE(ConvertByIdsWithNames(reader_, 1, 2, 3, kGrid, kBroken, x, y, z, type, source, target));
  EXPECT_EQ(source, L"Grid");
  EXPECT_EQ(target, L"Broken");
  // Unlike the names, the type is not written on failure and keeps its starting -1.
  EXPECT_EQ(type, -1);
  CoordinateSystem grid;
  ASSERT_TRUE(reader_.ReadCoordSysDescription(kGrid, grid));
  // A target of type 0 counts as WGS-84, and its out type is GEODETIC.
  ASSERT_TRUE(ConvertWithNames(1, 2, 3, grid, CoordinateSystem(), x, y, z, type, source, target));
  // The grid's inverse gives 1 - 1 = 0, which is the same number in degrees and in radians.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(target, L"Unknown");
}

TEST_F(SystemConversion, TextsAndNames) {
  std::wstring source, target;
  EXPECT_EQ(ConvertAndFormatLine(reader_, 100, 200, 5, kGrid, kMissing, source, target), L"");
  const std::wstring line = ConvertAndFormatLine(reader_, 100, 200, 5, kGrid, kGrid, source, target);
  // Source and target are the same grid, so the expected line is formatted from the unchanged
  // input.
  EXPECT_EQ(line, FormatCoordinateLine(100, 200, 5, L"", 3, true, false, true, 60));
  EXPECT_LE(line.size(), 60u);

  std::wstring a = L"a", b = L"b", c = L"c";
  EXPECT_FALSE(ConvertAndFormatCoordinates(reader_, 1, 2, 3, kMissing, kGrid, a, b, c, source, target));
  EXPECT_EQ(a, L"a");
  ASSERT_TRUE(ConvertAndFormatCoordinates(reader_, 47, 19, 3, CS::Wgs84SystemId, CS::Wgs84SystemId, a, b, c, source,
                                          target));
  std::wstring e1, e2, e3;
  // The conversion took degrees, but the formatter takes radians for type 2, hence the factor
  // here.
  FormatCoordinateText(47 * kRad, 19 * kRad, 3, e1, e2, e3, 2, true);
  EXPECT_EQ(a, e1);
  EXPECT_EQ(b, e2);

  EXPECT_EQ(GetCoordinateSystemName(reader_, kGrid), L"Grid");
  EXPECT_EQ(GetCoordinateSystemName(reader_, kMissing), L"Unknown");
}

}  // namespace
