/*
 * Turns one model row into cell controls and reports clicks with that row's index. SetModel
 * creates the controls from the items of model row 0, and ShowRow afterwards only refills them
 * from the items of another row, so scrolling creates and deletes nothing. Row 0 thus decides
 * which kind of control a column has. If the model has no rows, no cells are made, and SetModel
 * must be called again once it has some.
 */
#include "Controls/Tables/CKP4TableRow.h"

#include "GuiKit/Focus/CGUIFocus.h"
#include "StyleAccessors.h"

CKP4TableRow::CKP4TableRow(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                           const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                           ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetTable()), id),
      columns_(new ColumnModel()) {
  const StylesGen::ITable table(GetStyleGroup());
  indent_ = table.GetTableColumnIndent();
  normalText_ = TextStyleValues::FromStyle(table.GetTableItemNormal());
  activeText_ = TextStyleValues::FromStyle(table.GetTableItemActive());
  disabledText_ = TextStyleValues::FromStyle(table.GetTableItemDisable());
}

bool CKP4TableRow::ShowsModelRow(int row) const {
  return model_ && row >= 0 && row < model_->GetNumberOfRows();
}

void CKP4TableRow::RemoveCells() {
  // Takes out all children, so anything else parented to the row goes too. The count is read anew
  // on each pass, as it shrinks with each removal.
  while (GetNumberOfChildren() > 0) {
    CGUIObject* cell = GetChild(GetNumberOfChildren() - 1);
    RemoveObject(cell);
    delete cell;
  }
}

void CKP4TableRow::CreateCells() {
  if (!model_ || model_->GetNumberOfRows() == 0) return;
  const int count = columns_->GetColumnCount();
  const eC_Value width = GetWidth();
  eC_Value x = indent_;
  eC_Value rest = width;
  bool first = true;
  for (int i = 0; i < count; ++i) {
    auto* item = dynamic_cast<CKP4ModelItem*>(model_->GetItem(0, i));
    if (!item) continue;
    const eC_Value w = columns_->GetColumnWidth(i);
    // The first cell spans the whole row, and the last takes what the columns before it leave.
    // With a width of 100, three columns of 33 and an indent of 2, the cells are 96, 29 and 30
    // wide.
    const eC_Value cellWidth = (first ? width : i == count - 1 ? rest : w) - 2 * indent_;
    rest -= w;
    CGUIObject* cell = item->CreateControl(this, x, 0, cellWidth, GetHeight());
    if (!cell) continue;
    // 1 sends a move on from the parent: the window's navigation walks the rows a panel links
    // from the row that holds the focused cell.
    for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) cell->SetNeighbour(direction, NEIGHBOUR_NONE);
    // One cell stands for the row: the first one made takes focus and touches, and the others let
    // touches through to it.
    cell->SetFocussable(first);
    cell->SetClickThrough(!first);
    first = false;
    x += w;
    if (ShowsModelRow(shownRow_)) {
      if (auto* shown = dynamic_cast<CKP4ModelItem*>(model_->GetItem(shownRow_, i))) shown->UpdateControl(cell);
    } else {
      item->ClearControl(cell);
    }
  }
  RequestReapply();
  UpdateState();
}

void CKP4TableRow::SetModel(CGUITableModel* model) {
  model_ = model;
  // Comes before CreateCells, which reads the column count this call updates.
  columns_->SetTableModel(model);
  CGUIObject* firstCell = GetChild(0);
  // Read before the old cells are deleted; the focus then moves to the new first cell instead of
  // being lost with the old one.
  const bool hadFocus = firstCell && firstCell->HasFocus();
  RemoveCells();
  CreateCells();
  if (IsClickThrough()) SetGrayedOut(true);
  if (hadFocus && GetChild(0)) GetChild(0)->FocusFirst();
}

void CKP4TableRow::ShowRow(int row) {
  shownRow_ = 0;
  if (!model_) return;
  // A negative index (an automation call, say) is no row, never a model read.
  if (ShowsModelRow(row)) {
    shownRow_ = row;
    if (grayWhenEmpty_) {
      SetObjectFlagDeep(this, false, 0);
      SetGrayedOut(false);
    }
  } else if (grayWhenEmpty_) {
    SetObjectFlagDeep(this, true, 0);
    SetGrayedOut(true);
  }
  // Even blanking needs items from row 0, which an empty model does not have.
  if (model_->GetNumberOfRows() == 0) return;
  const bool shown = ShowsModelRow(row);
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    // Clearing goes through an item because the item knows its kind of control; row 0 serves, as
    // the cells were made from it.
    auto* item = dynamic_cast<CKP4ModelItem*>(model_->GetItem(shown ? shownRow_ : 0, static_cast<int>(i)));
    if (!item) continue;
    if (shown) {
      item->UpdateControl(GetChild(i));
    } else {
      item->ClearControl(GetChild(i));
    }
  }
  InvalidateArea();
}

// The index travels as a float, which is exact for whole numbers up to 16777216.
void CKP4TableRow::Notify() { subject_.NotifyObservers(CGUIValue(static_cast<float>(shownRow_)), this); }

void CKP4TableRow::SelectIfShowing(int row) {
  if (ShowsModelRow(row) && row == shownRow_) Notify();
}

// The position does not matter: a click anywhere on the row means the same model row.
bool CKP4TableRow::DoClick(eC_Value, eC_Value) {
  Notify();
  return true;
}

void CKP4TableRow::OnStateChanged(const int& state) {
  const TextStyleValues& style = state == vs_Disabled ? disabledText_ : state == vs_Active ? activeText_ : normalText_;
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    // Cells that are not labels, such as pictures, have no text style and are passed over.
    if (auto* label = dynamic_cast<CKP4Label*>(GetChild(i))) label->ApplyTextStyle(style);
  }
}

eC_String CKP4TableRow::GetValueText() const {
  auto* label = dynamic_cast<CKP4Label*>(GetChild(0));
  return label ? label->GetLabel()->GetText() : eC_String();
}

AutoTests::PropertyMap CKP4TableRow::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  properties.emplace("Value", GetValueText().ToUtf8());
  return properties;
}
