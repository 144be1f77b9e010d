#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorNadcon.h"
#include "PelmorLib/PelmorNtv2.h"
#include "PelmorLib/PelmorVertcon.h"
#include "PelmorLib/PelmorVerticalOffset.h"
#include "TestSupport.h"
#include "grids/MapFileList.h"

using SpacialReferencing::GridInspection;
using namespace PelmorGridTest;
using SpacialReferencing::PelmorNadcon;
using SpacialReferencing::PelmorVertcon;

namespace {

// One file in the NADCON record layout: header record, then rows from the south, each after
// one unused word, values from the west. value(row, column) gives the stored float.
template <typename Value>
Bytes nadconLayout(const std::string& leading, const std::string& atFiftySix, int rows, int columns,
                   float westDegrees, float longitudeStepDegrees, float southDegrees,
                   float latitudeStepDegrees, Value value) {
  Bytes b;
  b.putText(0, leading).putText(56, atFiftySix);
  b.put<std::int32_t>(64, columns).put<std::int32_t>(68, rows).put<std::int32_t>(72, 1);
  b.put<float>(76, westDegrees).put<float>(80, longitudeStepDegrees);
  b.put<float>(84, southDegrees).put<float>(88, latitudeStepDegrees);
  b.resize(4 * (columns + 1));
  for (int r = 0; r < rows; ++r) {
    b.add(0.0f);
    for (int c = 0; c < columns; ++c) b.add(static_cast<float>(value(r, c)));
  }
  return b;
}

const std::string kNadconText = padded("NADCON EXTRACTED REGION", 56);

class Nadcon : public GridFolderTest {
 protected:
  // The NTv2 sub-grid re-expressed as a NADCON pair (same nodes; NADCON columns run eastwards).
  void writePair(const Ntv2SubGrid& s, const std::string& las, const std::string& los) {
    const auto flip = [&](int c) { return s.columns - 1 - c; };
    const float west = static_cast<float>(-s.west / 3600), south = static_cast<float>(s.south / 3600);
    const float lonStep = static_cast<float>(s.longitudeStep / 3600);
    const float latStep = static_cast<float>(s.latitudeStep / 3600);
    write(las, nadconLayout(kNadconText, "NADGRD  ", s.rows, s.columns, west, lonStep, south, latStep,
                            [&](int r, int c) { return s.latitudeAt(r, flip(c)); }));
    write(los, nadconLayout(kNadconText, "NADGRD  ", s.rows, s.columns, west, lonStep, south, latStep,
                            [&](int r, int c) { return s.longitudeAt(r, flip(c)); }));
  }
};

// 11 rows x 31 columns.
Ntv2SubGrid smallGrid() { return linearSubGrid("A", "NONE", 180000, 183600, -36000, -25200, 360, 1.0, 2.0); }

}  // namespace

// BETA2007 written as a NADCON pair gives the NTv2 shift: same nodes, same bilinear weights.
TEST_F(Nadcon, ConvertedNtv2GridGivesTheSameShift) {
  if (!linkProjGrid("BETA2007.gsb")) GTEST_SKIP() << "BETA2007.gsb is not installed in " << kProjData;
  const Ntv2SubGrid s = readFirstNtv2SubGrid(readFile(path("BETA2007.gsb")));
  writePair(s, "beta.las", "beta.los");
  const PelmorNadcon nadcon("beta.las", "beta.los");
  const SpacialReferencing::PelmorNtv2 ntv2("BETA2007.gsb");
  ASSERT_TRUE(GridInspection::hasGrid(nadcon));
  for (int i = 1; i < 10; ++i)
    for (int j = 1; j < 10; ++j) {
      const double lat = (s.south + (s.north - s.south) * (i + 0.13) / 10) * kSecond;
      const double lon = -(s.east + (s.west - s.east) * (j + 0.29) / 10) * kSecond;
      double a1, a2, a3, b1, b2, b3;
      ASSERT_TRUE(nadcon.forward(lat, lon, 7, a1, a2, a3));
      ASSERT_TRUE(ntv2.forward(lat, lon, 7, b1, b2, b3));
      EXPECT_NEAR(a1, b1, 1e-12);
      EXPECT_NEAR(a2, b2, 1e-12);
      EXPECT_EQ(a3, 7);
      ASSERT_TRUE(nadcon.inverse(a1, a2, a3, b1, b2, b3));
      EXPECT_NEAR(b1, lat, 1e-11);
      EXPECT_NEAR(b2, lon, 1e-11);
    }
}

TEST_F(Nadcon, BoundsAreInclusiveAndTheInverseStartsFromTheClampedPoint) {
  const Ntv2SubGrid s = smallGrid();
  writePair(s, "a.las", "a.los");
  const PelmorNadcon grid("a.LAS", "a.LOS");  // capital extensions are accepted
  ASSERT_FALSE(GridInspection::hasGrid(grid));               // but the names must exist as written
  writePair(s, "a.LAS", "a.LOS");
  const PelmorNadcon nadcon("a.LAS", "a.LOS");
  ASSERT_TRUE(GridInspection::hasGrid(nadcon));
  const double north = s.north * kSecond, south = s.south * kSecond;
  const double west = -s.west * kSecond, east = -s.east * kSecond;
  double y1, y2, y3;
  // On the north-east corner the last cell gives the corner node.
  ASSERT_TRUE(nadcon.forward(north, east, PelmorTest::kNaN, y1, y2, y3));
  EXPECT_NEAR((y1 - north) / kSecond, s.latitudeAt(s.rows - 1, 0), 1e-5);
  EXPECT_TRUE(std::isnan(y3));
  ASSERT_TRUE(nadcon.forward(south, west, 0, y1, y2, y3));
  EXPECT_NEAR((y1 - south) / kSecond, s.latitudeAt(0, s.columns - 1), 1e-5);
  EXPECT_FALSE(nadcon.forward(north + 1e-9, east, 0, y1, y2, y3));
  EXPECT_EQ(y1, north + 1e-9);
  // Just outside: the first pass uses the nearest edge point, the second lands inside.
  EXPECT_TRUE(nadcon.inverse(north + 1e-7, west + 0.001, 0, y1, y2, y3));
  EXPECT_FALSE(nadcon.forward(PelmorTest::kNaN, west, 0, y1, y2, y3));
}

TEST_F(Nadcon, MismatchedOrBadFilesGiveNoGrid) {
  const Ntv2SubGrid s = smallGrid();
  writePair(s, "a.las", "a.los");
  const Ntv2SubGrid other = linearSubGrid("B", "NONE", 180000, 183600, -36000, -24840, 360, 1.0, 2.0);
  writePair(other, "wide.las", "wide.los");
  Bytes shifted = readFile(path("a.los"));
  shifted.put<float>(84, shifted.get<float>(84) + 0.001f);
  write("shifted.los", shifted);
  Bytes lying = readFile(path("a.las"));
  lying.put<std::int32_t>(68, s.rows + 5);
  write("lying.las", lying);
  write("lying.los", lying);
  write("cut.las", Bytes(readFile(path("a.las"))).resize(readFile(path("a.las")).size() - 4));
  Bytes noText = readFile(path("a.las"));
  noText.putText(0, "NADCON EXTRACTED REGIOM");
  write("notext.las", noText);
  const struct {
    const char* las;
    const char* los;
  } cases[] = {
      {"a.los", "a.las"},         {"a", "a.los"},       {"a.las", "wide.los"},   {"a.las", "shifted.los"},
      {"lying.las", "lying.los"}, {"cut.las", "a.los"}, {"notext.las", "a.los"}, {"missing.las", "a.los"},
      {"../a.las", "a.los"}};
  for (const auto& c : cases) {
    const PelmorNadcon grid(c.las, c.los);
    EXPECT_FALSE(GridInspection::hasGrid(grid)) << c.las << " " << c.los;
    double y1, y2, y3;
    EXPECT_FALSE(grid.forward(181000 * kSecond, 34000 * kSecond, 0, y1, y2, y3));
  }
  EXPECT_TRUE(GridInspection::hasGrid(PelmorNadcon("a.las", "a.los")));
}

// Each live object with a grid, clones included, holds one use of each of its two files; one
// without a grid holds none, whatever it acquired before a check failed.
TEST_F(Nadcon, EachObjectAndCloneHoldsOneUseOfEachFile) {
  using SpacialReferencing::GetMapFileData;
  const auto uses = [](const char* name) {
    return SpacialReferencing::MapFileList::instance().useCount(name);
  };
  writePair(smallGrid(), "a.las", "a.los");
  writePair(linearSubGrid("B", "NONE", 180000, 183600, -36000, -24840, 360, 1.0, 2.0), "wide.las",
            "wide.los");
  auto one = std::make_unique<PelmorNadcon>("a.las", "a.los");
  EXPECT_EQ(uses("a.las"), 1);
  EXPECT_EQ(uses("a.los"), 1);
  std::unique_ptr<PelmorNadcon> copy(one->clone());
  EXPECT_EQ(uses("a.las"), 2);
  EXPECT_EQ(uses("a.los"), 2);
  one.reset();
  EXPECT_EQ(uses("a.las"), 1);
  double y1, y2, y3;
  const Ntv2SubGrid s = smallGrid();
  EXPECT_TRUE(copy->forward(s.south * kSecond, -s.west * kSecond, 0, y1, y2, y3));
  copy.reset();
  EXPECT_EQ(uses("a.las"), 0);
  EXPECT_EQ(GetMapFileData("a.las"), nullptr);  // the last use unmapped it

  for (const auto& names :
       {std::pair<const char*, const char*>{"a.las", "wide.los"}, {"a.las", "missing.los"}}) {
    const PelmorNadcon bad(names.first, names.second);
    EXPECT_FALSE(GridInspection::hasGrid(bad));
    std::unique_ptr<PelmorNadcon> badCopy(bad.clone());
    EXPECT_EQ(uses(names.first), 0) << names.second;
    EXPECT_EQ(uses(names.second), 0) << names.second;
  }
}

// 3 columns: record 0 is 16 bytes, so the 92 header bytes run into the rows 0 to 4; the grid
// still loads, and rows 5 to 9 hold the file's own shifts (1" north, 2" west).
TEST_F(Nadcon, AGridNarrowerThanItsHeaderRecordLoads) {
  const int rows = 10, columns = 3;
  const auto narrow = [&](float value, float latitudeStep) {
    Bytes b;
    b.resize(4 * (rows + 1) * (columns + 1));
    for (int r = 5; r < rows; ++r)
      for (int c = 0; c < columns; ++c) b.put<float>(4 * ((r + 1) * (columns + 1) + c + 1), value);
    b.putText(0, kNadconText).putText(56, "NADGRD  ");
    b.put<std::int32_t>(64, columns).put<std::int32_t>(68, rows);
    b.put<float>(76, 10.0f).put<float>(80, 0.5f).put<float>(84, 50.0f).put<float>(88, latitudeStep);
    return b;
  };
  write("n.las", narrow(1.0f, 0.5f));
  write("n.los", narrow(2.0f, 0.5f));
  const PelmorNadcon nadcon("n.las", "n.los");
  ASSERT_TRUE(GridInspection::hasGrid(nadcon));
  const double lat = 53.125 * kDeg, lon = 10.25 * kDeg;
  double y1, y2, y3;
  ASSERT_TRUE(nadcon.forward(lat, lon, 4, y1, y2, y3));
  EXPECT_NEAR((y1 - lat) / kSecond, 1.0, 1e-9);
  EXPECT_NEAR((lon - y2) / kSecond, 2.0, 1e-9);
  EXPECT_EQ(y3, 4);

  // A negative or zero spacing is loaded as it is (a NaN one never matches its partner's): no
  // point is inside its bounds.
  for (float step : {-0.5f, 0.0f}) {
    write("s.las", narrow(1.0f, step));
    write("s.los", narrow(2.0f, step));
    const PelmorNadcon bad("s.las", "s.los");
    EXPECT_TRUE(GridInspection::hasGrid(bad)) << step;
    for (double latitude : {lat, 50.0 * kDeg, 45.0 * kDeg}) {
      EXPECT_FALSE(bad.forward(latitude, lon, 4, y1, y2, y3)) << step;
      EXPECT_EQ(y1, latitude);
    }
  }
  EXPECT_FALSE(PelmorNadcon("s.las", "s.los").inverse(lat, lon, 4, y1, y2, y3));  // no usable cell
}

class Vertcon : public GridFolderTest {
 protected:
  // A 3 x 24 grid over 10..21.5 E, 50..51 N in millimetres: value(r, c) = 100 r + 10 c + 120.
  void writeGrid(const std::string& name, const std::string& text = "vertCONw.94",
                 const std::string& version = "vertc2.0") {
    write(name, nadconLayout(text, version, 3, 24, 10.0f, 0.5f, 50.0f, 0.5f,
                             [](int r, int c) { return 100.0 * r + 10.0 * c + 120.0; }));
  }
};

TEST_F(Vertcon, AddsTheInterpolatedShiftForwardAndSubtractsItInverse) {
  writeGrid("v.94");
  const PelmorVertcon grid("v.94");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  const struct {
    double latitude, longitude, millimetres;
  } cases[] = {
      {50.0, 10.0, 120.0},    // south-west node
      {51.0, 11.5, 350.0},    // north-east corner: last cell, fy = fx = 1
      {50.25, 10.25, 175.0},  // middle of the first cell
      {50.75, 11.25, 120 + 150 + 25},
  };
  for (const auto& c : cases) {
    double y1, y2, y3;
    ASSERT_TRUE(grid.forward(c.latitude * kDeg, c.longitude * kDeg, 10.0, y1, y2, y3));
    EXPECT_NEAR(y3, 10.0 + c.millimetres / 1000, 1e-9) << c.latitude << " " << c.longitude;
    EXPECT_EQ(y1, c.latitude * kDeg);
    ASSERT_TRUE(grid.inverse(c.latitude * kDeg, c.longitude * kDeg, 10.0, y1, y2, y3));
    EXPECT_NEAR(y3, 10.0 - c.millimetres / 1000, 1e-9);
  }
  double y1, y2, y3;
  EXPECT_FALSE(grid.forward(51.0 * kDeg + 1e-9, 10.5 * kDeg, 10.0, y1, y2, y3));
  EXPECT_FALSE(grid.forward(50.5 * kDeg, 10.5 * kDeg, PelmorTest::kNaN, y1, y2, y3));
  EXPECT_EQ(y2, 10.5 * kDeg);
}

// Irregular millimetres: the height is the sum blended along each column first, then across the
// cell, to the last bit (the bilinear order of the horizontal grids rounds differently).
TEST_F(Vertcon, BlendsAlongTheColumnsFirst) {
  const auto value = [](int r, int c) { return static_cast<float>(123.456 + 17.31 * r - 9.07 * c + 0.013 * r * c); };
  write("odd.94", nadconLayout("vertCONc.94", "vertc2.0", 3, 24, 8.0f, 0.25f, 40.0f, 0.25f, value));
  const PelmorVertcon grid("odd.94");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  const double south = 40.0 * kDeg, west = 8.0 * kDeg, step = 0.25 * kDeg;
  int differing = 0;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 23; ++c) {
      for (const double u : {0.13, 0.37, 0.81}) {
        for (const double v : {0.07, 0.69, 0.93}) {
          const double latitude = south + (r + u) * step, longitude = west + (c + v) * step;
          const double fy = ((latitude - south) - r * step) / step, fx = ((longitude - west) - c * step) / step;
          const double a = value(r, c), b = value(r, c + 1), cc = value(r + 1, c), d = value(r + 1, c + 1);
          const double columnsFirst = (a * (1 - fy) + cc * fy) * (1 - fx) + (b * (1 - fy) + d * fy) * fx;
          const double rowsFirst = d * fy * fx + cc * (1 - fx) * fy + a * (1 - fx) * (1 - fy) + b * (1 - fy) * fx;
          if (columnsFirst != rowsFirst) ++differing;
          double y1, y2, y3;
          ASSERT_TRUE(grid.forward(latitude, longitude, 0.0, y1, y2, y3));
          EXPECT_EQ(y3, columnsFirst * 0.001) << r << " " << c << " " << u << " " << v;
        }
      }
    }
  }
  EXPECT_GT(differing, 0);  // the two orders do part somewhere in this table
}

TEST_F(Vertcon, OtherHeadersAndWrongSizesGiveNoGrid) {
  writeGrid("e.94", "vertCONe.94");
  writeGrid("c.94", "vertCONc.94");
  EXPECT_TRUE(GridInspection::hasGrid(PelmorVertcon("e.94")));
  EXPECT_TRUE(GridInspection::hasGrid(PelmorVertcon("c.94")));
  writeGrid("x.94", "vertCONx.94");
  writeGrid("y.94", "vertCONw.94", "vertc1.0");
  Bytes longer = readFile(path("e.94"));
  longer.put<std::int32_t>(68, 4000);  // more rows than the file holds
  write("long.94", longer);
  Bytes oneColumn = readFile(path("e.94"));
  oneColumn.put<std::int32_t>(64, 1);
  write("narrow.94", oneColumn.resize(3 * 4 * 2));
  Bytes cut = readFile(path("e.94"));
  write("cut.94", cut.resize(cut.size() - 4));
  for (const char* name : {"x.94", "y.94", "long.94", "narrow.94", "cut.94", "absent.94"})
    EXPECT_FALSE(GridInspection::hasGrid(PelmorVertcon(name))) << name;
}

// The file's size is not held against its header beyond holding the grid: bytes after the last
// row are not the grid's, and the shifts are those of the grid the header describes.
TEST_F(Vertcon, AFileLongerThanItsGridGivesTheGridsShifts) {
  writeGrid("v.94");
  Bytes longer = readFile(path("v.94"));
  const std::size_t size = longer.size();
  longer.resize(size + 4 * 25 * 2);
  for (std::size_t at = size; at + 4 <= longer.size(); at += 4) longer.put<float>(at, 99999.0f);
  write("longer.94", longer);
  const PelmorVertcon grid("longer.94");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  double y1, y2, y3;
  ASSERT_TRUE(grid.forward(51.0 * kDeg, 11.5 * kDeg, 10.0, y1, y2, y3));
  EXPECT_NEAR(y3, 10.350, 1e-9);
  EXPECT_FALSE(grid.forward(51.5 * kDeg, 11.5 * kDeg, 10.0, y1, y2, y3));  // beyond the header's rows
}

TEST(VerticalOffset, ShiftsTheHeightOnlyAndNeedsOne) {
  const SpacialReferencing::PelmorVerticalOffset offset(2.5);
  double y1, y2, y3;
  ASSERT_TRUE(offset.forward(PelmorTest::kNaN, 1.0, 10.0, y1, y2, y3));
  EXPECT_TRUE(std::isnan(y1));
  EXPECT_EQ(y3, 12.5);
  ASSERT_TRUE(offset.inverse(0.5, 1.0, 10.0, y1, y2, y3));
  EXPECT_EQ(y3, 7.5);
  EXPECT_FALSE(offset.forward(0.5, 1.0, PelmorTest::kNaN, y1, y2, y3));
  std::unique_ptr<SpacialReferencing::PelmorVerticalOffset> fresh(offset.create());
  ASSERT_TRUE(fresh->forward(0.5, 1.0, 10.0, y1, y2, y3));
  EXPECT_EQ(y3, 10.0);
  // The script element builds it now.
  std::unique_ptr<SpacialReferencing::PelmorBase> chain(SpacialReferencing::PelmorFactory::createUtf8(
      "<TRANSFORM_LIST><TRANSFORM><MDL_VERTICAL_OFFSET "
      "PAR_VERTICAL_OFFSET=\"-1.25\"/></TRANSFORM></TRANSFORM_LIST>"));
  ASSERT_NE(chain, nullptr);
  ASSERT_TRUE(chain->forward(0.5, 1.0, 10.0, y1, y2, y3));
  EXPECT_EQ(y3, 8.75);
}
