#pragma once
// A behaviour attached to an object sees the object's click, press, release and raw events
// before the object does; true consumes the event. The object owns its behaviour.

#include "GuiKit/Core/CGUIStreamableObject.h"
#include "GuiKit/Core/KitTypes.h"

class CGUIEvent;
class CGUIObject;

class CGUIBehaviour : public CGUIStreamableObject {
 public:
  virtual bool DoClick(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoButtonDown(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoButtonUp(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoUserEvent(const CGUIEvent& event) { return false; }
};

// A behaviour that knows the object it is attached to; the object sets the link when the
// decorator is attached and clears it when it is replaced.
class CGUIBehaviourDecorator : public CGUIBehaviour {
 public:
  CGUIObject* GetAssociatedObject() const { return object_; }
  void SetAssociatedObject(CGUIObject* object) { object_ = object; }

 private:
  CGUIObject* object_ = nullptr;
};
