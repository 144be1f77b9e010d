/*
 * Saves fields to shapefiles and reads them back, and checks what happens when files are absent,
 * damaged or of the wrong kind. FieldFolder works with named fields below a root folder, while
 * functions such as SaveField, LoadField and ReadBoundaries work on a path prefix. A round trip
 * uses a second field, coverage and frame, so nothing can survive in memory; the stored reference
 * point restores the origin against which the local coordinates are read. Two tests let external
 * tools read the files and are skipped when those tools are not installed. The coverage tests also
 * check the rules by which runs of worked area open, grow and close.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "Guidance/FieldFiles.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/Shapefiles/ShapeFile.h"
#include "Guidance/traj/Segment.h"
#include "ShellCommand.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

using traj::Vector2;

namespace {

// The shapefiles hold degrees while the Geo functions take radians.
constexpr double kDeg = Geo::kRadiansPerDegree;

using GuidanceTest::HaveOgrInfo;
using GuidanceTest::RunCommand;

class FieldFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own per run, so that runs side by side never share or remove each other's.
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "guidance-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so the pattern must be writable and
    // holds the real folder name only afterwards. On failure root_ stays empty and TearDown
    // removes nothing.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
    root_ = pattern;
    // Longitude comes first, then latitude and height. Local x and y are metres east and north of
    // this point.
    frame_.SetOrigin(Geo::GeodeticToEcef({11.6 * kDeg, 48.1 * kDeg, 520}));
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed removal cannot break the
    // teardown.
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }

  // Plans a 100 m x 50 m rectangle from a 90 m AB line with 6 m rows and a turning radius of 3 m.
  // A failed assertion here leaves only this helper, not the calling test.
  void MakeField(GuidanceField& field) {
    traj::CompoundTraj outline;
    for (const Vector2& p : {Vector2(0, 0), Vector2(100, 0), Vector2(100, 50), Vector2(0, 50)}) outline.AddPoint(p);
    ASSERT_TRUE(field.boundary.Add(outline));
    ASSERT_TRUE(field.PlanSwaths({5, 10}, {95, 10}, 6, true, 3));
  }
  // The trailing slash matters: file names such as "cover" are appended directly to this prefix.
  std::string Base(const std::string& field) const { return (root_ / field).string() + "/"; }

  std::filesystem::path root_;
  LocalFrame frame_;
};

}  // namespace

TEST_F(FieldFolderTest, SavedFieldReopensWithTheSameRowsOriginAndCoverage) {
  GuidanceField field;
  MakeField(field);
  Guidance::Coverage coverage;
  coverage.SetImplement(6, 1.4);
  // One run of three pairs driven east along y = 20.
  coverage.RequestToggle();
  // The toggle is served by this step, which opens the run with the first pair. The step at 14 is
  // 4 m on and adds a second; the step at 18 serves the next toggle and closes the run with a
  // third.
  coverage.Step({10, 20}, {1, 0});
  coverage.Step({14, 20}, {1, 0});
  coverage.RequestToggle();
  coverage.Step({18, 20}, {1, 0});
  ASSERT_EQ(coverage.Points().size(), 6u);

  Guidance::FieldFolder folder(field, coverage, frame_);
  ASSERT_TRUE(folder.SetFolder(root_.string()));
  // The leading backslash is accepted and dropped, so the folder is named "North".
  ASSERT_TRUE(folder.SaveFieldByName(L"\\North"));

  // The origin keeps its height; X holds the latitude.
  const Shapefiles::ShapeFile ref = Shapefiles::ShapeFile::OpenForReading(Base("North") + "refpoint");
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref.Type(), SHPT_POINTZ);
  const Shapefiles::ShapeObject origin = ref.Read(0);
  EXPECT_NEAR(origin->padfX[0], 48.1, 1e-9);
  EXPECT_NEAR(origin->padfY[0], 11.6, 1e-9);
  EXPECT_NEAR(origin->padfZ[0], 520, 1e-3);
  // Cover quads are closed rings.
  const Shapefiles::ShapeFile cover = Shapefiles::ShapeFile::OpenForReading(Base("North") + "cover");
  // Neighbouring pairs share an edge, so three pairs make two quads.
  ASSERT_EQ(cover.Count(), 2);
  EXPECT_EQ(coverage.SavedQuadCount(), 2u);
  const Shapefiles::ShapeObject quad = cover.Read(0);
  // Four corners and the first one repeated.
  ASSERT_EQ(quad->nVertices, 5);
  EXPECT_EQ(quad->padfX[0], quad->padfX[4]);

  GuidanceField reopened;
  Guidance::Coverage reloaded;
  // Has no origin yet. OpenField has to set it from the reference point, or the geographic
  // coordinates could not be turned back into the same local ones.
  LocalFrame otherFrame;
  Guidance::FieldFolder second(reopened, reloaded, otherFrame);
  ASSERT_TRUE(second.SetFolder(root_.string()));
  ASSERT_TRUE(second.OpenField(L"\\North"));
  EXPECT_NEAR(Geo::EcefToGeodetic(otherFrame.GetOrigin()).height, 520, 1e-3);
  ASSERT_EQ(reopened.path.size(), field.path.size());
  for (std::size_t i = 0; i < field.path.size(); ++i) {
    Vector2 a, b, t;
    ASSERT_TRUE(field.path[i].PointAt(0, a, t));
    ASSERT_TRUE(reopened.path[i].PointAt(0, b, t));
    // Coordinates went through degrees and back, so starts of rows and turns are compared within 2
    // mm instead of exactly.
    EXPECT_NEAR(traj::Distance(a, b), 0, 2e-3) << i;
  }
  // The two quads share an edge and are joined again into one run of six points, not loaded as two
  // runs of four.
  EXPECT_EQ(reloaded.RunEnds(), std::vector<std::size_t>{6});
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(reloaded.Points()[i][0], coverage.Points()[i][0], 2e-3);
    EXPECT_NEAR(reloaded.Points()[i][1], coverage.Points()[i][1], 2e-3);
  }
}

TEST_F(FieldFolderTest, FieldSavedWithoutCoverageReopensButARefusedCoverFileFails) {
  GuidanceField field;
  MakeField(field);
  Guidance::Coverage empty;
  Guidance::FieldFolder folder(field, empty, frame_);
  ASSERT_TRUE(folder.SetFolder(root_.string()));
  ASSERT_TRUE(folder.SaveFieldByName(L"Bare"));
  // Empty coverage writes no cover file, and opening must accept its absence. That differs from
  // the case below, where the file exists but cannot be used.
  ASSERT_FALSE(std::filesystem::exists(Base("Bare") + "cover.shp"));
  GuidanceField reopened;
  Guidance::Coverage reloaded;
  LocalFrame otherFrame;
  Guidance::FieldFolder second(reopened, reloaded, otherFrame);
  ASSERT_TRUE(second.SetFolder(root_.string()));
  EXPECT_TRUE(second.OpenField(L"Bare"));
  EXPECT_EQ(reopened.path.size(), field.path.size());
  // A cover file of lines is there but refused.
  {
    // The enclosing block closes the file, so its contents are complete on disk before OpenField
    // reads them.
    Shapefiles::ShapeFile lines = Shapefiles::ShapeFile::Create(Base("Bare") + "cover", SHPT_ARC);
    ASSERT_GE(lines.WriteSimple(SHPT_ARC, {11.6, 11.61}, {48.1, 48.1}), 0);
  }
  EXPECT_FALSE(second.OpenField(L"Bare"));
}

TEST_F(FieldFolderTest, GdalReadsTheFilesInWgs84) {
  if (!HaveOgrInfo()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
  GuidanceField field;
  MakeField(field);
  std::filesystem::create_directories(root_);
  const std::string dir = root_.string() + "/";
  ASSERT_TRUE(Guidance::SaveField(field, Util::Utf8ToWide(dir), frame_));
  EXPECT_NE(RunCommand("ogrinfo -ro -so " + dir + "boundary.shp boundary").find("WGS 84"), std::string::npos);
  // The second argument of ST_Area asks for an area on the ellipsoid, giving square metres instead
  // of square degrees; 100 m x 50 m should come out near 5000.
  const std::string polygon = RunCommand(
      "ogrinfo -ro -q -dialect SQLite -sql \"SELECT ST_IsClosed(ST_ExteriorRing(geometry)) AS closed, "
      "ST_Area(geometry, 1) AS area FROM boundary\" " + dir + "boundary.shp");
  EXPECT_NE(polygon.find("closed (Integer) = 1"), std::string::npos) << polygon;
  const auto at = polygon.find("area (Real) = ");
  ASSERT_NE(at, std::string::npos) << polygon;
  // 14 is the length of "area (Real) = ", so the number starts right after it; the length query
  // below skips 13 characters in the same way.
  EXPECT_NEAR(std::stod(polygon.substr(at + 14)), 5000, 5) << polygon;
  const std::string line = RunCommand("ogrinfo -ro -q -dialect SQLite -sql \"SELECT ST_Length(geometry, 1) AS len, "
                                      "Offset, Radius, Type FROM swaths\" " + dir + "swaths.shp");
  const auto len = line.find("len (Real) = ");
  ASSERT_NE(len, std::string::npos) << line;
  // The plane lies at the origin's height (520 m); on the ellipsoid the line is R / (R + h) shorter.
  EXPECT_NEAR(std::stod(line.substr(len + 13)), 90 * 6.38e6 / (6.38e6 + 520), 1e-3) << line;
  EXPECT_NE(line.find("Radius (Real) = 3"), std::string::npos) << line;
}

TEST_F(FieldFolderTest, ShapelibToolsReadTypesFieldsAndClosedRings) {
  // The shell command returns 0 only if both tools are found.
  if (std::system("command -v shpdump > /dev/null 2>&1 && command -v dbfdump > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "shpdump/dbfdump (shapelib) are not installed";
  GuidanceField field;
  MakeField(field);
  Guidance::Coverage coverage;
  coverage.SetImplement(6, 0);
  coverage.RequestToggle();
  coverage.Step({10, 20}, {1, 0});
  coverage.Step({14, 20}, {1, 0});
  coverage.RequestToggle();
  coverage.Step({18, 20}, {1, 0});
  Guidance::FieldFolder folder(field, coverage, frame_);
  ASSERT_TRUE(folder.SetFolder(root_.string()));
  ASSERT_TRUE(folder.SaveFieldByName(L"Tools"));
  const std::string dir = Base("Tools");
  // Each case pairs a command with texts that must all occur in its output. The boundary has four
  // corners plus the closing one; the swaths file holds just the AB line with its width and
  // radius, not the planned rows.
  const struct {
    std::string command;
    std::vector<std::string> expected;
  } cases[] = {
      {"shpdump " + dir + "refpoint.shp", {"Shapefile Type: PointZ   # of Shapes: 1", "(48.", ",11.6", ", 520)"}},
      {"shpdump " + dir + "boundary.shp", {"Shapefile Type: Polygon   # of Shapes: 1", "nVertices=5"}},
      {"shpdump " + dir + "cover.shp", {"Shapefile Type: Polygon   # of Shapes: 2", "nVertices=5"}},
      {"shpdump " + dir + "swaths.shp", {"Shapefile Type: Arc   # of Shapes: 1", "nVertices=2"}},
      {"dbfdump -h " + dir + "swaths.dbf",
       {"Type=N/Integer, Title=`Type', Width=2, Decimals=0", "Type=N/Double, Title=`Offset', Width=15, Decimals=3",
        "Type=N/Double, Title=`Radius', Width=15, Decimals=3", "6.000", "3.000"}},
  };
  for (const auto& c : cases) {
    const std::string text = RunCommand(c.command);
    for (const std::string& e : c.expected) EXPECT_NE(text.find(e), std::string::npos) << c.command << "\n" << text;
  }
  // No shape of the cover file has another vertex count (4 would be an open ring).
  EXPECT_EQ(RunCommand("shpdump " + dir + "cover.shp").find("nVertices=4"), std::string::npos);
}

TEST_F(FieldFolderTest, NamesThatAreNotOnePathComponentAreRefused) {
  GuidanceField field;
  Guidance::Coverage coverage;
  Guidance::FieldFolder folder(field, coverage, frame_);
  ASSERT_TRUE(folder.SetFolder(root_.string()));
  // A leading backslash is removed before the check, so "\\" counts as empty and "\\.." as the
  // parent folder.
  for (const wchar_t* name : {L"", L"\\", L"\\..", L"..", L".", L"a/b", L"\\a\\b", L"../up"}) {
    EXPECT_FALSE(folder.SaveFieldByName(name)) << Util::WideToUtf8(name);
    EXPECT_FALSE(folder.OpenField(name));
  }
  // Refusal must come before any folder is created. "../up" would otherwise have made a folder
  // beside the root, which the next line rules out.
  EXPECT_TRUE(std::filesystem::is_empty(root_));
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "up"));
}

TEST_F(FieldFolderTest, AnOutlineBeyondAFieldsSizeIsRefusedWithoutCuttingIt) {
  std::filesystem::create_directories(root_);
  const std::wstring base = Util::Utf8ToWide(root_.string() + "/");
  // A field whose one corner a damaged file put two degrees of latitude away: some 440 km of
  // outline, close to a million edges if cut.
  {
    Shapefiles::ShapeFile polygon = Shapefiles::ShapeFile::Create(root_.string() + "/boundary", SHPT_POLYGON);
    // The third corner lies at latitude 50.1 instead of 48.1, so the outline runs about 222 km
    // north and back again.
    ASSERT_GE(polygon.WriteSimple(SHPT_POLYGON, {11.6, 11.601, 11.601, 11.6}, {48.1, 48.1, 50.1, 48.1}), 0);
  }
  GuidanceField field;
  TestSupport::LogCapture log;
  EXPECT_FALSE(Guidance::ReadBoundaries(field.boundary, base + L"boundary", frame_));
  EXPECT_EQ(log.Text(), L"") << "the reading answers false and says nothing";
  // TooLarge is how a caller can tell this refusal from other failed readings, since the return
  // value is the same.
  EXPECT_TRUE(field.boundary.TooLarge());
  EXPECT_TRUE(field.boundary.Edges().empty());
  EXPECT_TRUE(field.boundary.Outlines().empty());

  // Added directly, the same bound holds over all outlines together.
  FieldBoundary boundary;
  traj::CompoundTraj square;
  // Four sides of one eighth give half the bound, the closing side included. Two squares therefore
  // reach it exactly and are still accepted; the third is refused without disturbing the two
  // already held.
  const double side = FieldBoundary::kMaxOutlineLength / 8;  // half the bound each
  for (const Vector2& p : {Vector2(0, 0), Vector2(side, 0), Vector2(side, side), Vector2(0, side)}) square.AddPoint(p);
  EXPECT_TRUE(boundary.Add(square));
  EXPECT_TRUE(boundary.Add(square));
  EXPECT_FALSE(boundary.Add(square));
  EXPECT_TRUE(boundary.TooLarge());
  EXPECT_EQ(boundary.Outlines().size(), 2u);
  // The mark stays after a refused Add until the boundary is cleared.
  boundary.Clear();
  EXPECT_FALSE(boundary.TooLarge());
}

TEST_F(FieldFolderTest, RefusedAndPartialFiles) {
  std::filesystem::create_directories(root_);
  const std::string dir = root_.string() + "/";
  const std::wstring base = Util::Utf8ToWide(dir);
  // A boundary of polylines is refused and the boundary stays as it was.
  {
    Shapefiles::ShapeFile lines = Shapefiles::ShapeFile::Create(dir + "boundary", SHPT_ARC);
    ASSERT_GE(lines.WriteSimple(SHPT_ARC, {11.6, 11.61}, {48.1, 48.1}), 0);
  }
  GuidanceField field;
  MakeField(field);
  // The file type is checked before the held outlines are replaced, so the one from MakeField
  // remains.
  EXPECT_FALSE(Guidance::ReadBoundaries(field.boundary, base + L"boundary", frame_));
  EXPECT_EQ(field.boundary.Outlines().size(), 1u);

  // Swaths without "Radius": read refused, the load still succeeds without a plan.
  ASSERT_TRUE(Guidance::WriteBoundaries(field.boundary, base + L"boundary", frame_));
  {
    Shapefiles::ShapeFile arc = Shapefiles::ShapeFile::Create(dir + "swaths", SHPT_ARC);
    Shapefiles::AttributeTable table = Shapefiles::AttributeTable::Create(dir + "swaths");
    ASSERT_GE(table.AddField("Type", FTInteger, 2, 0), 0);
    ASSERT_GE(table.AddField("Offset", FTDouble, 15, 3), 0);
    ASSERT_GE(arc.WriteSimple(SHPT_ARC, {11.6, 11.601}, {48.1, 48.1}), 0);
    // Both writes address record 0 and then the field by its position in the order of the AddField
    // calls: 0 is Type, 1 is Offset.
    ASSERT_TRUE(table.WriteInteger(0, 0, 1));
    ASSERT_TRUE(table.WriteDouble(0, 1, 6));
  }
  GuidanceField loaded;
  EXPECT_FALSE(Guidance::ReadSwaths(loaded, base + L"swaths", frame_));
  // Unreadable swaths cost only the plan: the boundary is loaded and the path left empty. Reading
  // the swaths directly, as above, does report the failure.
  EXPECT_TRUE(Guidance::LoadField(loaded, base, frame_));
  EXPECT_EQ(loaded.boundary.Outlines().size(), 1u);
  EXPECT_TRUE(loaded.path.empty());

  // An AB line of 1 m in the file is planned, without NaN rows; one whose points coincide has no
  // direction and gives no plan.
  GuidanceField shortLine;
  MakeField(shortLine);
  // Only the AB points are changed, not the rows planned by MakeField. The file stores the line
  // and its values, and LoadField plans the rows anew from them.
  shortLine.abPoints = {Vector2(10, 10), Vector2(11, 10)};
  ASSERT_TRUE(Guidance::WriteSwaths(shortLine, base + L"swaths", frame_));
  GuidanceField again;
  EXPECT_TRUE(Guidance::LoadField(again, base, frame_));
  EXPECT_EQ(again.abPoints.size(), 2u);
  ASSERT_FALSE(again.path.empty());
  for (const auto& row : again.path) {
    Vector2 p, t;
    ASSERT_TRUE(row.PointAt(0, p, t));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  shortLine.abPoints = {Vector2(10, 10), Vector2(10, 10)};
  ASSERT_TRUE(Guidance::WriteSwaths(shortLine, base + L"swaths", frame_));
  GuidanceField none;
  // A line without direction is not a failed load. The caller has to look at the path to learn
  // whether a plan exists.
  EXPECT_TRUE(Guidance::LoadField(none, base, frame_));
  EXPECT_TRUE(none.path.empty());

  // A damaged "Radius" far beyond any turning circle gives no plan: its turns would be sampled
  // into billions of points. The values read are kept as they are.
  GuidanceField wideTurns;
  MakeField(wideTurns);
  wideTurns.turningRadius = 1e9;
  ASSERT_TRUE(Guidance::WriteSwaths(wideTurns, base + L"swaths", frame_));
  GuidanceField huge;
  EXPECT_TRUE(Guidance::LoadField(huge, base, frame_));
  EXPECT_EQ(huge.abPoints.size(), 2u);
  EXPECT_DOUBLE_EQ(huge.turningRadius, 1e9);
  EXPECT_TRUE(huge.path.empty());
  // An ordinary large radius must still be planned, which shows that the limit rejects only values
  // beyond it and not wide turns as such.
  wideTurns.turningRadius = 50;
  ASSERT_TRUE(Guidance::WriteSwaths(wideTurns, base + L"swaths", frame_));
  GuidanceField ordinary;
  EXPECT_TRUE(Guidance::LoadField(ordinary, base, frame_));
  EXPECT_FALSE(ordinary.path.empty());

  // A refpoint of plain points (files of earlier writers) is read too.
  {
    Shapefiles::ShapeFile point = Shapefiles::ShapeFile::Create(dir + "refpoint", SHPT_POINT);
    // As in the written reference points, X is the latitude and Y the longitude: 47 north, 8 east.
    ASSERT_GE(point.WriteSimple(SHPT_POINT, {47.0}, {8.0}), 0);
  }
  // A frame without an origin, so the latitude checked below can only come from the file.
  LocalFrame fresh;
  ASSERT_TRUE(Guidance::ReadRefPoint(base, fresh));
  EXPECT_NEAR(Geo::EcefToGeodetic(fresh.GetOrigin()).latitude / kDeg, 47.0, 1e-9);
}

TEST(CoverageTest, RunsOpenCloseAndStepEveryThreeMetres) {
  Guidance::Coverage coverage;
  coverage.SetImplement(4, 0.4);
  coverage.RequestToggle();
  coverage.Step({0, 0}, {0, 1});
  EXPECT_TRUE(coverage.RunOpen());
  // Right edge: 2 m east and 1 m behind.
  EXPECT_FLOAT_EQ(coverage.Points()[0][0], 2);
  EXPECT_FLOAT_EQ(coverage.Points()[0][1], -1);
  // Distance counts from the last stored pair at y = 0: 2.9 m adds nothing, while 3.1 m adds a
  // pair.
  coverage.Step({0, 2.9f}, {0, 1});
  EXPECT_EQ(coverage.Points().size(), 2u);
  coverage.Step({0, 3.1}, {0, 1});
  EXPECT_EQ(coverage.Points().size(), 4u);
  // Clearing is ignored while a run is open, so the four points stay. After the run has closed,
  // the same call below empties everything.
  coverage.Clear();
  EXPECT_EQ(coverage.Points().size(), 4u);
  coverage.RequestToggle();
  // Closing stores a pair at once, although this is only 0.9 m past the last one; the run
  // therefore ends at 4 + 2 = 6 points.
  coverage.Step({0, 4}, {0, 1});
  EXPECT_FALSE(coverage.RunOpen());
  EXPECT_EQ(coverage.RunEnds(), std::vector<std::size_t>{6});
  coverage.Clear();
  EXPECT_TRUE(coverage.Points().empty());
}

TEST(CoverageTest, SaveReportsAFolderThatCannotBeWritten) {
  LocalFrame frame;
  frame.SetOrigin(Geo::GeodeticToEcef({0.2, 0.8, 0}));
  Guidance::Coverage coverage;
  coverage.SetImplement(4, 0);
  coverage.RequestToggle();
  coverage.Step({0, 0}, {0, 1});
  coverage.RequestToggle();
  // Closes the run with a second pair. There must be a quad to write, because empty coverage would
  // create no file and so could not show the failure.
  coverage.Step({0, 10}, {0, 1});
  EXPECT_FALSE(coverage.Save(L"/nonexistent-folder/field/", frame));
}

// Quads of four vertices (older files) and closed rings of five load; any other shape, a five-
// vertex ring that does not close included, is skipped and the others still load.
TEST_F(FieldFolderTest, CoverShapesOfAnotherVertexCountAreSkipped) {
  std::filesystem::create_directories(root_ / "Mixed");
  const std::wstring dir = Util::Utf8ToWide(Base("Mixed"));
  {
    Shapefiles::ShapeFile cover = Shapefiles::ShapeFile::Create(Base("Mixed") + "cover", SHPT_POLYGON);
    ASSERT_TRUE(cover);
    // Five vertices whose last differs from the first, so this is no closed quad. It comes first
    // to show that loading carries on after a skipped shape.
    ASSERT_GE(cover.WriteSimple(SHPT_POLYGON, {11.6, 11.6001, 11.6002, 11.6003, 11.6004},
                                {48.1, 48.1001, 48.1002, 48.1003, 48.1004}), 0);
    ASSERT_GE(cover.WriteSimple(SHPT_POLYGON, {11.6, 11.6, 11.6001, 11.6001}, {48.1, 48.1001, 48.1001, 48.1}), 0);
    ASSERT_GE(cover.WriteSimple(SHPT_POLYGON, {11.61, 11.61, 11.6101}, {48.1, 48.1001, 48.1001}), 0);
    ASSERT_GE(cover.WriteSimple(SHPT_POLYGON, {11.62, 11.62, 11.6201, 11.6201, 11.62}, {48.1, 48.1001, 48.1001, 48.1, 48.1}),
              0);
  }
  Guidance::Coverage coverage;
  ASSERT_TRUE(coverage.Load(dir, frame_));
  // The two accepted quads lie apart and share no edge, so each becomes a run of its own with four
  // points: ends at 4 and 8.
  EXPECT_EQ(coverage.RunEnds(), (std::vector<std::size_t>{4, 8}));

  // Nothing but skipped shapes: read, with one empty closed run.
  std::filesystem::create_directories(root_ / "Skipped");
  {
    Shapefiles::ShapeFile cover = Shapefiles::ShapeFile::Create(Base("Skipped") + "cover", SHPT_POLYGON);
    ASSERT_GE(cover.WriteSimple(SHPT_POLYGON, {11.61, 11.61, 11.6101}, {48.1, 48.1001, 48.1001}), 0);
  }
  // The same object still holds the eight points loaded above; a successful load replaces them
  // instead of adding to them.
  ASSERT_TRUE(coverage.Load(Util::Utf8ToWide(Base("Skipped")), frame_));
  EXPECT_TRUE(coverage.Points().empty());
  EXPECT_EQ(coverage.RunEnds(), std::vector<std::size_t>{0});
}
