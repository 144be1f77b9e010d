/*
 * Turns the latest spectrum and GNSS results into table text, one row per band starting at
 * kFirstBand. Each result fills its own columns and is tested for null separately, so one can be
 * missing without affecting the other. FormatFixed1 renders the decimal figures, turning NaN into
 * dashes.
 */
#include "Screens/SpectrumScreens/AnalyzerSummary.h"

#include <cmath>
#include <cstdio>

#include "SpectrumModel/FrequencyBand.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace SpectrumScreens {

namespace {

constexpr double kRmsAlert = 1.0;

std::wstring Count(int value) { return std::to_wstring(value); }

}  // namespace

std::wstring FormatFixed1(double value) {
  if (std::isnan(value)) return L"---";
  wchar_t text[64];
  std::swprintf(text, sizeof text / sizeof text[0], L"%.1f", value);
  return text;
}

std::vector<SummaryRow> BuildSummaryRows(const WQRM::IFSpectrumSnapshot* spectrum,
                                         const WQRM::GnssAnalysisSnapshot* gnss) {
  std::vector<SummaryRow> rows(kSummaryRows);
  for (int row = 0; row < kSummaryRows; ++row) {
    const auto band = static_cast<EFrequencyBand>(row + Gnss::FrequencyBand::kFirstBand);
    SummaryRow& cells = rows[row];
    cells[0].text = GetFrequencyBandCaption(static_cast<EFrequencyBand>(band));
    if (spectrum) {
      cells[1].text = FormatFixed1(spectrum->GetInterferenceMagnitude(band));
      const double rms = spectrum->GetAgcRms(band);
      cells[2].text = FormatFixed1(rms);
      // Compares the unrounded value, so 1.04 shows as "1.0" and still alerts; NaN compares false
      // and never does.
      cells[2].alert = rms > kRmsAlert;
    }
    if (gnss) {
      const WQRM::GnssSignalResults& signals = gnss->GetBand(band);
      for (int signal = 1; signal <= 2; ++signal) {
        const double loss = WQRM::GetSnrMean(signals, signal);
        std::wstring text = FormatFixed1(loss);
        // The deviation is added only beside a real mean, so a missing loss reads "---" without
        // brackets.
        if (!std::isnan(loss)) text += L" (" + FormatFixed1(WQRM::GetSnrDeviation(signals, signal)) + L")";
        // Signal 1 lands in column 3, signal 2 in column 4.
        cells[2 + signal].text = text;
      }
      cells[5].text = Count(WQRM::GetSnrCount(signals, 1)) + L" / " + Count(WQRM::GetSnrCount(signals, 2));
    }
  }
  return rows;
}

}  // namespace SpectrumScreens
