/*
 * Fills a new SQLite catalogue from PROJ's EPSG tables, converting values to radians, metres and
 * ratios on the way. Rows are read from one database and written through a shared set of insert
 * statements into another, inside one transaction on a temporary file that takes the final name at
 * the end. Order matters: the geodetic systems come before the projected systems and datum shifts,
 * because their map decides which of those are taken, and the regional groups follow the projected
 * systems. Several kinds of skipped entry are counted by reason in the summary, while a failure to
 * copy a grid or move the result throws.
 */
#include "EpsgImport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include <boost/algorithm/string/predicate.hpp>

#include "CatalogueSchemaSql.h"
#include "CountryRegionsTsv.h"
#include "AreaOfUse.h"
#include "ModelVocabulary.h"
#include "RegionalGroups.h"
#include "ShiftRanking.h"
#include "Sqlite.h"
#include "SystemIds.h"
#include "Units.h"
#include "Utils/FileSystem/AtomicFile.h"

namespace {

constexpr const char kLanguage[] = "en-US";
constexpr const char kSource[] = "EPSG dataset (PROJ proj.db)";
constexpr double kPi = 3.14159265358979323846;

struct Unit {
  double factor = 0.0;
  // Keeps a NULL conversion factor apart from a number, since `factor` alone would not tell
  // whether EPSG gave one. Units without a factor are left to toCatalogueUnit, which also gets the
  // unit code.
  bool hasFactor = false;
  std::string type;  // EPSG's: "length", "angle", "scale", ...
  std::string name;
};

// The units of EPSG, for converting any value to radians, metres and ratios.
class UnitTable {
 public:
  explicit UnitTable(SqliteDatabase& epsg) {
    GeneratorStatement rows(epsg,
                            "select code, conv_factor, type, name from unit_of_measure where auth_name='EPSG'");
    while (rows.step()) units_[rows.text(0)] = Unit{rows.real(1), !rows.isNull(1), rows.text(2), rows.text(3)};
  }
  const Unit* find(const std::string& uom) const {
    const auto found = units_.find(uom);
    return found != units_.end() ? &found->second : nullptr;
  }
  // An unknown code is passed on as an empty unit with hasFactor false, so toCatalogueUnit alone
  // decides what can be converted. An empty result means the value has no catalogue form: callers
  // drop the object instead of writing a zero or an unconverted number.
  std::optional<double> convert(const std::string& uom, double value) const {
    const auto found = units_.find(uom);
    const Unit unit = found != units_.end() ? found->second : Unit();
    double converted = 0.0;
    if (!toCatalogueUnit(uom, unit.factor, unit.hasFactor, value, converted)) return std::nullopt;
    return converted;
  }

 private:
  std::map<std::string, Unit> units_;
};

// The insert statements of the catalogue.
class CatalogueWriter {
 public:
  // The tables must exist before this runs, as the statements are built against them here and
  // reused for row after row. Fixed columns are filled in the SQL text, so the ?n numbers follow
  // the bind calls and not the column positions. The geoid statement shares the Transformations
  // table but puts its second system in another column and has a constant 1 where transformation()
  // binds its preferable flag.
  explicit CatalogueWriter(SqliteDatabase& out)
      : out_(out),
        name_(out, "insert or replace into LocalizedNames values(?1, ?2, ?3)"),
        ellipsoid_(out, "insert into Ellipsoids values(?1, ?2, ?3, 0, ?4, '', '')"),
        meridian_(out, "insert into PrimeMeridians values(?1, ?2, 0, ?3, '', '')"),
        area_(
            out,
            "insert or ignore into GeographicAreas values(?1, '', '', 0, ?2, ?3, ?4, ?5, '', 0, ?6, '', '')"),
        system_(out,
                "insert into CoordinateSystems values(?1, '', ?2, '', ?3, ?4, ?5, ?6, ?7, ?8, ?9, 0, ?10, "
                "'', '')"),
        transformation_(
            out,
            "insert into Transformations values(?1, ?2, ?3, '', '', '', ?4, '', '', '', ?5, 0, ?6, ?7, "
            "'', '')"),
        geoid_(out,
               "insert into Transformations values(?1, ?2, ?3, '', '', '', '', '', ?4, '', ?5, 0, 1, ?6, '', '')"),
        value_(out, "insert into TransformationValues values(?1, ?2, ?3, ?4, '', 0)"),
        textValue_(out, "insert into TransformationValues values(?1, ?2, ?3, 0, ?4, 0)") {}

  void name(const std::string& objectId, const std::string& text) {
    name_.bind(1, objectId).bind(2, std::string(kLanguage)).bind(3, text).run();
  }
  void ellipsoid(const std::string& id, double a, double f, const std::string& name) {
    ellipsoid_.bind(1, id).bind(2, a).bind(3, f).bind(4, std::string(kSource)).run();
    this->name(id, name);
  }
  void meridian(const std::string& id, double longitude, const std::string& name) {
    meridian_.bind(1, id).bind(2, longitude).bind(3, std::string(kSource)).run();
    this->name(id, name);
  }
  // Bounds are in radians, unlike AreaOfUse, which holds degrees. A repeated area is ignored, so
  // the first row written for an id stays.
  void area(const std::string& id, double south, double north, double west, double east,
            const std::string& name) {
    area_.bind(1, id)
        .bind(2, south)
        .bind(3, north)
        .bind(4, west)
        .bind(5, east)
        .bind(6, std::string(kSource))
        .run();
    this->name(id, name);
  }
  void system(const std::string& id, const std::string& base, const char* type, const std::string& axes,
              const std::string& projection, const std::string& ellipsoid, const std::string& meridian,
              const std::string& group, const std::string& area, const std::string& name) {
    system_.bind(1, id)
        .bind(2, base)
        .bind(3, std::string(type))
        .bind(4, axes)
        .bind(5, projection);
    system_.bind(6, ellipsoid).bind(7, meridian).bind(8, std::string(group)).bind(9, area);
    system_.bind(10, std::string(kSource)).run();
    this->name(id, name);
  }
  // `preferable` is false in the calls made here: which shift wins is known only after the shifts
  // of a pair have been gathered, and writeDatumShifts sets the flag with an update at its end.
  void transformation(const std::string& id, const std::string& model, const std::string& source,
                      const std::string& target, const std::string& area, bool preferable,
                      const std::string& name) {
    transformation_.bind(1, id).bind(2, model).bind(3, source).bind(4, target).bind(5, area);
    transformation_.bind(6, preferable ? 1 : 0).bind(7, std::string(kSource)).run();
    this->name(id, name);
  }
  // A geoid: from the horizontal system's ellipsoidal heights to the vertical system's heights.
  void geoid(const std::string& id, const std::string& model, const std::string& horizontal,
             const std::string& vertical, const std::string& area, const std::string& name) {
    geoid_.bind(1, id).bind(2, model).bind(3, horizontal).bind(4, vertical).bind(5, area);
    geoid_.bind(6, std::string(kSource)).run();
    this->name(id, name);
  }
  void value(const std::string& transformation, const std::string& model, const std::string& parameter,
             double v) {
    value_.bind(1, transformation).bind(2, model).bind(3, parameter).bind(4, v).run();
  }
  void value(const std::string& transformation, const std::string& model, const std::string& parameter,
             const std::string& text) {
    textValue_.bind(1, transformation).bind(2, model).bind(3, parameter).bind(4, text).run();
  }
  SqliteDatabase& database() { return out_; }

 private:
  SqliteDatabase& out_;
  GeneratorStatement name_, ellipsoid_, meridian_, area_, system_, transformation_, geoid_, value_, textValue_;
};

// Writes the rows that do not come from EPSG and that later rows name by id: units, axes, system
// types, the top of the group tree and the transformation models. GRP_ROOT has an empty parent,
// and the other groups hang under it directly or through GRP_WORLD.
void writeFixedRows(CatalogueWriter& writer) {
  SqliteDatabase& out = writer.database();
  out.execute(
      "insert into Languages values('en-US', 'English (United States)', 'English (United States)', 1);"
      "insert into UnitTypes values('ANGLE', 'radians'), ('LENGTH', 'metres'), ('SCALE', 'ratio'),"
      " ('TEXT', 'file names and texts');"
      "insert into UnitOfMeasure values('RADIAN', 1, 'ANGLE', 0, '', '', ''), ('METRE', 1, 'LENGTH', 0, '', "
      "'', ''),"
      " ('UNITY', 1, 'SCALE', 0, '', '', '');"
      "insert into CoordinateSystemTypes values('ECEF', ''), ('GEODETIC', ''), ('GRID', ''), ('LOCAL', ''),"
      " ('VERTICAL', '');"
      "insert into CoordinateAxesNames values('LAT_LON_H', 'latitude, longitude, ellipsoidal height'),"
      " ('X_Y_Z', 'earth-centred X, Y, Z'), ('N_E_H', 'northing, easting, height'),"
      " ('S_W_H', 'southing, westing, height'), ('H', 'gravity-related height');"
      "insert into CoordinateSystemGroups values('GRP_ROOT', '', '', 0, '', '', ''),"
      " ('GRP_WORLD', 'GRP_ROOT', '', 0, '', '', ''), ('GRP_CONTINENTS', 'GRP_ROOT', '', 0, '', '', ''),"
      " ('GRP_GEODETIC', 'GRP_WORLD', '', 0, '', '', ''), ('GRP_GEOCENTRIC', 'GRP_WORLD', '', 0, '', '', ''),"
      " ('GRP_WGS84_UTM', 'GRP_WORLD', '', 0, '', '', ''), ('GRP_WORLD_PROJECTED', 'GRP_WORLD', '', 0, '', '', ''),"
      " ('GRP_PROJECTED', 'GRP_ROOT', '', 0, '', '', ''), ('GRP_VERTICAL', 'GRP_ROOT', '', 0, '', '', '');");
  writer.name("GRP_ROOT", "Coordinate systems");
  writer.name("GRP_WORLD", "World");
  writer.name("GRP_CONTINENTS", "Continents");
  writer.name("GRP_WGS84_UTM", "WGS 84 / UTM");
  writer.name("GRP_WORLD_PROJECTED", "World projections");
  writer.name("GRP_GEODETIC", "Geodetic systems");
  writer.name("GRP_GEOCENTRIC", "Earth-centred systems");
  writer.name("GRP_PROJECTED", "Projected systems");
  writer.name("GRP_VERTICAL", "Vertical systems");

  GeneratorStatement model(out, "insert into TransformationModels values(?1, 0, ?2, '', '')");
  GeneratorStatement parameter(out, "insert into TransformationParameters values(?1, ?2, ?3, 0, ?4)");
  for (const auto& definition : catalogueModels()) {
    model.bind(1, std::string(definition.modelId)).bind(2, std::string(kSource)).run();
    writer.name(definition.modelId, definition.modelId);
    int order = 0;
    for (const auto& p : definition.parameters) {
      parameter.bind(1, std::string(definition.modelId)).bind(2, std::string(p.id));
      parameter.bind(3, std::string(p.unitType)).bind(4, order++).run();
    }
  }
}

void writeEllipsoidsAndMeridians(SqliteDatabase& epsg, const UnitTable& units, CatalogueWriter& writer) {
  GeneratorStatement ellipsoids(
      epsg,
      "select code, name, semi_major_axis, uom_code, inv_flattening, semi_minor_axis "
      "from ellipsoid where auth_name='EPSG'");
  while (ellipsoids.step()) {
    const auto a = units.convert(ellipsoids.text(3), ellipsoids.real(2));
    if (!a) continue;
    // Flattening comes from the inverse when that is given and not zero, as 1 / 298.257223563 =
    // 0.0033528. Otherwise it comes from the two axes: a = 6378206.4 and b = 6356583.8 give
    // 21622.6 / 6378206.4 = 0.0033901. With neither, f stays 0, a sphere. The zero test also
    // prevents a division by zero.
    double f = 0.0;
    if (!ellipsoids.isNull(4) && ellipsoids.real(4) != 0.0) {
      f = 1.0 / ellipsoids.real(4);
    } else if (!ellipsoids.isNull(5)) {
      const auto b = units.convert(ellipsoids.text(3), ellipsoids.real(5));
      if (!b) continue;
      f = (*a - *b) / *a;
    }
    writer.ellipsoid(CatalogueIds::ellipsoid(ellipsoids.text(0)), *a, f, ellipsoids.text(1));
  }
  GeneratorStatement meridians(
      epsg, "select code, name, longitude, uom_code from prime_meridian where auth_name='EPSG'");
  while (meridians.step()) {
    const auto longitude = units.convert(meridians.text(3), meridians.real(2));
    if (longitude) writer.meridian(CatalogueIds::meridian(meridians.text(0)), *longitude, meridians.text(1));
  }
}

struct WrittenArea {
  std::string id;                  // empty when the object has no area of use
  std::optional<AreaOfUse> bounds;  // degrees
  std::string name;                 // EPSG's name of the area
  std::string description;          // EPSG's description of the area, which PROJ reads
};

// The first area of use of an object, written as a GeographicAreas row (radians).
WrittenArea writeArea(SqliteDatabase& epsg, CatalogueWriter& writer, const char* table,
                      const std::string& code) {
  GeneratorStatement usage(
      epsg,
      "select e.code, e.name, e.south_lat, e.north_lat, e.west_lon, e.east_lon, e.description from usage u "
      "join extent e on e.auth_name=u.extent_auth_name and e.code=u.extent_code "
      "where u.object_table_name=?1 and u.object_auth_name='EPSG' and u.object_code=?2 limit 1");
  usage.bind(1, std::string(table)).bind(2, code);
  // Without a usage nothing is written, and the caller gets no bounds and an empty id, name and
  // description.
  if (!usage.step()) return WrittenArea();
  const double toRadians = kPi / 180.0;
  const std::string id = CatalogueIds::area(usage.text(0));
  const AreaOfUse bounds{usage.real(2), usage.real(3), usage.real(4), usage.real(5)};
  // Only the stored row is in radians; the returned bounds stay in degrees for ranking. A box
  // across the antimeridian keeps west greater than east: 170 and -170 become about 2.967 and
  // -2.967.
  writer.area(id, bounds.south * toRadians, bounds.north * toRadians, bounds.west * toRadians,
              bounds.east * toRadians, usage.text(1));
  return WrittenArea{id, bounds, usage.text(1), usage.isNull(6) ? std::string() : usage.text(6)};
}

// The geographic systems taken, by EPSG code, with their areas of use (degrees).
using GeodeticAreas = std::map<std::string, std::optional<AreaOfUse>>;

// Writes each geographic system as two rows, the geodetic system based on its earth-centred twin,
// and returns the codes taken. That map is the gate for projected systems and datum shifts, so
// this has to run before them.
GeodeticAreas writeGeodeticSystems(SqliteDatabase& epsg, CatalogueWriter& writer, ImportSummary& summary) {
  GeodeticAreas taken;
  GeneratorStatement rows(
      epsg,
      "select g.code, g.name, d.ellipsoid_code, d.prime_meridian_code from geodetic_crs g "
      "join geodetic_datum d on d.auth_name=g.datum_auth_name and d.code=g.datum_code "
      "where g.auth_name='EPSG' and g.type='geographic 2D' and g.deprecated=0 "
      "and d.ellipsoid_auth_name='EPSG' and d.prime_meridian_auth_name='EPSG'");
  while (rows.step()) {
    const std::string code = rows.text(0);
    const WrittenArea area = writeArea(epsg, writer, "geodetic_crs", code);
    const auto wellKnown = CatalogueIds::wellKnownNames(code);
    const std::string name = wellKnown ? wellKnown->geodetic : rows.text(1);
    const std::string twinName = wellKnown ? wellKnown->earthCentred : rows.text(1) + " (earth-centred)";
    // The earth-centred twin carries no ellipsoid: shifts between earth-centred ends must then
    // take and give earth-centred coordinates.
    writer.system(CatalogueIds::earthCentred(code), std::string(), "ECEF", "X_Y_Z", std::string(),
                  std::string(), CatalogueIds::meridian(rows.text(3)), "GRP_GEOCENTRIC", area.id, twinName);
    writer.system(CatalogueIds::geodetic(code), CatalogueIds::earthCentred(code), "GEODETIC", "LAT_LON_H",
                  std::string(), CatalogueIds::ellipsoid(rows.text(2)), CatalogueIds::meridian(rows.text(3)),
                  "GRP_GEODETIC", area.id, name);
    // The key alone marks the system as taken. The bounds may be empty, so test with count() and
    // not with the area.
    taken[code] = area.bounds;
    ++summary.geodeticSystems;
  }
  return taken;
}

struct ConversionParameter {
  std::string code;
  double value;
  std::string uom;
};

// The WGS 84 UTM zones (EPSG 32601-32660 north, 32701-32760 south) are world-wide and have a
// group of their own under "GRP_WORLD", as have the other systems for the whole world; a system
// of a country or continent the country table knows is in that country's or continent's group;
// every other projected system stays in "GRP_PROJECTED".
std::string ProjectedGroup(const std::string& code, const std::string& areaName, RegionalGroups& regions) {
  // The code is text in the database; strtol gives 0 for text that is not a number, which falls
  // outside both ranges. 32633 is north zone 33 and goes to the UTM group, while 32661 is outside
  // and is placed by its area.
  const long number = std::strtol(code.c_str(), nullptr, 10);
  const bool utm = (number >= 32601 && number <= 32660) || (number >= 32701 && number <= 32760);
  if (utm) return "GRP_WGS84_UTM";
  // Matches "World" itself or a name that begins with "World "; the space keeps out a name such as
  // "Worldwide". This test comes before the country lookup.
  if (areaName == "World" || areaName.rfind("World ", 0) == 0) return "GRP_WORLD_PROJECTED";
  const std::string regional = regions.GroupOfArea(areaName);
  return regional.empty() ? std::string("GRP_PROJECTED") : regional;
}

// Runs after the projected systems have been placed, since it writes the groups `regions` reports
// as used at that moment.
void writeRegionalGroups(const RegionalGroups& regions, CatalogueWriter& writer) {
  GeneratorStatement group(writer.database(),
                           "insert into CoordinateSystemGroups values(?1, ?2, '', 0, '', '', '')");
  for (const RegionalGroups::Group& g : regions.UsedGroups()) {
    group.bind(1, g.id).bind(2, g.parent).run();
    writer.name(g.id, g.name);
  }
}

// True when azimuth and skew are both 90 degrees and the scale is 1, the form
// writeProjectedSystems requires for kSwissModel. A missing parameter or a unit that cannot be
// converted gives false. The comparison allows 1e-12 because 90 degrees goes through a conversion
// to radians and may differ from kPi / 2 in the last digits.
bool swissForm(const std::vector<ConversionParameter>& parameters, const UnitTable& units) {
  const auto valueOf = [&](const char* code) -> std::optional<double> {
    for (const auto& p : parameters) {
      if (p.code == code) return units.convert(p.uom, p.value);
    }
    return std::nullopt;
  };
  const auto azimuth = valueOf("8813");
  const auto skew = valueOf("8814");
  const auto scale = valueOf("8815");
  const double right = kPi / 2.0;
  return azimuth && skew && scale && std::fabs(*azimuth - right) < 1e-12 &&
         std::fabs(*skew - right) < 1e-12 && std::fabs(*scale - 1.0) < 1e-12;
}

// The axes of a projected system: which way they point and in what length unit.
struct GridAxes {
  std::string name;  // "N_E_H", "S_W_H", or empty when the catalogue has no such axes
  std::string uom;   // EPSG unit code of both axes, empty when they differ
};

// Compares the directions as a set, so north-east and east-north both become N_E_H: the order of
// the axes is dropped. Two axes that both point north, as in some polar grids, give a set of one
// and so no name. A count other than two, or two different units, returns both fields empty.
GridAxes gridAxes(GeneratorStatement& axes, const std::string& csAuthority, const std::string& csCode) {
  axes.bind(1, csAuthority).bind(2, csCode);
  std::set<std::string> orientations;
  std::set<std::string> uoms;
  int count = 0;
  while (axes.step()) {
    orientations.insert(axes.text(0));
    uoms.insert(axes.text(1));
    ++count;
  }
  axes.reset();
  GridAxes result;
  if (count != 2 || uoms.size() != 1) return result;
  result.uom = *uoms.begin();
  if (orientations == std::set<std::string>{"east", "north"}) result.name = "N_E_H";
  if (orientations == std::set<std::string>{"west", "south"}) result.name = "S_W_H";
  return result;
}

// Each row passes a series of checks before anything is written for it, so a skipped system leaves
// no conversion or area behind. They go from base system, method, axes and unit to the parameters,
// each counted under its own reason in the summary.
void writeProjectedSystems(SqliteDatabase& epsg, const UnitTable& units, const GeodeticAreas& geodetic,
                           RegionalGroups& regions, CatalogueWriter& writer, ImportSummary& summary) {
  std::string sql =
      "select p.code, p.name, p.geodetic_crs_code, c.code, c.name, c.method_code, "
      "p.coordinate_system_auth_name, p.coordinate_system_code";
  // Adds three columns for each parameter after the eight fixed ones: parameter 1 is in columns 8
  // to 10, parameter 7 in 26 to 28. kFirstParameter must change with the fixed columns.
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    sql += ", c.param" + n + "_code, c.param" + n + "_value, c.param" + n + "_uom_code";
  }
  sql +=
      " from projected_crs p join conversion_table c on c.auth_name=p.conversion_auth_name "
      "and c.code=p.conversion_code where p.auth_name='EPSG' and p.deprecated=0 and c.deprecated=0 "
      "and p.geodetic_crs_auth_name='EPSG' and p.text_definition is null";
  GeneratorStatement rows(epsg, sql);
  GeneratorStatement axes(epsg,
                          "select orientation, uom_code from axis where coordinate_system_auth_name=?1 "
                          "and coordinate_system_code=?2 order by coordinate_system_order");

  // Several systems can share a conversion or a unit; these sets make sure its transformation rows
  // are inserted once.
  std::set<std::string> writtenConversions;
  std::set<std::string> writtenUnitChanges;
  SqliteDatabase& out = writer.database();
  // Reads back rows written by writeGeodeticSystems. This works before the commit because it goes
  // through the same connection. The ellipsoid and meridian ids are copied from there into the
  // projected system.
  GeneratorStatement geodeticRow(out,
                                 "select EllipsoidID, PrimeMeridianID from CoordinateSystems "
                                 "where CoordinateSystemID=?1 and CoordinateSystemZN=''");
  constexpr int kFirstParameter = 8;
  while (rows.step()) {
    const std::string geodeticCode = rows.text(2);
    if (geodetic.count(geodeticCode) == 0) {
      ++summary.skipped["projected: geographic base not taken"];
      continue;
    }
    const ProjectionMethod* method = findProjectionMethod(rows.text(5));
    if (method == nullptr) {
      ++summary.skipped["projected: method " + rows.text(5) + " has no model"];
      continue;
    }
    // The model gives its two coordinates in one orientation; the system's axes must be those.
    const GridAxes axesOfSystem = gridAxes(axes, rows.text(6), rows.text(7));
    if (axesOfSystem.name != method->axes) {
      ++summary.skipped["projected: axes other than the model's"];
      continue;
    }
    const bool metres = axesOfSystem.uom == "9001";
    const Unit* unit = units.find(axesOfSystem.uom);
    // The factor has to be positive because the unit step below divides by it. Metre systems take
    // no unit step and need no unit row.
    if (!metres && (unit == nullptr || unit->type != "length" || !unit->hasFactor || unit->factor <= 0.0)) {
      ++summary.skipped["projected: axes not in a length unit"];
      continue;
    }

    std::vector<ConversionParameter> parameters;
    for (int i = 0; i < 7; ++i) {
      const int column = kFirstParameter + 3 * i;
      if (rows.isNull(column)) continue;
      parameters.push_back({rows.text(column), rows.real(column + 1), rows.text(column + 2)});
    }
    if (std::string(method->modelId) == kSwissModel && !swissForm(parameters, units)) {
      ++summary.skipped["projected: Hotine variant B other than the Swiss form"];
      continue;
    }

    // Collects the values in the order and under the names the model wants, already converted. The
    // first one that is missing ends the loop, so a shorter list than epsgToScript is the sign of
    // failure. Parameters the method does not map are ignored.
    std::vector<std::pair<std::string, double>> values;
    for (const auto& [epsgCode, scriptId] : method->epsgToScript) {
      std::optional<double> value;
      for (const auto& p : parameters) {
        if (p.code == epsgCode) value = units.convert(p.uom, p.value);
      }
      if (!value) break;
      values.emplace_back(scriptId, *value);
    }
    if (values.size() != method->epsgToScript.size()) {
      ++summary.skipped["projected: parameters missing or in unknown units"];
      continue;
    }

    geodeticRow.bind(1, CatalogueIds::geodetic(geodeticCode));
    if (!geodeticRow.step()) {
      geodeticRow.reset();
      continue;
    }
    const std::string ellipsoid = geodeticRow.text(0);
    const std::string meridian = geodeticRow.text(1);
    geodeticRow.reset();

    const std::string conversion = CatalogueIds::projection(rows.text(3));
    // insert().second is true the first time an id is seen. The conversion has no source or target
    // system: the projected systems refer to it, and its values are written once with it.
    if (writtenConversions.insert(conversion).second) {
      writer.transformation(conversion, method->modelId, std::string(), std::string(), std::string(), false,
                            rows.text(4));
      for (const auto& [parameter, value] : values)
        writer.value(conversion, method->modelId, parameter, value);
    }
    const std::string code = rows.text(0);
    const WrittenArea written = writeArea(epsg, writer, "projected_crs", code);
    const std::string& area = written.id;
    const std::string group = ProjectedGroup(code, written.name, regions);
    // A system in metres needs one row on top of its geodetic system. Another unit needs a chain:
    // geodetic, metre grid, then the grid in its own unit.
    if (metres) {
      writer.system(CatalogueIds::projected(code), CatalogueIds::geodetic(geodeticCode), "GRID",
                    axesOfSystem.name, conversion, ellipsoid, meridian, group, area, rows.text(1));
      ++summary.projectedSystems;
      continue;
    }
    // Axes in feet: the projection gives metres (its parameters are converted to metres), and a
    // unit step scales them. The metre grid is a system of its own so that each step stays one
    // catalogue row.
    const std::string inMetres = CatalogueIds::projectedInMetres(code);
    writer.system(inMetres, CatalogueIds::geodetic(geodeticCode), "GRID", axesOfSystem.name, conversion,
                  ellipsoid, meridian, group, area, rows.text(1) + " (metres)");
    const std::string unitChange = CatalogueIds::unitChange(axesOfSystem.uom);
    // The id depends on the unit alone, so systems in the same unit share one step. With the foot
    // of 0.3048 m the factor is 1 / 0.3048 = 3.28084, and 1000 m become 3280.84 ft.
    if (writtenUnitChanges.insert(unitChange).second) {
      writer.transformation(unitChange, kUnitOfMeasureModel, std::string(), std::string(), std::string(), false,
                            "metre to " + unit->name);
      // Heights stay in metres: the systems are two-dimensional, and a height comes from the
      // geodetic or vertical system.
      const std::pair<const char*, double> scale[] = {
          {"PAR_X_FACTOR", 1.0 / unit->factor}, {"PAR_Y_FACTOR", 1.0 / unit->factor}, {"PAR_Z_FACTOR", 1.0},
          {"PAR_X_OFFSET", 0.0},               {"PAR_Y_OFFSET", 0.0},               {"PAR_Z_OFFSET", 0.0}};
      for (const auto& [parameter, value] : scale) writer.value(unitChange, kUnitOfMeasureModel, parameter, value);
    }
    writer.system(CatalogueIds::projected(code), inMetres, "GRID", axesOfSystem.name, unitChange, ellipsoid,
                  meridian, group, area, rows.text(1));
    ++summary.projectedSystemsInOtherUnits;
  }
}

const char kAccuracyValue[] = "PAR_ACCURACY";  // metres, as EPSG gives it
const char kSupersededValue[] = "PAR_SUPERSEDED";  // 1 where EPSG has replaced the shift
// 1 where the shift's area is offshore as PROJ tells it (its description names "- offshore"):
// PROJ lets such a shift be chosen at a point only when it is the first it finds there.
const char kOffshoreValue[] = "PAR_OFFSHORE";

struct Shift {
  std::string code, name, method, source, target;
  std::optional<double> accuracy;
  // Translations in metres, rotations in radians, then the scale difference as a ratio, in the
  // order of kParameters in writeDatumShifts. Rotations already have the coordinate-frame sign.
  double values[7];
};

// The length test refuses a bare ".gsb", and the slash test keeps the name a plain file name, as
// it is joined to a folder path.
bool isNtv2Name(const std::string& name) {
  return name.size() > 4 && name.find('/') == std::string::npos && boost::algorithm::iends_with(name, ".gsb");
}

// The NTv2 file of PROJ's data folder that one of `names` (the old PROJ name, then EPSG's) stands
// for, as it is spelt there; empty when there is none. EPSG and the data packages do not always
// agree on capitals (EPSG's "CHENyx06a.gsb" ships as "CHENYX06a.gsb"), so a name spelt
// exactly wins and otherwise the one file that differs only in capitals is taken.
std::string findNtv2File(const std::string& folder, const std::vector<std::string>& names) {
  std::error_code error;
  // This pass covers both names before the loose one starts: an exact match on the second name
  // beats a match by capitals on the first.
  for (const std::string& name : names) {
    if (isNtv2Name(name) && std::filesystem::is_regular_file(folder + "/" + name, error)) return name;
  }
  for (const std::string& name : names) {
    if (!isNtv2Name(name)) continue;
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string candidate = it->path().filename().string();
      if (boost::algorithm::iequals(candidate, name) && it->is_regular_file(error))
        matches.push_back(candidate);
    }
    // On a file system that tells capitals apart, two files may match. Neither is then chosen, and
    // the next name is tried.
    if (matches.size() == 1) return matches.front();
  }
  return std::string();
}

void copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + from);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !Util::FileSystem::WriteFileAtomically(to, content))
    throw std::runtime_error("cannot copy " + from + " to " + to);
}

// The seven- and three-parameter shifts and, from PROJ's data, the NTv2 grid shifts between the
// geodetic systems taken; per pair of systems the one that ranks first is marked preferable.
void writeDatumShifts(SqliteDatabase& epsg, const UnitTable& units, const GeodeticAreas& geodetic,
                      const GridFiles& grids, CatalogueWriter& writer, ImportSummary& summary) {
  GeneratorStatement rows(
      epsg,
      "select code, name, method_code, source_crs_code, target_crs_code, accuracy, tx, ty, tz, "
      "translation_uom_code, rx, ry, rz, rotation_uom_code, scale_difference, "
      "scale_difference_uom_code from helmert_transformation_table where auth_name='EPSG' "
      "and deprecated=0 and method_code in ('9603', '9606', '9607') "
      "and source_crs_auth_name='EPSG' and target_crs_auth_name='EPSG'");
  std::vector<Shift> shifts;
  while (rows.step()) {
    Shift shift{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), std::nullopt, {}};
    if (!rows.isNull(5)) shift.accuracy = rows.real(5);
    // Both ends must have been taken. geodetic.at() near the end of this function relies on it.
    if (geodetic.count(shift.source) == 0 || geodetic.count(shift.target) == 0) continue;
    // One value that cannot be converted drops the whole shift. The zeros from value_or only fill
    // the array until then and are not written.
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
      const auto t = units.convert(rows.text(9), rows.real(6 + i));
      ok = ok && t.has_value();
      shift.values[i] = t.value_or(0.0);
    }
    // A NULL first rotation also counts as three parameters. Rotations and scale are then 0, and
    // their unit columns are not looked at.
    const bool threeParameters = shift.method == "9603" || rows.isNull(10);
    for (int i = 0; i < 3; ++i) {
      // With method 9606 a rotation of 0.5 arc-seconds converts to about 2.42e-6 radians and is
      // stored as -2.42e-6; with 9607 it keeps its sign.
      double r = 0.0;
      if (!threeParameters) {
        const auto converted = units.convert(rows.text(13), rows.real(10 + i));
        ok = ok && converted.has_value();
        r = converted.value_or(0.0);
      }
      // The seven-parameter model of the scripts turns with the coordinate-frame sign; EPSG's
      // position-vector rotations are the same turns with the opposite sign.
      shift.values[3 + i] = shift.method == "9606" ? -r : r;
    }
    double scale = 0.0;
    // One part per million becomes 0.000001. The scale has the same sign in both rotation
    // conventions, so it is not turned.
    if (!threeParameters && !rows.isNull(14)) {
      const auto converted = units.convert(rows.text(15), rows.real(14));
      ok = ok && converted.has_value();
      scale = converted.value_or(0.0);
    }
    shift.values[6] = scale;
    if (ok) shifts.push_back(shift);
  }

  static const char* const kParameters[7] = {
      "PAR_X_AXIS_TRANSLATION", "PAR_Y_AXIS_TRANSLATION", "PAR_Z_AXIS_TRANSLATION", "PAR_X_AXIS_ROTATION",
      "PAR_Y_AXIS_ROTATION",    "PAR_Z_AXIS_ROTATION",    "PAR_SCALE_DIFFERENCE"};
  // The shifts of one pair of systems, in either direction, compete for the mark: the list
  // builder reads both directions of a pair.
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> pairs;
  // Runs parallel to `ids`: entry i of both describes the same shift, and `pairs` holds such
  // indexes. Add to them through compete() only, or the numbers no longer agree.
  std::vector<ShiftCandidate> candidates;
  std::vector<std::string> ids;
  const auto compete = [&](const std::string& id, const std::string& source, const std::string& target,
                           const ShiftCandidate& candidate) {
    // ids.size() is taken before the push and so is the index of the new shift. minmax sorts the
    // two codes as text, so 4230 to 4326 and 4326 to 4230 get the same key.
    pairs[std::minmax(source, target)].push_back(ids.size());
    ids.push_back(id);
    candidates.push_back(candidate);
  };
  for (const Shift& shift : shifts) {
    const std::string id = CatalogueIds::shift(shift.code);
    const WrittenArea area = writeArea(epsg, writer, "helmert_transformation", shift.code);
    compete(id, shift.source, shift.target, ShiftCandidate{shift.accuracy, area.bounds});
    writer.transformation(id, kSevenParameterModel, CatalogueIds::geodetic(shift.source),
                          CatalogueIds::geodetic(shift.target), area.id, false, shift.name);
    for (int p = 0; p < 7; ++p) writer.value(id, kSevenParameterModel, kParameters[p], shift.values[p]);
    // Outside the model's parameters, so scripts do not carry it: the list builder reads it to
    // choose among the shifts of a pair per point.
    if (shift.accuracy) writer.value(id, kSevenParameterModel, kAccuracyValue, *shift.accuracy);
    writer.value(id, kSevenParameterModel, kOffshoreValue,
                 area.description.find("- offshore") != std::string::npos ? 1.0 : 0.0);
    ++summary.datumShifts;
  }
  if (!grids.projDataFolder.empty()) {
    // The left join keeps shifts without an entry in grid_alternatives; their PROJ name becomes
    // empty, is refused by isNtv2Name, and EPSG's own name is tried next.
    GeneratorStatement gridRows(
        epsg,
        "select t.code, t.name, t.source_crs_code, t.target_crs_code, t.accuracy, t.grid_name, "
        "coalesce(g.old_proj_grid_name, ''), coalesce(g.proj_grid_name, '') from grid_transformation t "
        "left join grid_alternatives g on g.original_grid_name=t.grid_name where t.auth_name='EPSG' "
        "and t.deprecated=0 and t.method_code='9615' and t.source_crs_auth_name='EPSG' "
        "and t.target_crs_auth_name='EPSG'");
    std::set<std::string> copied;
    while (gridRows.step()) {
      const std::string code = gridRows.text(0);
      const std::string source = gridRows.text(2);
      const std::string target = gridRows.text(3);
      if (geodetic.count(source) == 0 || geodetic.count(target) == 0) continue;
      // The script names the file as the data folder spells it, and the copy keeps that name.
      const std::string file = findNtv2File(grids.projDataFolder, {gridRows.text(6), gridRows.text(5)});
      if (file.empty()) {
        ++summary.skipped["grid shifts: NTv2 file not in PROJ's data"];
        continue;
      }
      if (copied.insert(file).second)
        copyFile(grids.projDataFolder + "/" + file, grids.geodataFolder + "/" + file);
      std::optional<double> accuracy;
      if (!gridRows.isNull(4)) accuracy = gridRows.real(4);
      const std::string id = CatalogueIds::shift(code);
      const WrittenArea area = writeArea(epsg, writer, "grid_transformation", code);
      // Grid shifts enter the same contest as the Helmert ones, so a pair can end with a grid as
      // its preferable shift.
      compete(id, source, target, ShiftCandidate{accuracy, area.bounds});
      writer.transformation(id, kNtv2Model, CatalogueIds::geodetic(source), CatalogueIds::geodetic(target),
                            area.id, false, gridRows.text(1));
      writer.value(id, kNtv2Model, "PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE", file);
      ++summary.gridShifts;
    }
  }
  // A shift EPSG has replaced by another one the catalogue holds is left out where PROJ chooses
  // per point, as PROJ leaves it out.
  const std::set<std::string> written(ids.begin(), ids.end());
  std::set<std::string> marked;  // EPSG may name several replacements of one shift
  // Runs after both loops so that the ids written include grid shifts: a Helmert shift may be
  // replaced by a grid. The superseded side is limited to Helmert shifts, which is why the value
  // can be stored under the seven-parameter model.
  GeneratorStatement superseded(
      epsg,
      "select superseded_code, replacement_code from supersession where superseded_auth_name='EPSG' and "
      "replacement_auth_name='EPSG' and superseded_table_name='helmert_transformation' and "
      "replacement_table_name in ('helmert_transformation', 'grid_transformation') and same_source_target_crs=1");
  while (superseded.step()) {
    const std::string old = CatalogueIds::shift(superseded.text(0));
    // Both shifts must be in the catalogue. If the replacement was skipped, for example because
    // its grid file is missing, the old shift stays unmarked.
    if (written.count(old) != 0 && written.count(CatalogueIds::shift(superseded.text(1))) != 0 &&
        marked.insert(old).second)
      writer.value(old, kSevenParameterModel, kSupersededValue, 1.0);
  }
  GeneratorStatement mark(writer.database(), "update Transformations set Preferable=1 where TransformationID=?1");
  for (const auto& [pair, members] : pairs) {
    // The area of interest is where both systems are used.
    const auto& a = geodetic.at(pair.first);
    const auto& b = geodetic.at(pair.second);
    // If one system has no area, the other's is used; if both lack one, or the two areas are
    // apart, there is no area of interest and rankShifts gets an empty one.
    const std::optional<AreaOfUse> interest = a && b ? a->intersection(*b) : (a ? a : b);
    std::vector<ShiftCandidate> ofPair;
    for (const std::size_t i : members) ofPair.push_back(candidates[i]);
    // rankShifts numbers the shifts by their place in ofPair; `members` turns that into an index
    // into `ids`. With members {3, 7} and 1 ranked first, ids[7] is marked. compete() adds a
    // member whenever it creates a pair, so ofPair is not empty.
    mark.bind(1, ids[members[rankShifts(ofPair, interest).front()]]).run();
  }
}

// EGM96 height (EPSG 5773) and WGS 84's geoid for it (EPSG 10084) over the generated grid file.
void writeEgm96(SqliteDatabase& epsg, CatalogueWriter& writer, const std::string& gridFile,
                ImportSummary& summary) {
  // A select of two subqueries gives one row even when a name is missing; the missing one is NULL.
  // So the NULL tests do the checking.
  GeneratorStatement names(epsg,
                           "select (select name from vertical_crs where auth_name='EPSG' and code='5773'), "
                           "(select name from grid_transformation where auth_name='EPSG' and code='10084')");
  if (!names.step() || names.isNull(0) || names.isNull(1))
    throw std::runtime_error("the EPSG dataset lacks EGM96 height or its geoid");
  const std::string vertical = CatalogueIds::vertical("5773");
  writer.system(vertical, std::string(), "VERTICAL", "H", std::string(), std::string(), std::string(),
                "GRP_VERTICAL", writeArea(epsg, writer, "vertical_crs", "5773").id, names.text(0));
  const std::string geoid = CatalogueIds::shift("10084");
  // Goes from WGS 84 (4326) to the vertical system. The row stays outside the ranking in
  // writeDatumShifts, as geoid() marks it preferable itself.
  writer.geoid(geoid, kEgm96Model, CatalogueIds::geodetic("4326"), vertical,
               writeArea(epsg, writer, "grid_transformation", "10084").id, names.text(1));
  writer.value(geoid, kEgm96Model, "PAR_GEOID_MODEL_FILE", gridFile);
  ++summary.verticalSystems;
  ++summary.geoids;
}

}  // namespace

ImportSummary writeCatalogueFromEpsg(const std::string& projDatabasePath, const std::string& outputPath,
                                     const GridFiles& grids) {
  SqliteDatabase epsg(projDatabasePath, SQLITE_OPEN_READONLY);
  const std::string partial = outputPath + ".part";
  // A file left by an interrupted run would otherwise be opened and added to, since opening the
  // database does not clear it. Usually there is none, so the result is not checked.
  std::remove(partial.c_str());
  ImportSummary summary;
  // A failed run leaves neither a half-written catalogue nor its temporary file.
  struct RemoveUnlessKept {
    // A reference, so `partial` has to be declared before `cleanup`. On an exception `out` is
    // destroyed first, being in an inner scope, and the file is removed after that.
    const std::string& path;
    bool kept = false;
    ~RemoveUnlessKept() {
      if (!kept) std::remove(path.c_str());
    }
  } cleanup{partial};
  {
    SqliteDatabase out(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    out.execute(kCatalogueSchemaSql);
    // One transaction for the whole import: SQLite would otherwise commit each insert by itself,
    // which is slow. An exception skips the commit.
    out.execute("begin");
    {
      // This scope ends the writer and its statements before the commit; the scope around it ends
      // `out` before the rename.
      const UnitTable units(epsg);
      CatalogueWriter writer(out);
      writeFixedRows(writer);
      writeEllipsoidsAndMeridians(epsg, units, writer);
      const GeodeticAreas geodetic = writeGeodeticSystems(epsg, writer, summary);
      RegionalGroups regions(kCountryRegionsTsv);
      writeProjectedSystems(epsg, units, geodetic, regions, writer, summary);
      writeRegionalGroups(regions, writer);
      writeDatumShifts(epsg, units, geodetic, grids, writer, summary);
      if (!grids.egm96File.empty()) writeEgm96(epsg, writer, grids.egm96File, summary);
    }
    out.execute("commit");
  }
  if (std::rename(partial.c_str(), outputPath.c_str()) != 0)
    throw std::runtime_error("cannot move the catalogue to " + outputPath);
  cleanup.kept = true;
  return summary;
}
