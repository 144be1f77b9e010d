// The file a run of survey writes leaves behind, compared as `sqlite3 .dump` text with the one the
// stores wrote before their statements were kept and their writes batched. Identifiers and times
// are given by the test; the few the stores make themselves (the map's own identifier, stamps of
// "now") are masked, so any other difference in schema, rows, blobs or values shows.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Time/Mjd.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

Guid Id(int kind, int n) {
  std::uint8_t bytes[16] = {};
  bytes[0] = static_cast<std::uint8_t>(kind);
  bytes[14] = static_cast<std::uint8_t>(n >> 8);
  bytes[15] = static_cast<std::uint8_t>(n);
  return Guid::FromBlob(bytes, sizeof bytes);
}

std::string Dump(const std::filesystem::path& file) {
  const std::string command = "sqlite3 '" + file.string() + "' .dump";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::string();
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  return text;
}

// Real literals within two days of now are the stores' own stamps; the identifiers the stores make
// (the map's, the layer's style) are random and become names.
std::string Masked(const std::string& dump, const std::vector<std::pair<std::string, std::string>>& made) {
  std::string text = dump;
  for (const auto& [literal, name] : made) text = std::regex_replace(text, std::regex(literal, std::regex::icase), name);
  const double now = Util::NowMjd();
  const std::regex real("[0-9]+\\.[0-9]+(e[-+]?[0-9]+)?");
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), real), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    const double value = std::stod(it->str());
    out += std::fabs(value - now) < 2.0 ? std::string("NOW") : it->str();
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

MapsDbShapeRecord Point(int n, const Guid& layer) {
  MapsDbShapeRecord shape;
  shape.SetID(Id(1, n));
  shape.SetCTime(58000.125 + n / 1024.0);
  shape.SetType(1);
  shape.SetName(L"P" + std::to_wstring(n) + L" \u00e9");
  shape.layer = layer;
  shape.codeId = n % 3 == 0 ? -1 : n;
  shape.codeName = L"Code" + std::to_wstring(n % 3);
  MapsDbCoordRecord c;
  c.SetID(Id(2, n));
  c.SetCTime(58000.5 + n / 1024.0);
  c.r = {47.0 + n * 1e-6, 8.0 - n * 1e-6, 500.0 + n};
  c.coordSysId = Wgs84GeodeticId();
  c.antId = L"ANT";
  shape.AddCoordinate(c);
  return shape;
}

// A survey's writes: a layer, a polyline, points appended to it one by one, some inside a
// caller's transaction (one of those rolled back), an update and a delete of a member.
void WriteSurvey(MapDb& map) {
  MapsDbLayerRecord layer;
  layer.SetID(Id(3, 1));
  layer.SetCTime(58000.0);
  layer.coordSysId = Wgs84GeodeticId();
  layer.layerNum = 1;
  ASSERT_EQ(Result::Ok, map.AddLayer(layer, true));

  MapsDbShapeRecord line;
  line.SetID(Id(4, 1));
  line.SetCTime(58000.0625);
  line.SetType(2);
  line.SetName(L"Line");
  line.layer = layer.ID();
  ASSERT_EQ(Result::Ok, map.AddShape(line, true));

  for (int n = 0; n < 10; ++n) {
    MapsDbShapeRecord p = Point(n, layer.ID());
    ASSERT_EQ(Result::Ok, map.AddShape(p, line.ID(), 5, -1, true));
  }
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  for (int n = 10; n < 15; ++n) {
    MapsDbShapeRecord p = Point(n, layer.ID());
    ASSERT_EQ(Result::Ok, map.AddShape(p, line.ID(), 5, -1, false));
  }
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  for (int n = 15; n < 20; ++n) {
    MapsDbShapeRecord p = Point(n, layer.ID());
    ASSERT_EQ(Result::Ok, map.AddShape(p, line.ID(), 5, -1, false));
  }
  ASSERT_EQ(Result::Ok, map.CommitTransaction());

  MapsDbShapeRecord changed = Point(3, layer.ID());
  changed.SetName(L"Renamed");
  changed.coordinates[0].r = {46.5, 7.5, 400.0};
  ASSERT_EQ(Result::Ok, map.UpdateShape(changed, true, false, false, false, true));
  ASSERT_EQ(Result::Ok, map.DeleteShape(Id(1, 5), false, true));
}

TEST(FileImage, SurveyWritesGiveTheSameDumpAsBefore) {
  TempFolder temp;
  MapDb map;
  ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("Field")));
  ASSERT_EQ(Result::Ok, map.Create());
  WriteSurvey(map);
  std::vector<std::pair<std::string, std::string>> made = {{BlobLiteral(map.MapId()), "X'MAP'"}};
  map.Close();
  const std::filesystem::path file = temp.Path() / "Field" / "data.db";
  {
    FileLook look(file);
    for (const std::string& id : look.Column("SELECT hex(ID) FROM Styles ORDER BY rowid"))
      made.emplace_back("X'" + id + "'", "X'STYLE" + std::to_string(made.size()) + "'");
  }

  const std::string actual = Masked(Dump(file), made);
  ASSERT_NE(std::string::npos, actual.find("CREATE TABLE")) << "sqlite3 gave no dump";
  const std::filesystem::path expectedFile = std::filesystem::path(MAP_DATABASE_TEST_DATA) / "SurveyWrites.dump";
  std::ifstream in(expectedFile);
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) {
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "SurveyWrites.dump.actual";
    std::ofstream(written) << actual;
    FAIL() << "the dump differs from " << expectedFile << "; this run's dump is in " << written;
  }
}

}  // namespace
}  // namespace MapsDbTest
