/*
 * Runs the antenna-db-build program as a child process and checks the SQLite database it writes.
 * Each test gets a fresh temporary folder and starts the program with RunBuilder; the databases of
 * successful runs are queried through Rows. Expected offsets and variations come from
 * ReadNgsPlainly, which shares no code with the program's ParseNgsFile, so a parsing mistake there
 * does not repeat itself in the expectation. The folder is evidence too: counting its files shows
 * whether a temporary database stayed behind. The paths of program, fixtures and calibration data
 * are macros set by the build.
 */
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Binary mode keeps control characters and line ends as they are, which the tests that edit the
// text and write it back rely on.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunResult {
  // The raw wait status from pclose, not the exit code: exit code 2 arrives as 512, so shift right
  // by 8 to get it. It stays -1 when the shell could not be started.
  int status = -1;
  std::string output;
};

// The arguments pass through the shell unquoted, so a path with blanks would split in two. Error
// output is merged into the same pipe because the tests look for the program's messages there.
RunResult RunBuilder(const std::string& arguments) {
  RunResult result;
  const std::string command = std::string(ANTENNA_DB_BUILD) + " " + arguments + " 2>&1";
  // The pipe is read to its end before pclose waits for the child. Lines longer than the buffer
  // arrive in pieces and are joined again by the appending.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    result.status = ::pclose(pipe);
  }
  return result;
}

// Rows of a statement, each column as text.
std::vector<std::vector<std::string>> Rows(const std::string& database, const std::string& sql) {
  // The list is also empty when the database does not open or the statement does not compile, not
  // just when no row matches.
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  // Read-only opening does not create a missing database, so a query cannot add a file to the
  // folder being counted.
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int k = 0; k < sqlite3_column_count(statement); ++k) {
        const unsigned char* text = sqlite3_column_text(statement, k);
        // NULL and an empty text both come back as "".
        row.push_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(row);
    }
  }
  // The statement goes first, as sqlite3_close refuses a connection that still has statements.
  // Finalizing a null statement does nothing.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

class AntennaDbBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/yq-antenna-build-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // Counts the directory entries by walking from the first one to the default-constructed end
  // iterator.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }
  std::string folder_;
};

// A plain second reading of an NGS file: seven lines per antenna after the blank line that ends
// the legend, values split at white space.
struct ReadBack {
  std::array<double, 3> offset;
  std::vector<double> pcv;
};
// Keyed by antenna id, then band (1 or 2). A repeated id would overwrite its earlier entry, so the
// size of the map is the number of distinct ids.
std::map<std::string, std::map<int, ReadBack>> ReadNgsPlainly(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  for (int k = 0; k < 11; ++k) std::getline(in, line);
  std::map<std::string, std::map<int, ReadBack>> antennas;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // Columns 17-20 count as a radome only if column 21 is blank; otherwise the text there is part
    // of something longer and the radome is left empty.
    std::string type = line.substr(0, 15), radome = line[20] == ' ' ? line.substr(16, 4) : "";
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    type.erase(type.find_last_not_of(' ') + 1);
    radome.erase(0, radome.find_first_not_of(' ') == std::string::npos ? radome.size()
                                                                       : radome.find_first_not_of(' '));
    radome.erase(radome.find_last_not_of(' ') + 1);
    // The same rule as AntennaIdOf: "TEST1" with radome "NONE" stays "TEST1", with "DOME" it
    // becomes "TEST1 DOME".
    const std::string id = (radome.empty() || radome == "NONE") ? type : type + " " + radome;
    for (int band = 1; band <= 2; ++band) {
      ReadBack values;
      std::string numbers, part;
      for (int k = 0; k < 3; ++k) {
        std::getline(in, part);
        // The blank keeps the last number of one line apart from the first of the next. The joined
        // text then holds 3 offsets followed by 10 + 9 variations.
        numbers += part + " ";
      }
      std::istringstream tokens(numbers);
      tokens >> values.offset[0] >> values.offset[1] >> values.offset[2];
      double value;
      while (tokens >> value) values.pcv.push_back(value);
      antennas[id][band] = values;
    }
  }
  return antennas;
}

std::vector<double> SplitNumbers(const std::string& text) {
  std::vector<double> values;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) values.push_back(std::stod(part));
  return values;
}

// Compares each antenna and band of the NGS file with its database rows. A failing ASSERT leaves
// this helper only; the calling test goes on.
void ExpectMatchesInput(const std::string& database, const std::string& ngs, std::size_t count) {
  const auto input = ReadNgsPlainly(ngs);
  ASSERT_EQ(input.size(), count);
  // Internal=0 leaves out the device antenna, which comes from the catalogue and not from the NGS
  // file.
  EXPECT_EQ(Rows(database, "select Id from tab_Antennas where Internal=0").size(), count);
  for (const auto& [id, bands] : input) {
    for (const auto& [band, expected] : bands) {
      const std::string key =
          "'" + std::string(id) + "' and CalibrationType=1 and Freq=" + std::to_string(band);
      const auto offsets = Rows(database, "select Dn,De,Du from tab_ElectricParameters where Id=" + key);
      ASSERT_EQ(offsets.size(), 1u) << id << " band " << band;
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_DOUBLE_EQ(std::stod(offsets[0][axis]), expected.offset[axis]) << id;
      const auto pcv = Rows(
          database, "select AngleFrom,AngleTo,AngleStep,PCV from tab_PhaseCenterVariations where Id=" + key);
      ASSERT_EQ(pcv.size(), 1u) << id;
      // The database counts zenith angles up from 0 while the file counts elevations down from 90.
      // As zenith is 90 minus elevation, the values keep their order, and 90 / 5 + 1 gives the 19
      // checked below.
      EXPECT_EQ(pcv[0][0] + " " + pcv[0][1] + " " + pcv[0][2], "0.0 90.0 5.0");
      // An exact comparison: the stored text must parse to the same doubles as the input.
      EXPECT_EQ(SplitNumbers(pcv[0][3]), expected.pcv) << id;
      EXPECT_EQ(expected.pcv.size(), 19u);
    }
  }
  // L5 is listed but public data has none; no relative calibrations.
  EXPECT_EQ(Rows(database, "select Id from tab_Frequencies where Name='L5'").size(), 1u);
  EXPECT_TRUE(Rows(database,
                   "select * from tab_ElectricParameters e join tab_Antennas a on a.Id=e.Id "
                   "where a.Internal=0 and (Freq=3 or CalibrationType<>1)")
                  .empty());
}

TEST_F(AntennaDbBuildTest, SmallFileGivesRowsAliasesAndTheDeviceAntenna) {
  const std::string db = Path("antennas.db3");
  const RunResult run = RunBuilder("--ngs " ANTENNA_BUILDER_FIXTURES "/small.pcv --out " + db +
                                   " --catalogue " ANTENNA_CATALOGUE);
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectMatchesInput(db, ANTENNA_BUILDER_FIXTURES "/small.pcv", 3);
  using Table = std::vector<std::vector<std::string>>;
  // An antenna without a radome is also found under its id followed by "NONE"; "TEST1 DOME" and
  // the device antenna have just their own id.
  EXPECT_EQ(Rows(db, "select Alias,Id from tab_Aliases order by Alias"), (Table{{"OrvAnt", "OrvAnt"},
                                                                                {"TEST1", "TEST1"},
                                                                                {"TEST1 DOME", "TEST1 DOME"},
                                                                                {"TEST1 NONE", "TEST1"},
                                                                                {"XY-200", "XY-200"},
                                                                                {"XY-200 NONE", "XY-200"}}));
  EXPECT_EQ(Rows(db,
                 "select Manufacturer,Radius,MeasurePointHeight,Internal,L5,DateTime,Name from tab_Antennas "
                 "where Id='XY-200'"),
            (Table{{"XY", "0.0", "0.0", "0", "0", "2010-01-02", "O'Brien's L1/L2"}}));
  EXPECT_NE(Rows(db, "select Source from tab_Antennas where Id='TEST1'")[0][0].find("small.pcv"),
            std::string::npos);
  // The device antenna takes the catalogue's defaults (mm), L5 included.
  EXPECT_EQ(Rows(db, "select Radius,MeasurePointHeight,Internal,L5 from tab_Antennas where Id='OrvAnt'"),
            (Table{{"81.0", "25.9", "1", "1"}}));
  EXPECT_EQ(Rows(db, "select Dn,De,Du from tab_ElectricParameters where Id='OrvAnt' and Freq=1"),
            (Table{{"-0.4", "1.5", "102.2"}}));
  const auto pcv =
      SplitNumbers(Rows(db, "select PCV from tab_PhaseCenterVariations where Id='OrvAnt' and Freq=1")[0][0]);
  ASSERT_EQ(pcv.size(), 19u);
  EXPECT_DOUBLE_EQ(pcv[8], 0.5);   // zenith 40 = elevation 50: the catalogue's Deg50
  EXPECT_DOUBLE_EQ(pcv[16], 7.2);  // zenith 80 = elevation 10
  EXPECT_DOUBLE_EQ(pcv[18], 0.0);  // elevation 0 is not in the catalogue
  EXPECT_EQ(Rows(db, "select Version from tab_Versions where Tablename like 'small.pcv%'"), (Table{{"3"}}));
  // Only the database remains, so the temporary was renamed and not copied.
  EXPECT_EQ(FilesInFolder(), 1u);
}

// Texts from the calibration file go into the statements as quoted literals: apostrophes and
// control characters come back as they were. (A NUL never reaches a statement: the reader's text
// ends there.)
TEST_F(AntennaDbBuildTest, DescriptionsKeepApostrophesAndControlCharacters) {
  std::string text = ReadText(ANTENNA_BUILDER_FIXTURES "/small.pcv");
  const std::size_t at = text.find("O'Brien's");
  ASSERT_NE(at, std::string::npos);
  // The replacement is nine characters long like the original, so the fixed columns after it do
  // not move.
  text.replace(at, 9, "O'B\x01ri\x7f's");
  const std::string input = Path("controls.pcv"), out = Path("controls.db3");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // program reads it.
  std::ofstream(input, std::ios::binary) << text;
  const RunResult run = RunBuilder("--ngs " + input + " --out " + out);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Rows(out, "select Name from tab_Antennas where Id='XY-200'"),
            (std::vector<std::vector<std::string>>{{"O'B\x01ri\x7f's L1/L2"}}));
}

TEST_F(AntennaDbBuildTest, DamagedInputFailsWithItsLineAndLeavesNoFile) {
  const std::string good = ReadText(ANTENNA_BUILDER_FIXTURES "/small.pcv");
  std::vector<std::string> lines;
  std::istringstream split(good);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  auto join = [](const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += part + "\n";
    return text;
  };
  std::vector<std::string> truncated(lines.begin(), lines.end() - 2);
  std::vector<std::string> letters = lines;
  letters[15] = "       0.5       0.2      5x.0";
  std::vector<std::string> duplicate = lines;
  duplicate.insert(duplicate.end(), lines.begin() + 11, lines.begin() + 18);
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"truncated", join(truncated), "(line 26) ends early"},
      {"letters", join(letters), ":16: not a number: \"5x.0\""},
      {"duplicate", join(duplicate), "line 33: duplicate antenna Id \"TEST1\""},
      {"notngs", "just text\n", "not an ant_info file"},
  };
  for (const Case& c : cases) {
    const std::string input = Path(std::string(c.name) + ".pcv"), out = Path("out.db3");
    std::ofstream(input) << c.text;
    const RunResult run = RunBuilder("--ngs " + input + " --out " + out);
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
    // The input lies in the same folder and has to go before the count can be zero.
    std::filesystem::remove(input);
    EXPECT_EQ(FilesInFolder(), 0u) << c.name;  // no temporary left behind
  }
  // An option without its value is a usage error, exit code 2.
  EXPECT_EQ(RunBuilder("--ngs").status >> 8, 2);
}

// The Debian rtklib calibration file, read back plainly and against the IGS SINEX offsets.
TEST_F(AntennaDbBuildTest, RtklibFileMatchesItsOwnTextAndTheSinexOffsets) {
  // CMake's find commands leave a value ending in NOTFOUND when they find nothing.
  if (std::string(NGS_PCV_FILE).find("NOTFOUND") != std::string::npos || std::string(NGS_PCV_FILE).empty())
    GTEST_SKIP() << "rtklib's ngs_abs.pcv is not installed (Debian package rtklib)";
  const std::string db = Path("antennas.db3");
  const RunResult run = RunBuilder(std::string("--ngs ") + NGS_PCV_FILE + " --out " + db);
  ASSERT_EQ(run.status, 0) << run.output;
  // The count belongs to the installed calibration file; a file with more or fewer antennas fails
  // here.
  ExpectMatchesInput(db, NGS_PCV_FILE, 229);

  if (std::string(IGS_SINEX_FILE).find("NOTFOUND") != std::string::npos) GTEST_SKIP() << "no SINEX file";
  std::ifstream sinex(IGS_SINEX_FILE);
  std::string line;
  bool inBlock = false;
  int compared = 0;
  while (std::getline(sinex, line)) {
    if (line.rfind("+SITE/GPS_PHASE_CENTER", 0) == 0)
      inBlock = true;
    else if (line.rfind("-SITE/GPS_PHASE_CENTER", 0) == 0)
      break;
    // Skips comment lines and the block's own opening line, neither of which starts with a blank,
    // and lines too short for six values.
    if (!inBlock || line.size() < 70 || line[0] != ' ') continue;
    std::string type = line.substr(1, 16), radome = line.substr(17, 4);
    type.erase(type.find_last_not_of(' ') + 1);
    const std::string id = radome == "NONE" ? type : type + " " + radome;
    // Metres; up, north, east for L1 then L2.
    std::istringstream values(line.substr(28));
    double v[6];
    for (double& value : v) {
      std::string token;
      values >> token;
      // stod throws on a missing or unreadable token, which fails the test instead of comparing
      // against zero.
      value = std::stod(token);
    }
    for (int band = 1; band <= 2; ++band) {
      const auto row = Rows(db, "select Dn,De,Du from tab_ElectricParameters where Id='" + id +
                                    "' and CalibrationType=1 and Freq=" + std::to_string(band));
      // Antennas that only the SINEX file lists are passed over.
      if (row.empty()) continue;
      const double* sinexBand = v + (band - 1) * 3;
      // The two sources calibrated this antenna apart (NGS 1997, IGS14): its L1 height differs
      // by 17.9 mm while its NGS variations reach 20 mm, a trade between offset and variations,
      // not a unit or axis mix-up.
      const double upTolerance = id == "TRM14532.00" && band == 1 ? 20.0 : 10.0;
      // The database row is north, east, up in millimetres and the SINEX triple up, north, east in
      // metres, hence the crossed indexes: 0.1022 m up is compared as 102.2 mm.
      EXPECT_NEAR(std::stod(row[0][2]), sinexBand[0] * 1000, upTolerance) << id << " up L" << band;
      EXPECT_NEAR(std::stod(row[0][0]), sinexBand[1] * 1000, 10.0) << id << " north L" << band;
      EXPECT_NEAR(std::stod(row[0][1]), sinexBand[2] * 1000, 10.0) << id << " east L" << band;
      ++compared;
    }
  }
  // Without this the test would pass even if no id matched, for instance after a wrong column
  // split.
  EXPECT_GT(compared, 20);
  std::cout << compared << " band offsets compared with the SINEX file\n";
}

}  // namespace
