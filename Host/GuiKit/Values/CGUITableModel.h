#pragma once
// Rows and named columns of owned items. Setting an item clamps the row and column to the last
// existing ones (a negative index to the first), so writing past the end lands in the last row
// or column; reading out of range gives null. The row count and the read are virtual so that a
// model may produce its rows only when a control asks for them (CGUIRowProviderTableModel).

#include <memory>
#include <vector>

#include "GuiKit/Core/eC_String.h"
#include "GuiKit/Values/CGUIModelItem.h"

class CGUITableModel {
 public:
  CGUITableModel() = default;
  CGUITableModel(const CGUITableModel&) = delete;
  CGUITableModel& operator=(const CGUITableModel&) = delete;
  virtual ~CGUITableModel() = default;

  // Appends a column (every row gets an empty cell) and answers its index.
  int AddColumn(const eC_String& name);
  // The name of a column, the empty text out of range.
  eC_String GetColumnName(int column) const;
  int GetNumberOfColumns() const { return static_cast<int>(columns_.size()); }

  // Appends an empty row and answers its index.
  int AddRow();
  // Removes `count` rows from `first` on (cut at the end); out of range does nothing.
  void RemoveRows(int first, int count = 1);
  void RemoveAllRows() { rows_.clear(); }
  virtual int GetNumberOfRows() const { return static_cast<int>(rows_.size()); }

  // Takes ownership of the item and deletes the one it replaces. With no row or no column the
  // item is deleted and false is answered.
  bool SetItem(int row, int column, CGUIModelItem* item);
  virtual CGUIModelItem* GetItem(int row, int column) const;

 private:
  std::vector<eC_String> columns_;
  std::vector<std::vector<std::unique_ptr<CGUIModelItem>>> rows_;
};
