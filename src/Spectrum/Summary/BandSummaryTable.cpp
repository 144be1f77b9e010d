/*
 * Lays a band summary out as a table: column captions, five rows of text and the column widths.
 * Cells are filled by SummaryValues index, one column to the right of the band name, so the
 * captions have to stay in that same order.
 */
#include "Spectrum/Summary/BandSummaryTable.h"

#include <cmath>
#include <cstdio>

#include "SpectrumModel/FrequencyBand.h"

namespace WQRM {

namespace {

constexpr int kShownBands = 5;
constexpr float kBandColumnWidth = 102.0f;

std::wstring MeanText(const SummaryAccumulator& value) {
  if (value.count <= 0.0) return L"-";
  wchar_t text[64] = {};
  std::swprintf(text, 64, L"%.1lf", value.mean);
  return text;
}

}  // namespace

void FillBandSummaryRows(const BandSummary& summary, IBandSummaryTableModel& model) {
  for (int band = 1; band <= kShownBands; ++band) {
    const int row = model.AppendRow();
    // The search goes by band code, so the order in which bands were merged does not matter, and
    // entries with code 0 never match.
    for (const auto& entry : summary) {
      if (entry.band != band) continue;
      model.SetCellText(row, 0, GetFrequencyBandCaption(static_cast<EFrequencyBand>(band)));
      for (int i = 0; i < kSummaryValueCount; ++i) model.SetCellText(row, i + 1, MeanText(*SummaryValues(entry, i)));
      break;
    }
  }
}

void AppendBandSummaryColumns(IBandSummaryTableModel& model, const std::wstring& firstCaption, bool withCaptions,
                              std::wstring (*translate)(const std::wstring&)) {
  static const wchar_t* const kCaptions[kSummaryValueCount] = {L"G", L"RMS", L"C/A", L"RMS", L"#", L"P", L"RMS", L"#"};
  model.AppendColumn(firstCaption);
  for (const wchar_t* caption : kCaptions) {
    if (!withCaptions) {
      model.AppendColumn(std::wstring());
    } else {
      model.AppendColumn(translate != nullptr ? translate(caption) : std::wstring(caption));
    }
  }
}

std::vector<float> BandSummaryColumnWidths(float tableWidth) {
  const float rest = tableWidth - kBandColumnWidth;
  const float share = std::floor(rest * 0.125f);
  std::vector<float> widths(1 + kSummaryValueCount, share);
  widths.front() = kBandColumnWidth;
  // The last column takes what rounding down left over: a width of 350.5 leaves 248.5, seven
  // columns get 31 and this one 31.5.
  widths.back() = rest - 7.0f * share;
  return widths;
}

}  // namespace WQRM
