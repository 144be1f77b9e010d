/*
 * Walks up parent links to find an id or a hint, and empties a composite; null objects are
 * accepted by the two lookups.
 */
#include "GUILIANI_Ex/KitTree/KitTree.h"

#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GuiKit/Object/CGUICompositeObject.h"

ObjectHandle_t FindObjectId(const CGUIObject* object) {
  while (object != nullptr) {
    // A root ends the search even with id 0: ids 0, 0, 7 going upwards give 7, while 0, 0 gives 0.
    if (object->GetID() != 0 || object->GetParent() == nullptr) return object->GetID();
    object = object->GetParent();
  }
  return 0;
}

eC_String GetHintText(const CGUIObject* object) {
  for (; object != nullptr; object = object->GetParent()) {
    // The nearest IHintable decides, even if its hint is empty.
    if (const auto* hintable = dynamic_cast<const IHintable*>(object)) return hintable->GetHint();
  }
  return eC_String();
}

void DeleteAllChildren(CGUICompositeObject& composite) {
  const std::size_t count = composite.GetNumberOfChildren();
  for (std::size_t i = 0; i < count; ++i) {
    // The count is read once and each pass removes one child, so the last index stays valid: 2, 1,
    // 0 for three children.
    CGUIObject* child = composite.GetChild(count - 1 - i);
    // Unlinked before deletion, so the composite never holds a pointer to a deleted child.
    composite.RemoveObject(child);
    delete child;
  }
}
