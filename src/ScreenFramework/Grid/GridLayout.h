#pragma once
// The rows of a screen's controls: positions them row by row, links their keyboard neighbours
// (with wrap between the first and the last control) and gives shaped cells the container shape
// that joins touching buttons into one block. The grid never creates, owns or destroys a control.
// GUI thread only.

#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"
#include "StyleAccessors.h"

class CGUICompositeObject;
class CGUIObject;

class GridLayout {
 public:
  struct Cell {
    CGUIObject* control = nullptr;  // null for a spacer
    bool shaped = false;
    float width = 0.0f;   // read for a spacer only
    float height = 0.0f;  // read for a spacer only
  };
  using Row = std::vector<Cell>;
  using Rows = std::map<int, Row>;

  // Metrics are read each time they are needed; the area follows from the parent's size.
  void Init(const StylesGen::ILayout& metrics, float width, float height);

  void NextRow();
  void AddCell(CGUIObject* control);
  // A cell the keys never move the focus to: a display the user reads, never works.
  void AddCellNoFocus(CGUIObject* control);
  // The control must be a CKP4BGCompositeObject (it receives its shape).
  void AddShapedCell(CGUIObject* control);
  void AddSpacer(float width, float height);
  // Row < 0: the current row.
  void AddCellToRow(CGUIObject* control, int row, bool shaped);

  void SetRowAlignment(int alignment) { rowAlignments_[currentRow] = alignment; }
  void SetRowGap(const float& gap) { rowGaps_[currentRow] = gap; }
  void SetRowHorizontalGap(const float& gap) { rowHorizontalGaps_[currentRow] = gap; }
  void SetRowGapNormal() { SetRowGap(Metrics().GetVerticalGap()); }
  void SetRowGapLarge() { SetRowGap(Metrics().GetVerticalGapLarge()); }
  void SetRowGapSmall() { SetRowGap(Metrics().GetVerticalGapSmall()); }
  void UseNormalGap() { defaultRowGap = Metrics().GetVerticalGap(); }
  void UseLargeGap() { defaultRowGap = Metrics().GetVerticalGapLarge(); }
  void UseSmallGap() { defaultRowGap = Metrics().GetVerticalGapSmall(); }
  void UseZeroGap() { defaultRowGap = Metrics().GetVerticalGapZero(); }
  // Cell metric 8: the small row gap.
  void UseMetric8() { UseSmallGap(); }

  float GetRowGap(int row) const;
  float GetRowHorizontalGap(int row) const;
  int GetRowAlignment(int row) const;

  // The top the current row will stand at once arranged, from the rows above it as they are now.
  float GetCurrentRowTop() const;

  // PositionCells, then LinkNeighbours.
  void Arrange();
  void PositionCells();
  // Neighbour handles and shapes from the controls' present positions.
  void LinkNeighbours();
  // The container shape of cell `index` of row `row` (which holds `count` cells).
  int ComputeShape(int row, int index, int count, const Cell& cell) const;

  void SetRows(const Rows& rows) { rows_ = rows; }
  const Rows& GetRows() const { return rows_; }
  void ClearRows() { rows_.clear(); }
  // Rows, per-row settings and the current row; the metrics, the area and the defaults stay.
  void Clear();

  bool HasMetrics() const { return metrics_.has_value(); }
  // Throws std::logic_error before Init.
  const StylesGen::ILayout& Metrics() const;

  // Screens work on these directly: they move the area's top, choose row numbers themselves and
  // change the defaults (most often centre alignment and touching cells).
  CGUIRect area{0, 0, 0, 0};
  int currentRow = 0;
  int defaultAlignment = 0;
  float defaultRowGap = 0.0f;
  float defaultHorizontalGap = std::numeric_limits<float>::quiet_NaN();

 private:
  ObjectHandle_t FindNext(Rows::const_iterator row, std::size_t index) const;
  ObjectHandle_t FindPrevious(Rows::const_iterator row, std::size_t index) const;
  ObjectHandle_t FindAbove(Rows::const_iterator row, const CGUIObject& control) const;
  ObjectHandle_t FindBelow(Rows::const_iterator row, const CGUIObject& control) const;
  bool HasMatchingCell(int row, const Cell& cell) const;

  std::optional<StylesGen::ILayout> metrics_;
  Rows rows_;
  std::map<int, float> rowGaps_;
  std::map<int, float> rowHorizontalGaps_;
  std::map<int, int> rowAlignments_;
};

// The focus move of an arrow key along the grid's links, for the kit's hook after it tried the
// focused object's own link: from the focused object's parent up to the nearest ancestor inside
// `screen` that carries a link in that direction (controls hand the kit focus to an inner button,
// the links sit on the control). A link to nothing keeps the focus.
// False when no such ancestor exists or the target cannot take the focus; screens call it from
// MoveFocusInDirection.
bool MoveFocusAlongLinks(CGUICompositeObject& screen, CGUIDirection_t direction);
