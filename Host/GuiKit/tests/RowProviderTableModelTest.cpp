// The provider-backed table: rows are asked for a page at a time as they are read, kept pages are
// not read again, the oldest page goes when too many are kept, and failures give empty cells.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GuiKit/Values/CGUIRowProviderTableModel.h"

namespace {

class TaggedItem : public CGUIModelItem {
 public:
  explicit TaggedItem(int tag) : tag(tag) {}
  int tag;
};

// Row r holds the tag r in column 0 and nothing in column 1; every read is recorded.
class CountingProvider : public IGUIRowProvider {
 public:
  explicit CountingProvider(int rows) : rows_(rows) {}
  int GetRowCount() const override { return rows_; }
  bool ReadRows(int first, int count, std::vector<Row>& rows) override {
    reads.emplace_back(first, count);
    if (failing) return false;
    for (int r = first; r < first + count; ++r) {
      Row row;
      row.push_back(std::make_unique<TaggedItem>(r));
      row.emplace_back();
      rows.push_back(std::move(row));
    }
    return true;
  }
  std::vector<std::pair<int, int>> reads;
  bool failing = false;

 private:
  int rows_;
};

int TagAt(const CGUITableModel& model, int row, int column = 0) {
  auto* item = dynamic_cast<TaggedItem*>(model.GetItem(row, column));
  return item ? item->tag : -1;
}

using Reads = std::vector<std::pair<int, int>>;

TEST(RowProviderTableModelTest, ReadsOnlyThePagesOfTheRowsAskedFor) {
  auto provider = std::make_shared<CountingProvider>(105);
  CGUIRowProviderTableModel model(provider, 10, 2);
  model.AddColumn(eC_String(L"Tag"));
  model.AddColumn(eC_String(L"Empty"));
  EXPECT_EQ(model.GetNumberOfRows(), 105);
  EXPECT_TRUE(provider->reads.empty()) << "making the model reads no rows";

  EXPECT_EQ(TagAt(model, 0), 0);
  EXPECT_EQ(TagAt(model, 9), 9);
  EXPECT_EQ(model.GetItem(3, 1), nullptr) << "an empty cell";
  EXPECT_EQ(provider->reads, (Reads{{0, 10}}));

  // The last page is short; past the end, before the start and past the columns nothing is read.
  EXPECT_EQ(TagAt(model, 104), 104);
  EXPECT_EQ(model.GetItem(105, 0), nullptr);
  EXPECT_EQ(model.GetItem(-1, 0), nullptr);
  EXPECT_EQ(model.GetItem(50, 2), nullptr);
  EXPECT_EQ(provider->reads, (Reads{{0, 10}, {100, 5}}));

  // Two pages are kept: the most recently used one survives a third read, the other is read again.
  EXPECT_EQ(TagAt(model, 5), 5);
  EXPECT_EQ(TagAt(model, 55), 55);
  EXPECT_EQ(TagAt(model, 1), 1);
  EXPECT_EQ(TagAt(model, 100), 100);
  EXPECT_EQ(provider->reads, (Reads{{0, 10}, {100, 5}, {50, 10}, {100, 5}}));
  EXPECT_EQ(model.GetPageReads(), 4);
}

TEST(RowProviderTableModelTest, AFailedReadGivesEmptyCellsAndIsTriedAgain) {
  auto provider = std::make_shared<CountingProvider>(30);
  CGUIRowProviderTableModel model(provider, 10);
  model.AddColumn(eC_String(L"Tag"));
  provider->failing = true;
  EXPECT_EQ(model.GetItem(12, 0), nullptr);
  provider->failing = false;
  EXPECT_EQ(TagAt(model, 12), 12);
  EXPECT_EQ(provider->reads, (Reads{{10, 10}, {10, 10}}));
}

TEST(RowProviderTableModelTest, RefreshTakesTheCountAgainAndForgetsThePages) {
  auto provider = std::make_shared<CountingProvider>(0);
  CGUIRowProviderTableModel empty(provider, 10);
  empty.AddColumn(eC_String(L"Tag"));
  EXPECT_EQ(empty.GetNumberOfRows(), 0);
  EXPECT_EQ(empty.GetItem(0, 0), nullptr);
  EXPECT_TRUE(provider->reads.empty());

  auto twenty = std::make_shared<CountingProvider>(20);
  CGUIRowProviderTableModel model(twenty, 10);
  model.AddColumn(eC_String(L"Tag"));
  EXPECT_EQ(TagAt(model, 3), 3);
  model.Refresh();
  EXPECT_EQ(TagAt(model, 3), 3);
  EXPECT_EQ(twenty->reads, (Reads{{0, 10}, {0, 10}}));
}

}  // namespace
