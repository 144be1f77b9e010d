// The cycle-slip listener on messages of its own making: the field rules, arrival order, clearing
// and a long capture kept whole.

#include "ReceiverServices/Recording/Listener_CSS.h"

#include "FakeMessage.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

boost::intrusive_ptr<IGnssMessage> Line(const std::string& text) {
  return new Testing::FakeMessage("CycleSlip", "CSS", text);
}

TEST(CycleSlipListenerTest, FieldsRecordsAndTheirOrder) {
  Listener_CSS listener;
  const char* lines[] = {
      "CSS,1,2,3,4,5,6",
      "CSS,1,2,3,4,5,99999999999",  // beyond 32 bits
      "CSS,1,,2,3,4,5,6",           // an empty piece is dropped: still seven tokens
      "CSS,1,2,3,4,5",              // too few
      "CSS,1,2,3,4,5,6,7",          // too many
      "CSS,-7,2,3,4,5,x",           // a sign converts, a letter does not
  };
  for (const char* line : lines) listener.OnMessage(Line(line));
  std::vector<CycleSlipRecord> records;
  listener.CopyRecords(records);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].values, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(records[1].values[5], 2147483647);
  EXPECT_EQ(records[2].values, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(records[3].values[0], -7);
  EXPECT_EQ(records[3].values[5], 2147483647);
  listener.ClearRecords();
  listener.CopyRecords(records);
  EXPECT_TRUE(records.empty());
}

TEST(CycleSlipListenerTest, ALongCaptureKeepsEveryRecordUntilCleared) {
  Listener_CSS listener;
  constexpr int kLines = 100005;
  for (int i = 1; i <= kLines; ++i) listener.OnMessage(Line("CSS," + std::to_string(i) + ",0,0,0,0,0"));
  std::vector<CycleSlipRecord> records;
  listener.CopyRecords(records);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(records.front().values[0], 1);
  EXPECT_EQ(records.back().values[0], kLines);
}

}  // namespace
}  // namespace WQRM
