/*
 * Keeps three process-wide object pointers and moves the keyboard focus between objects. An arrow
 * move first settles the scope around the focused object, then tries an explicit neighbour, then
 * the root's hook, and last a search over the tree that scores candidates by the distance between
 * centres. The slots are plain pointers that own nothing, so Forget has to clear an object before
 * its memory goes. Handlers and hooks may change the slots or delete objects, which is why the
 * slots are read again after such calls.
 */
#include "GuiKit/Focus/CGUIFocus.h"

#include <cmath>
#include <limits>

#include "GuiKit/Object/CGUICompositeObject.h"

namespace {

struct Slots {
  CGUIObject* focused = nullptr;
  CGUIObject* pressed = nullptr;
  CGUIObject* highlighted = nullptr;
};

// Built on the first call, so a static initialiser elsewhere that asks for a slot finds them
// ready.
Slots& State() {
  static Slots slots;
  return slots;
}

struct Centre {
  eC_Value x, y;
};

Centre CentreOf(const CGUIObject& o) {
  CGUIRect r = o.GetAbsRect();
  return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

// Distance along the direction and sideways offset; false when `to` does not lie that way.
bool Offsets(Centre from, Centre to, CGUIDirection_t direction, eC_Value& along, eC_Value& aside) {
  // Y grows downwards, so up is from.y - to.y. The sideways offset keeps its sign; the caller
  // takes its absolute value.
  switch (direction) {
    case DIR_LEFT:
      along = from.x - to.x, aside = to.y - from.y;
      break;
    case DIR_RIGHT:
      along = to.x - from.x, aside = to.y - from.y;
      break;
    case DIR_UP:
      along = from.y - to.y, aside = to.x - from.x;
      break;
    case DIR_DOWN:
      along = to.y - from.y, aside = to.x - from.x;
      break;
  }
  // Strictly greater: an object level with the start along this axis does not count as lying that
  // way.
  return along > 0;
}

// Walks the tree depth first and carries the best candidate and its score through the recursion by
// reference. An object that is no candidate itself still has its children searched.
void Collect(CGUIObject* object, const CGUIObject* from, CGUIDirection_t direction, Centre origin,
             CGUIObject*& best, eC_Value& bestScore) {
  if (object->IsInvisible()) return;
  // The ancestors of the start are left out: they surround it, and their centres could otherwise
  // win the search.
  if (object != from && !from->IsDescendantOf(object) && object->CanTakeFocus()) {
    eC_Value along = 0, aside = 0;
    if (Offsets(origin, CentreOf(*object), direction, along, aside)) {
      // Sideways distance counts double: 100 along and 10 aside scores 120 and beats 60 along and
      // 40 aside, which scores 140.
      eC_Value score = along + 2 * std::fabs(aside);
      // On equal scores the object met first in tree order stays.
      if (score < bestScore) best = object, bestScore = score;
    }
  }
  if (!object->IsCompositeObject()) return;
  auto* composite = static_cast<CGUICompositeObject*>(object);
  for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) {
    Collect(composite->GetChild(i), from, direction, origin, best, bestScore);
  }
}

}  // namespace

CGUIObject* CGUIFocus::GetFocussedObject() { return State().focused; }

void CGUIFocus::SetFocussedObject(CGUIObject* object) {
  CGUIObject* old = State().focused;
  if (old == object) return;
  // The slot changes before any handler runs, so LoseFocus already sees the new object as focused,
  // and a handler that moves the focus again is noticed by the comparison below.
  State().focused = object;
  if (old) {
    old->InvalidateArea();
    // Taken before LoseFocus is called, since afterwards the pointer alone could not tell whether
    // the new object still exists.
    std::weak_ptr<const void> alive = object ? object->GetLifeToken() : std::weak_ptr<const void>();
    old->LoseFocus(object);
    // A handler may have deleted the new object or moved the focus elsewhere already.
    if (object && (alive.expired() || State().focused != object)) return;
  }
  if (object) {
    object->InvalidateArea();
    object->GetFocus();
  }
}

CGUIObject* CGUIFocus::GetPressedObject() { return State().pressed; }

void CGUIFocus::SetPressedObject(CGUIObject* object) { State().pressed = object; }

CGUIObject* CGUIFocus::GetHighlightedObject() { return State().highlighted; }

void CGUIFocus::SetHighlightedObject(CGUIObject* object) { State().highlighted = object; }

void CGUIFocus::Forget(const CGUIObject* object) {
  // One object can sit in several slots at once, so each slot is tested on its own.
  Slots& s = State();
  if (s.focused == object) s.focused = nullptr;
  if (s.pressed == object) s.pressed = nullptr;
  if (s.highlighted == object) s.highlighted = nullptr;
}

bool CGUIFocus::MoveFocus(CGUIObject* root, CGUIDirection_t direction) {
  if (!root) return false;
  CGUIObject* focused = State().focused;
  // With no focus, or a focus outside this root, there is no starting point: the direction is
  // ignored.
  if (!focused || (focused != root && !focused->IsDescendantOf(root))) return root->FocusFirst();

  CGUIObject* scope = GetFocusScope(focused, root);
  ObjectHandle_t neighbour = focused->GetNeighbour(direction);
  if (neighbour != CGUIObject::NEIGHBOUR_SEARCH && neighbour != CGUIObject::NEIGHBOUR_NONE &&
      scope->IsCompositeObject()) {
    CGUIObject* target = static_cast<CGUICompositeObject*>(scope)->GetObjectByID(neighbour);
    // A target that refuses the focus leaves the key to the hook below; the nearest search is then
    // skipped, because an explicit neighbour was named.
    if (target && target != focused && target->FocusFirst()) return true;
  }
  if (root->IsCompositeObject() && static_cast<CGUICompositeObject*>(root)->MoveFocusInDirection(direction)) {
    return true;
  }
  // The hook may have deleted the focused object; only search from one that still holds the focus.
  if (neighbour != CGUIObject::NEIGHBOUR_SEARCH || State().focused != focused) return false;
  // The scope is worked out afresh, since the hook may have changed the tree.
  CGUIObject* nearest = FindNearestInDirection(GetFocusScope(focused, root), focused, direction);
  return nearest && nearest->RequestFocus();
}

CGUIObject* CGUIFocus::GetFocusScope(CGUIObject* object, CGUIObject* root) {
  if (!object || (object != root && !object->IsDescendantOf(root))) return root;
  // Starts at the parent, so a focused object that is itself a scope moves within the scope around
  // it.
  for (CGUIObject* current = object->GetParent(); current; current = current->GetParent()) {
    if (current->IsFocusScope() || current == root) return current;
  }
  return root;
}

CGUIObject* CGUIFocus::FindNearestInDirection(CGUIObject* root, const CGUIObject* from,
                                              CGUIDirection_t direction) {
  if (!root || !from) return nullptr;
  CGUIObject* best = nullptr;
  // Starting at the largest value lets the first candidate in the right direction win; with none
  // the result stays null.
  eC_Value bestScore = std::numeric_limits<eC_Value>::max();
  Collect(root, from, direction, CentreOf(*from), best, bestScore);
  return best;
}
