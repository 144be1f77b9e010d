// The history's push rules and lookups.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreenFramework/Manager/ScreenHistory.h"

namespace {

// Reduces the history to its ids, oldest first, so that a whole sequence can be compared at once.
std::vector<int> Ids(const ScreenHistory& history) {
  std::vector<int> ids;
  for (const auto& entry : history.GetEntries()) ids.push_back(entry.screenId);
  return ids;
}

TEST(ScreenHistoryTest, PushesCutBackToAKnownIdAndHomeStartsAfresh) {
  struct Case {
    std::vector<int> before;
    int push;
    std::vector<int> after;
  };
  // An id already present cuts the list behind it: pushing 2 on 168, 1, 2, 3 drops only the 3. An
  // unknown id such as 7 is appended, and 168 leaves itself as the sole entry.
  const Case cases[] = {
      {{}, 5, {5}},
      {{168, 1, 2, 3}, 2, {168, 1, 2}},
      {{168, 1}, 168, {168}},
      {{168, 1, 2}, 2, {168, 1, 2}},
      {{168, 1}, 7, {168, 1, 7}},
      {{1, 2}, 1, {1}},
  };
  for (const Case& c : cases) {
    ScreenHistory history;
    for (int id : c.before) history.Push(id, nullptr);
    history.Push(c.push, nullptr);
    EXPECT_EQ(Ids(history), c.after) << "push " << c.push;
  }
}

TEST(ScreenHistoryTest, ARepeatedIdKeepsTheNewArguments) {
  ScreenHistory history;
  const auto first = std::make_shared<ScreenArgs>();
  const auto second = std::make_shared<ScreenArgs>();
  history.Push(168, nullptr);
  history.Push(3, first);
  history.Push(4, nullptr);
  // Pushing 3 again removes the 4 behind it and replaces the arguments of 3, leaving the two
  // entries 168 and 3.
  history.Push(3, second);
  EXPECT_EQ(history.GetEntry(3).args, second);
  EXPECT_EQ(history.GetEntries().size(), 2u);
}

TEST(ScreenHistoryTest, LookupsAnswerTheFallbackWhenNothingFits) {
  ScreenHistory history;
  // An empty history still answers an entry, with id 168, so a caller need not check for one.
  EXPECT_EQ(history.GetEntryBefore(3).screenId, 168);
  EXPECT_EQ(history.GetEntry(3).screenId, 168);
  history.Push(168, nullptr);
  history.Push(1, nullptr);
  history.Push(2, nullptr);
  EXPECT_EQ(history.GetEntryBefore(2).screenId, 1);
  EXPECT_EQ(history.GetEntryBefore(1).screenId, 168);
  // The first entry has nothing before it and 9 was never pushed; both end in the fallback.
  EXPECT_EQ(history.GetEntryBefore(168).screenId, 168);
  EXPECT_EQ(history.GetEntryBefore(168).args, nullptr);
  EXPECT_EQ(history.GetEntryBefore(9).screenId, 168);
}

}  // namespace
