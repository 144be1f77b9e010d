/*
 * Builds a stack of equal rows and passes models, ids, observers and backgrounds on to them in
 * plain loops. CreateRows has to come first, because those calls reach just the rows that exist at
 * that moment; the column model alone is kept here and handed to rows made later. SetColumnModel
 * belongs before SetModel, since a row sizes its cells when it takes the table model. Scrolling
 * then goes through SetRowPositions, which reuses the same rows for other model rows.
 */
#include "Controls/Tables/CKP4Table.h"

#include <climits>
#include <cmath>

#include "GuiKit/Core/KitSingletons.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "StyleAccessors.h"

CKP4Table::CKP4Table(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup& table)
    : CGUICompositeObject(parent, x, y, width, height), templates_(templates), table_(table) {}

void CKP4Table::CreateRows(int count) {
  if (count <= 0) return;
  // The division keeps fractions: a height of 100 and 3 rows give about 33.33 each. The guard
  // above keeps a zero count from reaching it.
  rowHeight_ = GetHeight() / static_cast<float>(count);
  const BackgroundSetValues white = BackgroundSetValues::FromStyle(StylesGen::ITable(table_).GetListWhite());
  for (int i = 0; i < count; ++i) {
    auto* row = new CKP4TableRow(this, GetWidth(), rowHeight_, templates_, &table_, NO_HANDLE);
    if (columns_) row->SetColumnModel(columns_);
    // A single row is a top row too.
    row->SetShape(i == 0 ? StylesGen::sh_Top : i == count - 1 ? StylesGen::sh_Bottom : StylesGen::sh_Center);
    row->SetBackgrounds(white);
    row->SetLeftNeighbour(NEIGHBOUR_NONE);
    row->SetRightNeighbour(NEIGHBOUR_NONE);
    row->SetUpperNeighbour(i == 0 ? NEIGHBOUR_NONE : NEIGHBOUR_SEARCH);
    row->SetLowerNeighbour(i == count - 1 && count > 1 ? NEIGHBOUR_NONE : NEIGHBOUR_SEARCH);
    rows_.push_back(row);
  }
  // The rows are built without a position, so they are stacked once all of them exist.
  ArrangeChildrenVertically(0);
}

void CKP4Table::SetBackgroundKind(int kind) {
  const StylesGen::ITable table(table_);
  const BackgroundSetValues white = BackgroundSetValues::FromStyle(table.GetListWhite());
  const BackgroundSetValues grey = BackgroundSetValues::FromStyle(table.GetListLightGrey());
  const int group = static_cast<int>(table.GetTableGroupedItemCount());
  for (int i = 0; i < GetRowCount(); ++i) {
    switch (kind) {
      case kWhite:
        rows_[i]->SetBackgrounds(white);
        break;
      case kLightGrey:
        rows_[i]->SetBackgrounds(grey);
        break;
      // With a group size of 2, rows 0 and 1 are white, 2 and 3 grey, 4 and 5 white again.
      case kStriped:
        // A group size below one cannot stripe: the rows stay white.
        rows_[i]->SetBackgrounds(group > 0 && (i / group) % 2 == 1 ? grey : white);
        break;
      default:
        break;
    }
  }
}

// With start 10 and step -4, rows 0 to 2 show 10, 6 and 2; row 3 lands on -2 and is handed -1,
// which blanks it.
void CKP4Table::SetRowPositions(int start, int step) {
  for (int i = 0; i < GetRowCount(); ++i) {
    // Each row by its own index: below zero or past the int range is no row, like any row
    // beyond the model.
    const long long row = static_cast<long long>(start) + static_cast<long long>(i) * step;
    rows_[i]->ShowRow(row < 0 || row > INT_MAX ? -1 : static_cast<int>(row));
  }
  InvalidateArea();
}

// Marks and scrolls nothing: with rows showing 10 to 14, selecting 12 makes the third row notify
// its observers, while selecting 20 reaches nobody.
void CKP4Table::SelectRow(int row) {
  for (CKP4TableRow* tableRow : rows_) tableRow->SelectIfShowing(row);
}

// The rows keep this bare pointer and read it again on later calls, so the model must outlive its
// use here. Null removes their cells.
void CKP4Table::SetModel(CGUITableModel* model) {
  for (CKP4TableRow* row : rows_) row->SetModel(model);
}

void CKP4Table::SetColumnModel(const ColumnModelPtr& columns) {
  columns_ = columns;
  for (CKP4TableRow* row : rows_) row->SetColumnModel(columns);
}

void CKP4Table::SetRowObjectIds(ObjectHandle_t first) {
  for (int i = 0; i < GetRowCount(); ++i) rows_[i]->SetID(first + i);
}

void CKP4Table::AddRowObserver(CGUIObserver* observer) {
  for (CKP4TableRow* row : rows_) row->AddObserver(observer);
}

void CKP4Table::RemoveRowObserver(CGUIObserver* observer) {
  for (CKP4TableRow* row : rows_) row->RemoveObserver(observer);
}

void CKP4Table::SetHintTextId(int textId) { hint_ = CGUILocalisedText::Get(textId + 1); }

bool CKP4Table::DrawColumnLines() {
  if (!columnLines_ || !columns_ || columns_->GetColumnCount() < 2) return true;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  // The lines take the frame's line width: every frame starts at 1 px (CGfxWrapGL's StartFrame).
  gfx->SetForegroundColor(0, 0, 0, 255);
  const CGUIRect rect = GetAbsRect();
  float sum = 0;
  // A line stands at the right edge of each column but the last, moved down to a whole pixel: from
  // a left edge of 10.5, widths of 100 and 80 put lines at 110 and 190.
  for (int c = 0; c + 1 < columns_->GetColumnCount(); ++c) {
    sum += columns_->GetColumnWidth(c);
    const eC_Value x = std::floor(rect.x1 + sum);
    gfx->Line(x, rect.y1, x, rect.y2);
  }
  return true;
}
