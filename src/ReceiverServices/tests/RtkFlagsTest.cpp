// The RTK flag counting: flag words by engine and Y code as a table, the words without flags,
// satellites of real epoch records counted from their second epoch, and the reset.

#include "ReceiverServices/KezRtkFlagsListener.h"
#include "ReceiverServices/RtkFlagMessages.h"
#include "ReceiverServices/RtkFlagWord.h"

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"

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
    std::vector<EngineFlagCounters> totals(static_cast<std::size_t>(c.engines));
    CountRtkFlagWord(static_cast<std::int32_t>(c.word), c.engines, totals);
    EXPECT_EQ(totals, c.expected) << std::hex << c.word;
  }
}

// An epoch whose RTK solution is the record's.
class RecordEpoch : public IEpoch {
 public:
  explicit RecordEpoch(EpochRecordPtr record) : record_(std::move(record)) {}
  int AddRef() override { return ++references_; }
  int Release() override {
    const int left = --references_;
    if (left == 0) delete this;
    return left;
  }
  int GetMessageCount() override { return 0; }
  void GetMessage(boost::intrusive_ptr<IGnssMessage>& out, int) override { out.reset(); }
  void GetRecord(boost::intrusive_ptr<IEpochRecord>& out) override { out = record_.get(); }
  boost::intrusive_ptr<IEpochSolution> GetSolution() override { return &record_->Solution(); }
  boost::intrusive_ptr<ISatelliteCollection> GetSatellites() override { return nullptr; }

 private:
  EpochRecordPtr record_;
  int references_ = 0;
};

// One GPS satellite with both counters known and a flag word in the slots given (with a C/N0, so
// present); slot 1 carries a word too, which is never counted.
boost::intrusive_ptr<IEpoch> EpochWith(std::uint16_t counter2, const std::vector<int>& slots, std::int32_t word) {
  SatellitePtr satellite = SatelliteRecord::Acquire();
  satellite->SetIndex(7);
  satellite->SetStatus(0);
  satellite->SetCycleSlipsL1(3);
  satellite->SetCycleSlipsL2(counter2);
  for (int slot : slots) {
    satellite->SetCn0(slot, 40);
    satellite->SetSignalWord(slot, word);
  }
  EpochRecordPtr record = EpochRecord::Acquire();
  record->AddSatellite(satellite);
  return new RecordEpoch(record);
}

TEST(RtkFlagsTest, ASatelliteCountsFromItsSecondEpochWithBothCounters) {
  KezRtkFlagsListener listener(2);
  listener.OnEpoch(nullptr);
  EXPECT_FALSE(listener.HasData());
  const auto totals = [&listener] {
    std::vector<EngineFlagCounters> out{EngineFlagCounters{5, 5, 5, 5}};
    listener.GetTotals(out);
    return out;
  };
  listener.OnEpoch(EpochWith(0xFFFF, {0, 1, 2, 3}, 0));  // a counter unknown: not even seen
  listener.OnEpoch(EpochWith(4, {0, 1, 2, 3}, 0x11));   // first epoch: seen, nothing counted
  EXPECT_EQ(totals(), std::vector<EngineFlagCounters>(2));
  listener.OnEpoch(EpochWith(4, {0, 1, 2, 3}, 0x11));  // slots 0, 2 and 3: both engines L+Y-
  EXPECT_EQ(totals(), (std::vector<EngineFlagCounters>{{0, 3, 0, 0}, {0, 3, 0, 0}}));
  EXPECT_FALSE(listener.HasData()) << "the first engine has no L-Y- yet";
  listener.OnEpoch(EpochWith(4, {3}, 0));
  EXPECT_EQ(totals(), (std::vector<EngineFlagCounters>{{1, 3, 0, 0}, {1, 3, 0, 0}}));
  EXPECT_TRUE(listener.HasData());

  listener.Reset();
  EXPECT_EQ(totals(), std::vector<EngineFlagCounters>(2));
  EXPECT_FALSE(listener.HasData());
  listener.OnEpoch(EpochWith(4, {0}, 0));  // after the reset the satellite is new again
  EXPECT_EQ(totals(), std::vector<EngineFlagCounters>(2));

  KezRtkFlagsListener none(0);
  none.OnEpoch(EpochWith(4, {0}, 0));
  none.OnEpoch(EpochWith(4, {0}, 0));
  EXPECT_FALSE(none.HasData());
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
