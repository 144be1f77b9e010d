#pragma once
// Kit harness with the default theme and small table models of text items.

#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/tests/KitTestSupport.h"

// A model of `rows` rows whose cells read "r<row>c<column>".
inline void FillTextModel(CGUITableModel& model, int rows, int columns) {
  for (int c = 0; c < columns; ++c) model.AddColumn(eC_String(("Column " + std::to_string(c)).c_str()));
  for (int r = 0; r < rows; ++r) {
    model.AddRow();
    for (int c = 0; c < columns; ++c) {
      model.SetItem(r, c, new CKP4ModelItemText(eC_String(("r" + std::to_string(r) + "c" + std::to_string(c)).c_str())));
    }
  }
}

// The text a cell label shows.
inline std::string CellText(const CGUIObject* cell) {
  auto* label = dynamic_cast<const CKP4Label*>(cell);
  return label ? const_cast<CKP4Label*>(label)->GetLabel()->GetText().ToUtf8() : std::string("?");
}

// Records the rows notified to it.
class RowRecorder : public CGUIObserver {
 public:
  using CGUIObserver::OnNotification;
  void OnNotification(const CGUIValue& value, CGUIObject*) override { rows.push_back(value.ToInt()); }
  std::vector<int> rows;
};
