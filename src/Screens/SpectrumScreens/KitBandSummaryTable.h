#pragma once
// The band summary's table rows into the kit's table model (text cells).

#include <string>

#include "GuiKit/Values/CGUITableModel.h"
#include "Spectrum/Summary/BandSummaryTable.h"

class CKP4TableControl;

namespace SpectrumScreens {

class KitBandSummaryTable : public WQRM::IBandSummaryTableModel {
 public:
  explicit KitBandSummaryTable(CGUITableModel& model) : model_(model) {}
  void AppendColumn(const std::wstring& caption) override;
  int AppendRow() override;
  void SetCellText(int row, int column, const std::wstring& text) override;

 private:
  CGUITableModel& model_;
};

// The header of a summary table into `model` (column 0 `firstCaption`, the eight value captions
// through `translate` or empty), the model attached to the table, the nine widths over the column
// model's width and the table's column lines on.
void SetupBandSummaryColumns(CKP4TableControl& table, CGUITableModel& model, const std::wstring& firstCaption,
                             bool withCaptions, std::wstring (*translate)(const std::wstring&));

// The filled model attached once more, its rows placed from 0 with step 1.
void AttachBandSummaryRows(CKP4TableControl& table, CGUITableModel& model);

}  // namespace SpectrumScreens
