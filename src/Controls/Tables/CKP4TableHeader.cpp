/*
 * Keeps a row of heading labels and fills them with the table model's column names. SetModel is
 * the point where the labels are checked against the column model and, if need be, made anew;
 * setting a column model by itself changes no label. The table model is not kept, so changed names
 * show after another SetModel.
 */
#include "Controls/Tables/CKP4TableHeader.h"

#include "StyleAccessors.h"

CKP4TableHeader::CKP4TableHeader(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                 eC_Value height, const StylesGen::StyleGroup& table)
    : CGUICompositeObject(parent, x, y, width, height) {
  const StylesGen::ITable style(table);
  headingText_ = TextStyleValues::FromStyle(style.GetTableHeading());
  indent_ = style.GetTableColumnIndent();
  CreateCells(1);
}

void CKP4TableHeader::CreateCells(int count) {
  eC_Value x = indent_;
  for (int i = 0; i < count; ++i) {
    // Without a column model, as in the constructor, the labels share the width equally.
    const eC_Value w = columns_ ? columns_->GetColumnWidth(i) : GetWidth() / static_cast<eC_Value>(count);
    // The indent is left free on both sides: with an indent of 5 and columns of 100, the labels
    // run from 5 to 95 and from 105 to 195.
    auto* label = new CKP4Label(this, x, 0, w - 2 * indent_, GetHeight(), eC_String());
    label->ApplyTextStyle(headingText_);
    // A heading wider than its column ends in "..." instead of running into the next heading.
    label->GetLabel()->SetElided(true);
    cells_.push_back(label);
    x += w;
  }
}

void CKP4TableHeader::RemoveCells() {
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) {
    // Detached before the delete, so that the parent holds no pointer to a dead label.
    RemoveObject(*it);
    delete *it;
  }
  cells_.clear();
}

bool CKP4TableHeader::NeedsRebuild() const {
  // This answer also protects SetModel, which uses columns_ unchecked when a rebuild is due.
  if (!columns_) return false;
  const int count = GetCellCount();
  if (count != columns_->GetColumnCount()) return true;
  if (count < 2) return false;
  for (int i = 0; i + 1 < count; ++i) {
    if (cells_[i]->GetWidth() != columns_->GetColumnWidth(i)) return true;
  }
  return false;
}

void CKP4TableHeader::SetModel(const CGUITableModel* model) {
  // The rebuild comes before the texts, because new labels start empty.
  if (NeedsRebuild()) {
    RemoveCells();
    CreateCells(columns_->GetColumnCount());
  }
  if (!columns_ || !model) return;
  for (int i = 0; i < columns_->GetColumnCount(); ++i) SetCellText(i, model->GetColumnName(i));
}

void CKP4TableHeader::SetCellText(int index, const eC_String& text) {
  if (CKP4Label* cell = GetCell(index)) cell->SetTextIfChanged(text);
}

CKP4Label* CKP4TableHeader::GetCell(int index) const {
  return index >= 0 && index < GetCellCount() ? cells_[index] : nullptr;
}
