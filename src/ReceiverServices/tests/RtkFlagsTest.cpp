// The RTK flag counting: flag words by engine and Y code as a table, the words without flags,
// satellites counted from their second epoch, and the reset.

#include "ReceiverServices/KezRtkFlagsListener.h"
#include "ReceiverServices/RtkFlagMessages.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

TEST(RtkFlagsTest, FlagWordsCountOncePerEngine) {
  struct Case {
    int engines;
    std::uint32_t word;
    std::vector<EngineFlagCounters> expected;  // {L-Y-, L+Y-, L-Y+, L+Y+}
  } cases[] = {
      // Engine 0 code 1, engine 1 code 9, the rest 0, Y 0.
      {6, 0x00000091u, {{0, 1, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}},
      // Codes 3 and 2, Y code 4 in bits 8-11.
      {2, 0x00000423u, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
      // No flag word at all.
      {2, 0xFFFFFFFFu, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      // Eight engines fill the word: there is no Y code.
      {8, 0x92100000u, {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0},
                        {0, 1, 0, 0}, {0, 1, 0, 0}}},
  };
  for (const Case& c : cases) {
    KezRtkFlagsListener listener(c.engines);
    listener.CountFlagWord(static_cast<std::int32_t>(c.word));
    std::vector<EngineFlagCounters> totals;
    listener.GetTotals(totals);
    EXPECT_EQ(totals, c.expected) << std::hex << c.word;
  }
}

TEST(RtkFlagsTest, HasDataAndReset) {
  KezRtkFlagsListener listener(2);
  EXPECT_FALSE(listener.HasData());
  listener.CountFlagWord(0x11);  // both engines flagged: the first engine's L-Y- stays 0
  EXPECT_FALSE(listener.HasData());
  listener.CountFlagWord(0);
  EXPECT_TRUE(listener.HasData());
  listener.Reset();
  std::vector<EngineFlagCounters> totals{EngineFlagCounters{5, 5, 5, 5}};
  listener.GetTotals(totals);
  EXPECT_EQ(totals, std::vector<EngineFlagCounters>(2));
  KezRtkFlagsListener none(0);
  none.CountFlagWord(0);
  EXPECT_FALSE(none.HasData());
  listener.OnEpoch(nullptr);
}

TEST(RtkFlagsTest, TheFiveMessagesOfTheBoardsFormat) {
  const MessageList list = RtkFlagMessageList(0.2);
  ASSERT_EQ(list.Entries().size(), 5u);
  const char* names[] = {"sc", "s2", "s3", "SC", "S2"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(list.Entries()[i].format, 2);
    EXPECT_EQ(list.Entries()[i].name, names[i]);
    EXPECT_EQ(list.Entries()[i].period, 0.2);
  }
}

}  // namespace
}  // namespace WQRM
