/*
 * Writes a throwaway SQLite catalogue to disk for the tests. The SQL text joins the schema and a
 * fixed set of rows, and TempCatalogue runs it in a new temporary folder, which it removes when it
 * is destroyed. The connection that writes the rows is closed before the constructor ends, so
 * users open their own on the path they are given. Tests compare against exact counts and values,
 * so a changed row can shift what they expect.
 */
#pragma once

#include "CatalogueSchemaSql.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace CatalogueTests {

// The catalogue's tables with a few rows (radians and metres), written into a temporary folder.
inline std::string catalogueSql() {
  // The schema comes first because the rows need its tables. The inserts name no columns, so their
  // values must follow the schema's column order. Some rows serve edge cases: 'CSP_UTM' has no
  // ellipsoid of its own, 'CS_O''Neill' has a quote in its key and "Grid" in mixed case, the
  // German name of 'CSG_WGS_84' is empty, and 'GEO_B' has no English name.
  return std::string(kCatalogueSchemaSql) + R"SQL(
insert into Ellipsoids values('ELL_WGS84', 6378137, 0.0033528106647474807, 1, '', '', '');
insert into CoordinateSystemGroups values('GRP_ROOT', '', '', 0, '', '', '');
insert into CoordinateSystemGroups values('GRP_EUROPE', 'GRP_ROOT', '', 0, '', '', '');
insert into CoordinateSystems values('CSG_WGS_84', '', 'CSE_WGS_84', '', 'GEODETIC', '', '', 'ELL_WGS84', '',
  'GRP_ROOT', '', 0, 'EPSG', '', 'the world');
insert into CoordinateSystems values('CSP_UTM', '31N', 'CSG_WGS_84', '', 'GRID', '', 'PRJ_UTM31', '', '',
  'GRP_ROOT', '', 0, '', '', '');
insert into CoordinateSystems values('CSL_SITE', '', '', '', 'LOCAL', '', '', 'ELL_WGS84', '', 'GRP_ROOT', '', 0,
  '', '', '');
insert into CoordinateSystems values('CSV_EGM', '', '', '', 'VERTICAL', '', '', '', '', 'GRP_ROOT', '', 0, '', '', '');
insert into CoordinateSystems values('CS_O''Neill', '', '', '', 'Grid', '', '', '', '', 'GRP_EUROPE', '', 0, '', '', '');
insert into Transformations values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', '', '', '', '', '', '', '', '', '', 0, 0,
  '', '', '');
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_EASTING', 'LENGTH', 0, 3);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN', 'SCALE',
  0, 2);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_EASTING', 500000, '', 0);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN',
  0.9996, '', 0);
insert into Transformations values('GEO_A', 'MDL_GEOGRAPHIC3D_GEOID', 'CSG_WGS_84', '', '', '', '', '', 'CSV_EGM', '',
  '', 0, 0, '', '', '');
insert into Transformations values('GEO_B', 'MDL_GEOGRAPHIC3D_GEOID', 'CSG_WGS_84', '', '', '', '', '', 'CSV_EGM', '',
  '', 0, 0, '', '', '');
insert into TransformationValues values('GEO_A', 'MDL_GEOGRAPHIC3D_GEOID', 'PAR_GEOID_MODEL_FILE', 0, 'a.geo', 0);
insert into TransformationValues values('GEO_B', 'MDL_GEOGRAPHIC3D_GEOID', 'PAR_GEOID_MODEL_FILE', 0, 'b.geo', 0);
insert into LocalizedNames values('GEO_A', 'en-US', 'Geoid A');
insert into LocalizedNames values('GEO_A', 'de-DE', 'Geoid A (de)');
insert into LocalizedNames values('GEO_A', 'fr-FR', 'Géoïde A');
insert into LocalizedNames values('GEO_B', 'de-DE', 'Geoid B (de)');
insert into LocalizedNames values('CSG_WGS_84', 'en-US', 'WGS 84');
insert into LocalizedNames values('CSG_WGS_84', 'de-DE', '');
insert into LocalizedNames values('CSP_UTM', 'en-US', 'UTM');
insert into LocalizedNames values('31N', 'en-US', 'zone 31N');
insert into LocalizedNames values('CS_O''Neill', 'en-US', 'O''Neill grid');
)SQL";
}

class TempCatalogue {
 public:
  TempCatalogue() {
    std::string pattern = (std::filesystem::temp_directory_path() / "csdb-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer rather than a literal.
    folder_ = ::mkdtemp(pattern.data());
    path_ = (folder_ / "CoordinateSystemDB.db3").string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, catalogueSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      // sqlite3_open can hand back a handle even when it fails, so it is closed on this way out
      // too.
      sqlite3_close(db);
      throw std::runtime_error("catalogue fixture");
    }
    sqlite3_close(db);
  }
  ~TempCatalogue() {
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing from the
    // destructor.
    std::filesystem::remove_all(folder_, ignored);
  }
  std::wstring path() const { return std::filesystem::path(path_).wstring(); }
  // Only builds a path; no file is made, which lets a test name one that must not exist.
  std::wstring file(const std::string& name) const { return (folder_ / name).wstring(); }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace CatalogueTests
