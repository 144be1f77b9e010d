// End to end: the list tool runs on requests against the catalogue generated from the EPSG
// dataset, and every entry of each answer, built with the library's script reader, converts
// points as PROJ does with the same EPSG operations.
//
// Pairs (chosen among the models the library has: earth-centred shifts with three or seven
// parameters in both rotation conventions, transverse Mercator and the Swiss grid):
//   WGS 84 -> WGS 84 / UTM zone 31N      projection only
//   DHDN -> WGS 84                       position-vector and coordinate-frame shifts
//   ED50 -> WGS 84                       three-parameter shifts
//   WGS 84 -> CH1903 / LV03              reversed shifts, then the Swiss oblique Mercator
//   WGS 84 -> OSGB 1936 / British National Grid   reversed shift, then transverse Mercator
// Tolerances: 1e-9 rad (6 mm) on geographic ends, 5 mm on projected ones.
#include <proj.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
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
    const std::string source = "CSG_EPSG_" + sourceCode;
    const std::string target = "CSG_EPSG_" + targetCode;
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
  bool projected() const { return code != baseCode; }
  std::string systemId() const { return (projected() ? "CSP_EPSG_" : "CSG_EPSG_") + code; }
};

class GeneratedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = proj_context_create();
    proj_context_set_enable_network(context_, 0);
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
          x1 = projected.xy.y;
          x2 = projected.xy.x;
        }
        const std::optional<PJ_COORD> expected = reference(source, target, shift, latitude, longitude);
        ASSERT_TRUE(expected.has_value());
        double y1, y2, y3;
        ASSERT_TRUE(transformation->forward(x1, x2, 0.0, y1, y2, y3));
        if (target.projected()) {
          EXPECT_NEAR(y1, expected->xy.y, 0.005);
          EXPECT_NEAR(y2, expected->xy.x, 0.005);
        } else {
          EXPECT_NEAR(y1, expected->lp.phi * kDegree, 1e-9);
          EXPECT_NEAR(y2, expected->lp.lam * kDegree, 1e-9);
        }
      }
    }
    EXPECT_EQ(selected, 1);
  }

  PJ_CONTEXT* context_ = nullptr;
  Catalogue catalogue_;
};

TEST_F(GeneratedCatalogue, ProjectionOnly) {
  checkRequest({"4326", "4326"}, {"32631", "4326"}, {{48.85, 2.35}, {43.6, 3.9}}, 1);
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

TEST_F(GeneratedCatalogue, SameSystemIsTheIdenticalTransformation) {
  TempFolder folder;
  writeFile(folder.file("intrans.txt"), std::string(PELMOR_GENERATED_CATALOGUE) +
                                            "\nCSG_EPSG_4326\n\n\n\n\nCSG_EPSG_4326\n\n\n\n\nen-US\n");
  ASSERT_EQ(runProgram(folder.file("intrans.txt"), folder.file("outtrans.txt")), 0);
  const auto entries = entriesOf(readFile(folder.file("outtrans.txt")));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Identical Transformation");
  EXPECT_TRUE(entries[0].selected);
}

}  // namespace
