#pragma once
// The source of a table whose rows are made only when a control shows them (see
// CGUIRowProviderTableModel): how many rows there are, and the items of a run of rows.

#include <memory>
#include <vector>

#include "GuiKit/Values/CGUIModelItem.h"

class IGUIRowProvider {
 public:
  using Row = std::vector<std::unique_ptr<CGUIModelItem>>;

  virtual ~IGUIRowProvider() = default;
  virtual int GetRowCount() const = 0;
  // Appends the rows from `first` on, at most `count` of them, one item a column (null for an
  // empty cell). False when they could not be made; the rows given so far are dropped.
  virtual bool ReadRows(int first, int count, std::vector<Row>& rows) = 0;
};
