/*
 * Answers width queries in one of two modes, equal shares or stored widths, and the first accepted
 * SetColumnWidth switches to stored widths for good.
 */
#include "Controls/Tables/ColumnModel.h"

#include <cmath>

float ColumnModel::GetColumnWidth(int column) const {
  const int count = GetColumnCount();
  if (count == 0 || column < 0 || column >= count) return 0;
  // Rounded down: a total of 100 over 3 columns gives 33 each.
  if (equalWidths_) return std::floor(totalWidth / static_cast<float>(count));
  const float width = widths_[column];
  if (width != 0.0f) return width;
  if (column != count - 1) return 0;
  float others = 0;
  for (int i = 0; i < count - 1; ++i) others += widths_[i];
  // With a total of 480 and widths of 100, 150 and 0, the last column gets 230.
  return std::floor(totalWidth - others);
}

void ColumnModel::SetColumnWidth(int column, float width) {
  if (column < 0) return;
  // Setting column 4 of 2 makes 5 columns, with 2 and 3 at width 0.
  if (column >= GetColumnCount() && column + 1 <= kMaxColumns) widths_.resize(column + 1, 0.0f);
  if (column >= GetColumnCount()) return;
  widths_[column] = std::floor(width);
  equalWidths_ = false;
}

void ColumnModel::SetTableModel(const CGUITableModel* model) {
  model_ = model;
  // Also for the model already held: a screen may add columns after it first handed it over.
  if (model_) SetColumnCount(model_->GetNumberOfColumns());
}

void ColumnModel::SetColumnCount(int count) {
  if (count < 0 || count > kMaxColumns || count == GetColumnCount()) return;
  widths_.resize(count, 0.0f);
}
