#pragma once
// A band summary as table rows and its column layout, over the narrow part of a table model the
// summary needs, so the screens can attach the kit's table and tests a plain one.

#include <string>
#include <vector>

#include "Spectrum/Summary/BandSummary.h"

namespace WQRM {

class IBandSummaryTableModel {
 public:
  virtual ~IBandSummaryTableModel() = default;
  virtual void AppendColumn(const std::wstring& caption) = 0;
  // Returns the new row's index.
  virtual int AppendRow() = 0;
  virtual void SetCellText(int row, int column, const std::wstring& text) = 0;
};

// Five rows, band codes 1 to 5, whether or not a band has data; column 0 the band's display name,
// columns 1 to 8 the means ("%.1lf") or "-" without data. A band without entry leaves its row empty.
void FillBandSummaryRows(const BandSummary& summary, IBandSummaryTableModel& model);

// Column 0 and the eight value columns; `translate` gives the captions "G", "RMS", "C/A", "RMS",
// "#", "P", "RMS", "#" their screen's wording. Without captions the eight are empty.
void AppendBandSummaryColumns(IBandSummaryTableModel& model, const std::wstring& firstCaption, bool withCaptions,
                              std::wstring (*translate)(const std::wstring&) = nullptr);

// Column 0 gets 102, columns 1 to 7 floor((W - 102) / 8) each (single precision), column 8 the
// rest, so the nine add up to W.
std::vector<float> BandSummaryColumnWidths(float tableWidth);

}  // namespace WQRM
