/*
 * Checks the id arithmetic on generators local to each test, so no position carries over.
 */
#include <gtest/gtest.h>

#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"

TEST(ObjectIdGeneratorTest, ControlsOfAScreenFollowTheScreenIdInTheirBlock) {
  ObjectIdGenerator ids;
  ids.SetBlock(53);
  EXPECT_EQ(ids.GetScreenObjectId(), 5300096);
  EXPECT_EQ(ids.GetOrCreate(0), 5300098);
  EXPECT_EQ(ids.GetOrCreate(0), 5300099);
  // Covers 5300100 to 5300102, so the next single id is 5300103.
  EXPECT_EQ(ids.Reserve(3), 5300100);
  EXPECT_EQ(ids.GetOrCreate(0), 5300103);
}

TEST(ObjectIdGeneratorTest, AFreshGeneratorNeverHandsOutTheNoNeighbourId) {
  ObjectIdGenerator created;
  EXPECT_EQ(created.GetOrCreate(0), 98);
  ObjectIdGenerator reserving;
  EXPECT_EQ(reserving.Reserve(2), 98);
  EXPECT_EQ(reserving.GetOrCreate(0), 100);
}

TEST(ObjectIdGeneratorTest, AGivenIdIsKeptAndDoesNotAdvance) {
  ObjectIdGenerator ids;
  ids.SetBlock(7);
  // A given id comes back even though it lies outside block 7.
  EXPECT_EQ(ids.GetOrCreate(4), 4);
  EXPECT_EQ(ids.GetOrCreate(0), 700098);
}

TEST(ObjectIdGeneratorTest, RewindStartsTheBlockAgain) {
  ObjectIdGenerator ids;
  ids.SetBlock(168);
  ids.GetOrCreate(0);
  ids.Reserve(10);
  ids.Rewind();
  EXPECT_EQ(ids.GetOrCreate(0), 16800098);
  // SetBlock rewinds by itself: block 0 starts at 98 without a Rewind call.
  ids.SetBlock(0);
  EXPECT_EQ(ids.GetOrCreate(0), 98);
}
