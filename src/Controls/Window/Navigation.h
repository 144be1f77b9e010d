#pragma once
// The main window's focus-navigation policy: where an arrow key moves the focus along the
// neighbour ids (0 no neighbour, 1 on from the parent, else the neighbour's id), and which child
// of a container takes the focus when the container is asked for it. Moves stay inside
// the focused object's focus scope (an open message box). The window owns one policy and swaps it
// with the navigation mode. GUI thread only.

#include <memory>

#include "GuiKit/Object/CGUICompositeObject.h"

class Navigation {
 public:
  enum Type : int { kFirstLast = 0, kNearestObject = 1, kDummy = 2 };

  explicit Navigation(CGUICompositeObject& window) : window_(window) {}
  virtual ~Navigation() = default;
  virtual int GetType() const = 0;
  // Moves the focus from `object` in `direction` along the neighbour ids; true when some object
  // took it. False leaves the move to the window's searches.
  virtual bool Navigate(CGUIDirection_t direction, CGUIObject* object) { return Walk(direction, object); }
  // Gives the focus to a child of `container` for a move in `direction` that came out of the
  // object with `fromId` (0: from outside); true when one took it.
  virtual bool FindInContainer(CGUICompositeObject* container, CGUIDirection_t direction, ObjectHandle_t fromId) = 0;
  // A container asked to take the focus: during a move it continues the move into the container
  // (its direction and the id of the object it left towards its parent), outside a move it
  // searches rightwards from outside.
  virtual bool EnterContainer(CGUICompositeObject* container) {
    return FindInContainer(container, direction_, fromId_);
  }

  // False for a disabled or greyed-out candidate, else its focus request's answer.
  static bool TryFocus(CGUIObject* candidate);
  // The object's rectangle in the root's coordinates (its relative positions added up to and
  // including the root's).
  CGUIRect GetRectInRoot(const CGUIObject& object) const;

  // The policy of a type (any value but 0 and 1 gives the dummy one).
  static std::unique_ptr<Navigation> Make(int type, CGUICompositeObject& window);

 protected:
  // The neighbour walk of a move, inside its move state: an id names the object that gets the
  // focus (one that refuses is passed over to its own neighbour in the same direction), "leave"
  // goes on from the parent, "no neighbour" ends the walk.
  bool Walk(CGUIDirection_t direction, CGUIObject* object);

  // The state of the running move, back to its rest values when the move ends (also by a throw).
  class MoveScope {
   public:
    MoveScope(Navigation& navigation, CGUIDirection_t direction);
    ~MoveScope();
    MoveScope(const MoveScope&) = delete;
    MoveScope& operator=(const MoveScope&) = delete;

   private:
    Navigation& navigation_;
  };

  CGUICompositeObject& window_;
  bool moving_ = false;
  CGUIDirection_t direction_ = DIR_RIGHT;
  ObjectHandle_t fromId_ = NO_HANDLE;
};

// Never moves the focus; its focus requests report success doing nothing.
class DummyNavigation : public Navigation {
 public:
  using Navigation::Navigation;
  int GetType() const override { return kDummy; }
  bool Navigate(CGUIDirection_t, CGUIObject*) override { return false; }
  bool FindInContainer(CGUICompositeObject*, CGUIDirection_t, ObjectHandle_t) override { return true; }
  bool EnterContainer(CGUICompositeObject*) override { return true; }
};

// Follows the neighbour ids; a container it enters takes the child nearest to where the move
// started.
class NearestObjectNavigation : public Navigation {
 public:
  using Navigation::Navigation;
  int GetType() const override { return kNearestObject; }
  bool Navigate(CGUIDirection_t direction, CGUIObject* object) override;
  // The child nearest (city-block, centre to the reference point moved onto the edge the move
  // crosses) takes the focus first; of children at the same distance the later one is tried.
  bool FindInContainer(CGUICompositeObject* container, CGUIDirection_t direction, ObjectHandle_t fromId) override;
  void SetReferencePoint(eC_Value x, eC_Value y) { referenceX_ = x, referenceY_ = y; }

 private:
  eC_Value referenceX_ = 0;
  eC_Value referenceY_ = 0;
};

// Follows the neighbour ids; a container it enters takes its first child that accepts (right,
// down) or its last (left, up).
class FirstLastNavigation : public Navigation {
 public:
  using Navigation::Navigation;
  int GetType() const override { return kFirstLast; }
  // Right and down try the children from the first, left and up from the last.
  bool FindInContainer(CGUICompositeObject* container, CGUIDirection_t direction, ObjectHandle_t fromId) override;
};

// The geometric search in a direction among the direct children of `screen`: a candidate must
// share the rows (left, right) or the columns (up, down) of `from`, ends included, and lie
// strictly beyond it; the smallest gap wins, then the smallest offset across the move.
struct FocusCandidate {
  CGUIObject* object = nullptr;
  int gap = 0;
  int offset = 0;
};
bool MeasureInDirection(CGUIDirection_t direction, const CGUIObject& from, const CGUIObject& candidate,
                        FocusCandidate& measured);
// The direction search among the current screen's direct children.
bool FindFocusInDirection(CGUIDirection_t direction, const CGUIObject* from);
