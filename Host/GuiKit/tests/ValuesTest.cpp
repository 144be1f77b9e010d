/*
 * Covers the data classes behind the widgets: a table model that owns its items, a stepped range,
 * a value that converts between kinds, and the links between subjects and observers. Helper
 * classes record deletions and notifications in vectors, so ownership and order can be compared
 * directly. Those vectors are declared before the models that write to them, because a model still
 * deletes its remaining items when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GuiKit/Values/CGUIRange.h"
#include "GuiKit/Values/CGUISubject.h"
#include "GuiKit/Values/CGUITableModel.h"

namespace {

class CountedItem : public CGUIModelItem {
 public:
  CountedItem(int tag, std::vector<int>* deleted) : tag(tag), deleted_(deleted) {}
  ~CountedItem() override { deleted_->push_back(tag); }
  int tag;

 private:
  std::vector<int>* deleted_;
};

// Gives -1 for an empty cell, a position outside the table or an item of another type; the tags in
// use start at 0, so the two cannot be confused.
int TagAt(const CGUITableModel& model, int row, int col) {
  auto* item = dynamic_cast<CountedItem*>(model.GetItem(row, col));
  return item ? item->tag : -1;
}

}  // namespace

TEST(TableModelTest, SetItemClampsToTheLastExistingRowAndColumn) {
  std::vector<int> deleted;
  CGUITableModel model;
  EXPECT_EQ(model.AddColumn("Name"), 0);
  EXPECT_EQ(model.AddColumn("Value"), 1);
  model.AddRow();
  model.AddRow();
  // Tags run from 1 to 6 in this order. Tag 5 lands on (0,0) and replaces tag 1, and tag 6 lands
  // on (1,1) and replaces tag 2.
  struct Case {
    int row, col, landsRow, landsCol;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {7, 0, 1, 0}, {0, 9, 0, 1}, {-3, -1, 0, 0}, {5, 5, 1, 1}};
  int tag = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(model.SetItem(c.row, c.col, new CountedItem(++tag, &deleted)));
    EXPECT_EQ(TagAt(model, c.landsRow, c.landsCol), tag) << c.row << "," << c.col;
  }
  // Items replaced at (0,0) twice and (1,1) once were deleted on replacement.
  EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
  // Reading does not clamp as writing does: a row past the end gives null.
  EXPECT_EQ(model.GetItem(2, 0), nullptr);
  EXPECT_EQ(model.GetColumnName(1), eC_String("Value"));
  EXPECT_TRUE(model.GetColumnName(2).IsEmpty());
}

TEST(TableModelTest, EmptyModelRefusesAndDeletesTheItem) {
  std::vector<int> deleted;
  CGUITableModel model;
  model.AddColumn("only");
  // With no row there is no cell to clamp to. The model takes over the item even when it refuses
  // it, so the caller must not use or delete it afterwards.
  EXPECT_FALSE(model.SetItem(0, 0, new CountedItem(1, &deleted)));
  EXPECT_EQ(deleted, (std::vector<int>{1}));
}

TEST(TableModelTest, RemovingRowsDeletesTheirItems) {
  std::vector<int> deleted;
  {
    CGUITableModel model;
    model.AddColumn("c");
    for (int i = 0; i < 4; ++i) model.SetItem(model.AddRow(), 0, new CountedItem(i, &deleted));
    // The arguments are first row and count, so rows 1 and 2 go and the item tagged 3 moves up to
    // row 1.
    model.RemoveRows(1, 2);
    EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.GetNumberOfRows(), 2);
    EXPECT_EQ(TagAt(model, 1, 0), 3);
    model.RemoveRows(5);      // out of range: nothing
    model.AddColumn("late");  // existing rows get an empty cell
    EXPECT_EQ(model.GetItem(0, 1), nullptr);
  }
  // The last two items were deleted by the model's destructor at the end of the block.
  EXPECT_EQ(deleted.size(), 4u);
}

TEST(RangeTest, BoundsStepAndValueFollowTheRangeRules) {
  CGUIRange r(10, 0, 100, 10);
  // The maximum becomes 100 + 1. The span is then 1, so step 10 shrinks to 1, and the value is
  // pulled from 10 up to 100.
  r.SetMinimum(100);  // at the maximum: the maximum moves up
  EXPECT_EQ(r.GetMaximum(), 101);
  EXPECT_EQ(r.GetStep(), 1);  // the step shrank to the span
  EXPECT_EQ(r.GetValue(), 100);

  CGUIRange s(50, 0, 100, 10);
  s.SetMaximum(-5);  // at or below the minimum: the minimum moves down
  EXPECT_EQ(s.GetMinimum(), -6);
  EXPECT_EQ(s.GetValue(), -5);

  // A step of 0 is raised to 1, and one larger than the span is cut to it.
  CGUIRange t(0, 0, 100, 0);
  EXPECT_EQ(t.GetStep(), 1);
  t.SetStep(500);
  EXPECT_EQ(t.GetStep(), 100);
}

TEST(RangeTest, ValuesSnapToTheGridInsideTheBounds) {
  // The grid starts at the minimum, not at zero. 20 is halfway between 10 and 30 and rounds up;
  // 100 is within the bounds but gives 90, because the next grid point would be 110.
  CGUIRange r(0, 10, 100, 20);  // grid 10 30 50 70 90
  struct Case {
    int in, out;
  } cases[] = {{-50, 10}, {19, 10}, {20, 30}, {61, 70}, {95, 90}, {100, 90}, {1000, 90}};
  for (const auto& c : cases) {
    r.SetValue(c.in);
    EXPECT_EQ(r.GetValue(), c.out) << c.in;
  }
}

TEST(RangeTest, StepsFailAtTheEdgesWithoutChangingTheValue) {
  CGUIRange r(80, 0, 100, 10);
  EXPECT_TRUE(r.StepUp());
  EXPECT_TRUE(r.StepUp());
  EXPECT_EQ(r.GetValue(), 100);
  EXPECT_FALSE(r.StepUp());
  EXPECT_EQ(r.GetValue(), 100);
  r.SetValue(0);
  EXPECT_FALSE(r.StepDown());
  EXPECT_EQ(r.GetValue(), 0);
}

TEST(ValueTest, ConvertsBetweenKinds) {
  EXPECT_EQ(CGUIValue(3.9f).ToInt(), 3);
  // Conversion truncates towards zero; rounding down would give -4.
  EXPECT_EQ(CGUIValue(-3.9f).ToInt(), -3);
  EXPECT_EQ(CGUIValue(true).ToInt(), 1);
  EXPECT_EQ(CGUIValue(eC_String("12")).ToInt(), 12);
  EXPECT_FLOAT_EQ(CGUIValue(7).ToFloat(), 7.0f);
  EXPECT_EQ(CGUIValue(5).ToString(), eC_String("5"));
  EXPECT_EQ(CGUIValue(2.5f).GetType(), CGUIValue::TYPE_FLOAT);
}

namespace {
class Recorder : public CGUIObserver {
 public:
  void OnNotification(const CGUIValue& v, CGUIObject*) override { values.push_back(v.ToInt()); }
  std::vector<int> values;
};
}  // namespace

TEST(ObserverTest, SubjectNotifiesInOrderAndEachSideDetachesOnDestruction) {
  Recorder kept;
  auto subject = std::make_unique<CGUISubject>();
  {
    // Lives only in this block, so its destructor has to detach it before the second notification.
    Recorder gone;
    subject->AddObserver(&kept);
    subject->AddObserver(&gone);
    subject->AddObserver(&kept);  // once only
    EXPECT_EQ(subject->GetNumberOfObservers(), 2u);
    subject->NotifyObservers(CGUIValue(4), nullptr);
    EXPECT_EQ(gone.values, std::vector<int>{4});
  }
  EXPECT_EQ(subject->GetNumberOfObservers(), 1u);
  subject->NotifyObservers(CGUIValue(5), nullptr);
  EXPECT_EQ(kept.values, (std::vector<int>{4, 5}));
  // The reverse order: the subject goes first and must clear its link in kept, or the observer
  // would be left pointing to a deleted subject.
  subject.reset();
  EXPECT_EQ(kept.GetNumberOfSubjects(), 0u);
}
