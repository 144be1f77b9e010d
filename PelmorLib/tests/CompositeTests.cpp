/*
 * Checks the classes that wrap or chain other transformations, using probes that shift coordinates
 * by a fixed step and write a letter and a sign to a shared log. The returned numbers show what
 * was computed; the log shows which links ran, in which order and direction, with + for a forward
 * and - for an inverse. A counter of destroyed probes shows who owns them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "ChainInspection.h"
#include "PelmorLib/PelmorGeoidAdapter.h"
#include "PelmorLib/PelmorHolder.h"
#include "PelmorLib/PelmorJointAdapter.h"
#include "TestSupport.h"

using PelmorTest::allNaN;
using PelmorTest::kNaN;
using PelmorTest::Probe;
using SpacialReferencing::PelmorGeoidAdapter;
using SpacialReferencing::PelmorHolder;
using SpacialReferencing::PelmorJointAdapter;

// A holder made with false swaps the two calls: its forward runs the probe's inverse (1 - 1 = 0)
// and its inverse runs the probe's forward, which logs b- and then b+.
TEST(PelmorHolder, RunsTheHeldObjectInItsDirection) {
  std::string log;
  PelmorHolder forwardHolder(new Probe('a', 1, &log), true);
  PelmorHolder inverseHolder(new Probe('b', 1, &log), false);
  double y1, y2, y3;
  ASSERT_TRUE(forwardHolder.forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 2);
  ASSERT_TRUE(inverseHolder.forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 0);
  ASSERT_TRUE(inverseHolder.inverse(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(log, "a+b-b+");
}

TEST(PelmorHolder, TurnsThrowsAndMissingObjectsIntoFailures) {
  PelmorHolder throwing(new Probe('t', 0, nullptr, Probe::Mode::Throw), true);
  PelmorHolder empty(nullptr, true);
  std::unique_ptr<PelmorHolder> fresh(throwing.create());
  for (const PelmorHolder* holder : {&throwing, &empty, fresh.get()}) {
    // Set to 0 before each call, so that the NaNs can only come from that call and not from the
    // one before.
    double y1 = 0, y2 = 0, y3 = 0;
    EXPECT_FALSE(holder->forward(1, 2, 3, y1, y2, y3));
    EXPECT_TRUE(allNaN(y1, y2, y3));
    y1 = y2 = y3 = 0;
    EXPECT_FALSE(holder->inverse(1, 2, 3, y1, y2, y3));
    EXPECT_TRUE(allNaN(y1, y2, y3));
  }
}

TEST(PelmorJointAdapter, RunsLinksInOrderAndInReverse) {
  std::string log;
  PelmorJointAdapter chain;
  chain.append(new Probe('A', 1, &log), true);
  chain.append(new Probe('B', 10, &log), false);
  double y1, y2, y3;
  ASSERT_TRUE(chain.forward(0, 0, 0, y1, y2, y3));  // B.inverse(A.forward(p))
  // 0 + 1 = 1, then 1 - 10 = -9. The way back turns order and directions round: 0 + 10 = 10, then
  // 10 - 1 = 9.
  EXPECT_EQ(y1, -9);
  EXPECT_EQ(log, "A+B-");
  log.clear();
  ASSERT_TRUE(chain.inverse(0, 0, 0, y1, y2, y3));  // A.inverse(B.forward(p))
  EXPECT_EQ(y1, 9);
  EXPECT_EQ(log, "B+A-");

  PelmorJointAdapter empty;
  // A chain without links succeeds and copies its input, a NaN included.
  ASSERT_TRUE(empty.forward(1, kNaN, 3, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_TRUE(std::isnan(y2));
  EXPECT_EQ(y3, 3);
}

TEST(PelmorJointAdapter, StopsAtTheFirstFailingOrThrowingLink) {
  for (Probe::Mode mode : {Probe::Mode::Fail, Probe::Mode::Throw}) {
    std::string log;
    PelmorJointAdapter chain;
    chain.append(new Probe('A', 1, &log), true);
    chain.append(new Probe('B', 1, &log, mode), true);
    chain.append(new Probe('C', 1, &log), true);
    double y1, y2, y3;
    EXPECT_FALSE(chain.forward(1, 2, 3, y1, y2, y3));
    EXPECT_TRUE(allNaN(y1, y2, y3));
    // The failing probe logs its call too, C is never reached, and A's good result is dropped for
    // NaNs.
    EXPECT_EQ(log, "A+B+");
  }
}

TEST(PelmorJointAdapter, AppendTakesOverAndClonesAreIndependent) {
  std::atomic<int> destroyed{0};
  auto chain = std::make_unique<PelmorJointAdapter>();
  chain->append(new Probe('A', 1, nullptr, Probe::Mode::Work, &destroyed), true);
  EXPECT_EQ(destroyed, 1);  // the object handed in is gone, the chain holds its clone
  chain->append(new Probe('B', 2, nullptr, Probe::Mode::Work, &destroyed), false);
  EXPECT_EQ(destroyed, 2);

  std::unique_ptr<PelmorJointAdapter> copy(chain->clone());
  using SpacialReferencing::ChainInspection;
  ASSERT_EQ(ChainInspection::links(*copy).size(), 2u);
  EXPECT_NE(ChainInspection::held(ChainInspection::links(*copy).front()),
            ChainInspection::held(ChainInspection::links(*chain).front()));
  EXPECT_TRUE(ChainInspection::isForward(ChainInspection::links(*copy).front()));
  EXPECT_FALSE(ChainInspection::isForward(ChainInspection::links(*copy).back()));
  copy.reset();
  // Clones count in the same counter: the 2 probes handed in and the copy's 2 make 4, and the
  // chain's own 2 bring it to 6 below.
  EXPECT_EQ(destroyed, 4);
  double y1, y2, y3;
  ASSERT_TRUE(chain->forward(0, 0, 0, y1, y2, y3));
  EXPECT_EQ(y1, -1);
  chain.reset();
  EXPECT_EQ(destroyed, 6);
}

TEST(PelmorGeoidAdapter, ChangesOnlyTheHeight) {
  std::string log;
  PelmorGeoidAdapter adapter;
  adapter.append(new Probe('H', 100, &log), true);  // moves the horizontal position too
  adapter.append(new Probe('G', 5, &log), true);
  adapter.append(new Probe('X', 1, &log), true);  // beyond the second link: never called
  double y1, y2, y3;
  ASSERT_TRUE(adapter.forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 2);
  EXPECT_EQ(y3, 108);  // (3 + 100) + 5
  EXPECT_EQ(log, "H+G+");
  // The inverse needs link 1 forward only for the position. Had its height been carried on, 108 +
  // 100 - 5 - 100 would give 103 instead of 3.
  log.clear();
  // Link 1 forward, the model's inverse with the caller's height, link 1 inverse.
  ASSERT_TRUE(adapter.inverse(1, 2, 108, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 2);
  EXPECT_EQ(y3, 3);  // (108 - 5) - 100
  EXPECT_EQ(log, "H+G-H-");
}

TEST(PelmorGeoidAdapter, NeedsTwoWorkingLinks) {
  PelmorGeoidAdapter single;
  single.append(new Probe('H', 1), true);
  double y1, y2, y3;
  EXPECT_FALSE(single.forward(1, 2, 3, y1, y2, y3));
  // With too few links the input is copied out (3, not 3 + 1), whereas a link that fails leaves
  // NaNs, as below.
  EXPECT_EQ(y3, 3);
  EXPECT_FALSE(single.inverse(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 1);

  PelmorGeoidAdapter failing;
  failing.append(new Probe('H', 1), true);
  failing.append(new Probe('G', 1, nullptr, Probe::Mode::Fail), true);
  EXPECT_FALSE(failing.forward(1, 2, 3, y1, y2, y3));
  EXPECT_TRUE(allNaN(y1, y2, y3));
  EXPECT_FALSE(failing.inverse(1, 2, 3, y1, y2, y3));
  EXPECT_TRUE(allNaN(y1, y2, y3));
}
