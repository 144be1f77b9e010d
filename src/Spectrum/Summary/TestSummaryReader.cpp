/*
 * Loads a stored test through the map's command factory and walks its measurements once. Those
 * that pass both filters feed two results: MeasurementStatistics collects the ranges for the
 * description, and the channel records, fetched by a second read per measurement, are merged into
 * the caller's summary. The summary is added to, not cleared, so several reads can accumulate in
 * it. The description is written last, after the loop.
 */
#include "Spectrum/Summary/TestSummaryReader.h"

#include <algorithm>
#include <cstdio>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "Utils/Time/Mjd.h"

namespace WQRM {

namespace {

using namespace _MapAnticorruptionLayer_;

// Counts beyond this are taken for a damaged record and read as none.
constexpr std::size_t kMaxStoredCount = 10000;
// The flag array in Add and the letters in Describe share one order: InbandInt I, UHF U, ComBoard
// C, Bluetooth B, WiFi W, GSM G. Change both together.
constexpr int kFlagCount = 6;

template <typename T>
struct Range {
  T low{};
  T high{};
  void Start(T value) { low = high = value; }
  void Add(T value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

struct MeasurementStatistics {
  bool started = false;
  Range<double> time;
  Range<int> elevationMask;
  Range<int> agc;
  Range<int> flags[kFlagCount];
  long long samples = 0;

  void Add(const SpectrumMeas& meas) {
    const bool values[kFlagCount] = {meas.InbandInt.Value, meas.UHF.Value,  meas.ComBoard.Value,
                                     meas.Bluetooth.Value, meas.WiFi.Value, meas.GSM.Value};
    // Cut to a whole percent before the range is formed, so 40.2 and 40.9 count as the same value
    // and show as a single 40%.
    const int agcPercent = static_cast<int>(meas.AGS.Value);
    // The first measurement sets both ends of every range; merely adding it would let the initial
    // zeros stand as the minimum.
    if (!started) {
      started = true;
      time.Start(meas.CTime.Value);
      elevationMask.Start(meas.ElevMask.Value);
      agc.Start(agcPercent);
      for (int i = 0; i < kFlagCount; ++i) flags[i].Start(values[i] ? 1 : 0);
    } else {
      time.Add(meas.CTime.Value);
      elevationMask.Add(meas.ElevMask.Value);
      agc.Add(agcPercent);
      for (int i = 0; i < kFlagCount; ++i) flags[i].Add(values[i] ? 1 : 0);
    }
    // A count outside 0 to 10000 adds no samples, but the measurement has already widened the
    // ranges above.
    const int count = meas.SampleCount.Value;
    if (count >= 0 && count <= static_cast<int>(kMaxStoredCount)) samples += count;
  }
};

// Formats with a single placeholder leave b unused; surplus arguments are ignored by swprintf.
std::wstring Format(const wchar_t* format, int a, int b = 0) {
  wchar_t text[64] = {};
  std::swprintf(text, 64, format, a, b);
  return text;
}

std::wstring Describe(const SpectrumTestObject& test, std::size_t measurements, const MeasurementStatistics& s) {
  const SYSTEMTIME first = Util::MjdToSystemTime(s.time.low);
  const SYSTEMTIME last = Util::MjdToSystemTime(s.time.high);
  wchar_t when[96] = {};
  // Numbers are not zero-padded, so 10:05 on 4 March 2026 reads "2026-3-4 10:5". The date is that
  // of the earliest measurement; the latest contributes only its time.
  std::swprintf(when, 96, L"%d-%d-%d %d:%d-%d:%d ", first.wYear, first.wMonth, first.wDay, first.wHour, first.wMinute,
                last.wHour, last.wMinute);
  std::wstring text = when;
  text += test.RCVName.Value + L" ";
  wchar_t counts[64] = {};
  std::swprintf(counts, 64, L"%dx%lld ", static_cast<int>(measurements), s.samples);
  text += counts;
  text += s.elevationMask.low == s.elevationMask.high
              ? Format(L"%d\u00B0, ", s.elevationMask.low)
              : Format(L"%d\u00B0-%d\u00B0, ", s.elevationMask.low, s.elevationMask.high);
  text += s.agc.low == s.agc.high ? Format(L"%d%%, ", s.agc.low) : Format(L"%d%%-%d%%, ", s.agc.low, s.agc.high);
  static const wchar_t kLetters[kFlagCount] = {L'I', L'U', L'C', L'B', L'W', L'G'};
  for (int i = 0; i < kFlagCount; ++i) {
    text += kLetters[i];
    // Differing ends mean the flag was on in some measurements and off in others, shown as a
    // plus-minus sign.
    if (s.flags[i].low != s.flags[i].high) {
      text += L'\u00B1';
    } else {
      text += s.flags[i].low == 1 ? L'+' : L'-';
    }
    text += L' ';
  }
  return text + test.Name.Value;
}

}  // namespace

bool ReadTestSummary(const GUID& testId, int antennaFilter, int ibirFilter, BandSummary& summary,
                     std::wstring& description) {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  ISpectrumCommands* commands = factory->GetSpectrumCommands();
  boost::shared_ptr<SpectrumTestObject> test;
  if (!MapAccess::ExecuteMapCommand(commands->ReadSpectrumTest_CurMap(_MapAnticorruptionLayer_::ToUuid(testId), &test)) || !test) {
    return false;
  }
  const auto& measurements = test->Measurements.Value;
  const std::size_t n = measurements.size() > kMaxStoredCount ? 0 : measurements.size();

  MeasurementStatistics statistics;
  for (std::size_t i = 0; i < n; ++i) {
    const SpectrumMeas& meas = measurements[i];
    // The connection is reduced to 1 or 0 first, so a filter of 0 matches whatever is not the
    // external antenna.
    if (antennaFilter != kNoFilter && antennaFilter != (meas.AntConnection.Value == _DB_Specs_::e_ExternalAntenna ? 1 : 0)) {
      continue;
    }
    if (ibirFilter != kNoFilter && ibirFilter != (meas.InbandInt.Value ? 1 : 0)) continue;
    statistics.Add(meas);

    // The records are those the measurement's own read delivers; a measurement it cannot read
    // counts in the description only.
    boost::shared_ptr<SpectrumMeas> stored;
    if (!MapAccess::ExecuteMapCommand(commands->ReadSpectrumMeas_CurMap(meas.ID.Value, &stored)) || !stored) continue;
    const auto& records = stored->Channels.Value;
    const std::size_t m = records.size() > kMaxStoredCount ? 0 : records.size();
    for (std::size_t r = 0; r < m; ++r) MergeIntoBandSummary(summary, MakeBandSummaryEntry(records[r]));
  }
  // n is the test's measurement count before filtering, while the statistics cover only those that
  // passed: one match of 200 samples among three measurements reads "3x200".
  description = Describe(*test, n, statistics);
  return true;
}

}  // namespace WQRM
