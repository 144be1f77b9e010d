/*
 * Exercises the ownership tree of GUI objects: an object constructed with a parent joins the end
 * of that parent's child list, and the parent deletes the children it still holds. That is why the
 * tests create objects with bare new and delete by hand only what they have detached or want to
 * watch being destroyed. The tree hangs below root_ from the KitTest fixture, which also supplies
 * the graphics wrapper whose invalidated area is checked. Tracked writes its ID into a vector when
 * it is destroyed, so deletion order can be compared as plain data.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"

namespace {

class Tracked : public CGUIObject {
 public:
  // The vector is borrowed and must outlive the object, because the destructor still writes to it.
  Tracked(CGUICompositeObject* parent, ObjectHandle_t id, std::vector<int>* deleted)
      : CGUIObject(parent, 0, 0, 10, 10, id), deleted_(deleted) {}
  // GetID() still works here, since the base part is destroyed only after this body has run.
  ~Tracked() override { deleted_->push_back(GetID()); }
  // Counts the call and then forwards it; without the forward the flag would never be set and
  // IsGrayedOut() would stay false.
  void SetGrayedOut(bool v) override {
    ++grayCalls;
    CGUIObject::SetGrayedOut(v);
  }
  int grayCalls = 0;

 private:
  std::vector<int>* deleted_;
};

}  // namespace

using ObjectTreeTest = KitTest;

TEST_F(ObjectTreeTest, ChildrenKeepCreationOrderAndBringToFrontMovesToTheEnd) {
  auto* box = new CGUICompositeObject(root_.get(), 0, 0, 100, 100, 10);
  auto* a = new CGUIObject(box, 0, 0, 1, 1, 11);
  auto* b = new CGUIObject(box, 0, 0, 1, 1, 12);
  auto* c = new CGUIObject(box, 0, 0, 1, 1, 13);
  ASSERT_EQ(box->GetNumberOfChildren(), 3u);
  EXPECT_EQ(box->GetChild(0), a);
  // An index equal to the child count gives null.
  EXPECT_EQ(box->GetChild(3), nullptr);
  // The order 11, 12, 13 becomes 12, 13, 11, so c slides from index 2 to 1.
  box->BringToFront(a);
  EXPECT_EQ(box->GetChild(0), b);
  EXPECT_EQ(box->GetChild(2), a);
  EXPECT_EQ(box->GetChildIndex(c), 1);
}

TEST_F(ObjectTreeTest, GetObjectByIdSearchesSelfThenChildrenDepthFirst) {
  auto* first = new CGUICompositeObject(root_.get(), 0, 0, 10, 10, 7);
  auto* deep = new CGUIObject(first, 0, 0, 1, 1, 8);
  auto* later = new CGUIObject(root_.get(), 0, 0, 1, 1, 8);  // same id, later in order
  EXPECT_EQ(root_->GetObjectByID(5), root_.get());
  // Both objects have ID 8. A breadth-first search would return later, which sits one level
  // higher; depth-first finishes the first child's subtree before moving on.
  EXPECT_EQ(root_->GetObjectByID(8), deep);
  EXPECT_EQ(root_->GetObjectByID(99), nullptr);
  first->SetParent(nullptr);  // detached: the search no longer sees it
  EXPECT_EQ(root_->GetObjectByID(8), later);
  // The root no longer deletes a detached subtree, so the test must; deep goes with it.
  delete first;
}

TEST_F(ObjectTreeTest, RemoveDetachesAndDestructorDeletesChildrenLastFirst) {
  std::vector<int> deleted;
  auto* box = new CGUICompositeObject(root_.get(), 0, 0, 10, 10);
  new Tracked(box, 1, &deleted);
  auto* kept = new Tracked(box, 2, &deleted);
  new Tracked(box, 3, &deleted);
  box->RemoveObject(kept);
  EXPECT_EQ(kept->GetParent(), nullptr);
  EXPECT_EQ(box->GetNumberOfChildren(), 2u);
  delete box;
  // Only 1 and 3 are still children, and deletion runs from the end of the list.
  EXPECT_EQ(deleted, (std::vector<int>{3, 1}));
  delete kept;  // the caller owns a removed object
  EXPECT_EQ(root_->GetNumberOfChildren(), 0u);
}

TEST_F(ObjectTreeTest, DeletingAChildLeavesItsParent) {
  auto* box = new CGUICompositeObject(root_.get(), 0, 0, 10, 10);
  auto* child = new CGUIObject(box, 0, 0, 1, 1);
  // The child has to take itself out of the list, or box would keep a dangling pointer and delete
  // it a second time.
  delete child;
  EXPECT_EQ(box->GetNumberOfChildren(), 0u);
}

TEST_F(ObjectTreeTest, AddingAnAncestorOrItselfIsRefused) {
  auto* outer = new CGUICompositeObject(root_.get(), 0, 0, 10, 10);
  auto* inner = new CGUICompositeObject(outer, 0, 0, 10, 10);
  // Accepting outer here would close a cycle of parents, and a recursive walk over the tree would
  // never end.
  inner->AddObject(outer);
  inner->AddObject(inner);
  EXPECT_EQ(outer->GetParent(), root_.get());
  EXPECT_EQ(inner->GetNumberOfChildren(), 0u);
}

TEST_F(ObjectTreeTest, AbsolutePositionsSumOverParentsAndAlignmentUsesTheParent) {
  auto* box = new CGUICompositeObject(root_.get(), 100, 50, 200, 100);
  auto* child = new CGUIObject(box, 10.5f, 20, 100, 40);
  // Left is 100 + 10.5 and top is 50 + 20; the other two numbers are the right and bottom edges,
  // 110.5 + 100 and 70 + 40.
  EXPECT_EQ(child->GetAbsRect(), CGUIRect(110.5f, 70, 210.5f, 110));
  child->AlignToParentBottom();
  child->AlignToParentLeft();
  // Bottom alignment gives y = 100 - 40 = 60.
  EXPECT_EQ(child->GetRelRect(), CGUIRect(0, 60, 100, 100));
  child->AlignToParentRight();
  EXPECT_EQ(child->GetRelXPos(), 100);

  auto* list = new CGUICompositeObject(root_.get(), 0, 0, 100, 300);
  new CGUIObject(list, 0, 99, 10, 30);
  auto* second = new CGUIObject(list, 0, 0, 10, 20);
  auto* third = new CGUIObject(list, 0, 0, 10, 5);
  // The first child is put at 0 whatever its own y of 99 was. The second follows at 0 + 30 + 2 =
  // 32 and the third at 32 + 20 + 2 = 54.
  list->ArrangeChildrenVertically(2);
  EXPECT_EQ(second->GetRelYPos(), 32);
  EXPECT_EQ(third->GetRelYPos(), 54);
}

TEST_F(ObjectTreeTest, DeepSettersReachEveryDescendantThroughItsOwnSetter) {
  std::vector<int> deleted;
  auto* box = new CGUICompositeObject(root_.get(), 0, 0, 10, 10);
  auto* inner = new CGUICompositeObject(box, 0, 0, 10, 10);
  auto* leaf = new Tracked(inner, 1, &deleted);
  box->SetGrayedOutDeep(true);
  EXPECT_TRUE(box->IsGrayedOut() && inner->IsGrayedOut() && leaf->IsGrayedOut());
  // One call shows that the virtual setter was used, and not more than once per descendant.
  EXPECT_EQ(leaf->grayCalls, 1);
  box->SetGrayedOutDeep(false);  // the value given is the value set
  EXPECT_FALSE(inner->IsGrayedOut() || leaf->IsGrayedOut());
  box->SetInvisibleDeep(true);
  box->SetDisabledDeep(true);
  EXPECT_TRUE(leaf->IsInvisible() && leaf->IsDisabled());
  inner->SetInvisible(false);
  EXPECT_FALSE(inner->IsShown());  // still hidden through its parent
  delete box;                      // before `deleted` goes out of scope
}

TEST_F(ObjectTreeTest, MovesInvalidateTheOldAndTheNewArea) {
  auto* child = new CGUIObject(root_.get(), 10, 10, 20, 20);
  // Without this pass the area invalidated by the construction would still be pending and would
  // mix with that of the moves.
  Step();  // draw the creation away
  EXPECT_FALSE(gfx_->HasInvalidatedArea());
  child->SetXPos(100);
  // The union of the old square (10 to 30) and the new one (100 to 120) along x.
  EXPECT_EQ(gfx_->GetInvalidatedRect(), CGUIRect(10, 10, 120, 30));
  child->SetYPos(-500);  // off screen: only the visible part counts
  EXPECT_EQ(gfx_->GetInvalidatedRect(), CGUIRect(10, 10, 120, 30));
}

TEST_F(ObjectTreeTest, SettingABehaviourDeletesTheOldOneAndLinksADecorator) {
  struct Gone : CGUIBehaviourDecorator {
    explicit Gone(bool* flag) : flag_(flag) {}
    ~Gone() override { *flag_ = true; }
    bool* flag_;
  };
  bool firstGone = false, secondGone = false;
  auto* object = new CGUIObject(root_.get(), 0, 0, 10, 10);
  auto* first = new Gone(&firstGone);
  object->SetBehaviour(first);
  EXPECT_EQ(first->GetAssociatedObject(), object);
  object->SetBehaviour(new Gone(&secondGone));
  EXPECT_TRUE(firstGone);
  // The object owns its current behaviour, so deleting the object sets the second flag.
  delete object;
  EXPECT_TRUE(secondGone);
}
