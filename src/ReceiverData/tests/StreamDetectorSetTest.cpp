/*
 * Checks how StreamDetectorSet chooses its current detector and keeps its order. Next steps
 * through the order, MoveCurrentToFront puts the current entry first, and Reset starts again from
 * the front. Detectors are addressed by the index at which they were added, which stays the same
 * when the order changes.
 */
#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/CmrParser.h"
#include "ReceiverData/Parsers/NmeaStreamParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverData/Runtime/StreamDetectorSet.h"

namespace {

class StreamDetectorSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of this list fixes the indices: BWX is 0, NMEA is 1 and CMR is 2.
    for (ParserDataPtr prototype :
         {ParserDataPtr(new TUnknown<BwxParser>()), ParserDataPtr(new TUnknown<NmeaStreamParser>()),
          ParserDataPtr(new TUnknown<CmrParser>())}) {
      set_->AddDetector(prototype.get());
    }
  }
  std::string Current() const { return set_->GetCurrent() ? set_->GetCurrent()->GetName() : "none"; }

  boost::intrusive_ptr<StreamDetectorSet> set_{new StreamDetectorSet()};
};

TEST_F(StreamDetectorSetTest, SuccessfulDetectorMovesToTheFront) {
  EXPECT_EQ(Current(), "BWX");
  set_->Next();
  set_->MoveCurrentToFront();
  // Next went from 0 to 1, and 1 moved ahead of the others, which keep their relative order. The
  // front entry is then current.
  EXPECT_EQ(set_->GetOrder(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(Current(), "NMEA");
  set_->Next();
  set_->Next();
  set_->MoveCurrentToFront();
  // Two steps through 1, 0, 2 reach 2, which moves in front of 1 and 0.
  EXPECT_EQ(set_->GetOrder(), (std::vector<int>{2, 1, 0}));
  set_->Next();
  set_->Next();
  set_->Next();
  // Three steps go past the last of three entries; the set does not wrap round to the first.
  EXPECT_EQ(Current(), "none");
}

TEST_F(StreamDetectorSetTest, DisabledDetectorsAreNeverCurrent) {
  set_->SetDetectorEnabled(0, 0);
  EXPECT_EQ(Current(), "BWX");  // takes effect at the next move
  set_->Reset();
  EXPECT_EQ(Current(), "NMEA");
  set_->SetDetectorEnabled(2, 0);
  // With 0 and 2 disabled NMEA is the only choice, so the step finds no further detector.
  set_->Next();
  EXPECT_EQ(Current(), "none");
}

TEST_F(StreamDetectorSetTest, EntriesAreClonesAndOutOfRangeIsNull) {
  EXPECT_EQ(set_->GetDetectorCount(), 3);
  EXPECT_EQ(set_->GetDetectorName(-1), nullptr);
  EXPECT_EQ(set_->GetDetectorName(3), nullptr);
  EXPECT_FALSE(set_->IsDetectorEnabled(3));
  set_->SetDetectorAcceptUnknownIds(1, 1);
  set_->SetDetectorEnabled(2, 0);
  boost::intrusive_ptr<StreamDetectorSet> copy(set_->Clone());
  // The copy has a detector object of its own, yet carries over the accept setting and the
  // disabled state.
  EXPECT_NE(copy->GetDetector(1), set_->GetDetector(1));
  EXPECT_TRUE(copy->GetDetector(1)->UsesDefaultMaxLength());
  EXPECT_FALSE(copy->IsDetectorEnabled(2));
  EXPECT_STREQ(copy->GetDetectorName(0), "BWX");
}

TEST(StreamDetectorSetEmpty, HasNoCurrent) {
  boost::intrusive_ptr<StreamDetectorSet> set(new StreamDetectorSet());
  // Reset must cope with having no first entry and leave the current detector null.
  set->Reset();
  EXPECT_EQ(set->GetCurrent(), nullptr);
  EXPECT_FALSE(set->HasEnabledDetector());
}

}  // namespace
