/*
 * Stores owned items in a grid whose empty cells are null. AddColumn widens the existing rows and
 * AddRow makes a row as wide as the columns, and both item methods rely on that equal width.
 */
#include "GuiKit/Values/CGUITableModel.h"

#include <algorithm>

int CGUITableModel::AddColumn(const eC_String& name) {
  columns_.push_back(name);
  for (auto& row : rows_) row.emplace_back();
  return GetNumberOfColumns() - 1;
}

eC_String CGUITableModel::GetColumnName(int column) const {
  if (column < 0 || column >= GetNumberOfColumns()) return {};
  return columns_[column];
}

int CGUITableModel::AddRow() {
  rows_.emplace_back(columns_.size());
  return static_cast<int>(rows_.size()) - 1;
}

void CGUITableModel::RemoveRows(int first, int count) {
  const int owned = static_cast<int>(rows_.size());
  if (first < 0 || first >= owned || count <= 0) return;
  // Cutting count to the row count first keeps the sum from overflowing: with 5 rows, first 3 and
  // count INT_MAX, last becomes 5.
  int last = std::min(owned, first + std::min(count, owned));
  rows_.erase(rows_.begin() + first, rows_.begin() + last);
}

bool CGUITableModel::SetItem(int row, int column, CGUIModelItem* item) {
  // Owned before any check, so the early return deletes the item too.
  std::unique_ptr<CGUIModelItem> owned(item);
  if (rows_.empty() || columns_.empty()) return false;
  row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
  column = std::clamp(column, 0, GetNumberOfColumns() - 1);
  rows_[row][column] = std::move(owned);
  return true;
}

CGUIModelItem* CGUITableModel::GetItem(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= GetNumberOfColumns()) return nullptr;
  return rows_[row][column].get();
}
