#pragma once
// The environment analyzer's summary table as texts: one row per band (GPS L1 to GLN L3), the
// band's name, the spectrum figures of the latest spectrum result and the S/N losses and
// satellite counts of the latest GNSS result. Kept apart from the screen so the rows can be
// checked without a window.

#include <array>
#include <string>
#include <vector>

namespace WQRM {
class IFSpectrumSnapshot;
struct GnssAnalysisSnapshot;
}  // namespace WQRM

namespace SpectrumScreens {

struct SummaryCell {
  std::wstring text;
  // An AGC RMS above 1.0: drawn in dark red.
  bool alert = false;
};

constexpr int kSummaryColumns = 6;
constexpr int kSummaryRows = 6;
using SummaryRow = std::array<SummaryCell, kSummaryColumns>;

// "12.3"; "---" for NaN.
std::wstring FormatFixed1(double value);

// Six rows; either result may be missing, its cells then stay empty.
std::vector<SummaryRow> BuildSummaryRows(const WQRM::IFSpectrumSnapshot* spectrum,
                                         const WQRM::GnssAnalysisSnapshot* gnss);

}  // namespace SpectrumScreens
