// The band summary's arithmetic and table on hand-made records, and the reading of stored tests
// from a real map file, its means checked against what SQLite computes from the stored rows.

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "Spectrum/Summary/BandSummaryTable.h"
#include "Spectrum/Summary/TestSummaryReader.h"

namespace {

using namespace WQRM;
using namespace _MapAnticorruptionLayer_;

// Gives each value its own offset from base, so a swapped field shows up as a wrong number: base
// 10 yields AGC 10 and 11, C/A 12, 13 and 14, P 15, 16 and 17. The satellite counts are whole
// numbers, cut from base before the offset is added. AGC_Nom is not part of a summary; its 999
// would stand out if it were picked up by mistake.
SpectrumMeasChannel Record(int system, int band, int flags, double base) {
  SpectrumMeasChannel r;
  r.SatSys = system;
  r.FrqBand = band;
  r.DataFlags = flags;
  r.AGC_Nom = 999.0;
  r.AGC_Meas = base;
  r.AGC_RMS = base + 1;
  r.C_SNR = base + 2;
  r.C_RMS = base + 3;
  r.C_SATS = static_cast<int>(base) + 4;
  r.P_SNR = base + 5;
  r.P_RMS = base + 6;
  r.P_SATS = static_cast<int>(base) + 7;
  return r;
}

// Stands in for the screen's table and keeps what it is given as plain text.
class RecordingModel : public IBandSummaryTableModel {
 public:
  void AppendColumn(const std::wstring& caption) override { columns.push_back(caption); }
  int AppendRow() override {
    // Nine cells, one for the band name and eight for the values. A cell that stays an empty
    // string was never written, which is how an empty row differs from one with dashes.
    rows.emplace_back(9);
    return static_cast<int>(rows.size()) - 1;
  }
  // at() throws on a row or column outside the table, so a wrong index fails the test.
  void SetCellText(int row, int column, const std::wstring& text) override { rows.at(row).at(column) = text; }
  std::vector<std::wstring> columns;
  std::vector<std::vector<std::wstring>> rows;
};

TEST(BandSummaryTest, BandCodesOfSystemAndBand) {
  // The expected codes are written as numbers because the table rows depend on them being 1 to 5.
  // The pair (1,3) yields 0 and (1,4) yields 3, since the stored band is a bit and not a running
  // number; (2,4) yields 0 because that bit is mapped for system 1 only.
  const struct {
    int system, band, code;
  } cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 4, 3}, {2, 1, 4}, {2, 2, 5}, {1, 3, 0}, {2, 4, 0}, {4, 1, 0}, {0, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(c.code, SummaryBandCode(c.system, c.band)) << c.system << "," << c.band;
}

TEST(BandSummaryTest, FlagsChooseTheValuesAndEveryRecordWeighsOneSample) {
  BandSummary summary;
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 1, 1 | 2 | 4, 10)));
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 1, 2, 20)));   // C/A only
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 1, 2, 40)));
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(2, 2, 0, 5)));    // no valid value
  ASSERT_EQ(2u, summary.size());
  // Bound only after the merges above, because appending an entry can move the vector's storage.
  // The later merge of band 1 updates in place and leaves it valid.
  const BandSummaryEntry& l1 = summary[0];
  EXPECT_EQ(10.0, l1.agc.mean);
  EXPECT_EQ(1.0, l1.agc.count);
  // The three C/A values are base + 2 for bases 10, 20 and 40. The AGC count stays 1, as only the
  // first record has that bit set.
  EXPECT_NEAR((12.0 + 22.0 + 42.0) / 3.0, l1.caSnr.mean, 1e-12);
  EXPECT_EQ(3.0, l1.caSnr.count);
  EXPECT_NEAR((14.0 + 24.0 + 44.0) / 3.0, l1.caSatellites.mean, 1e-12);
  EXPECT_EQ(1.0, l1.pSatellites.count);
  // A record without valid values still creates its band's entry, with all counts at 0.
  EXPECT_EQ(5, summary[1].band);
  EXPECT_EQ(0.0, summary[1].agc.count);

  // A merged-in summary entry counts as one sample, whatever its own count.
  BandSummaryEntry heavy = l1;
  // Mean 100 with a count of 50 joins mean 10 with a count of 1: one sample each gives (10 + 100)
  // / 2 = 55 and a count of 2, whereas weighting by count would give about 98.2.
  heavy.agc = {100.0, 50.0};
  MergeIntoBandSummary(summary, heavy);
  EXPECT_EQ(55.0, summary[0].agc.mean);
  EXPECT_EQ(2.0, summary[0].agc.count);
  ClearBandSummary(summary);
  EXPECT_TRUE(summary.empty());
}

TEST(BandSummaryTest, DifferenceOnlyWhereBothHaveData) {
  BandSummary first;
  BandSummary second;
  MergeIntoBandSummary(first, MakeBandSummaryEntry(Record(1, 1, 1 | 2, 10)));
  MergeIntoBandSummary(first, MakeBandSummaryEntry(Record(2, 1, 1, 10)));  // absent in second
  MergeIntoBandSummary(second, MakeBandSummaryEntry(Record(1, 2, 1, 3)));  // absent in first
  MergeIntoBandSummary(second, MakeBandSummaryEntry(Record(1, 1, 1 | 4, 13)));
  BandSummary result;
  MergeIntoBandSummary(result, MakeBandSummaryEntry(Record(2, 2, 1, 1)));  // emptied first
  EXPECT_TRUE(ComputeBandSummaryDifference(first, second, result));
  ASSERT_EQ(1u, result.size());
  EXPECT_EQ(1, result[0].band);
  // Second minus first: AGC 13 - 10 = 3. The count is 1 because a difference is stored as a single
  // sample.
  EXPECT_EQ(3.0, result[0].agc.mean);
  EXPECT_EQ(1.0, result[0].agc.count);
  EXPECT_EQ(0.0, result[0].caSnr.count);  // C/A only in first
  EXPECT_EQ(0.0, result[0].pSnr.count);   // P only in second
}

TEST(BandSummaryTest, FiveRowsInFixedOrderWithDashesAndEmptyRows) {
  BandSummary summary;
  // Merged before GPS L1 yet expected in the fourth row, since rows follow the band code. 2.25 and
  // 3.25 are exact in binary, and the expected "2.2" and "3.2" show such ties going to the even
  // digit.
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(2, 1, 1, 2.25)));
  // A small negative mean keeps its sign when rounded, hence "-0.0". The C/A satellite count is
  // exactly 4, because -0.04 cut to a whole number is 0.
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 1, 1 | 2 | 4, -0.04)));
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(3, 1, 7, 1)));  // band 0: never shown
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 4, 2, 3.0)));  // GPS L5, C/A only
  RecordingModel model;
  FillBandSummaryRows(summary, model);
  ASSERT_EQ(5u, model.rows.size());
  EXPECT_EQ((std::vector<std::wstring>{L"GPS L1", L"-0.0", L"1.0", L"2.0", L"3.0", L"4.0", L"5.0", L"6.0", L"7.0"}),
            model.rows[0]);
  EXPECT_EQ(std::vector<std::wstring>(9), model.rows[1]);
  EXPECT_EQ((std::vector<std::wstring>{L"GPS L5", L"-", L"-", L"5.0", L"6.0", L"7.0", L"-", L"-", L"-"}),
            model.rows[2]);
  EXPECT_EQ((std::vector<std::wstring>{L"GLN L1", L"2.2", L"3.2", L"-", L"-", L"-", L"-", L"-", L"-"}),
            model.rows[3]);
  EXPECT_EQ(std::vector<std::wstring>(9), model.rows[4]);
}

TEST(BandSummaryTest, ColumnsAndWidthsAddUpToTheTable) {
  RecordingModel model;
  // The translation is passed as a plain function pointer, so the lambda must not capture
  // anything. The brackets show which captions went through it; the first caption is used as
  // given.
  AppendBandSummaryColumns(model, L"Bands", true, [](const std::wstring& s) { return L"[" + s + L"]"; });
  EXPECT_EQ((std::vector<std::wstring>{L"Bands", L"[G]", L"[RMS]", L"[C/A]", L"[RMS]", L"[#]", L"[P]", L"[RMS]",
                                       L"[#]"}),
            model.columns);
  RecordingModel bare;
  AppendBandSummaryColumns(bare, L"A", false);
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"", L"", L"", L"", L"", L"", L"", L""}), bare.columns);

  // 470 divides evenly into eight times 46; 102 leaves nothing, so all value columns are 0 wide;
  // 109 leaves 7, which is less than one unit per column and goes entirely to the last; 350.5
  // leaves a fraction.
  for (const float width : {470.0f, 102.0f, 109.0f, 350.5f}) {
    const auto widths = BandSummaryColumnWidths(width);
    ASSERT_EQ(9u, widths.size());
    EXPECT_EQ(102.0f, widths[0]);
    float sum = 0.0f;
    for (float w : widths) sum += w;
    EXPECT_FLOAT_EQ(width, sum) << width;
    EXPECT_EQ(std::floor((width - 102.0f) / 8.0f), widths[1]);
    EXPECT_GE(widths[8], widths[1]);
  }
  EXPECT_EQ(46.0f, BandSummaryColumnWidths(470.0f)[1]);
  EXPECT_EQ(46.0f, BandSummaryColumnWidths(470.0f)[8]);
}

// Stored tests in a real "data.db".
class StoredTestSummaryTest : public MapAccessTest::CurrentMapTest {
 protected:
  // Filled by position in the brace lists, so moving or inserting a field changes what those lists
  // mean. time is a Modified Julian Date with the time of day as its fraction.
  struct Meas {
    bool external;
    bool ibir;
    double time;
    int elevation;
    double agc;
    int samples;
    bool uhf;
  };

  // Writes a test through the same command interface the reader uses and returns its ID. Each
  // measurement gets one record for each of the five known bands. A failed store is reported by
  // the EXPECT but does not stop the calling test.
  GUID Store(const std::wstring& name, const std::vector<Meas>& list) {
    SpectrumTestObject test;
    test.ID.GenerateNew();
    test.Name.Set(name);
    test.RCVName.Set(L"Rover 7");
    double base = 10.0;
    for (const Meas& m : list) {
      SpectrumMeas meas;
      meas.ID.GenerateNew();
      // Ties the measurement to its test; SqlMean finds the rows through this column.
      meas.TestID.Set(test.ID.Value);
      meas.CTime.Set(m.time);
      meas.AntConnection.Set(m.external ? _DB_Specs_::e_ExternalAntenna : _DB_Specs_::e_InternalAntenna);
      meas.InbandInt.Set(m.ibir);
      meas.UHF.Set(m.uhf);
      meas.ComBoard.Set(true);
      meas.ElevMask.Set(m.elevation);
      meas.AGS.Set(m.agc);
      meas.SampleCount.Set(m.samples);
      // Read in parallel with bands: the pairs are (1,1), (1,2), (1,4), (2,1) and (2,2), which
      // become codes 1 to 5 in that order.
      const int systems[5] = {1, 1, 1, 2, 2};
      const int bands[5] = {1, 2, 4, 1, 2};
      for (int c = 0; c < 5; ++c) {
        SpectrumMeasChannel record = Record(systems[c], bands[c], 7, base + 0.37 * c);
        if (c == 1) {  // no code or phase values: the store clears their valid bits
          record.C_SNR = NAN;
          record.P_SATS = 0;
        }
        meas.Channels.Value.push_back(record);
      }
      // Spreads the measurements apart: the AGC values on GPS L1 are 10, 13.1 and 16.2 for three
      // of them, so the two external ones of the list below average 14.65 and the internal one 10.
      base += 3.1;
      test.Measurements.Value.push_back(meas);
    }
    EXPECT_TRUE(Run(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test)));
    return _MapAnticorruptionLayer_::ToGuid(test.ID.Value);
  }

  // SQLite's own average of a column over the stored rows of one test's band.
  double SqlMean(const std::string& column, const std::wstring& test, int system, int band,
                 const std::string& measFilter = "1") {
    MapsDbTest::FileLook look(SiteFile());
    // Narrows character by character, which is exact only for plain ASCII names such as "Roof".
    std::string name(test.begin(), test.end());
    // The test is looked up by name, so a name must be stored only once per map. The default
    // filter "1" holds for every row, which keeps the AND after it valid.
    const std::string text = look.Text("SELECT AVG(" + column + ") FROM SpectrumTestMeasData WHERE SatSys=" +
                                       std::to_string(system) + " AND FrqBand=" + std::to_string(band) +
                                       " AND MeasID IN (SELECT ID FROM SpectrumTestMeas WHERE " + measFilter +
                                       " AND TestID=(SELECT ID FROM SpectrumTests WHERE Name='" + name + "'))");
    // An empty result becomes NaN, which EXPECT_NEAR never accepts, so a query that finds no
    // values cannot pass unnoticed.
    return text.empty() ? NAN : std::stod(text);
  }

  // Keeps the minute when the day fraction rounds down to milliseconds.
  static constexpr double kHalfMinute = 30.0 / 86400.0;
  // Deliberately not in time order, so the description's first and last times must come from a
  // minimum and a maximum. The 20000 samples exceed the limit of 10000 and count as none, which
  // leaves 100 + 200 = 300.
  std::vector<Meas> three = {
      // 2026-03-04 is MJD 61103; 10:05 and 11:40 of that day.
      {false, false, 61103.0 + (10 * 60 + 5) / 1440.0 + kHalfMinute, 10, 40.9, 100, false},
      {true, true, 61103.0 + (11 * 60 + 40) / 1440.0 + kHalfMinute, 15, 30.2, 200, true},
      {true, false, 61103.0 + (10 * 60 + 30) / 1440.0 + kHalfMinute, 10, 50.0, 20000, false},
  };
};

TEST_F(StoredTestSummaryTest, MeansEqualSqliteOverTheStoredRows) {
  // A second test in the same map: if its rows were mixed in, the means would shift, and its
  // earlier date and elevation of 5 would show in the description.
  Store(L"Other", {{false, false, 61000.0, 5, 10, 1, false}});
  const GUID id = Store(L"Roof", three);
  BandSummary summary;
  std::wstring description;
  ASSERT_TRUE(ReadTestSummary(id, kNoFilter, kNoFilter, summary, description));
  // AGC values 40.9, 30.2 and 50.0 are cut to 40, 30 and 50, hence 30%-50%. InbandInt and UHF vary
  // between measurements, ComBoard is on in all three, and the other flags are never set.
  EXPECT_EQ(L"2026-3-4 10:5-11:40 Rover 7 3x300 10\u00B0-15\u00B0, 30%-50%, I\u00B1 U\u00B1 C+ B- W- G- Roof",
            description);
  ASSERT_EQ(5u, summary.size());
  const struct {
    int band, system, frequency;
  } bands[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 4}, {4, 2, 1}, {5, 2, 2}};
  for (const auto& b : bands) {
    // Looked up by code, so the check does not depend on the order in which the bands were added.
    const BandSummaryEntry* entry = nullptr;
    for (const auto& e : summary) {
      if (e.band == b.band) entry = &e;
    }
    ASSERT_NE(nullptr, entry) << b.band;
    EXPECT_NEAR(SqlMean("AGC_Meas", L"Roof", b.system, b.frequency), entry->agc.mean, 1e-9) << b.band;
    EXPECT_NEAR(SqlMean("AGC_RMS", L"Roof", b.system, b.frequency), entry->agcRms.mean, 1e-9) << b.band;
    if (b.band == 2) {
      EXPECT_EQ(0.0, entry->caSnr.count);  // only the AGC values are valid on that band
      EXPECT_EQ(0.0, entry->pSnr.count);
      continue;
    }
    EXPECT_NEAR(SqlMean("C_SNR", L"Roof", b.system, b.frequency), entry->caSnr.mean, 1e-9) << b.band;
    EXPECT_NEAR(SqlMean("P_SATS", L"Roof", b.system, b.frequency), entry->pSatellites.mean, 1e-9) << b.band;
    // One sample per measurement, whatever its SampleCount.
    EXPECT_EQ(3.0, entry->pRms.count);
  }
}

TEST_F(StoredTestSummaryTest, FiltersChooseTheMeasurements) {
  const GUID id = Store(L"Roof", three);
  // Each case states the same choice twice, once as filter arguments and once as an SQL condition,
  // where the external antenna is the stored value 2. The leading "3x" stays the same in all of
  // them because it counts the test's measurements before filtering.
  const struct {
    int antenna, ibir;
    std::string sql;
    std::wstring start;
  } cases[] = {
      {1, kNoFilter, "AntConnection=2", L"2026-3-4 10:30-11:40 Rover 7 3x200 10\u00B0-15\u00B0, 30%-50%, I\u00B1 U\u00B1"},
      {0, kNoFilter, "AntConnection<>2", L"2026-3-4 10:5-10:5 Rover 7 3x100 10\u00B0, 40%, I- U-"},
      {kNoFilter, 0, "InbandInt=0", L"2026-3-4 10:5-10:30 Rover 7 3x100 10\u00B0, 40%-50%, I- U-"},
      {1, 1, "AntConnection=2 AND InbandInt=1", L"2026-3-4 11:40-11:40 Rover 7 3x200 15\u00B0, 30%, I+ U+"},
  };
  for (const auto& c : cases) {
    BandSummary summary;
    std::wstring description;
    ASSERT_TRUE(ReadTestSummary(id, c.antenna, c.ibir, summary, description));
    // Only the start is compared; the remaining flags and the test's name are the same in each
    // case.
    EXPECT_EQ(c.start, description.substr(0, c.start.size())) << c.sql;
    // Entry 0 is GPS L1, because the first record of each stored measurement belongs to that band
    // and entries are appended as their bands first appear.
    EXPECT_NEAR(SqlMean("AGC_Meas", L"Roof", 1, 1, c.sql), summary.at(0).agc.mean, 1e-9) << c.sql;
  }
}

TEST_F(StoredTestSummaryTest, AMissingTestLeavesEverythingAsItWas) {
  BandSummary summary;
  MergeIntoBandSummary(summary, MakeBandSummaryEntry(Record(1, 1, 1, 1)));
  std::wstring description = L"kept";
  // An ID that no stored test has; the bytes not listed are zero.
  boost::uuids::uuid unknown{{1, 2, 3}};
  EXPECT_FALSE(ReadTestSummary(_MapAnticorruptionLayer_::ToGuid(unknown), kNoFilter, kNoFilter, summary, description));
  EXPECT_EQ(L"kept", description);
  EXPECT_EQ(1u, summary.size());

  // A filter that no measurement passes adds nothing.
  const GUID id = Store(L"Roof", three);
  summary.clear();
  ASSERT_TRUE(ReadTestSummary(id, 1, 1, summary, description));
  // The only measurement with InbandInt set uses the external antenna, so none passes here. The
  // read still succeeds, and the summary keeps the five bands from the call before, as it is not
  // cleared in between.
  ASSERT_TRUE(ReadTestSummary(id, 0, 1, summary, description));
  EXPECT_EQ(5u, summary.size());  // from the first read only
}

}  // namespace
