// Points taken from a real map into the surface model, earth-centred conversions against PROJ's
// cct, and a layer's hull volume.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "Surface/Map/ECEFTransformer.h"
#include "Surface/Map/SurfacePointSources.h"
#include "Surface/SurfaceModel.h"
#include "Surface/tests/SurfaceTestDoubles.h"
#include "Survey/tests/MapWorld/PointMapFixture.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace ScreenModelsTest {
namespace {

using SurfaceTest::FakeEnvironment;
using SurfaceTest::ScreensRecorder;

bool HaveCct() { return std::system("command -v cct >/dev/null 2>&1") == 0; }

// cct's X Y Z for each input line.
std::vector<std::array<double, 3>> Cct(const std::string& operation, const std::string& input) {
  // ctest runs the tests of this file in parallel processes: each call has its own input file.
  static int calls = 0;
  const auto file = std::filesystem::temp_directory_path() /
                    ("surface-cct-" + std::to_string(::getpid()) + "-" + std::to_string(++calls) + ".txt");
  {
    std::ofstream out(file);
    out << input;
  }
  std::vector<std::array<double, 3>> rows;
  if (FILE* p = popen(("cct -d 6 " + operation + " " + file.string()).c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, p) != nullptr) {
      std::array<double, 3> row{};
      if (std::sscanf(line, "%lf %lf %lf", &row[0], &row[1], &row[2]) == 3) rows.push_back(row);
    }
    pclose(p);
  }
  std::filesystem::remove(file);
  return rows;
}

class SurfaceMapTest : public PointMapTest {
 protected:
  void SetUp() override {
    PointMapTest::SetUp();
    env_.folder = Util::Utf8ToWide(Host("data"));
    env_.values["Stng/Surface/UseOnlyRTKFixedSol"] = L"on";
  }
  CoordObject Point(double lat, double lon, double h, int solution, const boost::uuids::uuid& system) {
    CoordObject c = Coordinate(lat, lon, h, system, _DB_Specs_::e_Survey);
    c.DataType.Set(static_cast<_DB_Specs_::ECoordsDataType>(solution));
    return c;
  }
  // Ten points along a line on layer 0; the fourth, sixth and ninth are RTK float.
  void AddTenPoints(std::size_t layer) {
    for (int i = 0; i < 10; ++i) {
      const int solution = (i == 3 || i == 5 || i == 8) ? _DB_Specs_::e_PhaseFloat : _DB_Specs_::e_PhaseFixed;
      AddShape(L"P" + std::to_wstring(i), layer, {Point(47.0 + i * 1e-5, 19.0, 100.0 + i, solution, Wgs84())});
    }
  }
  FakeEnvironment env_;
  ScreensRecorder screens_;
  SurfaceEngine engine_{env_};
};

TEST_F(SurfaceMapTest, FilteredLayerBecomesOnePolylineOfTheFixedPoints) {
  AddTenPoints(0);
  // The layer as the map file holds it: ten points, three of them RTK float (solution 3).
  EXPECT_EQ(Rows(MapFile(), "SELECT count(*) FROM GeometryObjects WHERE Layer=X'" + Hex(layers_[0].ID.Value) + "'"),
            std::vector<std::string>{"10"});
  EXPECT_EQ(Rows(MapFile(), "SELECT DataType, count(*) FROM Coords GROUP BY DataType ORDER BY DataType"),
            (std::vector<std::string>{"3|3", "4|7"}));
  GetPointsFromLayer(engine_, screens_);
  ASSERT_EQ(engine_.Model().Count(), 1);
  const SurfaceObject& o = engine_.Model().objects[0];
  EXPECT_EQ(o.type, SurfaceObjectType::Polyline);
  ASSERT_EQ(o.polylines[0].PointCount(), 7);
  // Shape order kept: the fourth fixed point is the fifth shape, 4e-5 degrees north of the first
  // and 4 m higher. "Up" is radial, not the ellipsoid normal, which tilts it by about 0.2 degrees.
  const auto& c = o.polylines[0].coords;
  EXPECT_NEAR(c[3 * 3 + 1], 4e-5 * 111150, 0.1);
  EXPECT_NEAR(c[3 * 3 + 2], 4.0, 0.05);
  ASSERT_EQ(screens_.calls.size(), 1u);
  EXPECT_EQ(screens_.calls[0],
            "message 3 of 10 stand-alone, code diff, RTK float points are to be filtered out then 393,1");
  EXPECT_TRUE(engine_.IsSurfaceModelModified());
  EXPECT_TRUE(std::filesystem::exists(Host("data") + "/autosaved.yq3d"));
}

TEST_F(SurfaceMapTest, UnfilteredSingleAndEmptyLayers) {
  AddTenPoints(0);
  env_.values["Stng/Surface/UseOnlyRTKFixedSol"] = L"off";
  GetPointsFromLayer(engine_, screens_);
  ASSERT_EQ(engine_.Model().Count(), 1);
  EXPECT_EQ(engine_.Model().objects[0].polylines[0].PointCount(), 10);
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"switch 393,1"});

  // Only the layer chosen for surveying is read: layer 1 is not looked at.
  AddShape(L"Q", 1, {Point(47.1, 19.1, 5, _DB_Specs_::e_PhaseFixed, Wgs84())});
  SurfaceLayerPoints single;
  ASSERT_EQ(ReadSurfaceLayerPoints(1, true, single), SurfaceLayerRead::Read);
  EXPECT_EQ(single.Count(), 1);
  EXPECT_EQ(ReadSurfaceLayerPoints(2, true, single), SurfaceLayerRead::Empty);
  EXPECT_EQ(ReadSurfaceLayerPoints(10, true, single), SurfaceLayerRead::Failed);
}

TEST_F(SurfaceMapTest, EmptyLayerAndTrajectory) {
  GetPointsFromLayer(engine_, screens_);
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"message Selected layer is empty"});
  EXPECT_EQ(engine_.Model().Count(), 0);

  screens_.calls.clear();
  const auto empty = AddShape(L"T0", 0, {});
  GetPointsFromTrajectory(engine_, screens_, empty);
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"message Selected trajectory is empty"});

  screens_.calls.clear();
  const auto track = AddShape(L"T1", 0,
                              {Point(47, 19, 1, _DB_Specs_::e_PhaseFixed, Wgs84()),
                               Point(47.0001, 19, 1, _DB_Specs_::e_CodeDifferential, Wgs84()),
                               Point(47.0002, 19, 1, _DB_Specs_::e_PhaseFixed, Wgs84())});
  GetPointsFromTrajectory(engine_, screens_, track);
  ASSERT_EQ(engine_.Model().Count(), 1);
  EXPECT_EQ(engine_.Model().objects[0].polylines[0].PointCount(), 2);
  EXPECT_EQ(screens_.calls,
            std::vector<std::string>{
                "message 1 of 3 stand-alone, code diff, RTK float points are to be filtered out then 393,1"});
}

TEST_F(SurfaceMapTest, PointFromTheList) {
  SurfaceListPoint code{47, 19, 100, 2};
  GetPointsFromList(engine_, screens_, true, {code});
  GetPointsFromList(engine_, screens_, true, {code, code});
  GetPointsFromList(engine_, screens_, false, {});
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"message Can't get point: solution type isn't fixed",
                                                      "message Can't get point", "message Can't get point"}));
  EXPECT_EQ(engine_.Model().Count(), 0);
  screens_.calls.clear();
  GetPointsFromList(engine_, screens_, true, {SurfaceListPoint{95, 19, 100, 4}});  // refused: no change
  EXPECT_TRUE(screens_.calls.empty());
  GetPointsFromList(engine_, screens_, true, {SurfaceListPoint{47, 19, 100, 0x104}});  // fixed in the low byte
  ASSERT_EQ(engine_.Model().Count(), 1);
  EXPECT_EQ(engine_.Model().objects[0].type, SurfaceObjectType::Points);
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"switch 393,1"});
  if (HaveCct()) {
    const auto cart = Cct("+proj=cart +ellps=WGS84", "19 47 100\n");
    ASSERT_EQ(cart.size(), 1u);
    for (std::size_t a = 0; a < 3; ++a) EXPECT_NEAR(engine_.Model().frame.origin[a], cart[0][a], 1e-4);
  }
}

TEST_F(SurfaceMapTest, LayerHullVolume) {
  // A 10 m cube in the UTM grid: its volume survives the trip through the earth-centred frame.
  for (int i = 0; i < 8; ++i)
    AddShape(L"C" + std::to_wstring(i), 2,
             {Point(5260749.0 + 10 * (i & 1), 515062.0 + 10 * ((i >> 1) & 1), 100.0 + 10 * ((i >> 2) & 1),
                    _DB_Specs_::e_StandAlone, utm_)});
  double volume = -1;
  ASSERT_TRUE(ComputeLayerHullVolume(Util::UuidToGuidByText(layers_[2].ID.Value), volume));
  // The grid's scale factor near the central meridian is about 0.9996 per axis.
  EXPECT_NEAR(volume, 1000.0 / std::pow(0.9996, 2), 1.0);

  for (int i = 0; i < 3; ++i)
    AddShape(L"F" + std::to_wstring(i), 3, {Point(47 + i * 1e-4, 19 + (i % 2) * 1e-4, 1, 4, Wgs84())});
  volume = -1;
  EXPECT_FALSE(ComputeLayerHullVolume(Util::UuidToGuidByText(layers_[3].ID.Value), volume));
  EXPECT_FALSE(ComputeLayerHullVolume(Util::UuidToGuidByText(layers_[4].ID.Value), volume));
  EXPECT_FALSE(ComputeLayerHullVolume(GUID{1, 2, 3, {4}}, volume));
  EXPECT_EQ(volume, -1);
}

// The volume is taken without the hull's mesh: it must stay the very number the model's hull of
// the same points carries (the surface screens show that one), and refuse what has no hull.
TEST(HullVolumeTest, SameAsTheModelsHullOfThePoints) {
  std::vector<double> ring;
  const double centre[3] = {4182105.12, 850858.90, 4724681.42};
  for (int i = 0; i < 500; ++i) {
    const double turn = 2 * M_PI * i / 500;
    ring.insert(ring.end(), {centre[0] + 50 * std::cos(turn), centre[1] + 50 * std::sin(turn),
                             centre[2] + 3.0 * (i % 7) + 0.01 * i});
  }
  struct Case {
    const char* what;
    std::vector<double> xyz;
  };
  const Case cases[] = {{"ring of 500", ring},
                        {"cube", {0, 0, 6.4e6, 10, 0, 6.4e6, 0, 10, 6.4e6, 10, 10, 6.4e6, 0, 0, 6.40001e6, 10, 0,
                                  6.40001e6, 0, 10, 6.40001e6, 10, 10, 6.40001e6}},
                        {"three points", {0, 0, 6.4e6, 10, 0, 6.4e6, 0, 10, 6.4e6}},
                        {"at the earth's centre", {0, 0, 0, 0.1, 0, 0, 0, 0.1, 0, 0, 0, 0.1}}};
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.xyz.size() / 3);
    SurfaceModel model;
    model.Init();
    bool modelHasHull = model.AddPoints(c.xyz.data(), n) == SurfaceOk;
    try {
      if (modelHasHull) model.MakeConvexHull(nullptr, 0);
    } catch (const std::exception&) {
      modelHasHull = false;
    }
    modelHasHull = modelHasHull && model.Count() == 2;
    double volume = -1;
    ASSERT_EQ(ComputeHullVolume(c.xyz, volume), modelHasHull) << c.what;
    if (modelHasHull) {
      EXPECT_EQ(volume, model.objects[1].volume) << c.what;
    }
  }
}

TEST_F(SurfaceMapTest, TransformerIsBuiltOncePerSystem) {
  ECEFTransformer transformer;
  double x = 0, y = 0, z = 0;
  CoordObject wgs = Point(47, 19, 100, 4, Wgs84());
  CoordObject grid = Point(5260749.1157, 515062.6834, 3, 4, utm_);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(transformer.ToEcef(wgs, x, y, z));
  EXPECT_EQ(transformer.TransformerCount(), 1u);
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(transformer.ToEcef(i % 2 ? wgs : grid, x, y, z));
  }
  EXPECT_EQ(transformer.TransformerCount(), 2u);
  // An all-zero system met first has no transformer.
  ECEFTransformer fresh;
  CoordObject none = Point(47, 19, 100, 4, boost::uuids::uuid{});
  EXPECT_FALSE(fresh.ToEcef(none, x, y, z));
  EXPECT_EQ(fresh.TransformerCount(), 0u);
}

TEST_F(SurfaceMapTest, EarthCentredCoordinatesAgreeWithCct) {
  if (!HaveCct()) GTEST_SKIP() << "cct not installed";
  std::ostringstream geographic, grid;
  geographic.precision(12);
  grid.precision(12);
  std::vector<CoordObject> wgsPoints, gridPoints;
  for (int i = 0; i < 40; ++i) {
    const double lat = -89.5 + i * 4.48, lon = -179.0 + i * 8.9, h = -100.0 + i * 250.0;
    wgsPoints.push_back(Point(lat, lon, h, 4, Wgs84()));
    geographic << lon << ' ' << lat << ' ' << h << '\n';
    const double north = 5000000.0 + i * 20000.0, east = 300000.0 + i * 10000.0;
    gridPoints.push_back(Point(north, east, h, 4, utm_));
    grid << east << ' ' << north << ' ' << h << '\n';
  }
  const auto cart = Cct("+proj=cart +ellps=WGS84", geographic.str());
  const auto viaGrid = Cct("+proj=pipeline +step +inv +proj=utm +zone=33 +ellps=WGS84 +step +proj=cart +ellps=WGS84",
                           grid.str());
  ASSERT_EQ(cart.size(), wgsPoints.size());
  ASSERT_EQ(viaGrid.size(), gridPoints.size());
  ECEFTransformer transformer;
  for (std::size_t i = 0; i < cart.size(); ++i) {
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(transformer.ToEcef(wgsPoints[i], x, y, z));
    EXPECT_NEAR(x, cart[i][0], 1e-4) << i;
    EXPECT_NEAR(y, cart[i][1], 1e-4) << i;
    EXPECT_NEAR(z, cart[i][2], 1e-4) << i;
    // Through the grid the zone's transverse Mercator series (PROJ's utm is Krüger's) adds up to a
    // millimetre at these distances from the central meridian.
    ASSERT_TRUE(transformer.ToEcef(gridPoints[i], x, y, z));
    EXPECT_NEAR(x, viaGrid[i][0], 1e-3) << i;
    EXPECT_NEAR(y, viaGrid[i][1], 1e-3) << i;
    EXPECT_NEAR(z, viaGrid[i][2], 1e-3) << i;
  }
}

}  // namespace
}  // namespace ScreenModelsTest
