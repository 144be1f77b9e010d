#include "Screens/SpectrumScreens/KitBandSummaryTable.h"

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

}  // namespace SpectrumScreens
