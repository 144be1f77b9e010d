#include "EpsgImport.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "CatalogueSchemaSql.h"
#include "ModelVocabulary.h"
#include "Sqlite.h"
#include "Units.h"

namespace {

constexpr const char kLanguage[] = "en-US";
constexpr const char kSource[] = "EPSG dataset (PROJ proj.db)";
constexpr double kPi = 3.14159265358979323846;

std::string geodeticId(const std::string& code) { return "CSG_EPSG_" + code; }
std::string earthCentredId(const std::string& code) { return "CSE_EPSG_" + code; }
std::string projectedId(const std::string& code) { return "CSP_EPSG_" + code; }
std::string projectionId(const std::string& code) { return "PRJ_EPSG_" + code; }
std::string shiftId(const std::string& code) { return "TRF_EPSG_" + code; }
std::string ellipsoidId(const std::string& code) { return "ELL_EPSG_" + code; }
std::string meridianId(const std::string& code) { return "PM_EPSG_" + code; }
std::string areaId(const std::string& code) { return "AREA_EPSG_" + code; }

struct Unit {
  double factor = 0.0;
  bool hasFactor = false;
};

// The units of EPSG, for converting any value to radians, metres and ratios.
class UnitTable {
 public:
  explicit UnitTable(SqliteDatabase& epsg) {
    GeneratorStatement rows(epsg, "select code, conv_factor from unit_of_measure where auth_name='EPSG'");
    while (rows.step()) units_[rows.text(0)] = Unit{rows.real(1), !rows.isNull(1)};
  }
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
        value_(out, "insert into TransformationValues values(?1, ?2, ?3, ?4, '', 0)") {}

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
  void system(const std::string& id, const std::string& base, const char* type, const char* axes,
              const std::string& projection, const std::string& ellipsoid, const std::string& meridian,
              const char* group, const std::string& area, const std::string& name) {
    system_.bind(1, id)
        .bind(2, base)
        .bind(3, std::string(type))
        .bind(4, std::string(axes))
        .bind(5, projection);
    system_.bind(6, ellipsoid).bind(7, meridian).bind(8, std::string(group)).bind(9, area);
    system_.bind(10, std::string(kSource)).run();
    this->name(id, name);
  }
  void transformation(const std::string& id, const std::string& model, const std::string& source,
                      const std::string& target, const std::string& area, bool preferable,
                      const std::string& name) {
    transformation_.bind(1, id).bind(2, model).bind(3, source).bind(4, target).bind(5, area);
    transformation_.bind(6, preferable ? 1 : 0).bind(7, std::string(kSource)).run();
    this->name(id, name);
  }
  void value(const std::string& transformation, const std::string& model, const std::string& parameter,
             double v) {
    value_.bind(1, transformation).bind(2, model).bind(3, parameter).bind(4, v).run();
  }
  SqliteDatabase& database() { return out_; }

 private:
  SqliteDatabase& out_;
  GeneratorStatement name_, ellipsoid_, meridian_, area_, system_, transformation_, value_;
};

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
      " ('X_Y_Z', 'earth-centred X, Y, Z'), ('N_E_H', 'northing, easting, height');"
      "insert into CoordinateSystemGroups values('GRP_ROOT', '', '', 0, '', '', ''),"
      " ('GRP_GEODETIC', 'GRP_ROOT', '', 0, '', '', ''), ('GRP_GEOCENTRIC', 'GRP_ROOT', '', 0, '', '', ''),"
      " ('GRP_PROJECTED', 'GRP_ROOT', '', 0, '', '', '');");
  writer.name("GRP_ROOT", "Coordinate systems");
  writer.name("GRP_GEODETIC", "Geodetic systems");
  writer.name("GRP_GEOCENTRIC", "Earth-centred systems");
  writer.name("GRP_PROJECTED", "Projected systems");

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
    double f = 0.0;
    if (!ellipsoids.isNull(4) && ellipsoids.real(4) != 0.0) {
      f = 1.0 / ellipsoids.real(4);
    } else if (!ellipsoids.isNull(5)) {
      const auto b = units.convert(ellipsoids.text(3), ellipsoids.real(5));
      if (!b) continue;
      f = (*a - *b) / *a;
    }
    writer.ellipsoid(ellipsoidId(ellipsoids.text(0)), *a, f, ellipsoids.text(1));
  }
  GeneratorStatement meridians(
      epsg, "select code, name, longitude, uom_code from prime_meridian where auth_name='EPSG'");
  while (meridians.step()) {
    const auto longitude = units.convert(meridians.text(3), meridians.real(2));
    if (longitude) writer.meridian(meridianId(meridians.text(0)), *longitude, meridians.text(1));
  }
}

// The first area of use of an object, written as a GeographicAreas row (radians).
std::string writeArea(SqliteDatabase& epsg, CatalogueWriter& writer, const char* table,
                      const std::string& code) {
  GeneratorStatement usage(
      epsg,
      "select e.code, e.name, e.south_lat, e.north_lat, e.west_lon, e.east_lon from usage u "
      "join extent e on e.auth_name=u.extent_auth_name and e.code=u.extent_code "
      "where u.object_table_name=?1 and u.object_auth_name='EPSG' and u.object_code=?2 limit 1");
  usage.bind(1, std::string(table)).bind(2, code);
  if (!usage.step()) return std::string();
  const double toRadians = kPi / 180.0;
  const std::string id = areaId(usage.text(0));
  writer.area(id, usage.real(2) * toRadians, usage.real(3) * toRadians, usage.real(4) * toRadians,
              usage.real(5) * toRadians, usage.text(1));
  return id;
}

std::set<std::string> writeGeodeticSystems(SqliteDatabase& epsg, CatalogueWriter& writer,
                                           ImportSummary& summary) {
  std::set<std::string> codes;
  GeneratorStatement rows(
      epsg,
      "select g.code, g.name, d.ellipsoid_code, d.prime_meridian_code from geodetic_crs g "
      "join geodetic_datum d on d.auth_name=g.datum_auth_name and d.code=g.datum_code "
      "where g.auth_name='EPSG' and g.type='geographic 2D' and g.deprecated=0 "
      "and d.ellipsoid_auth_name='EPSG' and d.prime_meridian_auth_name='EPSG'");
  while (rows.step()) {
    const std::string code = rows.text(0);
    const std::string area = writeArea(epsg, writer, "geodetic_crs", code);
    // The earth-centred twin carries no ellipsoid: shifts between earth-centred ends must then
    // take and give earth-centred coordinates.
    writer.system(earthCentredId(code), std::string(), "ECEF", "X_Y_Z", std::string(), std::string(),
                  meridianId(rows.text(3)), "GRP_GEOCENTRIC", area, rows.text(1) + " (earth-centred)");
    writer.system(geodeticId(code), earthCentredId(code), "GEODETIC", "LAT_LON_H", std::string(),
                  ellipsoidId(rows.text(2)), meridianId(rows.text(3)), "GRP_GEODETIC", area, rows.text(1));
    codes.insert(code);
    ++summary.geodeticSystems;
  }
  return codes;
}

struct ConversionParameter {
  std::string code;
  double value;
  std::string uom;
};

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

void writeProjectedSystems(SqliteDatabase& epsg, const UnitTable& units,
                           const std::set<std::string>& geodetic, CatalogueWriter& writer,
                           ImportSummary& summary) {
  std::string sql =
      "select p.code, p.name, p.geodetic_crs_code, c.code, c.name, c.method_code, "
      "(select count(*) from axis a where a.coordinate_system_auth_name=p.coordinate_system_auth_name "
      " and a.coordinate_system_code=p.coordinate_system_code "
      " and (a.uom_code<>'9001' or a.orientation not in ('east', 'north')))";
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    sql += ", c.param" + n + "_code, c.param" + n + "_value, c.param" + n + "_uom_code";
  }
  sql +=
      " from projected_crs p join conversion_table c on c.auth_name=p.conversion_auth_name "
      "and c.code=p.conversion_code where p.auth_name='EPSG' and p.deprecated=0 and c.deprecated=0 "
      "and p.geodetic_crs_auth_name='EPSG' and p.text_definition is null";
  GeneratorStatement rows(epsg, sql);

  std::set<std::string> writtenConversions;
  SqliteDatabase& out = writer.database();
  GeneratorStatement geodeticRow(out,
                                 "select EllipsoidID, PrimeMeridianID, AreaID from CoordinateSystems "
                                 "where CoordinateSystemID=?1 and CoordinateSystemZN=''");
  while (rows.step()) {
    const std::string geodeticCode = rows.text(2);
    const ProjectionMethod* method = findProjectionMethod(rows.text(5));
    // Only metre axes pointing east and north: the projections give northing and easting.
    if (geodetic.count(geodeticCode) == 0 || method == nullptr || rows.real(6) != 0.0) continue;

    std::vector<ConversionParameter> parameters;
    for (int i = 0; i < 7; ++i) {
      const int column = 7 + 3 * i;
      if (rows.isNull(column)) continue;
      parameters.push_back({rows.text(column), rows.real(column + 1), rows.text(column + 2)});
    }
    if (std::string(method->modelId) == kSwissModel && !swissForm(parameters, units)) continue;

    std::vector<std::pair<std::string, double>> values;
    for (const auto& [epsgCode, scriptId] : method->epsgToScript) {
      std::optional<double> value;
      for (const auto& p : parameters) {
        if (p.code == epsgCode) value = units.convert(p.uom, p.value);
      }
      if (!value) break;
      values.emplace_back(scriptId, *value);
    }
    if (values.size() != method->epsgToScript.size()) continue;

    const std::string conversion = projectionId(rows.text(3));
    if (writtenConversions.insert(conversion).second) {
      writer.transformation(conversion, method->modelId, std::string(), std::string(), std::string(), false,
                            rows.text(4));
      for (const auto& [parameter, value] : values)
        writer.value(conversion, method->modelId, parameter, value);
    }
    geodeticRow.bind(1, geodeticId(geodeticCode));
    if (!geodeticRow.step()) {
      geodeticRow.reset();
      continue;
    }
    const std::string ellipsoid = geodeticRow.text(0);
    const std::string meridian = geodeticRow.text(1);
    geodeticRow.reset();
    const std::string area = writeArea(epsg, writer, "projected_crs", rows.text(0));
    writer.system(projectedId(rows.text(0)), geodeticId(geodeticCode), "GRID", "N_E_H", conversion, ellipsoid,
                  meridian, "GRP_PROJECTED", area, rows.text(1));
    ++summary.projectedSystems;
  }
}

struct Shift {
  std::string code, name, method, source, target, area;
  double accuracy;
  bool hasAccuracy;
  double values[7];
};

void writeDatumShifts(SqliteDatabase& epsg, const UnitTable& units, const std::set<std::string>& geodetic,
                      CatalogueWriter& writer, ImportSummary& summary) {
  GeneratorStatement rows(
      epsg,
      "select code, name, method_code, source_crs_code, target_crs_code, accuracy, tx, ty, tz, "
      "translation_uom_code, rx, ry, rz, rotation_uom_code, scale_difference, "
      "scale_difference_uom_code from helmert_transformation_table where auth_name='EPSG' "
      "and deprecated=0 and method_code in ('9603', '9606', '9607') "
      "and source_crs_auth_name='EPSG' and target_crs_auth_name='EPSG'");
  std::vector<Shift> shifts;
  while (rows.step()) {
    Shift shift{rows.text(0), rows.text(1),    rows.text(2),
                rows.text(3), rows.text(4),    "",
                rows.real(5), !rows.isNull(5), {}};
    if (geodetic.count(shift.source) == 0 || geodetic.count(shift.target) == 0) continue;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
      const auto t = units.convert(rows.text(9), rows.real(6 + i));
      ok = ok && t.has_value();
      shift.values[i] = t.value_or(0.0);
    }
    const bool threeParameters = shift.method == "9603" || rows.isNull(10);
    for (int i = 0; i < 3; ++i) {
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
    if (!threeParameters && !rows.isNull(14)) {
      const auto converted = units.convert(rows.text(15), rows.real(14));
      ok = ok && converted.has_value();
      scale = converted.value_or(0.0);
    }
    shift.values[6] = scale;
    if (ok) shifts.push_back(shift);
  }

  // Per pair of systems the most accurate shift is the preferable one.
  std::map<std::pair<std::string, std::string>, std::size_t> best;
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    const auto key = std::make_pair(shifts[i].source, shifts[i].target);
    const auto found = best.find(key);
    const auto better = [&](const Shift& a, const Shift& b) {
      if (a.hasAccuracy != b.hasAccuracy) return a.hasAccuracy;
      return a.accuracy < b.accuracy;
    };
    if (found == best.end() || better(shifts[i], shifts[found->second])) best[key] = i;
  }
  static const char* const kParameters[7] = {
      "PAR_X_AXIS_TRANSLATION", "PAR_Y_AXIS_TRANSLATION", "PAR_Z_AXIS_TRANSLATION", "PAR_X_AXIS_ROTATION",
      "PAR_Y_AXIS_ROTATION",    "PAR_Z_AXIS_ROTATION",    "PAR_SCALE_DIFFERENCE"};
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    const Shift& shift = shifts[i];
    const bool preferable = best[std::make_pair(shift.source, shift.target)] == i;
    const std::string id = shiftId(shift.code);
    const std::string area = writeArea(epsg, writer, "helmert_transformation", shift.code);
    writer.transformation(id, kSevenParameterModel, geodeticId(shift.source), geodeticId(shift.target), area,
                          preferable, shift.name);
    for (int p = 0; p < 7; ++p) writer.value(id, kSevenParameterModel, kParameters[p], shift.values[p]);
    ++summary.datumShifts;
  }
}

}  // namespace

ImportSummary writeCatalogueFromEpsg(const std::string& projDatabasePath, const std::string& outputPath) {
  SqliteDatabase epsg(projDatabasePath, SQLITE_OPEN_READONLY);
  const std::string partial = outputPath + ".part";
  std::remove(partial.c_str());
  ImportSummary summary;
  {
    SqliteDatabase out(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    out.execute(kCatalogueSchemaSql);
    out.execute("begin");
    {
      const UnitTable units(epsg);
      CatalogueWriter writer(out);
      writeFixedRows(writer);
      writeEllipsoidsAndMeridians(epsg, units, writer);
      const std::set<std::string> geodetic = writeGeodeticSystems(epsg, writer, summary);
      writeProjectedSystems(epsg, units, geodetic, writer, summary);
      writeDatumShifts(epsg, units, geodetic, writer, summary);
    }
    out.execute("commit");
  }
  if (std::rename(partial.c_str(), outputPath.c_str()) != 0) {
    std::remove(partial.c_str());
    throw std::runtime_error("cannot move the catalogue to " + outputPath);
  }
  return summary;
}
