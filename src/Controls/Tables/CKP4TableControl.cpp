/*
 * Joins an optional header and the row stack into one control and forwards calls to them. Both
 * parts are null until Build has run, so models, observers and row positions given earlier are
 * dropped. Header and rows hold the same column model object, which is how a width set once
 * reaches both.
 */
#include "Controls/Tables/CKP4TableControl.h"

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Base/FocusPolicy.h"
#include "StyleAccessors.h"

CKP4TableControl::CKP4TableControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                   const StylesGen::IControlTemplates& templates,
                                   const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      templates_(templates),
      table_(*StyleOrDefault(style, templates.GetTable())),
      columns_(new ColumnModel()) {
  headerHeight_ = StylesGen::ITable(table_).GetTableHeaderHeight();
}

void CKP4TableControl::Build(int rowCount, int backgroundKind, bool header, bool resize) {
  // The new height must be set before the parts are made, as they take theirs from it. With 5 rows
  // of 40 and a header of 30 the control becomes 230 high and the rows get 200.
  if (resize) {
    SetHeight(rowCount * StylesGen::ITable(table_).GetTableRowHeight() + (header ? headerHeight_ : 0));
  }
  if (header) {
    header_ = new CKP4TableHeader(this, 0, 0, GetWidth(), headerHeight_, table_);
    rows_ = new CKP4Table(this, 0, headerHeight_, GetWidth(), GetHeight() - headerHeight_, templates_, table_);
  } else {
    rows_ = new CKP4Table(this, 0, 0, GetWidth(), GetHeight(), templates_, table_);
  }
  rows_->CreateRows(rowCount);
  rows_->SetBackgroundKind(backgroundKind);
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    rows_->SetNeighbour(direction, NEIGHBOUR_NONE);
  }
  ColumnModelPtr columns(new ColumnModel());
  SetColumnModel(columns);
  // Written after SetColumnModel, when columns_ is the new shared model; before it, the width
  // would go to the one just replaced.
  columns_->totalWidth = GetWidth();
}

void CKP4TableControl::SetModel(CGUITableModel* model) {
  if (header_) header_->SetModel(model);
  if (rows_) rows_->SetModel(model);
}

void CKP4TableControl::SetRowPositions(int start, int step) {
  if (rows_) rows_->SetRowPositions(start, step);
}

// Switches the lines between columns; no row content changes.
void CKP4TableControl::SetRowsValue(bool columnLines) {
  if (rows_) rows_->SetColumnLines(columnLines);
}

void CKP4TableControl::SelectRow(int row) {
  if (rows_) rows_->SelectRow(row);
}

void CKP4TableControl::AddRowObserver(CGUIObserver* observer) {
  if (rows_) rows_->AddRowObserver(observer);
}

void CKP4TableControl::RemoveRowObserver(CGUIObserver* observer) {
  if (rows_) rows_->RemoveRowObserver(observer);
}

// The total width is not written here: a fresh model still has 0, which makes equal columns 0
// wide. Cells already made keep their size until SetModel.
void CKP4TableControl::SetColumnModel(const ColumnModelPtr& columns) {
  columns_ = columns;
  if (header_) header_->SetColumnModel(columns);
  if (rows_) rows_->SetColumnModel(columns);
}

bool CKP4TableControl::FocusFirst() { return FocusInsideByPolicy(*this); }
