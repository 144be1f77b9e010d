#include "ScreenFramework/Grid/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Controls/Basics/WidthMeasuredRow.h"

namespace {

constexpr ObjectHandle_t kNone = CGUIObject::NEIGHBOUR_NONE;

bool IsTarget(const CGUIObject& control) { return control.GetID() != 0 && !control.IsClickThrough(); }

ObjectHandle_t Handle(const CGUIObject& control) { return IsTarget(control) ? control.GetID() : 0; }

}  // namespace

void GridLayout::Init(const StylesGen::ILayout& metrics, float width, float height) {
  metrics_ = metrics;
  const float left = metrics.GetLeftBound();
  const float up = metrics.GetUpBound();
  area = CGUIRect(left, metrics.GetStatusBarHeight() + up, width - left, height - up - metrics.GetBottomLineHeight());
}

const StylesGen::ILayout& GridLayout::Metrics() const {
  if (!metrics_) throw std::logic_error("GridLayout used before Init");
  return *metrics_;
}

void GridLayout::NextRow() {
  if (rows_.count(currentRow) != 0) ++currentRow;
}

void GridLayout::AddCell(CGUIObject* control) { AddCellToRow(control, -1, false); }

void GridLayout::AddCellNoFocus(CGUIObject* control) {
  if (control) control->SetFocussable(false);
  AddCell(control);
}

void GridLayout::AddShapedCell(CGUIObject* control) { AddCellToRow(control, -1, true); }

void GridLayout::AddSpacer(float width, float height) { rows_[currentRow].push_back(Cell{nullptr, false, width, height}); }

void GridLayout::AddCellToRow(CGUIObject* control, int row, bool shaped) {
  rows_[row < 0 ? currentRow : row].push_back(Cell{control, shaped, 0.0f, 0.0f});
}

float GridLayout::GetRowGap(int row) const {
  const auto found = rowGaps_.find(row);
  return found != rowGaps_.end() ? found->second : defaultRowGap;
}

float GridLayout::GetRowHorizontalGap(int row) const {
  const auto found = rowHorizontalGaps_.find(row);
  if (found != rowHorizontalGaps_.end()) return found->second;
  if (!std::isnan(defaultHorizontalGap)) return defaultHorizontalGap;
  return Metrics().GetHorizontalGap();
}

int GridLayout::GetRowAlignment(int row) const {
  const auto found = rowAlignments_.find(row);
  return found != rowAlignments_.end() ? found->second : defaultAlignment;
}

float GridLayout::GetCurrentRowTop() const {
  float y = area.y1;
  for (const auto& [rowNumber, cells] : rows_) {
    if (rowNumber >= currentRow) break;
    float rowHeight = 0.0f;
    for (const Cell& cell : cells) rowHeight = std::max(rowHeight, cell.control ? cell.control->GetHeight() : cell.height);
    y += rowHeight + GetRowGap(rowNumber);
  }
  return y;
}

void GridLayout::Arrange() {
  PositionCells();
  LinkNeighbours();
}

void GridLayout::PositionCells() {
  float y = area.y1;
  for (const auto& [rowNumber, cells] : rows_) {
    WidthMeasuredRow measured;
    for (const Cell& cell : cells) {
      auto item = std::make_shared<CKP4WidthMeasuredItem>();
      item->SetWidth(cell.control ? cell.control->GetWidth() : cell.width);
      measured.Add(item);
    }
    measured.Distribute(area.x2 - area.x1, GetRowHorizontalGap(rowNumber), GetRowAlignment(rowNumber));
    float rowHeight = 0.0f;
    for (std::size_t n = 0; n < cells.size(); ++n) {
      const Cell& cell = cells[n];
      float height = cell.height;
      if (cell.control) {
        cell.control->SetXPos(area.x1 + measured.GetPosition(static_cast<int>(n)));
        cell.control->SetYPos(y);
        height = cell.control->GetHeight();
      }
      rowHeight = std::max(rowHeight, height);
    }
    y += rowHeight + GetRowGap(rowNumber);
  }
}

void GridLayout::LinkNeighbours() {
  CGUIObject* first = nullptr;
  CGUIObject* last = nullptr;
  for (auto row = rows_.begin(); row != rows_.end(); ++row) {
    const Row& cells = row->second;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      CGUIObject* control = cells[c].control;
      if (!control) continue;
      if (cells[c].shaped) {
        // Only styled composites enter shaped cells; anything else keeps its look.
        if (auto* styled = dynamic_cast<CKP4BGCompositeObject*>(control))
          styled->SetShape(ComputeShape(row->first, static_cast<int>(c), static_cast<int>(cells.size()), cells[c]));
      }
      control->SetRightNeighbour(FindNext(row, c));
      control->SetLeftNeighbour(FindPrevious(row, c));
      control->SetLowerNeighbour(FindBelow(row, *control));
      control->SetUpperNeighbour(FindAbove(row, *control));
      if (!first) first = control;
      last = control;
    }
  }
  if (first && last && first != last) {
    first->SetLeftNeighbour(last->GetID());
    last->SetRightNeighbour(first->GetID());
  }
}

ObjectHandle_t GridLayout::FindNext(Rows::const_iterator row, std::size_t index) const {
  for (std::size_t c = index + 1; c < row->second.size(); ++c) {
    const CGUIObject* control = row->second[c].control;
    if (control && IsTarget(*control)) return control->GetID();
  }
  for (auto below = std::next(row); below != rows_.end(); ++below)
    for (const Cell& cell : below->second)
      if (cell.control && IsTarget(*cell.control)) return cell.control->GetID();
  return kNone;
}

ObjectHandle_t GridLayout::FindPrevious(Rows::const_iterator row, std::size_t index) const {
  for (std::size_t c = index; c-- > 0;) {
    const CGUIObject* control = row->second[c].control;
    if (control && IsTarget(*control)) return control->GetID();
  }
  for (auto above = std::make_reverse_iterator(row); above != rows_.rend(); ++above)
    for (auto cell = above->second.rbegin(); cell != above->second.rend(); ++cell)
      if (cell->control && IsTarget(*cell->control)) return cell->control->GetID();
  return kNone;
}

ObjectHandle_t GridLayout::FindAbove(Rows::const_iterator row, const CGUIObject& current) const {
  const float cx = current.GetRelXPos();
  const float centre = cx + current.GetWidth() * 0.5f;
  for (auto above = std::make_reverse_iterator(row); above != rows_.rend(); ++above) {
    ObjectHandle_t result = 0;
    for (const Cell& cell : above->second) {
      if (!cell.control) continue;
      const CGUIObject& control = *cell.control;
      if (result == 0) result = Handle(control);
      if (control.GetRelXPos() >= centre) break;
      if (IsTarget(control) && control.GetRelXPos() + control.GetWidth() > cx) result = control.GetID();
    }
    if (result != 0) return result;
  }
  return kNone;
}

ObjectHandle_t GridLayout::FindBelow(Rows::const_iterator row, const CGUIObject& current) const {
  const float cx = current.GetRelXPos();
  const float cw = current.GetWidth();
  const float centre = cx + cw * 0.5f;
  for (auto below = std::next(row); below != rows_.end(); ++below) {
    ObjectHandle_t result = 0;
    for (auto cell = below->second.rbegin(); cell != below->second.rend(); ++cell) {
      if (!cell->control) continue;
      const CGUIObject& control = *cell->control;
      if (result == 0) result = Handle(control);
      if (control.GetRelXPos() + control.GetWidth() <= centre) break;
      if (IsTarget(control) && control.GetRelXPos() < cx + cw) result = control.GetID();
    }
    if (result != 0) return result;
  }
  return kNone;
}

bool GridLayout::HasMatchingCell(int row, const Cell& cell) const {
  const auto found = rows_.find(row);
  if (found == rows_.end()) return false;
  const float x = cell.control->GetRelXPos();
  for (const Cell& other : found->second) {
    if (!other.control) continue;
    const float otherX = other.control->GetRelXPos();
    if (otherX > x) return false;
    if (otherX == x && other.control->GetWidth() == cell.control->GetWidth() && other.shaped == cell.shaped)
      return true;
  }
  return false;
}

int GridLayout::ComputeShape(int row, int index, int count, const Cell& cell) const {
  using namespace StylesGen;
  if (rows_.size() == 1 || !cell.control) return sh_Single;
  const bool up = rows_.begin()->first < row && GetRowGap(row - 1) == 0.0f && HasMatchingCell(row - 1, cell);
  const bool down = rows_.rbegin()->first > row && GetRowGap(row) == 0.0f && HasMatchingCell(row + 1, cell);
  bool left = false;
  bool right = false;
  const auto found = rows_.find(row);
  if (found != rows_.end() && GetRowHorizontalGap(row) == 0.0f) {
    const Row& cells = found->second;
    const auto targetAt = [&cells](int c) {
      return c >= 0 && c < static_cast<int>(cells.size()) && cells[c].control && IsTarget(*cells[c].control);
    };
    left = index > 0 && targetAt(index - 1);
    right = index != count - 1 && targetAt(index + 1);
  }
  if (!up) {
    if (left && right) return sh_TopCenter;
    if (down) return left ? sh_TopRight : (right ? sh_TopLeft : sh_Top);
    return left ? sh_Right : (right ? sh_Left : sh_Single);
  }
  if (down) return left ? (right ? sh_CenterCenter : sh_CenterRight) : (right ? sh_CenterLeft : sh_Center);
  return left ? (right ? sh_BottomCenter : sh_BottomRight) : (right ? sh_BottomLeft : sh_Bottom);
}

void GridLayout::Clear() {
  ClearRows();
  rowGaps_.clear();
  rowHorizontalGaps_.clear();
  rowAlignments_.clear();
  currentRow = 0;
}

bool MoveFocusAlongLinks(CGUICompositeObject& screen, CGUIDirection_t direction) {
  // The kit has tried the focused object's own link before it asks the screen.
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  if (!focused || !focused->IsDescendantOf(&screen)) return false;
  for (CGUIObject* object = focused->GetParent(); object && object != &screen; object = object->GetParent()) {
    const ObjectHandle_t link = object->GetNeighbour(direction);
    if (link == CGUIObject::NEIGHBOUR_SEARCH) continue;
    if (link == CGUIObject::NEIGHBOUR_NONE) return true;
    CGUIObject* target = screen.GetObjectByID(link);
    return target && target != object && target->FocusFirst();
  }
  return false;
}
