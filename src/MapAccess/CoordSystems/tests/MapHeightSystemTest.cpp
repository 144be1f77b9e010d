// A map whose system has a vertical system: the heights it is given come out in that height
// system, through the geoid the catalogue holds for it, as PROJ's cs2cs gives them with the
// same EGM96 grid. Runs the real tool Pelmor on the small fixture catalogue of PelmorLib's tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "CatalogueFixture.h"
#include "CurrentMapFixture.h"
#include "GridTestSupport.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

using namespace MapAccessTest;
using PelmorGridTest::kDeg;

// UTM 31 over WGS 84 with heights above EGM96. Two geoids lead to that vertical system; the
// preferable one (not the first by identifier) names the grid the GeoData folder holds.
const char kHeightSystemSql[] = R"SQL(
insert into CoordinateSystems values('CSV_EGM96', '', '', '', 'VERTICAL', '', '', '', '', '', '', 0, '', '', '');
insert into Transformations values('GEO_A_UNUSED', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'CSG_WGS_84', '', '', '', '', '', 'CSV_EGM96', '', '', 0, 0, '', '', '');
insert into TransformationValues values('GEO_A_UNUSED', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'PAR_GEOID_MODEL_FILE', 0, 'ABSENT.GRD', 0);
insert into Transformations values('GEO_EGM96_WGS', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'CSG_WGS_84', '', '', '', '', '', 'CSV_EGM96', '', '', 0, 1, '', '', '');
insert into TransformationValues values('GEO_EGM96_WGS', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'PAR_GEOID_MODEL_FILE', 0, 'EGM96.GRD', 0);
)SQL";

void WriteEgmGrid(const PelmorGridTest::GtxGrid& gtx, const std::filesystem::path& path) {
  const PelmorGridTest::Bytes bytes = PelmorGridTest::egmGrid(gtx);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data.data()), static_cast<std::streamsize>(bytes.data.size()));
}

// cs2cs from WGS 84 (3D) to UTM 31 with heights through the EGM96 grid: easting, northing, height.
bool Cs2cs(double latitude, double longitude, double height, double out[3]) {
  std::ostringstream command;
  command.precision(12);
  command << "echo " << latitude << ' ' << longitude << ' ' << height
          << " | cs2cs -f %.4f EPSG:4979 +to +proj=utm +zone=31 +datum=WGS84 +geoidgrids=egm96_15.gtx";
  FILE* pipe = ::popen(command.str().c_str(), "r");
  if (pipe == nullptr) return false;
  const int read = std::fscanf(pipe, "%lf %lf %lf", &out[0], &out[1], &out[2]);
  return ::pclose(pipe) == 0 && read == 3;
}

class MapHeightSystemTest : public CurrentMapTest {
 protected:
  void SetUp() override {
    const std::filesystem::path geodata = temp.Path() / "geodata";
    const std::filesystem::path program = temp.Path() / "program";
    setenv("YQ_GEODATA_DIR", geodata.c_str(), 1);
    setenv("YQ_PROGRAM_DIR", program.c_str(), 1);
    CurrentMapTest::SetUp();  // reloads the folder roots with the two folders above
    if (PelmorGridTest::egm96Gtx().values.empty()) GTEST_SKIP() << "egm96_15.gtx is not installed";
    if (std::system("command -v cs2cs > /dev/null") != 0) GTEST_SKIP() << "cs2cs is not installed";
    std::filesystem::create_directories(geodata);
    std::filesystem::create_directories(program);
    std::filesystem::create_symlink(PELMOR_PROGRAM, program / "Pelmor");
    const std::filesystem::path catalogue = geodata / "CoordinateSystemDB.db3";
    std::filesystem::copy_file(fixture.path(), catalogue);
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(catalogue.c_str(), &db));
    const int added = sqlite3_exec(db, kHeightSystemSql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(SQLITE_OK, added);
    WriteEgmGrid(PelmorGridTest::egm96Gtx(), geodata / "EGM96.GRD");
    manager = std::make_unique<CoordinateSystemsManager>();
  }
  void TearDown() override {
    manager.reset();
    CurrentMapTest::TearDown();
    unsetenv("YQ_PROGRAM_DIR");
    unsetenv("YQ_GEODATA_DIR");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  PelmorTest::CatalogueFixture fixture;
  std::unique_ptr<CoordinateSystemsManager> manager;
};

TEST_F(MapHeightSystemTest, HeightsComeOutAboveTheGeoidOfTheMapsVerticalSystem) {
  EXPECT_EQ(L"GEO_EGM96_WGS", manager->FindGeoid(L"CSV_EGM96", L""));
  EXPECT_EQ(L"", manager->FindGeoid(L"", L""));
  EXPECT_EQ(L"", manager->FindGeoid(L"CSV_NONE", L""));

  // The map's own system as a map brings it: the keys, no script yet.
  auto record = boost::make_shared<CoordSysObject>();
  record->Sys.Set(std::wstring(L"CSP_UTM31"));
  record->VSys.Set(std::wstring(L"CSV_EGM96"));
  record->Name.Set(std::wstring(L"UTM 31 + EGM96"));
  record->CoordSysType.Set(_DB_Specs_::GRID);
  uuid added{};
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->AddCoordSys_CurMap(record, &added)));
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->SetMapCoordSys_CurMap(ToGuid(added))));

  ASSERT_TRUE(SyncCurMapCoordSystems(*manager));
  uuid own{};
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&own)));
  CoordinateSystem system;
  ASSERT_TRUE(ReadCoordSysDescription(ToGuid(own), system));

  // The grid stores whole centimetres: 6 mm in height; the projection agrees to the millimetre.
  const struct {
    double latitude, longitude, height;
  } points[] = {{48.85, 2.35, 100.0}, {43.3, 5.4, 12.5}, {51.05, 3.72, -20.0}};
  for (const auto& p : points) {
    double expected[3];
    ASSERT_TRUE(Cs2cs(p.latitude, p.longitude, p.height, expected));
    double northing = 0, easting = 0, height = 0;
    ASSERT_TRUE(system.Forward(p.latitude * kDeg, p.longitude * kDeg, p.height, northing, easting, height));
    EXPECT_NEAR(expected[0], easting, 0.001) << p.latitude << " " << p.longitude;
    EXPECT_NEAR(expected[1], northing, 0.001) << p.latitude << " " << p.longitude;
    EXPECT_NEAR(expected[2], height, 0.006) << p.latitude << " " << p.longitude;
  }
}

}  // namespace
