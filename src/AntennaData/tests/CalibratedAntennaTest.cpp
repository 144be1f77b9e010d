/*
 * Checks how a name typed or stored for an antenna leads to one database antenna and its offsets.
 * The first tests cover the text measures alone: cleaning, edit distance and the score made from
 * them. The fixture then loads antennas by name from a small database, where exact matches come
 * before scored aliases, and the last tests cover incomplete calibration tables and the order of
 * the antenna list.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "AntennaData/CalibratedAntenna.h"
#include "AntennaData/ExternalAntennaList.h"
#include "AntennaData/NameSimilarity.h"
#include "AntennaTestDb.h"
#include "SqliteWrapper/Database.h"
#include "Utils/Text/TextConversion.h"

namespace AntennaDb {
namespace {

using AntennaTest::TempDatabase;

TEST(NameSimilarity, IgnoresCaseBlanksHyphensUnderscoresAndNone) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    double score;
  };
  // The score is 1 minus the edit distance over the longer cleaned length: ABCD and ABXD differ in
  // one of four characters, 0.75; ABC needs three insertions to reach the six of ABCDEF, 0.5.
  const Case cases[] = {
      {L"ant-123 none", L"ANT123", 1.0},
      {L"ABCD", L"ABXD", 0.75},
      {L"ABC", L"ABCDEF", 0.5},
      {L"", L"ABC", 0.0},
      {L"NONE", L" _-", 0.0},    // both empty after cleaning
      {L"NO NE", L"NONE", 0.0},  // the blank goes only after the NONE pass: NONE stays on the left
      {L"a\tb", L"AB", 1.0},
      {L"XYZ", L"ABC", 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NameSimilarity(c.a, c.b), c.score) << Util::WideToUtf8(c.a);
  EXPECT_EQ(CleanAntennaName(L"NO NE"), L"NONE");
}

// Against a table made by an independent implementation (see fixtures/make_levenshtein_table.py).
TEST(LevenshteinDistance, MatchesTheReferenceTable) {
  std::ifstream table(std::string(ANTENNA_TEST_FIXTURES) + "/levenshtein_table.tsv");
  ASSERT_TRUE(table);
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Three tab-separated columns: both texts, either of which may be empty, then the distance.
    const auto first = line.find('\t'), second = line.find('\t', first + 1);
    const std::wstring a = Util::Utf8ToWide(line.substr(0, first));
    const std::wstring b = Util::Utf8ToWide(line.substr(first + 1, second - first - 1));
    const unsigned expected = static_cast<unsigned>(std::stoul(line.substr(second + 1)));
    EXPECT_EQ(LevenshteinDistance(a, b), expected) << line;
    // The distance must not depend on the order of its arguments.
    EXPECT_EQ(LevenshteinDistance(b, a), expected) << line;
    ++rows;
  }
  // Keeps a truncated or empty table from passing with hardly a comparison made.
  EXPECT_GT(rows, 100);
}

// Two of the Ids differ in a single digit, and every antenna has its own L1 offsets, so a wrong
// choice shows in the values as well as in the Id.
class CalibratedAntennaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_.AddKindsAndFrequencies();
    file_.AddAntenna("TRM57971.00", 1.0, 66.0);
    file_.AddAntenna("TRM55971.00", 2.0, 77.0);
    file_.AddAntenna("LEIAR25.R3", 3.0, 88.0);
    file_.AddAlias("TRM57971.00 NONE", "TRM57971.00");
    file_.AddAlias("TRM55971.00 NONE", "TRM55971.00");
    file_.AddAlias("LEIAR25.R3 LEIT", "LEIAR25.R3");
  }
  // The connection ends with this call; callers read only what was already loaded into the
  // returned object.
  CalibratedAntenna Load(const std::wstring& name) {
    Database database(file_.WidePath());
    CalibratedAntenna antenna;
    antenna.LoadByBestName(&database, name);
    return antenna;
  }
  TempDatabase file_;
};

TEST_F(CalibratedAntennaTest, ExactIdOrAliasWinsOverACloserAlias) {
  // The Id has no alias of its own; the other antenna's alias scores 0.9375 against it. The exact
  // Id must still win: choosing one antenna never loads another's offsets.
  const CalibratedAntenna byId = Load(L"TRM57971.00");
  EXPECT_EQ(byId.Antenna.Id, L"TRM57971.00");
  EXPECT_EQ(byId.Match, CalibratedAntenna::MatchKind::ExactId);
  EXPECT_DOUBLE_EQ(byId.MatchScore, 1.0);

  const CalibratedAntenna byAlias = Load(L"LEIAR25.R3 LEIT");
  EXPECT_EQ(byAlias.Antenna.Id, L"LEIAR25.R3");
  EXPECT_EQ(byAlias.Match, CalibratedAntenna::MatchKind::ExactAlias);

  PhaseCenterOffset l1, l2, l5;
  ASSERT_TRUE(byId.GetAbsoluteOffsets(l1, l2, l5));
  EXPECT_DOUBLE_EQ(l1.Dn, 1.0);
  EXPECT_DOUBLE_EQ(l1.Du, 66.0);
  // The 3.0 is the fixed L2 height offset that AddAntenna writes.
  EXPECT_DOUBLE_EQ(l2.Du, 3.0);
  EXPECT_DOUBLE_EQ(l5.Du, 0.0);  // L5 row exists, antenna has none: the cleared entry
  EXPECT_DOUBLE_EQ(byId.Antenna.Radius, 120.5);
  EXPECT_DOUBLE_EQ(byId.Antenna.MeasurePointHeight, 30.25);
  // Both kinds are present with an entry per frequency, although the antenna has offsets for kind
  // 1 only.
  EXPECT_EQ(byId.Calibrations.size(), 2u);
  EXPECT_EQ(byId.Calibrations.at(L"Relative Calibration").size(), 3u);
}

TEST_F(CalibratedAntennaTest, SimilarAliasOnlyAtOrAboveTheThreshold) {
  // A score of 1.0 does not make the match exact: the name as typed equals no Id or alias, and
  // only the cleaned texts agree.
  const CalibratedAntenna similar = Load(L"trm-57971.00");  // cleans to the alias without NONE
  EXPECT_EQ(similar.Antenna.Id, L"TRM57971.00");
  EXPECT_EQ(similar.Match, CalibratedAntenna::MatchKind::SimilarAlias);
  EXPECT_DOUBLE_EQ(similar.MatchScore, 1.0);

  const CalibratedAntenna far = Load(L"LEIAR20");  // 0.6 against LEIAR25.R3LEIT: below 0.8
  EXPECT_EQ(far.Match, CalibratedAntenna::MatchKind::None);
  EXPECT_DOUBLE_EQ(far.MatchScore, 0.0);
  EXPECT_TRUE(far.Antenna.NewObject);
  EXPECT_EQ(far.Antenna.Id, L"");
  PhaseCenterOffset l1;
  // The call answers true even though no antenna was found, with zero offsets, so callers must
  // look at Match to tell a missing antenna from one with zero offsets.
  EXPECT_TRUE(far.GetAbsoluteOffset(L"L1", l1));
  EXPECT_DOUBLE_EQ(l1.Du, 0.0);

  const CalibratedAntenna empty = Load(L"");
  EXPECT_EQ(empty.Antenna.Id, L"");
  EXPECT_DOUBLE_EQ(empty.MatchScore, 0.0);
}

TEST_F(CalibratedAntennaTest, FirstAliasReadWinsATie) {
  file_.AddAntenna("TWIN-B", 9.0, 9.0);
  file_.AddAlias("TWIN A", "TRM55971.00");
  file_.AddAlias("TWIN_A", "TWIN-B");  // same cleaned text, read later
  // Both aliases clean to TWINA and score 1.0, so only the reading order decides.
  const CalibratedAntenna tie = Load(L"twina");
  EXPECT_EQ(tie.Match, CalibratedAntenna::MatchKind::SimilarAlias);
  EXPECT_EQ(tie.Antenna.Id, L"TRM55971.00");
}

TEST(CalibratedAntennaTables, MissingL5RowOrAbsoluteKind) {
  TempDatabase noL5;
  noL5.AddKindsAndFrequencies(false);
  noL5.AddAntenna("A1", 1.0, 2.0);
  Database database(noL5.WidePath());
  CalibratedAntenna antenna;
  antenna.LoadById(&database, L"A1");
  PhaseCenterOffset l1, l2, l5;
  // A value the database does not hold, to show whether the call writes to the record.
  l5.Du = 42.0;
  EXPECT_TRUE(antenna.GetAbsoluteOffsets(l1, l2, l5));
  EXPECT_DOUBLE_EQ(l5.Du, 42.0);  // no L5 frequency: the caller's record is left as it was
  EXPECT_DOUBLE_EQ(l1.Du, 2.0);

  TempDatabase noAbsolute;
  // The antenna's offsets are still stored under kind 1, but that kind now has another name: the
  // absolute calibration is recognised by its name, not its number.
  noAbsolute.AddKindsAndFrequencies(true, false);
  noAbsolute.AddAntenna("A1", 1.0, 2.0);
  Database other(noAbsolute.WidePath());
  // Loads into the object that already holds the first database's antenna; its absolute
  // calibration must not survive the second load.
  antenna.LoadById(&other, L"A1");
  EXPECT_FALSE(antenna.HasAbsoluteCalibration());
  l1.Du = 7.0;
  EXPECT_FALSE(antenna.GetAbsoluteOffsets(l1, l2, l5));
  EXPECT_DOUBLE_EQ(l1.Du, 7.0);
}

// The rows go in out of order: D1 is added before B1 but listed after it, and Z-other comes before
// M1, so the last group does not follow the Ids. No kinds or frequencies are added, as the list
// does not need them.
TEST(ExternalAntennaList, ThreeGroupsWithoutInternalAntennas) {
  TempDatabase file;
  file.AddAntenna("Z-other", 0, 0, "AAA");
  file.AddAntenna("K1", 0, 0, "KelvoGNSS");
  file.AddAntenna("D1", 0, 0, "DXL");
  file.AddAntenna("B1", 0, 0, "BWX");
  file.AddAntenna("M1", 0, 0, "MMM");
  file.AddAntenna("Inside", 0, 0, "KelvoGNSS", 1);
  Database database(file.WidePath());
  std::vector<std::wstring> ids;
  for (const auto& antenna : CollectDatabaseAntennas(database)) ids.push_back(antenna.first);
  EXPECT_EQ(ids, (std::vector<std::wstring>{L"K1", L"B1", L"D1", L"Z-other", L"M1"}));
}

}  // namespace
}  // namespace AntennaDb
