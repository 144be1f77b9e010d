/*
 * Carries the band summary's rows and columns into the kit's table model. The columns go in first
 * through SetupBandSummaryColumns, since AppendRow fills just the columns that exist when it runs.
 * Once the rows are filled, AttachBandSummaryRows hands the model to the table again and places
 * the rows.
 */
#include "Screens/SpectrumScreens/KitBandSummaryTable.h"

#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"

namespace SpectrumScreens {

void KitBandSummaryTable::AppendColumn(const std::wstring& caption) { model_.AddColumn(eC_String(caption)); }

// Every cell gets a text item: a row drawn over a missing item keeps what it showed before, so a
// band without figures would show another band's.
int KitBandSummaryTable::AppendRow() {
  const int row = model_.AddRow();
  for (int column = 0; column < model_.GetNumberOfColumns(); ++column)
    model_.SetItem(row, column, new CKP4ModelItemText(eC_String()));
  return row;
}

void KitBandSummaryTable::SetCellText(int row, int column, const std::wstring& text) {
  model_.SetItem(row, column, new CKP4ModelItemText(eC_String(text)));
}

void SetupBandSummaryColumns(CKP4TableControl& table, CGUITableModel& model, const std::wstring& firstCaption,
                             bool withCaptions, std::wstring (*translate)(const std::wstring&)) {
  KitBandSummaryTable columns(model);
  WQRM::AppendBandSummaryColumns(columns, firstCaption, withCaptions, translate);
  ColumnModel& widths = *table.GetColumnModel();
  widths.SetTableModel(&model);
  table.SetModel(&model);
  // The widths are worked out from the column model's total width and set one by one with the
  // model already attached. Both attachments are then repeated, so the table takes up the model
  // with the final widths.
  const std::vector<float> shares = WQRM::BandSummaryColumnWidths(widths.totalWidth);
  for (std::size_t column = 0; column < shares.size(); ++column) widths.SetColumnWidth(static_cast<int>(column), shares[column]);
  widths.SetTableModel(&model);
  table.SetModel(&model);
  table.SetRowsValue(true);
}

// Call this after the rows are in the model; it does not touch the column widths set up before.
void AttachBandSummaryRows(CKP4TableControl& table, CGUITableModel& model) {
  table.GetColumnModel()->SetTableModel(&model);
  table.SetModel(&model);
  table.SetRowPositions(0, 1);
}

}  // namespace SpectrumScreens
