#pragma once
// The one horizontal placement rule of the user interface: items of known width side by side
// inside a width, positioned from the free space, a gap and an alignment, and broken into lines
// that each fit. It only computes numbers; it never moves a control. Copying a row shares its
// items.

#include <map>
#include <vector>

#include "Controls/Items/WidthMeasuredItems.h"

// Alignment codes of a row; any other value puts the items edge to edge from the left.
enum RowAlignment : int {
  ra_Left = 0,
  ra_Right = 1,
  ra_Center = 2,
  ra_Justify = 3,
};

class WidthMeasuredRow {
 public:
  using Lines = std::vector<WidthMeasuredRow>;

  const CKP4WidthMeasuredItemPtr& Add(const CKP4WidthMeasuredItemPtr& item);
  const std::vector<CKP4WidthMeasuredItemPtr>& GetItems() const { return items_; }

  // Positions of items 0 .. n-1 relative to the row's left edge. Gaps are whole pixels (widths
  // and the gap truncated toward zero); positions add the exact item widths.
  void Distribute(float width, float gap, int alignment);
  // The stored position; 0 for an index never distributed.
  float GetPosition(int index) const;
  void SetPosition(int index, float x) { positions_[index] = x; }

  // Appends to `lines` rows of this row's items, each fitting the width. An item wider than the
  // width still gets a line of its own.
  void SplitToLines(Lines& lines, float width, float gap) const;
  // SplitToLines, then distributes every row of `lines` (those there before too); justified
  // text leaves its last line aligned left.
  void LayoutLines(Lines& lines, float width, float gap, int alignment) const;

 private:
  std::vector<CKP4WidthMeasuredItemPtr> items_;
  std::map<int, float> positions_;
};
