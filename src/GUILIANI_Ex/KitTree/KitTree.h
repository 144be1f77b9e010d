#pragma once
// Small operations over the kit's object tree.

#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"

class CGUIObject;
class CGUICompositeObject;

// The object's own id, or, when it is 0 and the object has a parent, the parent's (and so on).
ObjectHandle_t FindObjectId(const CGUIObject* object);

// The hint of the nearest IHintable object from the object up through its parents; empty for
// null or when there is none.
eC_String GetHintText(const CGUIObject* object);

// Removes and deletes every child, from the last to the first.
void DeleteAllChildren(CGUICompositeObject& composite);
