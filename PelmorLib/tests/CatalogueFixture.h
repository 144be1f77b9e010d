/*
 * Fills a throwaway SQLite catalogue whose rows cover ordinary entries and awkward ones: a missing
 * ellipsoid, a NULL name, markup characters in text, a script with mismatched tags. One function
 * makes the SQL text; the fixture object runs it into a new file while it is being constructed and
 * then closes that file, so a test gets only a path to open by itself. The catalogue lives as long
 * as the object, so keep the fixture alive until the code that opened the path is done.
 */
#pragma once

// A small hand-written coordinate-system catalogue (radians and metres), written to a temporary
// folder for the tests of the catalogue adapters, the script writer and the list builder.
//
//   CSG_WGS_84 (geodetic, base CSE_WGS_84)    CSG_BESSEL (geodetic, base CSE_BESSEL)
//   CSP_UTM31 (grid on CSG_WGS_84, PRJ_UTM31)  CSG_PARIS (geodetic on the Paris meridian)
//   CSV_EGM (vertical)  LOC_A (local, stored to CSP_UTM31)  CSG_NO_ELLIPSOID
//   TRF_BESSEL_1/2/3: three shifts Bessel -> WGS 84 (1 preferable; 3 newer than 2, no name)
//   GEO_EGM: geoid from CSG_PARIS to CSV_EGM   TRF_SCRIPT_EMPTY / TRF_SCRIPT_BAD: stored scripts
#include "CatalogueSchemaSql.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace PelmorTest {

// The schema text comes first because the inserts run in the same pass and need its tables. The
// inserts name no columns, so SQLite matches values by position and count: a column added to or
// moved in the schema means changing each row of that table here. Angles are radians, for example
// 0.05235987755982988 for the 3 degree central meridian of UTM zone 31 and 0.04079234433198 for
// Paris, about 2.3372 degrees east of Greenwich. Being inline, the function can be included by
// several test sources.
inline std::string catalogueFixtureSql() {
  // In a raw literal the quotes inside the values need no escaping. Some gaps belong to the data:
  // ELL_MISSING has no row in Ellipsoids, TRF_BESSEL_2 and TRF_BESSEL_3 give a value only for the
  // X translation, PRJ_UTM31 leaves its axis, flattening and meridian without values, and the
  // parameter numbers of the seven-parameter model jump from 2 to 5 and from 5 to 7. TRF_BESSEL_1
  // has the flag but the oldest date, so choosing by flag and choosing by date give different
  // rows.
  return std::string(kCatalogueSchemaSql) + R"SQL(
insert into Ellipsoids values('ELL_WGS84', 6378137, 0.0033528106647474805, 0, '', '', '');
insert into Ellipsoids values('ELL_BESSEL', 6377397.155, 0.0033427731821747498, 0, '', '', '');
insert into Ellipsoids values('ELL_CLARKE', 6378249.2, 0.0034075613786993336, 0, '', '', '');
insert into PrimeMeridians values('PM_GREENWICH', 0, 0, '', '', '');
insert into PrimeMeridians values('PM_PARIS', 0.04079234433198, 0, '', '', '');

insert into CoordinateSystems values('CSG_WGS_84', '', 'CSE_WGS_84', '', 'GEODETIC', '', '', 'ELL_WGS84',
  'PM_GREENWICH', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSE_WGS_84', '', '', '', 'ECEF', '', '', '', '', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSG_BESSEL', '', 'CSE_BESSEL', '', 'GEODETIC', '', '', 'ELL_BESSEL',
  'PM_GREENWICH', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSE_BESSEL', '', '', '', 'ECEF', '', '', '', '', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSP_UTM31', '', 'CSG_WGS_84', '', 'GRID', '', 'PRJ_UTM31', 'ELL_WGS84',
  'PM_GREENWICH', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSG_PARIS', '', '', '', 'GEODETIC', '', '', 'ELL_CLARKE', 'PM_PARIS', '',
  '', 0, '', '', '');
insert into CoordinateSystems values('CSG_NO_ELLIPSOID', '', 'CSE_WGS_84', '', 'GEODETIC', '', '', 'ELL_MISSING',
  '', '', '', 0, '', '', '');
insert into CoordinateSystems values('CSV_EGM', '', '', '', 'VERTICAL', '', '', '', '', '', '', 0, '', '', '');
insert into CoordinateSystems values('LOC_A', '', '', '', 'LOCAL', '', '', '', '', '', '', 0, '', '', '');

insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_X_AXIS_TRANSLATION', 'LENGTH', 0, 0);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Y_AXIS_TRANSLATION', 'LENGTH', 0, 1);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Z_AXIS_TRANSLATION', 'LENGTH', 0, 2);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Z_AXIS_ROTATION', 'ANGLE', 0, 5);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_SEMI_MAJOR_AXIS_SOURCE', 'LENGTH', 0, 7);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_FLATTENING_SOURCE', 'SCALE', 0, 8);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE', 'ANGLE', 0, 9);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_SEMI_MAJOR_AXIS_TARGET', 'LENGTH', 0, 10);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_FLATTENING_TARGET', 'SCALE', 0, 11);
insert into TransformationParameters values('MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET', 'ANGLE', 0, 12);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_LATITUDE_OF_NATURAL_ORIGIN', 'ANGLE', 0, 0);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_LONGITUDE_OF_NATURAL_ORIGIN', 'ANGLE', 0, 1);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN', 'SCALE', 0, 2);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_EASTING', 'LENGTH', 0, 3);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_NORTHING', 'LENGTH', 0, 4);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_SEMI_MAJOR_AXIS', 'LENGTH', 0, 5);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_FLATTENING', 'SCALE', 0, 6);
insert into TransformationParameters values('MPR_TRANSVERSE_MERCATOR', 'PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE', 'ANGLE', 0, 7);
insert into TransformationParameters values('MDL_GRID_PLANE_LOCALIZATION', 'PAR_NORTHING_OFFSET', 'LENGTH', 0, 0);
insert into TransformationParameters values('MDL_GRID_PLANE_LOCALIZATION', 'PAR_EASTING_OFFSET', 'LENGTH', 0, 1);
insert into TransformationParameters values('MDL_GRID_PLANE_LOCALIZATION', 'PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES', 'ANGLE', 0, 2);
insert into TransformationParameters values('MDL_GRID_PLANE_LOCALIZATION', 'PAR_SCALE_DIFFERENCE', 'SCALE', 0, 3);
insert into TransformationParameters values('MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'PAR_GEOID_MODEL_FILE', 'TEXT', 0, 0);

insert into Transformations values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', '', '', '', '', '', '', '', '', '', 0, 0, '', '', '');
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_LATITUDE_OF_NATURAL_ORIGIN', 0, '', 0);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_LONGITUDE_OF_NATURAL_ORIGIN', 0.05235987755982988, '', 0);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN', 0.9996, '', 0);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_EASTING', 500000, '', 0);
insert into TransformationValues values('PRJ_UTM31', 'MPR_TRANSVERSE_MERCATOR', 'PAR_FALSE_NORTHING', 0, '', 0);

insert into Transformations values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'CSG_BESSEL', '', '', '', 'CSG_WGS_84', '', '', '', '', 0, 1, '', '', '2001-01-01');
insert into Transformations values('TRF_BESSEL_2', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'CSG_BESSEL', '', '', '', 'CSG_WGS_84', '', '', '', '', 0, 0, '', '', '2010-01-01');
insert into Transformations values('TRF_BESSEL_3', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'CSG_BESSEL', '', '', '', 'CSG_WGS_84', '', '', '', '', 0, 0, '', '', '2015-01-01');
insert into TransformationValues values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_X_AXIS_TRANSLATION', 582, '', 0);
insert into TransformationValues values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Y_AXIS_TRANSLATION', 105, '', 0);
insert into TransformationValues values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Z_AXIS_TRANSLATION', 414, '', 0);
insert into TransformationValues values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_Z_AXIS_ROTATION', 1.5e-5, '', 0);
insert into TransformationValues values('TRF_BESSEL_2', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_X_AXIS_TRANSLATION', 598.1, '', 0);
insert into TransformationValues values('TRF_BESSEL_3', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_X_AXIS_TRANSLATION', 612.4, 'a"b<c>', 0);

insert into Transformations values('TRF_LOC_A', 'MDL_GRID_PLANE_LOCALIZATION', 'LOC_A', '', '', '', 'CSP_UTM31', '', '', '', '', 0, 1, '', '', '');
insert into TransformationValues values('TRF_LOC_A', 'MDL_GRID_PLANE_LOCALIZATION', 'PAR_NORTHING_OFFSET', 5400000, '', 0);
insert into TransformationValues values('TRF_LOC_A', 'MDL_GRID_PLANE_LOCALIZATION', 'PAR_EASTING_OFFSET', 450000, '', 0);
insert into TransformationValues values('TRF_LOC_A', 'MDL_GRID_PLANE_LOCALIZATION', 'PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES', 0.01, '', 0);
insert into TransformationValues values('TRF_LOC_A', 'MDL_GRID_PLANE_LOCALIZATION', 'PAR_SCALE_DIFFERENCE', 1e-5, '', 0);

insert into Transformations values('GEO_EGM', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'CSG_PARIS', '', '', '', '', '', 'CSV_EGM', '', '', 0, 0, '', '', '');
insert into TransformationValues values('GEO_EGM', 'MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM', 'PAR_GEOID_MODEL_FILE', 0, 'EGM96.BIN', 0);

insert into Transformations values('TRF_SCRIPT_EMPTY', 'MDL_SCRIPT', 'LOC_A', '', '', '', 'LOC_A', '', '', '', '', 0, 0, '', '', '');
insert into Transformations values('TRF_SCRIPT_BAD', 'MDL_SCRIPT', 'LOC_A', '', '', '', 'LOC_A', '', '', '', '', 0, 0, '', '', '');
insert into TransformationValues values('TRF_SCRIPT_BAD', 'MDL_SCRIPT', 'PAR_SCRIPT', 0, '<MDL_NONE></TRANSFORM>', 0);

insert into LocalizedNames values('CSG_WGS_84', 'en-US', 'WGS 84');
insert into LocalizedNames values('CSG_WGS_84', 'de-DE', 'WGS 84 (Deutsch)');
insert into LocalizedNames values('CSG_BESSEL', 'en-US', 'Bessel');
insert into LocalizedNames values('TRF_BESSEL_1', 'en-US', 'Bessel to WGS 84 <&"1">');
insert into LocalizedNames values('TRF_BESSEL_2', 'en-US', 'Bessel 2');
insert into LocalizedNames values('TRF_BESSEL_3', 'en-US', NULL);
insert into LocalizedNames values('PRJ_UTM31', 'en-US', 'UTM zone 31N');
insert into LocalizedNames values('TRF_LOC_A', 'en-US', 'Site A');
insert into LocalizedNames values('GEO_EGM', 'en-US', 'EGM96 <Paris> & co');
)SQL";
}

// The fixture catalogue in its own temporary folder, removed with it.
class CatalogueFixture {
 public:
  // Does all the work up front: once constructed, the file exists, holds the rows and is closed. A
  // failing open or statement ends in an exception, so no test runs on a half-filled catalogue.
  CatalogueFixture() {
    // mkdtemp needs a template ending in six X characters and writes the chosen ones over them, so
    // the text is kept in a modifiable string, whose data() gives the writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-catalogue-XXXXXX").string();
    // The folder name differs for each fixture, for instance pelmor-catalogue-a1B2c3, so tests
    // running side by side do not share a catalogue.
    folder_ = ::mkdtemp(pattern.data());
    path_ = (folder_ / "CoordinateSystemDB.db3").string();
    sqlite3* db = nullptr;
    // sqlite3_open creates the file, which is not there yet. The || runs the SQL only on an open
    // database, and sqlite3_exec stops at the first statement that fails, so one wrong row is
    // enough to take the error branch.
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, catalogueFixtureSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails, and it has to be closed as
      // well; closing a null handle does nothing, so one call serves both failures.
      sqlite3_close(db);
      throw std::runtime_error("fixture catalogue");
    }
    // Closed before the constructor returns, so that no connection of the fixture's own holds the
    // file while a test opens it.
    sqlite3_close(db);
  }
  ~CatalogueFixture() {
    // The overload taking an error code reports file system trouble there instead of throwing; an
    // exception leaving a destructor would end the whole test program.
    std::error_code ignored;
    // Recursive, so files that a test wrote through file() go too.
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }
  // Only joins the path, creating nothing. Pass a relative name: joining an absolute one replaces
  // the folder, and the result would lie outside what the destructor removes.
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace PelmorTest
