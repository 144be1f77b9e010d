#include "Screens/SpectrumScreens/KitBandSummaryTable.h"

#include "Controls/Tables/ModelItems.h"

namespace SpectrumScreens {

void KitBandSummaryTable::AppendColumn(const std::wstring& caption) { model_.AddColumn(eC_String(caption)); }

int KitBandSummaryTable::AppendRow() { return model_.AddRow(); }

void KitBandSummaryTable::SetCellText(int row, int column, const std::wstring& text) {
  model_.SetItem(row, column, new CKP4ModelItemText(eC_String(text)));
}

}  // namespace SpectrumScreens
