#include "Controls/Window/Navigation.h"

#include <vector>

#include "Controls/Base/FocusPolicy.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

// The object with the id nearest to `from`: inside each ancestor in turn, from the parent up to
// the focus scope.
CGUIObject* FindNear(CGUIObject* from, ObjectHandle_t id, const CGUIObject* limit) {
  for (CGUICompositeObject* scope = from->GetParent(); scope; scope = scope->GetParent()) {
    CGUIObject* found = scope->GetObjectByID(id);
    if (found && found != from) return found;
    if (scope == limit) break;
  }
  return nullptr;
}

void CollectFocusable(CGUIObject* object, std::vector<CGUIObject*>& out) {
  if (!object->IsShown() || object->IsDisabled() || object->IsGrayedOut()) return;
  if (object->CanTakeFocus()) {
    out.push_back(object);
    return;
  }
  if (!object->IsCompositeObject()) return;
  auto* composite = static_cast<CGUICompositeObject*>(object);
  for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) CollectFocusable(composite->GetChild(i), out);
}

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

CGUIObject* Navigation::FollowNeighbours(CGUIObject* object, CGUIDirection_t direction,
                                         CGUIObject*& searchFrom) const {
  searchFrom = nullptr;
  const CGUIObject* scope = CGUIFocus::GetFocusScope(object, &window_);
  for (CGUIObject* current = object; current && current != scope; current = current->GetParent()) {
    const ObjectHandle_t id = current->GetNeighbour(direction);
    if (id == CGUIObject::NEIGHBOUR_SEARCH) {
      searchFrom = current;
      return nullptr;
    }
    if (id != CGUIObject::NEIGHBOUR_NONE) return FindNear(current, id, scope);
  }
  return nullptr;
}

bool NearestObjectNavigation::MoveFocus(CGUIObject* object, CGUIDirection_t direction) {
  if (!object) return false;
  CGUIObject* searchFrom = nullptr;
  if (CGUIObject* target = FollowNeighbours(object, direction, searchFrom)) return target->FocusFirst();
  if (!searchFrom) return false;
  CGUIObject* nearest =
      CGUIFocus::FindNearestInDirection(CGUIFocus::GetFocusScope(object, &window_), object, direction);
  return nearest && nearest->FocusFirst();
}

bool NearestObjectNavigation::FocusInside(CGUIObject* object) { return FocusInsideObject(object); }

bool FirstLastNavigation::MoveFocus(CGUIObject* object, CGUIDirection_t direction) {
  if (!object) return false;
  CGUIObject* searchFrom = nullptr;
  if (CGUIObject* target = FollowNeighbours(object, direction, searchFrom)) return target->FocusFirst();
  if (!searchFrom) return false;
  CGUICompositeObject* scope = searchFrom->GetParent();
  if (!scope) return false;
  std::vector<CGUIObject*> candidates;
  CollectFocusable(scope, candidates);
  if (candidates.empty()) return false;
  int index = -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i] == object || object->IsDescendantOf(candidates[i])) index = static_cast<int>(i);
  }
  const int count = static_cast<int>(candidates.size());
  const bool forward = direction == DIR_DOWN || direction == DIR_RIGHT;
  const int next = index < 0 ? (forward ? 0 : count - 1) : (index + (forward ? 1 : count - 1)) % count;
  return candidates[next]->FocusFirst();
}

bool FirstLastNavigation::FocusInside(CGUIObject* object) { return FocusInsideObject(object); }

bool Navigation::FocusInsideObject(CGUIObject* object) {
  if (!object) return false;
  // The container's own FocusFirst asks the policy: only its children are asked here.
  if (object->IsCompositeObject()) return FocusFirstChild(*static_cast<CGUICompositeObject*>(object));
  return object->RequestFocus();
}
