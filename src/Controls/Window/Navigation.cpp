/*
 * Moves the focus for an arrow key in two ways. Walk follows neighbour ids from the given object
 * until one accepts, and while it runs it keeps the direction and the object left in the policy,
 * so that a container asked for the focus on the way can pick a child through EnterContainer and
 * FindInContainer. FindFocusInDirection ignores the ids and ranks the current screen's direct
 * children by their geometry. Both offer the focus through TryFocus and go on to another object
 * when one refuses.
 */
#include "Controls/Window/Navigation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Controls/Base/FocusPolicy.h"
#include "Controls/Window/IMainWindowHost.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

// Neighbour ids with a meaning of their own; any other value names the neighbour.
constexpr ObjectHandle_t kNoNeighbour = 0;
constexpr ObjectHandle_t kToParent = 1;

}  // namespace

std::unique_ptr<Navigation> Navigation::Make(int type, CGUICompositeObject& window) {
  switch (type) {
    case kFirstLast:
      return std::make_unique<FirstLastNavigation>(window);
    case kNearestObject:
      return std::make_unique<NearestObjectNavigation>(window);
    default:
      return std::make_unique<DummyNavigation>(window);
  }
}

Navigation::MoveScope::MoveScope(Navigation& navigation, CGUIDirection_t direction) : navigation_(navigation) {
  navigation_.moving_ = true;
  navigation_.direction_ = direction;
  navigation_.fromId_ = NO_HANDLE;
}

// The rest values are what EnterContainer passes on outside a move: rightwards, from no object.
// Left unreset, a later plain focus request would search as if the old move still ran.
Navigation::MoveScope::~MoveScope() {
  navigation_.moving_ = false;
  navigation_.direction_ = DIR_RIGHT;
  navigation_.fromId_ = NO_HANDLE;
}

bool Navigation::Walk(CGUIDirection_t direction, CGUIObject* object) {
  const MoveScope move(*this, direction);
  if (!object) return false;
  if (direction != DIR_LEFT && direction != DIR_RIGHT && direction != DIR_UP && direction != DIR_DOWN) return false;
  // Ids are looked up from the focus scope, not from the window, so an id that names something
  // outside an open box is not found and ends the walk.
  CGUIObject* scope = CGUIFocus::GetFocusScope(object, &window_);
  auto* ids = scope->IsCompositeObject() ? static_cast<CGUICompositeObject*>(scope) : nullptr;
  // A chain of refusing objects that names one of them again ends the move instead of circling.
  std::vector<const CGUIObject*> passed{object};
  CGUIObject* from = object;
  // Climbing to the scope itself also ends the walk, which keeps a "to parent" chain from leaving
  // it.
  while (from && from != scope) {
    const ObjectHandle_t id = from->GetNeighbour(direction);
    if (id == kToParent) {
      // The move leaves this object for its parent: a container it enters next searches from it.
      fromId_ = from->GetID();
      from = from->GetParent();
      continue;
    }
    if (id == kNoNeighbour) return false;
    CGUIObject* found = ids ? ids->GetObjectByID(id) : nullptr;
    if (!found) return false;
    // The search moves on to a refusing object's own neighbour: with A to B to C and B disabled, C
    // gets the focus.
    if (TryFocus(found)) return true;
    if (found == from || std::find(passed.begin(), passed.end(), found) != passed.end()) return false;
    passed.push_back(found);
    from = found;
  }
  return false;
}

bool NearestObjectNavigation::Navigate(CGUIDirection_t direction, CGUIObject* object) {
  if (!object) return Walk(direction, object);
  // The reference point must be set before the walk, because a container entered on the way
  // measures its children from it.
  SetReferencePoint(object->GetAbsXPos(), object->GetAbsYPos());
  return Walk(direction, object);
}

bool Navigation::TryFocus(CGUIObject* candidate) {
  if (!candidate || candidate->IsDisabled() || candidate->IsGrayedOut()) return false;
  return candidate->FocusFirst();
}

// Adds up relative positions towards the window: a child at 10 in a panel at 100 in a window at 0
// has its left edge at 110. The sum stops at the window, or at the topmost parent if the object is
// not below it.
CGUIRect Navigation::GetRectInRoot(const CGUIObject& object) const {
  const CGUIObject* root = &window_;
  eC_Value left = 0;
  eC_Value top = 0;
  for (const CGUIObject* current = &object; current; current = current->GetParent()) {
    left += current->GetRelXPos();
    top += current->GetRelYPos();
    if (current == root) break;
  }
  return CGUIRect(left, top, left + object.GetWidth(), top + object.GetHeight());
}

bool FirstLastNavigation::FindInContainer(CGUICompositeObject* container, CGUIDirection_t direction, ObjectHandle_t) {
  if (!container) return false;
  const std::size_t count = container->GetNumberOfChildren();
  const bool forward = direction == DIR_RIGHT || direction == DIR_DOWN;
  for (std::size_t k = 0; k < count; ++k) {
    // With three children a move left tries the indices 2, 1, 0.
    CGUIObject* child = container->GetChild(forward ? k : count - 1 - k);
    if (!child) return false;
    if (TryFocus(child)) return true;
  }
  return false;
}

bool NearestObjectNavigation::FindInContainer(CGUICompositeObject* container, CGUIDirection_t direction,
                                              ObjectHandle_t fromId) {
  if (!container) return false;
  eC_Value x = referenceX_;
  eC_Value y = referenceY_;
  // An id found in the container means the move starts inside it; otherwise the container itself
  // supplies the edge.
  CGUIObject* found = fromId != NO_HANDLE ? container->GetObjectByID(fromId) : nullptr;
  const CGUIRect edge = GetRectInRoot(found ? *found : *container);
  // From inside the container the point moves onto the edge the move leaves by; from outside
  // onto the container's edge the move enters by.
  switch (direction) {
    // For a container spanning 100 to 300, a move left from outside measures from 300; from its
    // child spanning 150 to 200 it measures from 150. The other coordinate keeps the reference
    // point's value.
    case DIR_LEFT: x = found ? edge.x1 : edge.x2; break;
    case DIR_RIGHT: x = found ? edge.x2 : edge.x1; break;
    case DIR_UP: y = found ? edge.y1 : edge.y2; break;
    case DIR_DOWN: y = found ? edge.y2 : edge.y1; break;
    default: break;
  }
  std::map<float, CGUIObject*> byDistance;
  for (std::size_t i = 0; i < container->GetNumberOfChildren(); ++i) {
    CGUIObject* child = container->GetChild(i);
    if (!child) break;
    const CGUIRect r = GetRectInRoot(*child);
    const float cx = (r.x1 + r.x2) * 0.5f;
    const float cy = (r.y1 + r.y2) * 0.5f;
    // The square root keeps the order of the city-block distances: 30 across and 20 down give 100
    // and the key 10, 10 and 8 give 36 and the key 6, so the second is tried first.
    const float sum = 2 * std::fabs(cx - x) + 2 * std::fabs(cy - y);
    // A later child at the same distance replaces the earlier one.
    byDistance[static_cast<float>(std::sqrt(static_cast<double>(sum)))] = child;
  }
  for (const auto& entry : byDistance) {
    // The object just left is skipped, or the move could end where it began.
    if (fromId != NO_HANDLE && entry.second->GetID() == fromId) continue;
    if (TryFocus(entry.second)) return true;
  }
  return false;
}

namespace {

struct IntRect {
  int left, top, right, bottom;
};

// Fractions are cut off here, so gaps and offsets are compared as whole numbers.
IntRect AbsoluteOf(const CGUIObject& object) {
  const eC_Value x = object.GetAbsXPos();
  const eC_Value y = object.GetAbsYPos();
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + object.GetWidth()),
          static_cast<int>(y + object.GetHeight())};
}

// Ends count as shared: 0 to 50 and 50 to 90 overlap. The last two tests catch the case where the
// second range encloses the first.
bool Overlaps(int a1, int a2, int b1, int b2) {
  return (b1 >= a1 && b1 <= a2) || (b2 >= a1 && b2 <= a2) || (a1 >= b1 && a1 <= b2) || (a2 >= b1 && a2 <= b2);
}

}  // namespace

// Leaves `measured` untouched when it returns false.
bool MeasureInDirection(CGUIDirection_t direction, const CGUIObject& from, const CGUIObject& candidate,
                        FocusCandidate& measured) {
  const IntRect f = AbsoluteOf(from);
  const IntRect c = AbsoluteOf(candidate);
  const bool across = direction == DIR_LEFT || direction == DIR_RIGHT;
  const bool along = direction == DIR_UP || direction == DIR_DOWN;
  if (across && !Overlaps(f.top, f.bottom, c.top, c.bottom)) return false;
  if (along && !Overlaps(f.left, f.right, c.left, c.right)) return false;
  // The sums are twice the centres, which avoids halving: rows 50 to 100 and 60 to 110 give 150 -
  // 170 = -20, and squaring to 400 drops the side it lies on.
  const int rowOffset = (f.top + f.bottom) - (c.top + c.bottom);
  const int columnOffset = (f.left + f.right) - (c.left + c.right);
  switch (direction) {
    case DIR_LEFT:
      // An object that merely touches, with a gap of 0, is not beyond and is rejected.
      if (!(c.right < f.left)) return false;
      measured.gap = f.left - c.right;
      measured.offset = rowOffset * rowOffset;
      break;
    case DIR_RIGHT:
      if (!(c.left > f.right)) return false;
      measured.gap = c.left - f.right;
      measured.offset = rowOffset * rowOffset;
      break;
    case DIR_UP:
      if (!(c.bottom < f.top)) return false;
      measured.gap = f.top - c.bottom;
      measured.offset = columnOffset * columnOffset;
      break;
    case DIR_DOWN:
      if (!(c.top > f.bottom)) return false;
      measured.gap = c.top - f.bottom;
      measured.offset = columnOffset * columnOffset;
      break;
    default:
      return false;
  }
  measured.object = const_cast<CGUIObject*>(&candidate);
  return true;
}

bool FindFocusInDirection(CGUIDirection_t direction, const CGUIObject* from) {
  IMainWindowHost* host = GetMainWindowHost();
  CGUICompositeObject* screen = host ? host->GetCurrentScreenObject() : nullptr;
  if (!screen || !from) return false;
  std::vector<FocusCandidate> candidates;
  for (std::size_t i = 0; i < screen->GetNumberOfChildren(); ++i) {
    CGUIObject* child = screen->GetChild(i);
    if (!child) break;
    FocusCandidate measured;
    if (child != from && MeasureInDirection(direction, *from, *child, measured)) candidates.push_back(measured);
  }
  // Gap and offset pairs (10, 400), (10, 0), (5, 900) are tried as (5, 900), (10, 0), (10, 400).
  // The stable sort leaves full ties in child order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const FocusCandidate& a, const FocusCandidate& b) {
    return a.gap != b.gap ? a.gap < b.gap : a.offset < b.offset;
  });
  for (const FocusCandidate& candidate : candidates)
    if (Navigation::TryFocus(candidate.object)) return true;
  return false;
}
