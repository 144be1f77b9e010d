// End to end: the list tool runs on requests against the catalogue generated from the EPSG
// dataset, and every entry of each answer, built with the library's script reader, converts
// points as PROJ does with the same EPSG operations.
//
// Pairs (chosen among the models the library has: earth-centred shifts with three or seven
// parameters in both rotation conventions, the projections the catalogue takes, feet axes):
//   WGS 84 -> WGS 84 / UTM zone 31N, 32N  projection only, from the well-known "CSG_WGS_84"
//   DHDN -> WGS 84                       position-vector and coordinate-frame shifts
//   ED50 -> WGS 84                       three-parameter shifts
//   WGS 84 -> CH1903 / LV03              reversed shifts, then the Swiss oblique Mercator
//   WGS 84 -> OSGB 1936 / British National Grid   reversed shift, then transverse Mercator
//   NAD83 -> New York Long Island (ftUS) Lambert conic, then metres to US survey feet
//   S-JTSK -> Krovak; Amersfoort -> RD New   southing/westing axes, the oblique stereographic
//   Hartebeesthoek94 -> Lo29             south-orientated transverse Mercator
//   DHDN, NZGD49, CH1903 -> their successors   NTv2 grids
//   WGS 84 -> ED50 / UTM zone 31N, ED50  the shift chosen per point, side by side with cs2cs
// Tolerances: 1e-9 rad (6 mm) on geographic ends, 5 mm (5 mm in feet) on projected ones.
#include <fcntl.h>
#include <proj.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PelmorLib/PelmorFactory.h"
#include "ToolTestSupport.h"

extern char** environ;

namespace {

using PelmorToolTests::readFile;
using PelmorToolTests::TempFolder;
using PelmorToolTests::writeFile;
using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;

constexpr double kDegree = M_PI / 180.0;

struct Entry {
  std::string name;
  std::string body;
  bool selected;
};

std::string unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::strlen(entity), character);
  }
  return text;
}

std::vector<Entry> entriesOf(const std::string& answer) {
  std::vector<Entry> entries;
  const std::string start = "\t<TRANSFORM NAME=\"";
  for (std::size_t at = answer.find(start); at != std::string::npos; at = answer.find(start, at + 1)) {
    const std::size_t nameEnd = answer.find("\" selected=\"", at);
    const std::size_t lineEnd = answer.find(">\n", nameEnd);
    const std::size_t end = answer.find("\t</TRANSFORM>\n", lineEnd);
    Entry entry;
    entry.name = unescape(answer.substr(at + start.size(), nameEnd - at - start.size()));
    entry.selected = answer.compare(nameEnd, 18, "\" selected=\"true\">") == 0;
    entry.body = answer.substr(lineEnd + 2, end - lineEnd - 2);
    entries.push_back(entry);
  }
  return entries;
}

int runProgram(const std::string& request, const std::string& answer) {
  const char* argv[] = {PELMOR_PROGRAM, request.c_str(), answer.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, PELMOR_PROGRAM, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The catalogue's id of a geographic EPSG system: the well-known keys of the program, the EPSG
// scheme for the others.
std::string geodeticId(const std::string& code) {
  if (code == "4326") return "CSG_WGS_84";
  if (code == "8998") return "CSG_ITRF2005";
  if (code == "4759") return "CSG_NAD83_NSRS2007";
  return "CSG_EPSG_" + code;
}

// What the catalogue says about the parts of an entry's name.
class Catalogue {
 public:
  Catalogue() { sqlite3_open_v2(PELMOR_GENERATED_CATALOGUE, &db_, SQLITE_OPEN_READONLY, nullptr); }
  ~Catalogue() { sqlite3_close(db_); }

  struct Shift {
    std::string epsgCode;
    bool storedFromSource;  // stored from the request's source datum towards its target datum
  };
  // The stored shift named `name` between the two geodetic systems, in either direction.
  std::optional<Shift> shift(const std::string& name, const std::string& sourceCode,
                             const std::string& targetCode) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_,
                       "select t.TransformationID, t.SourceCoordinateSystemID from Transformations t join "
                       "LocalizedNames n on n.ObjectID=t.TransformationID where n.LocalizedName=?1 and "
                       "((t.SourceCoordinateSystemID=?2 and t.TargetCoordinateSystemID=?3) or "
                       "(t.SourceCoordinateSystemID=?3 and t.TargetCoordinateSystemID=?2))",
                       -1, &s, nullptr);
    const std::string source = geodeticId(sourceCode);
    const std::string target = geodeticId(targetCode);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, source.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 3, target.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<Shift> result;
    if (sqlite3_step(s) == SQLITE_ROW) {
      const std::string id = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      result = Shift{id.substr(std::string("TRF_EPSG_").size()),
                     source == reinterpret_cast<const char*>(sqlite3_column_text(s, 1))};
    }
    sqlite3_finalize(s);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

struct ProjDeleter {
  void operator()(PJ* pj) const { proj_destroy(pj); }
};
using Pj = std::unique_ptr<PJ, ProjDeleter>;

// One end of a request: a geographic EPSG system, or a projected one on a geographic base.
struct End {
  std::string code;      // the request's system
  std::string baseCode;  // its geographic system (itself when geographic)
  // Southing and westing: PROJ keeps them in that order after normalising, while northing and
  // easting come back as easting, northing.
  bool southWest = false;
  bool projected() const { return code != baseCode; }
  // The catalogue's first and second grid coordinate from PROJ's point.
  std::pair<double, double> grid(const PJ_COORD& point) const {
    return southWest ? std::make_pair(point.xy.x, point.xy.y) : std::make_pair(point.xy.y, point.xy.x);
  }
  std::string systemId() const { return projected() ? "CSP_EPSG_" + code : geodeticId(code); }
};

class GeneratedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = proj_context_create();
    proj_context_set_enable_network(context_, 0);
    // PROJ looks grids up by EPSG's spelling, which differs in capitals from the files Debian
    // ships for Switzerland: links under EPSG's names let PROJ use the files the catalogue copied.
    for (const auto& [epsgName, file] : {std::pair{"CHENyx06a.gsb", "CHENYX06a.gsb"},
                                         std::pair{"CHENyx06_ETRS.gsb", "CHENYX06_etrs.gsb"}}) {
      std::error_code ignored;
      std::filesystem::create_symlink(std::string(PELMOR_GENERATED_GEODATA) + "/" + file, gridLinks_.file(epsgName),
                                      ignored);
    }
    const std::string links = gridLinks_.file("");
    const char* paths[] = {links.c_str(), PELMOR_PROJ_DATA_DIR};
    proj_context_set_search_paths(context_, 2, paths);
    // The grid files of the catalogue's scripts lie beside it.
    SpacialReferencing::PelmorBase::SetDataPathUtf8((std::string(PELMOR_GENERATED_GEODATA) + "/").c_str());
  }
  void TearDown() override { proj_context_destroy(context_); }

  Pj normalised(PJ* raw) {
    Pj operation(raw);
    if (!operation) return operation;
    return Pj(proj_normalize_for_visualization(context_, operation.get()));
  }
  // Geographic base (lon, lat in degrees) -> projected (easting, northing).
  Pj projection(const End& end) {
    return normalised(proj_create_crs_to_crs(context_, ("EPSG:" + end.baseCode).c_str(),
                                             ("EPSG:" + end.code).c_str(), nullptr));
  }

  // The reference: PROJ applies the entry's shift (if any) and the two ends' projections.
  std::optional<PJ_COORD> reference(const End& source, const End& target,
                                    const std::optional<Catalogue::Shift>& shift, double latitude,
                                    double longitude) {
    PJ_COORD point = proj_coord(longitude, latitude, 0, 0);
    if (shift) {
      Pj operation = normalised(proj_create_from_database(context_, "EPSG", shift->epsgCode.c_str(),
                                                          PJ_CATEGORY_COORDINATE_OPERATION, 0, nullptr));
      if (!operation) return std::nullopt;
      point = proj_trans(operation.get(), shift->storedFromSource ? PJ_FWD : PJ_INV, point);
    }
    if (target.projected()) point = proj_trans(projection(target).get(), PJ_FWD, point);
    return point;
  }

  void checkRequest(const End& source, const End& target,
                    const std::vector<std::pair<double, double>>& points, std::size_t minimumEntries) {
    TempFolder folder;
    const std::string request = std::string(PELMOR_GENERATED_CATALOGUE) + "\n" + source.systemId() +
                                "\n\n\n\n\n" + target.systemId() + "\n\n\n\n\nen-US\n";
    writeFile(folder.file("intrans.txt"), request);
    ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
    const std::vector<Entry> entries = entriesOf(readFile(folder.file("outtrans.txt")));
    ASSERT_GE(entries.size(), minimumEntries) << source.code << " -> " << target.code;
    int selected = 0;
    for (const Entry& entry : entries) {
      selected += entry.selected ? 1 : 0;
      SCOPED_TRACE(entry.name);
      ASSERT_NE(entry.name, "No transformation");
      std::optional<Catalogue::Shift> shift;
      if (source.baseCode != target.baseCode) {
        // The shift is the part of the name that is neither end's projection.
        std::string name = entry.name;
        for (std::size_t at; (at = name.find(" / ")) != std::string::npos;) {
          const std::string part = name.substr(0, at);
          if ((shift = catalogue_.shift(part, source.baseCode, target.baseCode))) break;
          name = name.substr(at + 3);
        }
        if (!shift) shift = catalogue_.shift(name, source.baseCode, target.baseCode);
        ASSERT_TRUE(shift.has_value());
      }
      const std::string script =
          "<TRANSFORM_LIST>\n<TRANSFORM>\n" + entry.body + "</TRANSFORM>\n</TRANSFORM_LIST>\n";
      std::unique_ptr<PelmorBase> transformation(PelmorFactory::createUtf8(script.c_str()));
      ASSERT_NE(transformation, nullptr) << script;

      for (const auto& [latitude, longitude] : points) {
        double x1 = latitude * kDegree;
        double x2 = longitude * kDegree;
        if (source.projected()) {
          const PJ_COORD projected =
              proj_trans(projection(source).get(), PJ_FWD, proj_coord(longitude, latitude, 0, 0));
          std::tie(x1, x2) = source.grid(projected);
        }
        const std::optional<PJ_COORD> expected = reference(source, target, shift, latitude, longitude);
        ASSERT_TRUE(expected.has_value());
        double y1, y2, y3;
        ASSERT_TRUE(transformation->forward(x1, x2, 0.0, y1, y2, y3));
        if (target.projected()) {
          EXPECT_NEAR(y1, target.grid(*expected).first, 0.005);
          EXPECT_NEAR(y2, target.grid(*expected).second, 0.005);
        } else {
          EXPECT_NEAR(y1, expected->lp.phi * kDegree, 1e-9);
          EXPECT_NEAR(y2, expected->lp.lam * kDegree, 1e-9);
        }
      }
    }
    EXPECT_EQ(selected, 1);
  }

  // What the selected entry is held against.
  enum class Choice {
    // The operation cs2cs takes for the point itself: of those whose area of use holds the
    // point, the most accurate.
    AtPoint,
    // The operation PROJ ranks first for the area the two systems share (covering it, then
    // sharing more of it, then accuracy), grids missing and ballpark guesses left out: the rule
    // the catalogue's preferable shift follows.
    ForSharedArea,
  };

  // The request's selected entry, built with the library's script reader.
  void selectedEntry(const End& source, const End& target, std::unique_ptr<PelmorBase>& transformation) {
    TempFolder folder;
    writeFile(folder.file("intrans.txt"), std::string(PELMOR_GENERATED_CATALOGUE) + "\n" + source.systemId() +
                                              "\n\n\n\n\n" + target.systemId() + "\n\n\n\n\nen-US\n");
    ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
    const std::vector<Entry> entries = entriesOf(readFile(folder.file("outtrans.txt")));
    const auto selected =
        std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.selected; });
    ASSERT_NE(selected, entries.end());
    const std::string script =
        "<TRANSFORM_LIST>\n<TRANSFORM>\n" + selected->body + "</TRANSFORM>\n</TRANSFORM_LIST>\n";
    transformation.reset(PelmorFactory::createUtf8(script.c_str()));
    ASSERT_NE(transformation, nullptr) << selected->name << "\n" << script;
  }

  // The selected entry converts a point as PROJ's chosen operation does, within `tolerance`
  // metres (radians times the earth radius on geographic ends).
  void checkSelected(const End& source, const End& target, double latitude, double longitude, double tolerance,
                     Choice choice) {
    std::unique_ptr<PelmorBase> transformation;
    ASSERT_NO_FATAL_FAILURE(selectedEntry(source, target, transformation));

    const std::string sourceCrs = "EPSG:" + source.code;
    const std::string targetCrs = "EPSG:" + target.code;
    Pj reference;
    if (choice == Choice::AtPoint) {
      reference = normalised(proj_create_crs_to_crs(context_, sourceCrs.c_str(), targetCrs.c_str(), nullptr));
    } else {
      reference = firstOperationForSharedArea(sourceCrs, targetCrs);
    }
    ASSERT_NE(reference, nullptr);
    ASSERT_FALSE(source.projected());
    const PJ_COORD expected = proj_trans(reference.get(), PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    double y1, y2, y3;
    ASSERT_TRUE(transformation->forward(latitude * kDegree, longitude * kDegree, 0.0, y1, y2, y3));
    if (target.projected()) {
      EXPECT_NEAR(y1, target.grid(expected).first, tolerance);
      EXPECT_NEAR(y2, target.grid(expected).second, tolerance);
    } else {
      constexpr double kEarthRadius = 6.371e6;
      EXPECT_NEAR(y1, expected.lp.phi * kDegree, tolerance / kEarthRadius);
      EXPECT_NEAR(y2, expected.lp.lam * kDegree, tolerance / kEarthRadius);
    }
  }

  Pj firstOperationForSharedArea(const std::string& sourceCrs, const std::string& targetCrs) {
    Pj source(proj_create(context_, sourceCrs.c_str()));
    Pj target(proj_create(context_, targetCrs.c_str()));
    PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
    proj_operation_factory_context_set_spatial_criterion(context_, factory,
                                                         PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_grid_availability_use(
        context_, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    proj_operation_factory_context_set_allow_ballpark_transformations(context_, factory, 0);
    PJ_OBJ_LIST* operations = proj_create_operations(context_, source.get(), target.get(), factory);
    Pj first;
    if (operations != nullptr && proj_list_get_count(operations) > 0)
      first = normalised(proj_list_get(context_, operations, 0));
    proj_list_destroy(operations);
    proj_operation_factory_context_destroy(factory);
    return first;
  }

  TempFolder gridLinks_;
  PJ_CONTEXT* context_ = nullptr;
  Catalogue catalogue_;
};

TEST_F(GeneratedCatalogue, ProjectionOnly) {
  checkRequest({"4326", "4326"}, {"32631", "4326"}, {{48.85, 2.35}, {43.6, 3.9}}, 1);
  checkRequest({"4326", "4326"}, {"32632", "4326"}, {{48.1, 11.6}, {52.5, 9.7}}, 1);
}

// Each case is a system the catalogue used to leave out: feet axes, Krovak's southing and westing,
// the oblique stereographic.
TEST_F(GeneratedCatalogue, ProjectionsTakenSinceFeetAndOrientations) {
  checkRequest({"4269", "4269"}, {"2263", "4269"}, {{40.75, -73.0}, {40.9, -72.3}}, 1);
  checkRequest({"4156", "4156"}, {"5513", "4156", true}, {{50.08, 14.42}, {49.2, 16.6}}, 1);
  checkRequest({"4289", "4289"}, {"28992", "4289"}, {{52.37, 4.9}, {51.44, 5.48}}, 1);
  checkRequest({"4148", "4148"}, {"2053", "4148"}, {{-26.2, 28.05}, {-29.9, 30.3}}, 1);
}

// The selected entry against PROJ's choice, for each kind the catalogue holds and for two
// regions where several shifts of a pair overlap.
TEST_F(GeneratedCatalogue, SelectedEntryIsPROJsChoice) {
  using C = Choice;
  struct Case {
    End source, target;
    double latitude, longitude, tolerance;
    Choice choice;
  };
  const Case cases[] = {
      {{"4326", "4326"}, {"32632", "4326"}, 48.1, 11.6, 0.005, C::AtPoint},            // from "CSG_WGS_84"
      {{"4314", "4314"}, {"4258", "4258"}, 50.0, 8.5, 0.001, C::AtPoint},              // BETA2007, not Helmert
      {{"4272", "4272"}, {"4167", "4167"}, -41.3, 174.8, 0.001, C::AtPoint},           // nzgd2kgrid0005
      {{"4149", "4149"}, {"4150", "4150"}, 46.95, 7.44, 0.001, C::AtPoint},            // CHENYX06
      {{"4269", "4269"}, {"2263", "4269"}, 40.75, -73.0, 0.005 / 0.3048, C::AtPoint},  // US survey feet
      {{"4156", "4156"}, {"5513", "4156", true}, 50.08, 14.42, 0.005, C::AtPoint},     // Krovak
      {{"4148", "4148"}, {"2053", "4148"}, -26.2, 28.05, 0.005, C::AtPoint},           // Lo29, south-orientated
      // Hamburg: BETA2007 covers the area ETRS89 and the zone share and is used at the point too.
      {{"4258", "4258"}, {"31467", "4314"}, 53.55, 9.99, 0.01, C::AtPoint},
      {{"4258", "4258"}, {"31467", "4314"}, 53.55, 9.99, 0.01, C::ForSharedArea},
      // Barcelona: the selected entry is the pair's preferable ED50 shift, the one for all of
      // Europe (10 m), as PROJ ranks them for the area the two systems share; the Spanish one,
      // which cs2cs takes at the point (some 4 m away), is an entry of its own.
      {{"4230", "4230"}, {"32631", "4326"}, 41.39, 2.17, 0.01, C::ForSharedArea},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.code + " -> " + c.target.code);
    checkSelected(c.source, c.target, c.latitude, c.longitude, c.tolerance, c.choice);
  }
}

// WGS 84 to ED50 / UTM zone 31N and to ED50 itself over Spain, France and Portugal, where ED50
// has national shifts more accurate than the one for all of Europe: the selected entry is the
// pair's preferable shift at every point (PROJ's first operation for the area the two systems
// share), whatever shift holds the point.
TEST_F(GeneratedCatalogue, SelectedShiftIsThePreferableOneAtEveryPoint) {
  const std::vector<std::pair<double, double>> points = {
      {40.42, -3.70}, {41.39, 2.17}, {37.39, -5.98}, {43.26, -2.93}, {39.47, -0.38}, {42.88, -8.54},  // Spain
      {48.85, 2.35},  {45.76, 4.84}, {44.84, -0.58}, {48.58, 7.75},  {43.30, 5.37},  {48.39, -4.49},  // France
      {38.72, -9.14}, {41.15, -8.61}, {37.02, -7.93}, {40.21, -8.43},                                  // Portugal
  };
  for (const End& target : {End{"23031", "4230"}, End{"4230", "4230"}}) {
    SCOPED_TRACE(target.code);
    for (const auto& [latitude, longitude] : points) {
      // The zone within 6 degrees of its meridian only: beyond, its projection itself parts from
      // PROJ's by centimetres.
      if (target.projected() && std::fabs(longitude - 3.0) > 6.0) continue;
      SCOPED_TRACE(std::to_string(latitude) + ", " + std::to_string(longitude));
      checkSelected(End{"4326", "4326"}, target, latitude, longitude, 0.01, Choice::ForSharedArea);
    }
  }
}

// Of the ED50 shifts each is an entry of its own, converting as PROJ's operation of the same
// code, over Spain, the Balearics, France, Corsica and Portugal: no entry chooses among them.
TEST_F(GeneratedCatalogue, EachShiftOfAPairIsAnEntryOfItsOwn) {
  const std::vector<std::pair<double, double>> places = {
      {40.42, -3.70}, {41.39, 2.17}, {43.36, -5.85}, {39.57, 2.65}, {38.91, 1.43},
      {48.85, 2.35},  {43.30, 5.37}, {41.93, 8.74},  {38.72, -9.14}, {41.15, -8.61},
  };
  checkRequest({"4326", "4326"}, {"4230", "4230"}, places, 2);
}

TEST_F(GeneratedCatalogue, GridShiftsAgreeWithPROJsGridOperation) {
  checkRequest({"4314", "4314"}, {"4258", "4258"}, {{50.0, 8.5}, {53.5, 10.0}}, 2);
  checkRequest({"4272", "4272"}, {"4167", "4167"}, {{-41.3, 174.8}, {-36.85, 174.76}}, 2);
  checkRequest({"4149", "4149"}, {"4150", "4150"}, {{46.95, 7.44}, {46.2, 6.15}}, 1);
  checkRequest({"4149", "4149"}, {"4258", "4258"}, {{46.95, 7.44}, {47.4, 8.55}}, 1);
}

TEST_F(GeneratedCatalogue, SevenParameterShiftsInBothConventions) {
  checkRequest({"4314", "4314"}, {"4326", "4326"}, {{50.0, 8.5}, {53.5, 10.0}}, 2);
}

TEST_F(GeneratedCatalogue, ThreeParameterShifts) {
  checkRequest({"4230", "4230"}, {"4326", "4326"}, {{45.0, 10.0}}, 5);
}

TEST_F(GeneratedCatalogue, ReversedShiftThenSwissGrid) {
  checkRequest({"4326", "4326"}, {"21781", "4149"}, {{46.95, 7.44}, {47.4, 8.55}}, 1);
}

TEST_F(GeneratedCatalogue, ReversedShiftThenTransverseMercator) {
  checkRequest({"4326", "4326"}, {"27700", "4277"}, {{52.0, -1.5}, {55.9, -3.2}}, 1);
}

// WGS 84 ellipsoidal heights to EGM96 heights on UTM zone 32N, over the geoid file the build
// made from PROJ's grid; PROJ's own answer uses that grid directly.
TEST_F(GeneratedCatalogue, EllipsoidalToEgm96Heights) {
  TempFolder folder;
  writeFile(folder.file("intrans.txt"),
            std::string(PELMOR_GENERATED_CATALOGUE) +
                "\nCSG_WGS_84\n\n\n\n\nCSP_EPSG_32632\n\nCSV_EPSG_5773\n\nTRF_EPSG_10084\nen-US\n");
  ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
  // Both routes: the geoid on the geographic coordinates, or on the grid ones through the inverse
  // projection.
  const auto entries = entriesOf(readFile(folder.file("outtrans.txt")));
  ASSERT_GE(entries.size(), 1u);
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.selected; }), 1);

  Pj reference(proj_create_crs_to_crs(context_, "EPSG:4979", "EPSG:32632+5773", nullptr));
  ASSERT_NE(reference, nullptr);
  reference = normalised(reference.release());
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    ASSERT_NE(entry.name, "No transformation");
    const std::string script = "<TRANSFORM_LIST>\n<TRANSFORM>\n" + entry.body + "</TRANSFORM>\n</TRANSFORM_LIST>\n";
    std::unique_ptr<PelmorBase> transformation(PelmorFactory::createUtf8(script.c_str()));
    ASSERT_NE(transformation, nullptr) << script;
    for (const auto& [latitude, longitude, height] :
         {std::tuple{50.0, 8.0, 100.0}, std::tuple{47.3, 11.1, 2000.0}, std::tuple{54.6, 9.9, 0.0}}) {
      SCOPED_TRACE(latitude);
      const PJ_COORD expected = proj_trans(reference.get(), PJ_FWD, proj_coord(longitude, latitude, height, 0));
      double y1, y2, y3;
      ASSERT_TRUE(transformation->forward(latitude * kDegree, longitude * kDegree, height, y1, y2, y3));
      EXPECT_NEAR(y1, expected.xyz.y, 0.005);
      EXPECT_NEAR(y2, expected.xyz.x, 0.005);
      EXPECT_NEAR(y3, expected.xyz.z, 0.01);
      EXPECT_GT(std::fabs(y3 - height), 35.0);  // the geoid lies some 40 to 50 m above the ellipsoid here
    }
  }
}

// EGM96 heights on both ends: the chain only projects, the height passes through as it is
// (applying the geoid on one end alone would move it by 40 to 50 m here).
TEST_F(GeneratedCatalogue, Egm96HeightsOnBothEndsPassThrough) {
  TempFolder folder;
  writeFile(folder.file("intrans.txt"),
            std::string(PELMOR_GENERATED_CATALOGUE) +
                "\nCSG_WGS_84\n\nCSV_EPSG_5773\n\nTRF_EPSG_10084\nCSP_EPSG_32632\n\nCSV_EPSG_5773\n\nTRF_EPSG_10084\nen-US\n");
  ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
  const auto entries = entriesOf(readFile(folder.file("outtrans.txt")));
  ASSERT_FALSE(entries.empty());
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    const std::string script = "<TRANSFORM_LIST>\n<TRANSFORM>\n" + entry.body + "</TRANSFORM>\n</TRANSFORM_LIST>\n";
    std::unique_ptr<PelmorBase> transformation(PelmorFactory::createUtf8(script.c_str()));
    ASSERT_NE(transformation, nullptr) << script;
    double y1, y2, y3;
    ASSERT_TRUE(transformation->forward(50.0 * kDegree, 8.0 * kDegree, 100.0, y1, y2, y3));
    EXPECT_NEAR(y3, 100.0, 0.001);
  }
}

// Requests as the map access sends them, from the maps' default system "CSG_WGS_84": to its
// earth-centred twin the answer is the maps' own well-known script; the well-known geodetic
// NAD83(NSRS2007) is reached through a shift.
TEST_F(GeneratedCatalogue, MapAccessRequestsFromTheDefaultSystem) {
  const auto answer = [](const std::string& target) {
    TempFolder folder;
    writeFile(folder.file("intrans.txt"), std::string(PELMOR_GENERATED_CATALOGUE) +
                                              "\nCSG_WGS_84\n\n\n\n\n" + target + "\n\n\n\n\nen-US\n");
    EXPECT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
    return entriesOf(readFile(folder.file("outtrans.txt")));
  };
  const auto earthCentred = answer("CSE_WGS_84");
  ASSERT_EQ(earthCentred.size(), 1u);
  EXPECT_EQ(earthCentred[0].name, "WGS 84");
  EXPECT_TRUE(earthCentred[0].selected);
  EXPECT_NE(earthCentred[0].body.find("<MDL_GEODETIC PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474"),
            std::string::npos)
      << earthCentred[0].body;
  EXPECT_NE(earthCentred[0].body.find("forward=\"false\""), std::string::npos);

  const auto nad83 = answer("CSG_NAD83_NSRS2007");
  ASSERT_FALSE(nad83.empty());
  EXPECT_NE(nad83[0].name, "No transformation");
}

TEST_F(GeneratedCatalogue, SameSystemIsTheIdenticalTransformation) {
  TempFolder folder;
  writeFile(folder.file("intrans.txt"), std::string(PELMOR_GENERATED_CATALOGUE) +
                                            "\nCSG_WGS_84\n\n\n\n\nCSG_WGS_84\n\n\n\n\nen-US\n");
  ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
  const auto entries = entriesOf(readFile(folder.file("outtrans.txt")));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Identical Transformation");
  EXPECT_TRUE(entries[0].selected);
}

}  // namespace

namespace {

class CatalogueFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open_v2(PELMOR_GENERATED_CATALOGUE, &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  }
  void TearDown() override { sqlite3_close(db_); }

  std::vector<std::string> column(const std::string& sql, const std::string& key = std::string()) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
    if (!key.empty()) sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> values;
    while (sqlite3_step(s) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(s, 0);
      values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(s);
    return values;
  }

  sqlite3* db_ = nullptr;
};

TEST_F(CatalogueFile, WellKnownSystemsExistOnceUnderTheirKeysAndTheFileIsSound) {
  const std::pair<const char*, const char*> systems[] = {{"CSG_WGS_84", "WGS 84"},
                                                         {"CSE_WGS_84", "WGS 84"},
                                                         {"CSE_ITRF2005", "ITRF2005"},
                                                         {"CSG_NAD83_NSRS2007", "NAD83(NSRS2007)"}};
  for (const auto& [id, name] : systems) {
    SCOPED_TRACE(id);
    EXPECT_EQ(column("select count(*) from CoordinateSystems where CoordinateSystemID=?1", id),
              std::vector<std::string>{"1"});
    EXPECT_EQ(column("select LocalizedName from LocalizedNames where ObjectID=?1 and LanguageID='en-US'", id),
              std::vector<std::string>{name});
  }
  for (const char* code : {"4326", "8998", "4759"}) {
    EXPECT_EQ(column("select count(*) from CoordinateSystems where CoordinateSystemID like ?1",
                     std::string("CS__EPSG_") + code),
              std::vector<std::string>{"0"})
        << code;
  }
  // Nothing refers to a system that is not there.
  EXPECT_EQ(column("select count(*) from CoordinateSystems c where BaseSystemID<>'' and not exists "
                   "(select 1 from CoordinateSystems b where b.CoordinateSystemID=c.BaseSystemID)"),
            std::vector<std::string>{"0"});
  EXPECT_EQ(column("select count(*) from Transformations t where SourceCoordinateSystemID<>'' and not exists "
                   "(select 1 from CoordinateSystems s where s.CoordinateSystemID=t.SourceCoordinateSystemID)"),
            std::vector<std::string>{"0"});
  EXPECT_EQ(column("pragma integrity_check"), std::vector<std::string>{"ok"});
}

// Each pair of systems has exactly one preferable shift, and it is used over the whole area both
// systems share whenever one of the pair's shifts is.
TEST_F(CatalogueFile, PreferableShiftCoversTheAreaOfThePair) {
  EXPECT_EQ(column("select count(*) from (select min(SourceCoordinateSystemID, TargetCoordinateSystemID) a, "
                   "max(SourceCoordinateSystemID, TargetCoordinateSystemID) b, sum(Preferable) n "
                   "from Transformations where SourceCoordinateSystemID<>'' group by a, b) where n<>1"),
            std::vector<std::string>{"0"});
  // ED50 with WGS 84 (area: ED50's): the shift for all of ED50's countries, not the more accurate
  // offshore or national ones.
  EXPECT_EQ(column("select n.LocalizedName from Transformations t join LocalizedNames n on "
                   "n.ObjectID=t.TransformationID where t.Preferable=1 and t.SourceCoordinateSystemID=?1 "
                   "and t.TargetCoordinateSystemID='CSG_WGS_84'",
                   "CSG_EPSG_4230"),
            std::vector<std::string>{"ED50 to WGS 84 (1)"});
}

}  // namespace
