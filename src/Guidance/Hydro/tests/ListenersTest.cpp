/*
 * Feeds hand-built message bodies to the PV, VG, PG and BL listeners and reads the outcome as
 * copies of one shared FixRecords, the only channel between a listener and its readers. The bundle
 * tests put recording models behind a lookup function and check which subscriptions are asked for,
 * kept and removed as that lookup's answer changes. The last test writes from one thread while
 * another copies, to show that a position and its solution type are published together.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Fakes.h"
#include "Guidance/Hydro/ReceiverListeners.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverConnection/tests/RecordingReceiverModel.h"

namespace {

class RecordingModel : public ReceiverModelTesting::RecordingReceiverModel {
 public:
  RecordingModel() : RecordingReceiverModel(0) {}
};

// The empty braces initialise the fields that are not set here, so no expectation rests on
// leftover stack bytes.
HydroGuidance::PvBody Pv(double x, std::uint8_t solution) {
  HydroGuidance::PvBody body{};
  body.x = x;
  body.solutionType = solution;
  return body;
}

}  // namespace

TEST(HydroListenersTest, BestSolutionRisesUntilFixedAndShortBodiesRepublish) {
  HydroGuidance::FixRecords records;
  HydroGuidance::HGPVListener pv(records);
  // The best type goes 1, 3, 3, 4, 4: a 2 after a 3 does not lower it and a 5 does not replace the
  // fixed 4. The radius moves only with the best type, so the third step still expects 6.3e6
  // although its x is 6.2e6, while receiver.pv follows every message.
  const struct {
    double x;
    std::uint8_t solution;
    int best;
    double radius;  // of the step angle
  } steps[] = {{6.4e6, 1, 1, 6.4e6}, {6.3e6, 3, 3, 6.3e6}, {6.2e6, 2, 3, 6.3e6}, {6.1e6, 4, 4, 6.1e6}, {6.0e6, 5, 4, 6.1e6}};
  for (const auto& s : steps) {
    const auto body = Pv(s.x, s.solution);
    pv.OnMessage(HydroTest::Frame("PV", &body, 45));
    const auto fix = records.Copy();
    EXPECT_EQ(fix.bestSolutionType, s.best);
    EXPECT_DOUBLE_EQ(fix.stepAngle3m, std::atan(3.0 / s.radius));
    EXPECT_EQ(fix.receiver.pv.x, s.x);
  }

  HydroGuidance::HGVGListener vg(records);
  const HydroGuidance::VgBody short15{1, 2, 3, {0, 0, 0, 0}};
  // Length 15 is one byte short of a full body. Before any full one the record reads zero; after
  // the 16-byte message a short body carrying nines leaves 1, 2, 3 in place, so its contents are
  // never taken.
  vg.OnMessage(HydroTest::Frame("VG", &short15, 15));
  EXPECT_EQ(records.Copy().receiver.vg, Yt::YVector3f(0, 0, 0));
  vg.OnMessage(HydroTest::Frame("VG", &short15, 16));
  const HydroGuidance::VgBody other{9, 9, 9, {0, 0, 0, 0}};
  vg.OnMessage(HydroTest::Frame("VG", &other, 15));
  EXPECT_EQ(records.Copy().receiver.vg, Yt::YVector3f(1, 2, 3));

  HydroGuidance::HGPGListener pg(records);
  const HydroGuidance::PgBody geo{0.9, 0.2, 45, 0.01f, 4};
  pg.OnMessage(HydroTest::Frame("PG", &geo, 29));
  EXPECT_EQ(records.Copy().receiver.pg, Yt::YVector3d(0.9, 0.2, 45));
  EXPECT_EQ(records.Copy().receiver.pgSolutionType, 4);

  HydroGuidance::HGBLListener bl(records);
  const HydroGuidance::BlBody base{1, 2, 3, 0.1f, 5, {0, 0, 0, 0}};
  bl.OnMessage(HydroTest::Frame("BL", &base, 33));
  EXPECT_EQ(records.Copy().baseline.baseline, Yt::YVector3d(1, 2, 3));
  EXPECT_EQ(records.Copy().baseline.blSolutionType, 5);
}

TEST(HydroListenersTest, BundleSubscribesRetriesAndUnsubscribesThroughTheModelOfEachCall) {
  HydroGuidance::FixRecords records;
  WQRM::ReceiverModelPtr first(new RecordingModel);
  auto* model = static_cast<RecordingModel*>(first.get());
  // Must be set before the bundle exists, because its constructor already subscribes.
  model->refused = {"BL", "VG"};
  // The lookup below captures this variable by reference, so assigning to it changes what the next
  // call on the bundle finds.
  WQRM::ReceiverModelPtr current = first;
  WQRM::ReceiverModelPtr second(new RecordingModel);
  {
    HydroGuidance::ReceiverListeners bundle([&] { return current; }, records);
    EXPECT_EQ(model->parameters, std::vector<std::string>{"/par/pos/pd/hd/mode=on@3000"});
    EXPECT_EQ(model->subscribeCalls, (std::vector<std::string>{"BWX:PV", "BWX:PG", "BWX:VG", "BWX:BL"}));
    // IsSubscribed counts in the order of the calls above, so 2 is "VG", one of the two refused.
    EXPECT_FALSE(bundle.IsSubscribed(2));
    model->refused = {"BL"};
    // Only the failed ones are asked again; "BL" is not required.
    EXPECT_TRUE(bundle.Subscribe());
    // Four calls from the constructor plus the two retries, "VG" before "BL". Subscribe answers
    // true although "BL" is refused again.
    EXPECT_EQ(model->subscribeCalls.size(), 6u);
    EXPECT_EQ(model->subscribeCalls[4], "BWX:VG");
    EXPECT_EQ(model->subscribed.size(), 3u);
    // No receiver model for a while: nothing is removed and the flags stay.
    current.reset();
    // False because three subscriptions are still held and there is no model to remove them from.
    // Keeping the flags is what lets the next Unsubscribe find them.
    EXPECT_FALSE(bundle.Unsubscribe());
    EXPECT_EQ(model->subscribed.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bundle.IsSubscribed(i));
    current = first;
    EXPECT_TRUE(bundle.Unsubscribe());
    EXPECT_TRUE(model->subscribed.empty());
    // Each call asks the lookup for the model of the moment.
    current = second;
    EXPECT_TRUE(bundle.Subscribe());
    // All four are asked, not just "BL": the successful Unsubscribe cleared the flags, so nothing
    // counts as subscribed on the new model.
    EXPECT_EQ(static_cast<RecordingModel*>(second.get())->subscribeCalls.size(), 4u);
    EXPECT_EQ(model->subscribeCalls.size(), 6u);
  }
  // The bundle leaves the model the lookup gives when it goes.
  EXPECT_TRUE(static_cast<RecordingModel*>(second.get())->subscribed.empty());
}

TEST(HydroListenersTest, TheBundleOfNoArgumentsFindsTheModelThroughTheProgramsLookup) {
  WQRM::ReceiverModelPtr model(new RecordingModel);
  // The lookup is shared by the whole program and captures a local by reference, so it has to be
  // replaced before this test returns.
  HydroGuidance::ReceiverListeners::SetProgramModelLookup([&] { return model; });
  {
    HydroGuidance::ReceiverListeners bundle;
    EXPECT_TRUE(bundle.IsSubscribed(0));
    EXPECT_EQ(static_cast<RecordingModel*>(model.get())->subscribed.size(), 4u);
  }
  EXPECT_TRUE(static_cast<RecordingModel*>(model.get())->subscribed.empty());
  // Before the program installs its lookup no model is found.
  HydroGuidance::ReceiverListeners::SetProgramModelLookup({});
  // An empty function counts as finding no model; construction still succeeds.
  HydroGuidance::ReceiverListeners none;
  EXPECT_FALSE(none.IsSubscribed(0));
}

TEST(HydroListenersTest, NoReceiverModelSubscribesNothing) {
  HydroGuidance::FixRecords records;
  HydroGuidance::ReceiverListeners bundle([] { return WQRM::ReceiverModelPtr(); }, records);
  EXPECT_FALSE(bundle.Subscribe());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(bundle.IsSubscribed(i));
  // True, unlike the missing model in the test above, because here there is no subscription left
  // to remove.
  EXPECT_TRUE(bundle.Unsubscribe());
}

TEST(HydroListenersTest, ReadersNeverSeeATornVector) {
  HydroGuidance::FixRecords records;
  HydroGuidance::HGPGListener pg(records);
  std::atomic<bool> done{false};
  std::thread receiver([&] {
    for (int i = 1; i <= 20000; ++i) {
      const double v = i;
      // All three coordinates and the type derive from one counter, so a mixed copy betrays
      // itself: 20000 must come with type 2, and x, y and z must be equal.
      const HydroGuidance::PgBody body{v, v, v, 0, static_cast<std::uint8_t>(i % 6)};
      pg.OnMessage(HydroTest::Frame("PG", &body, 29));
    }
    done = true;
  });
  int torn = 0;
  while (!done) {
    const auto fix = records.Copy();
    const auto& p = fix.receiver.pg;
    // An x of 0 is the record before the first message, which has no counter to check the type
    // against.
    if (p.x != p.y || p.y != p.z || (p.x != 0 && static_cast<int>(p.x) % 6 != fix.receiver.pgSolutionType)) ++torn;
  }
  receiver.join();
  EXPECT_EQ(torn, 0);
}
