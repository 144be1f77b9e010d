// End to end: the real tool Pelmor answers requests on the catalogue the build generates; the
// selected entry becomes a coordinate system that converts a grid of points as PROJ does with
// the same EPSG operations (5 mm on projected ends). With YQ_TEST_KEEP_DIR set, the GeoData
// folder ("Favorites.db3", the last request and answer) is kept there.
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "SystemsTestSupport.h"
#include "Utils/Text/TextConversion.h"

#include <proj.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr double kDegree = M_PI / 180.0;

struct ProjDeleter {
  void operator()(PJ* pj) const { proj_destroy(pj); }
};
using Pj = std::unique_ptr<PJ, ProjDeleter>;

// The EPSG code of the catalogue's shift of that name, or empty.
std::string ShiftCode(const std::string& name) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(PELMOR_GENERATED_CATALOGUE, &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "select t.TransformationID from Transformations t join LocalizedNames n on "
                     "n.ObjectID=t.TransformationID where n.LocalizedName=?1",
                     -1, &s, nullptr);
  sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  std::string code;
  if (s && sqlite3_step(s) == SQLITE_ROW)
    code = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).substr(9);  // "TRF_EPSG_"
  sqlite3_finalize(s);
  sqlite3_close(db);
  return code;
}

class ToolEndToEnd : public SystemsTest::TempRoots {
 protected:
  void SetUp() override {
    TempRoots::SetUp();
    // The tool beside the program, the catalogue in the GeoData folder as the device has them.
    std::filesystem::create_symlink(PELMOR_PROGRAM, Host("program/Pelmor"));
    std::filesystem::create_directories(Host("geodata"));
    std::filesystem::copy_file(PELMOR_GENERATED_CATALOGUE, Host("program/CoordinateSystemDB.db3"));
    manager_ = std::make_unique<CoordinateSystemsManager>();
    manager_->GetDatabasePath();  // seeds the GeoData copy
    std::filesystem::create_directories(Host("geodata/last-request"));
    manager_->SetRequestFolder(Util::Utf8ToWide(Host("geodata/last-request")));
    context_ = proj_context_create();
    proj_context_set_enable_network(context_, 0);
  }
  void TearDown() override {
    manager_.reset();
    proj_context_destroy(context_);
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep != nullptr && *keep != '\0') {
      const std::string target = std::string(keep) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-GeoData";
      std::filesystem::remove_all(target);
      std::filesystem::create_directories(target);
      std::filesystem::copy(Host("geodata"), target, std::filesystem::copy_options::recursive);
    }
    TempRoots::TearDown();
  }

  Pj Normalised(PJ* pj) { return Pj(proj_normalize_for_visualization(context_, Pj(pj).get())); }

  // Fetches WGS 84 -> target, stores the selected entry as the selected favourite, applies it,
  // and converts the points both ways against PROJ (shift by EPSG code, then the projection).
  void Check(const std::wstring& targetId, const char* targetCode, const char* baseCode,
             const std::vector<std::pair<double, double>>& points) {
    TransformEntryList list;
    ASSERT_EQ(manager_->FetchTransformList(list, {L"CSG_WGS_84", L"", L"", L"", L"", targetId, L"", L"", L"", L"",
                                                  L"en-US"}),
              1);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(SystemsTest::ReadFile(Host("geodata/last-request/intrans.txt")).substr(0, 1), "/");
    const std::string answer = Host("geodata/last-request/outtrans.txt");
    TransformEntryList reparsed;
    ParseTransformList(Util::Utf8ToWide(SystemsTest::ReadFile(answer)), reparsed);
    EXPECT_EQ(reparsed.size(), list.size());
    // xmllint (libxml2-utils) as an independent judge where it is installed.
    if (std::system("command -v xmllint > /dev/null") == 0) {
      EXPECT_EQ(std::system(("xmllint --noout '" + answer + "'").c_str()), 0);
    }
    const TransformEntry selected = GetSelectedTransform(list);
    ASSERT_TRUE(selected.selected);
    ASSERT_EQ(
        manager_->AddOrUpdateFavorite(targetId, L"", L"", L"", selected.name, L"GRID", selected.script, true),
        1);
    ASSERT_EQ(manager_->ApplySelectedFavorite(), 1);
    const CoordinateSystem& system = manager_->GetCurrent();
    ASSERT_TRUE(system.HasTransformation()) << Util::WideToUtf8(selected.script);
    EXPECT_EQ(system.GetFlag(), 0);

    Pj shift;
    const std::string name = Util::WideToUtf8(selected.name);
    if (std::string(baseCode) != "4326") {
      const std::string code = ShiftCode(name.substr(0, name.find(" / ")));
      ASSERT_FALSE(code.empty()) << name;
      shift = Normalised(proj_create_from_database(context_, "EPSG", code.c_str(), PJ_CATEGORY_COORDINATE_OPERATION,
                                                   0, nullptr));
      ASSERT_TRUE(shift);
    }
    Pj projection = Normalised(proj_create_crs_to_crs(context_, (std::string("EPSG:") + baseCode).c_str(),
                                                      (std::string("EPSG:") + targetCode).c_str(), nullptr));
    ASSERT_TRUE(projection);
    for (const auto& [latitude, longitude] : points) {
      PJ_COORD expected = proj_coord(longitude, latitude, 0, 0);
      if (shift) {
        // Stored from the target's datum to WGS 84: run it backwards.
        const PJ_COORD forward = proj_trans(shift.get(), PJ_INV, expected);
        expected = forward;
      }
      expected = proj_trans(projection.get(), PJ_FWD, expected);
      double north, east, height;
      ASSERT_TRUE(system.Forward(latitude * kDegree, longitude * kDegree, 0, north, east, height));
      EXPECT_NEAR(north, expected.xy.y, 0.005) << latitude << " " << longitude;
      EXPECT_NEAR(east, expected.xy.x, 0.005) << latitude << " " << longitude;
      double lat, lon, h;
      ASSERT_TRUE(system.Inverse(north, east, height, lat, lon, h));
      EXPECT_NEAR(lat, latitude * kDegree, 1e-9);
      EXPECT_NEAR(lon, longitude * kDegree, 1e-9);
    }
    // The stored favourite makes the same system after a restart.
    manager_.reset();
    CoordinateSystemsManager again;
    ASSERT_EQ(again.LoadFavorites(), 1);
    ASSERT_EQ(again.ApplySelectedFavorite(), 1);
    double n1, e1, h1;
    ASSERT_TRUE(again.GetCurrent().Forward(points[0].first * kDegree, points[0].second * kDegree, 0, n1, e1, h1));
    const PJ_COORD first = proj_trans(projection.get(), PJ_FWD,
                                      shift ? proj_trans(shift.get(), PJ_INV, proj_coord(points[0].second,
                                                                                          points[0].first, 0, 0))
                                            : proj_coord(points[0].second, points[0].first, 0, 0));
    EXPECT_NEAR(e1, first.xy.x, 0.005);
  }

  std::vector<std::pair<double, double>> Grid(double lat0, double lon0, double step) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) points.emplace_back(lat0 + i * step, lon0 + j * step);
    return points;
  }

  std::unique_ptr<CoordinateSystemsManager> manager_;
  PJ_CONTEXT* context_ = nullptr;
};

TEST_F(ToolEndToEnd, Wgs84ToUtmZone) {
  Check(L"CSP_EPSG_32631", "32631", "4326", Grid(42.0, 0.5, 1.5));
}

TEST_F(ToolEndToEnd, Wgs84ToBritishNationalGrid) {
  Check(L"CSP_EPSG_27700", "27700", "4277", Grid(50.5, -4.5, 1.2));
}

}  // namespace
