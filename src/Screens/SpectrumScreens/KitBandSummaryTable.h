#pragma once
// The band summary's table rows into the kit's table model (text cells).

#include "GuiKit/Values/CGUITableModel.h"
#include "Spectrum/Summary/BandSummaryTable.h"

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

}  // namespace SpectrumScreens
