#pragma once
// The rows of a table control, stacked without gaps; optionally with vertical lines between the
// columns, drawn over the rows.

#include <vector>

#include "Controls/Tables/CKP4TableRow.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"

class CKP4Table : public CGUICompositeObject, public IHintable {
 public:
  enum BackgroundKind : int { kWhite = 0, kLightGrey = 1, kStriped = 2 };

  CKP4Table(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
            const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup& table);

  void CreateRows(int count);
  // White, light grey, or stripes of "TableGroupedItemCount" rows; other kinds change nothing.
  void SetBackgroundKind(int kind);
  // Row i shows model row start + i * step.
  void SetRowPositions(int start, int step);
  void SelectRow(int row);
  void SetModel(CGUITableModel* model);
  void SetColumnModel(const ColumnModelPtr& columns);
  const ColumnModelPtr& GetColumnModel() const { return columns_; }
  // Row i gets kit id first + i.
  void SetRowObjectIds(ObjectHandle_t first);
  void AddRowObserver(CGUIObserver* observer);
  void RemoveRowObserver(CGUIObserver* observer);

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  float GetRowHeight() const { return rowHeight_; }
  CKP4TableRow* GetRow(int index) const {
    return index >= 0 && index < GetRowCount() ? rows_[index] : nullptr;
  }
  void SetColumnLines(bool on) { columnLines_ = on; }
  bool GetColumnLines() const { return columnLines_; }

  void SetTextAndHint(const eC_String&, const eC_String& hint) override { hint_ = hint; }
  eC_String GetHint() const override { return hint_; }
  void SetHintTextId(int textId);

  bool DoPostDraw() override { return DrawColumnLines(); }
  bool DrawColumnLines();

 private:
  float rowHeight_ = 0;
  ColumnModelPtr columns_;
  eC_String hint_;
  const StylesGen::IControlTemplates templates_;
  const StylesGen::StyleGroup& table_;
  bool columnLines_ = false;
  std::vector<CKP4TableRow*> rows_;
};
