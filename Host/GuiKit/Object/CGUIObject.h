#pragma once
// The kit's object: a node of the GUI tree with a rectangle relative to its parent, an id, the
// interaction states and the event handlers. A parent composite owns its children.
//
// The implementation is split by concern: ObjectTree.cpp (parent, ids, lifetime),
// ObjectGeometry.cpp (position, size, alignment, invalidation), ObjectState.cpp (visible,
// disabled, greyed out, focussable, click-through, neighbours, behaviour), ObjectFocus.cpp
// (focus requests and notifications). Dispatch of input lives in Events/CGUIEventDispatcher.

#include <array>
#include <memory>

#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Object/CGUIBehaviour.h"

class CGUICompositeObject;

class CGUIObject : public CGUIBehaviour {
 public:
  // Adds the object to `parent` (when given), which then owns it.
  CGUIObject(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
             ObjectHandle_t id = NO_HANDLE);
  CGUIObject(const CGUIObject&) = delete;
  CGUIObject& operator=(const CGUIObject&) = delete;
  // Leaves the parent, the animation timer and the focus, pressed and highlighted slots.
  ~CGUIObject() override;

  // Tree and ids
  CGUICompositeObject* GetParent() const { return parent_; }
  // Moves the object to another parent (null: detached, then the caller owns it).
  virtual void SetParent(CGUICompositeObject* parent);
  ObjectHandle_t GetID() const { return id_; }
  void SetID(ObjectHandle_t id) { id_ = id; }
  virtual bool IsCompositeObject() const { return false; }
  // The topmost ancestor (the object itself when it has no parent).
  CGUIObject* GetRoot();
  bool IsDescendantOf(const CGUIObject* ancestor) const;  // false for the object itself

  // Geometry (relative to the parent; absolute = summed over the parents)
  eC_Value GetRelXPos() const { return x_; }
  eC_Value GetRelYPos() const { return y_; }
  eC_Value GetWidth() const { return width_; }
  eC_Value GetHeight() const { return height_; }
  eC_Value GetAbsXPos() const;
  eC_Value GetAbsYPos() const;
  CGUIRect GetRelRect() const { return {x_, y_, x_ + width_, y_ + height_}; }
  CGUIRect GetAbsRect() const;
  virtual void SetXPos(eC_Value x);
  virtual void SetYPos(eC_Value y);
  virtual void SetWidth(eC_Value width);
  virtual void SetHeight(eC_Value height);
  void SetRelRect(const CGUIRect& rect);
  bool IsInside(eC_Value absX, eC_Value absY) const { return GetAbsRect().Contains(absX, absY); }
  void AlignToParentLeft();
  void AlignToParentRight();
  void AlignToParentTop();
  void AlignToParentBottom();

  // Invalidation: marks the area for the next redraw of the current graphics wrapper.
  virtual void InvalidateArea();
  void InvalidateArea(const CGUIRect& absRect);

  // States
  virtual void SetInvisible(bool invisible);
  bool IsInvisible() const { return invisible_; }
  // Visible itself and through every ancestor.
  bool IsShown() const;
  // A greyed-out object refuses the focus and drops it; it draws itself grey.
  virtual void SetGrayedOut(bool grayedOut);
  bool IsGrayedOut() const { return grayedOut_; }
  // A disabled object takes no input: it is skipped by the hit test and refuses the focus.
  virtual void SetDisabled(bool disabled);
  bool IsDisabled() const { return disabled_; }
  void SetFocussable(bool focussable) { focussable_ = focussable; }
  bool IsFocussable() const { return focussable_; }
  // The object itself is skipped by the hit test; its children are still hit.
  void SetClickThrough(bool clickThrough) { clickThrough_ = clickThrough; }
  bool IsClickThrough() const { return clickThrough_; }
  // Arrow-key focus moves from inside a focus scope stay inside it (CGUIFocus::MoveFocus).
  void SetFocusScope(bool scope) { focusScope_ = scope; }
  bool IsFocusScope() const { return focusScope_; }

  // Neighbour ids for focus moves: NEIGHBOUR_SEARCH leaves the direction to the kit's own search,
  // NEIGHBOUR_NONE means nothing lies that way, any other value is the id of the neighbour.
  static constexpr ObjectHandle_t NEIGHBOUR_SEARCH = 0;
  static constexpr ObjectHandle_t NEIGHBOUR_NONE = 1;
  void SetNeighbour(CGUIDirection_t direction, ObjectHandle_t id) { neighbours_.at(direction) = id; }
  ObjectHandle_t GetNeighbour(CGUIDirection_t direction) const { return neighbours_.at(direction); }
  void SetLeftNeighbour(ObjectHandle_t id) { SetNeighbour(DIR_LEFT, id); }
  void SetRightNeighbour(ObjectHandle_t id) { SetNeighbour(DIR_RIGHT, id); }
  void SetUpperNeighbour(ObjectHandle_t id) { SetNeighbour(DIR_UP, id); }
  void SetLowerNeighbour(ObjectHandle_t id) { SetNeighbour(DIR_DOWN, id); }

  // Behaviour: the object owns it; setting a new one deletes the old one.
  void SetBehaviour(CGUIBehaviour* behaviour);
  CGUIBehaviour* GetBehaviour() const { return behaviour_.get(); }

  // Drawing and time. DoDraw draws the object's own content before its children; its result is
  // informational (children are drawn either way).
  virtual bool DoDraw() { return false; }
  // Called by the animation timer; `tickFactor` is 1 for a tick on time and 1 + lateness / period
  // for a late one.
  virtual void DoAnimate(const eC_Value& tickFactor) {}

  // Event handlers: true consumes the event, false passes it on to the parent. Coordinates are
  // absolute; a click from the action key comes with (-1, -1).
  bool DoClick(eC_Value absX, eC_Value absY) override { return false; }
  bool DoButtonDown(eC_Value absX, eC_Value absY) override { return false; }
  bool DoButtonUp(eC_Value absX, eC_Value absY) override { return false; }
  bool DoUserEvent(const CGUIEvent& event) override { return false; }
  virtual bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoDoubleClick(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoMouseEnter(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoMouseLeave(eC_Value absX, eC_Value absY) { return false; }
  virtual bool DoStepUp() { return false; }
  virtual bool DoStepDown() { return false; }

  // Focus. RequestFocus takes the focus when the object may hold it (focussable, shown, neither
  // greyed out nor disabled). FocusFirst answers whether the focus is now on the object or
  // inside it; composites try their children.
  bool CanTakeFocus() const;
  virtual bool RequestFocus();
  virtual bool FocusFirst();
  bool HasFocus() const;
  bool ContainsFocus() const;  // the object or one of its descendants holds the focus
  // Notifications of a focus change; by default passed on to the parent, so a container hears
  // about every change inside it. `next` is the object that takes the focus (may be null).
  virtual void GetFocus();
  virtual void LoseFocus(CGUIObject* next);

  // A token that expires with the object; the dispatcher uses it to stop walking a chain
  // whose objects a handler deleted.
  std::weak_ptr<const void> GetLifeToken() const { return life_; }

 private:
  friend class CGUICompositeObject;
  void DropFocusIfUnavailable();

  CGUICompositeObject* parent_ = nullptr;
  ObjectHandle_t id_;
  eC_Value x_, y_, width_, height_;
  bool invisible_ = false;
  bool grayedOut_ = false;
  bool disabled_ = false;
  bool focussable_ = true;
  bool clickThrough_ = false;
  bool focusScope_ = false;
  std::array<ObjectHandle_t, 4> neighbours_{};
  std::unique_ptr<CGUIBehaviour> behaviour_;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};
