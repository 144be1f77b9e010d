// The epoch record's lists, counts, DOP caches and recycling.

#include <gtest/gtest.h>

#include <cmath>

#include "ReceiverData/Epochs/EpochRecord.h"

namespace {

using WQRM::EpochRecord;
using WQRM::SatelliteRecord;

// Hands back the satellite with one reference, the caller's own; the index is the one field set
// here.
WQRM::SatellitePtr Satellite(int index) {
  WQRM::SatellitePtr s = SatelliteRecord::Acquire();
  s->SetIndex(index);
  return s;
}

TEST(EpochRecord, FreshRecordIsEmpty) {
  WQRM::EpochRecordPtr r = EpochRecord::Acquire();
  EXPECT_FALSE(r->HasFlags(0x1));
  // An empty mask asks for no bit, so it holds even while bit 0x1 is clear.
  EXPECT_TRUE(r->HasFlags(0));
  EXPECT_EQ(r->GetSatelliteCount(), 0);
  EXPECT_TRUE(std::isnan(r->GetCorrectionAge()));
  EXPECT_TRUE(std::isnan(r->GetAttitude()[0]));
  EXPECT_EQ(r->FindSatellite(5), nullptr);
  EXPECT_TRUE(std::isnan(r->GetPosition().GetGeodetic()[0]));
  EXPECT_EQ(r->GetCourse().GetSpeed(), 0.0);
  EXPECT_FALSE(r->Solution().HasPosition());
}

TEST(EpochRecord, SatelliteListAndIndex) {
  WQRM::EpochRecordPtr r = EpochRecord::Acquire();
  WQRM::SatellitePtr first = Satellite(7);
  r->AddSatellite(first);
  // A repeated index is stored, not merged: the count reaches 3 with two entries of index 7, and a
  // lookup by index gives the one added first.
  r->AddSatellite(Satellite(7));
  r->AddSatellite(Satellite(40));
  EXPECT_EQ(r->GetSatelliteCount(), 3);
  EXPECT_EQ(r->FindSatellite(7), first.get());
  // One reference belongs to the local pointer and one to the record's list. The other satellite
  // of index 7 is a separate object and does not change this count.
  EXPECT_EQ(first->GetReferenceCount(), 2);
  EXPECT_EQ(r->GetSatelliteAt(-1), nullptr);
  EXPECT_EQ(r->GetSatelliteAt(3), nullptr);
  EXPECT_EQ(r->GetSatelliteAt(2)->GetSystem(), 2);
  try {
    // GetSatelliteAt answers a bad position with null, while SatelliteAt throws. With three
    // entries, 3 is the first position past the end.
    r->SatelliteAt(3);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "array index out of range");
  }
  EXPECT_EQ(r->Solution().GetCount(), 3);
  EXPECT_EQ(r->Solution().GetItem(0), first.get());
}

TEST(EpochRecord, CountsPerSystemSumTheSbasCodesUnderFive) {
  WQRM::EpochRecordPtr r = EpochRecord::Acquire();
  // Code c is counted c + 1 times, so a total shows which codes went into it. Codes 4, 6 and 7
  // give 5 + 7 + 8 = 20 under system 5; the six counts of code 5 itself are not in that sum.
  for (int code = 0; code <= 8; ++code) {
    for (int i = 0; i < code + 1; ++i) r->CountTracked(code);
  }
  EXPECT_EQ(r->GetTrackedBySystem(5), 5 + 7 + 8);
  EXPECT_EQ(r->GetTrackedBySystem(1), 2);
  EXPECT_EQ(r->GetTrackedBySystem(9), 0);
  EXPECT_EQ(r->GetTrackedBySystem(-1), 0);
  EXPECT_EQ(r->GetUsedBySystem(1), 0);
}

TEST(EpochRecord, DopCaches) {
  WQRM::EpochRecordPtr r = EpochRecord::Acquire();
  WQRM::EpochDopRecord& dop = r->DopRecordImpl();
  dop.hdop = 3;
  dop.vdop = 4;
  // sqrt(3 * 3 + 4 * 4) = 5; this first read also fills the cache.
  EXPECT_EQ(dop.GetPdop(), 5.0);
  dop.hdop = 6;
  EXPECT_EQ(dop.GetPdop(), 5.0);  // cached
  // Without a TDOP there is no GDOP yet, and the NaN is not cached.
  EXPECT_TRUE(std::isnan(dop.GetGdop()));
  dop.tdop = 12;
  // sqrt(5 * 5 + 12 * 12) = 13 builds on the cached PDOP. From the new HDOP of 6 it would be
  // sqrt(36 + 16 + 144) = 14, so writing a field after the first read does not refresh what
  // depends on it.
  EXPECT_EQ(dop.GetGdop(), 13.0);  // retried once TDOP is known
}

TEST(EpochRecord, ResetOnLastReleaseKeepsOnlyBlockOneAndSolutionTypes) {
  // Raw pointers outlive the block without holding a count. They can still be read afterwards
  // because the pools keep released objects allocated.
  EpochRecord* address = nullptr;
  WQRM::SatelliteRecord* satellite = nullptr;
  {
    WQRM::EpochRecordPtr r = EpochRecord::Acquire();
    address = r.get();
    WQRM::SatellitePtr s = Satellite(3);
    satellite = s.get();
    r->AddSatellite(s);
    // Dropping the local reference leaves the record as the sole owner, so its reset must be what
    // releases the satellite.
    s.reset();
    r->SetFlags(0x1234);
    r->TimeRecord().blocks[0].wYear = 2024;
    r->TimeRecord().blocks[1].wYear = 2024;
    r->PositionRecord().solutionType = 4;
    r->PositionRecord().psByte7 = 9;
    r->PositionRecord().geodetic[0] = 1.0;
    r->DataLinks().push_back({});
    EXPECT_EQ(satellite->GetReferenceCount(), 1);
  }
  WQRM::EpochRecordPtr again = EpochRecord::Acquire();
  // The same address proves that the object was reused, so the values below are what the reset
  // left behind and not those of a newly built record.
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->GetFlags(), 0u);
  EXPECT_EQ(again->GetSatelliteCount(), 0);
  // The year and the two solution bytes survive although the flag word is zero again, so after
  // recycling these values alone do not show that new data has arrived.
  EXPECT_EQ(again->GetTime().GetReceiverTime()->wYear, 2024);
  EXPECT_EQ(again->GetTime().GetNmeaTime()->wYear, 0);
  EXPECT_EQ(again->GetPosition().GetSolutionType(), 4);
  EXPECT_EQ(again->GetPosition().GetPsByte7(), 9);
  EXPECT_TRUE(std::isnan(again->GetPosition().GetGeodetic()[0]));
  EXPECT_TRUE(again->GetDataLinks().empty());
  EXPECT_EQ(satellite->GetReferenceCount(), 0);  // back in its pool
}

TEST(EpochRecord, AReleaseBelowZeroResetsAndRecyclesAgain) {
  auto& pool = WQRM::EpochRecordPool::Instance();
  // detach gives up the smart pointer without releasing, so from here the test drives the count by
  // hand.
  EpochRecord* r = EpochRecord::Acquire().detach();
  const std::size_t before = pool.GetRecycledCount();
  EXPECT_EQ(r->Release(), 0);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  r->SetFlags(0x1234);
  EXPECT_EQ(r->Release(), 0);  // one release too many
  EXPECT_EQ(r->GetReferenceCount(), 0);
  EXPECT_EQ(r->GetFlags(), 0u);
  EXPECT_EQ(pool.GetRecycledCount(), before + 2);
  {
    // The pool now holds the object twice: taking both and dropping them puts it back once.
    WQRM::EpochRecordPtr a = EpochRecord::Acquire();
    WQRM::EpochRecordPtr b = EpochRecord::Acquire();
    EXPECT_EQ(a.get(), r);
    EXPECT_EQ(b.get(), r);
  }
  // Two takes bring the pool from before + 2 down to before. Both pointers share one count, which
  // reaches zero once, so a single entry returns.
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
}

}  // namespace
