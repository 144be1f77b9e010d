#pragma once
// The header of a table: one label per column with the model's column names, laid out by the
// shared column model.

#include <vector>

#include "Controls/Base/StyleValues.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4TableHeader : public CGUICompositeObject {
 public:
  // `table` is the table template (an ITable group).
  CKP4TableHeader(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  const StylesGen::StyleGroup& table);

  void SetModel(const CGUITableModel* model);
  // Only a different text; nothing for a column without a label.
  void SetCellText(int index, const eC_String& text);
  CKP4Label* GetCell(int index) const;
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  void SetColumnModel(const ColumnModelPtr& columns) { columns_ = columns; }
  const ColumnModelPtr& GetColumnModel() const { return columns_; }
  bool NeedsRebuild() const;

 private:
  void CreateCells(int count);
  void RemoveCells();

  TextStyleValues headingText_;
  float indent_ = 0;
  ColumnModelPtr columns_;
  std::vector<CKP4Label*> cells_;
};
