#pragma once
// The column widths that a table's header and rows, or both halves of a panel, share. Columns
// without a width of their own share the total width equally until the first width is set; after
// that a last column of width 0 takes what the others leave. At most 256 columns.

#include <vector>

#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/SmartPtr.h"
#include "GuiKit/Values/CGUITableModel.h"

class ColumnModel : public SmartPtr::RefCounted {
 public:
  static constexpr int kMaxColumns = 256;

  // Callers ask only for columns below GetColumnCount.
  float GetColumnWidth(int column) const;
  // Stored whole; a column at or past the limit is ignored.
  void SetColumnWidth(int column, float width);
  // The widths follow the model's column count (unless it is over the limit).
  void SetTableModel(const CGUITableModel* model);
  void SetColumnCount(int count);
  int GetColumnCount() const { return static_cast<int>(widths_.size()); }
  bool HasEqualWidths() const { return equalWidths_; }

  // The width the columns share; the owning control writes it.
  float totalWidth = 0;

 private:
  std::vector<float> widths_ = std::vector<float>(1, 0.0f);
  bool equalWidths_ = true;
  const CGUITableModel* model_ = nullptr;
};

using ColumnModelPtr = SmartPtr::SharedPtr<ColumnModel>;
