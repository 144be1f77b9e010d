// The cycle-slip listener (bins, shares, slips, ignored values, the satellite key), the model of
// the six modes over a recording receiver link, epochs from a second thread while the model is
// read and destroyed, and the satellite model's last epoch.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "ReceiverModelFixtures.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"
#include "ScreenModel/Receiver/SatellitesCycleSlipModel.h"

namespace ReceiverModelsTest {
namespace {

using SCREEN_MODEL::CycleSlipStat;
using SCREEN_MODEL::CycleSlipsListener;

// A listener configured as the model configures mode 0.
std::unique_ptr<CycleSlipsListener> L1Listener() {
  auto listener = std::make_unique<CycleSlipsListener>();
  listener->SetSnrGetter(SCREEN_MODEL::SnrGetterL1);
  listener->SetLockCounterGetter(SCREEN_MODEL::LockCounterGetterL1);
  // The edge 0 gives every SNR a bin, so a value under 20 still lands somewhere.
  for (int edge : {0, 20, 25, 30, 35, 40, 45, 50}) listener->AddSnrBin(edge);
  return listener;
}

// The bins are keyed by their lower edge. Looking up an edge the listener does not have inserts an
// empty statistic, so it reads as zeros; compare the size where the presence of a bin matters.
std::map<int, CycleSlipStat> ByEdge(const CycleSlipsListener& listener) {
  std::vector<CycleSlipStat> stats;
  listener.GetStatistics(stats);
  std::map<int, CycleSlipStat> byEdge;
  for (const auto& s : stats) byEdge[s.snrBin] = s;
  return byEdge;
}

TEST(CycleSlipsListenerTest, ValuesFallIntoTheBinOfTheGreatestEdgeNotAbove) {
  // Each pair is an SNR and the edge expected for it. Neighbours such as 24 and 25 show that an
  // edge belongs to its own bin: 24 goes to 20, 25 to 25. The list stops at 254 because 255 means
  // no SNR.
  const std::pair<unsigned, int> cases[] = {{0, 0}, {19, 0}, {20, 20}, {24, 20}, {25, 25}, {49, 45}, {50, 50}, {60, 50}, {254, 50}};
  for (const auto& c : cases) {
    // A new listener for each value keeps the expected count at exactly 1.
    auto listener = L1Listener();
    listener->OnEpoch(MakeEpoch({{1, 1, c.first}}));
    EXPECT_EQ(ByEdge(*listener)[c.second].satEpochs, 1) << c.first;
  }
  // A listener whose lowest edge is above the value counts it in its lowest bin.
  CycleSlipsListener high;
  high.SetSnrGetter(SCREEN_MODEL::SnrGetterL1);
  high.AddSnrBin(30);
  high.AddSnrBin(40);
  high.OnEpoch(MakeEpoch({{1, 1, 10}}));
  EXPECT_EQ(ByEdge(high)[30].satEpochs, 1);
}

TEST(CycleSlipsListenerTest, SharesEpochsWithSatellitesAndAverageSnr) {
  auto listener = L1Listener();
  EXPECT_EQ(listener->GetAverageSnr(), 0.0);
  std::vector<Sat> epoch;
  // Ten satellites at 41 fall into bin 40; the second epoch puts thirty at 47 into bin 45,
  // whatever their system, as no filter is set.
  for (int i = 0; i < 10; ++i) epoch.push_back({1, i + 1, 41});
  listener->OnEpoch(MakeEpoch(epoch));
  std::vector<Sat> second;
  for (int i = 0; i < 30; ++i) second.push_back({i < 20 ? 1 : 2, i + 1, 47});
  listener->OnEpoch(MakeEpoch(second));
  auto bins = ByEdge(*listener);
  // Shares are taken over all observations so far: 10 of 40 is 25 %, 30 of 40 is 75 %.
  EXPECT_DOUBLE_EQ(bins[40].satPercent, 25.0);
  EXPECT_DOUBLE_EQ(bins[45].satPercent, 75.0);
  EXPECT_DOUBLE_EQ(bins[0].satPercent, 0.0);
  EXPECT_EQ(bins[40].epochsWithSats, 1);
  // This count belongs to the latest epoch alone, unlike the accumulated satEpochs.
  EXPECT_EQ(bins[45].satsInEpoch, 30);
  // The average divides by the epochs in which the bin had satellites, here one of the two, so it
  // is 30 / 1 and not 30 / 2.
  EXPECT_DOUBLE_EQ(bins[45].AverageSatellites(), 30.0);
  EXPECT_DOUBLE_EQ(listener->GetAverageSnr(), (10 * 41 + 30 * 47) / 40.0);

  // An epoch without countable satellites zeroes the current counts and keeps the shares.
  listener->OnEpoch(MakeEpoch({{1, 1, 255}, {1, 2, 40, 0xFFFF}}));
  // The map is a copy of the statistics, so it has to be taken again after each epoch.
  bins = ByEdge(*listener);
  EXPECT_EQ(bins[45].satsInEpoch, 0);
  EXPECT_EQ(bins[45].epochsWithSats, 1);
  EXPECT_DOUBLE_EQ(bins[45].satPercent, 75.0);
  EXPECT_EQ(listener->GetEpochCount(), 0);  // not started

  // Three epochs have filled the bins by now while the epoch count stayed at 0: statistics do not
  // wait for the start, the epoch count does. Once started, even an epoch with no satellites is
  // counted.
  listener->Start();
  listener->OnEpoch(MakeEpoch({}));
  EXPECT_EQ(listener->GetEpochCount(), 1);
  // A reset clears the numbers but not the started state, so counting goes on without another
  // start.
  listener->Reset();
  EXPECT_EQ(listener->GetEpochCount(), 0);
  EXPECT_EQ(listener->GetAverageSnr(), 0.0);
  EXPECT_TRUE(listener->IsStarted());
  bins = ByEdge(*listener);
  ASSERT_EQ(bins.size(), 8u);  // the edges survive the reset
  EXPECT_DOUBLE_EQ(bins[45].satPercent, 0.0);
}

TEST(CycleSlipsListenerTest, ALowerCounterIsOneSlipInTheBinOfTheNewSnr) {
  auto listener = L1Listener();
  // counter, SNR per epoch of GPS 7; the expected slips after each epoch.
  const struct {
    // The counter and SNR are fed to the listener; the two slip fields are running totals, not the
    // slips of the single step.
    std::uint16_t counter;
    unsigned snr;
    int slipsIn30;
    int slipsIn45;
  } steps[] = {
      {10, 46, 0, 0},      // first sighting: stored only
      {10, 46, 0, 0},      // equal
      {500, 46, 0, 0},     // higher
      {3, 31, 1, 0},       // drop: counted where the new SNR is
      {0xFFFF, 46, 1, 0},  // no counter: ignored, the stored 3 stays
      {4, 255, 1, 0},      // no SNR: ignored too
      {2, 47, 1, 1},       // compared with the stored 3
  };
  for (const auto& step : steps) {
    listener->OnEpoch(MakeEpoch({{1, 7, step.snr, step.counter}}));
    auto bins = ByEdge(*listener);
    EXPECT_EQ(bins[30].slips, step.slipsIn30) << step.counter;
    EXPECT_EQ(bins[45].slips, step.slipsIn45) << step.counter;
  }
  // The first epoch after a reset stores again without counting.
  listener->Reset();
  // The last counter stored before the reset was 2. Had it survived, the 1 given here would be a
  // drop and count as a slip.
  listener->OnEpoch(MakeEpoch({{1, 7, 46, 1}}));
  EXPECT_EQ(ByEdge(*listener)[45].slips, 0);
}

TEST(CycleSlipsListenerTest, SatellitesOfTwoSystemsWithOneNumberKeepTheirOwnCounters) {
  auto listener = L1Listener();
  // The two counters run far apart, 1000 and up against 20 and up. With a key of the number alone,
  // 20 would follow 1000 in the first epoch and count as a slip.
  for (int i = 0; i < 5; ++i)
    listener->OnEpoch(MakeEpoch({{1, 5, 42, static_cast<std::uint16_t>(1000 + i)},
                                 {2, 5, 42, static_cast<std::uint16_t>(20 + i)}}));
  EXPECT_EQ(ByEdge(*listener)[40].slips, 0);
}

TEST(CycleSlipsListenerTest, ADefaultListenerCountsEverySatelliteAtZeroAndABinlessOneIgnoresThem) {
  CycleSlipsListener plain;
  plain.AddSnrBin(0);
  plain.AddSnrBin(20);
  plain.OnEpoch(MakeEpoch({{1, 1, 45, 10}, {2, 2, 45, 10}}));
  // The counter falls from 10 to 5, but the default getter reads 0 both times, so there is no drop
  // to count.
  plain.OnEpoch(MakeEpoch({{1, 1, 45, 5}}));
  auto bins = ByEdge(plain);
  // Two satellites in the first epoch and one in the second make three observations, all at SNR 0
  // despite the 45 in the data.
  EXPECT_EQ(bins[0].satEpochs, 3);
  EXPECT_EQ(bins[0].slips, 0);
  // The model swaps the zero getters for a band's pair: the next epoch counts at its real SNR.
  plain.SetSnrGetter(SCREEN_MODEL::SnrGetterL1);
  plain.SetLockCounterGetter(SCREEN_MODEL::LockCounterGetterL1);
  plain.OnEpoch(MakeEpoch({{1, 1, 45, 10}}));
  bins = ByEdge(plain);
  EXPECT_EQ(bins[0].satEpochs, 3);
  EXPECT_EQ(bins[20].satEpochs, 1);

  CycleSlipsListener binless;
  binless.SetSnrGetter(SCREEN_MODEL::SnrGetterL1);
  binless.SetLockCounterGetter(SCREEN_MODEL::LockCounterGetterL1);
  binless.OnEpoch(MakeEpoch({{1, 1, 45, 10}}));
  binless.OnEpoch(MakeEpoch({{1, 1, 45, 5}}));
  std::vector<CycleSlipStat> stats;
  binless.GetStatistics(stats);
  EXPECT_TRUE(stats.empty());
  // The average SNR is kept apart from the bins, so it is right even when no bin takes the values.
  EXPECT_DOUBLE_EQ(binless.GetAverageSnr(), 45.0);
}

TEST(CycleSlipStatTest, DerivedValuesGuardTheirDivisions) {
  CycleSlipStat s;
  EXPECT_EQ(s.AverageSatellites(), 0.0);
  EXPECT_EQ(s.SlipsPerSatellite(), 0.0);
  s.satEpochs = 12;
  s.epochsWithSats = 4;
  s.slips = 6;
  EXPECT_DOUBLE_EQ(s.AverageSatellites(), 3.0);
  // Slips are divided by the average number of satellites, not by the observations: 12 / 4 = 3
  // satellites, then 6 / 3 = 2.
  EXPECT_DOUBLE_EQ(s.SlipsPerSatellite(), 2.0);
}

TEST(CycleSlipModesTest, PredicatesAndFlagsAgree) {
  // Taking a mode apart into band and systems and putting it together again must give the same
  // number, or the screen's switches and the selected listener would disagree.
  for (int mode = 0; mode < 6; ++mode)
    EXPECT_EQ(SCREEN_MODEL::ModeFromFlags(SCREEN_MODEL::IsL2Mode(mode) ? 1 : 0, SCREEN_MODEL::IncludesGps(mode),
                                          SCREEN_MODEL::IncludesGlonass(mode)),
              mode);
  for (int outside : {-1, 6, 7}) {
    EXPECT_FALSE(SCREEN_MODEL::IsL2Mode(outside));
    EXPECT_FALSE(SCREEN_MODEL::IncludesGps(outside));
    EXPECT_FALSE(SCREEN_MODEL::IncludesGlonass(outside));
  }
  // An unknown band gives 6, a number outside the modes, for which the predicates above answer
  // false. With neither system chosen the result is still a valid mode.
  EXPECT_EQ(SCREEN_MODEL::ModeFromFlags(2, true, true), 6);
  EXPECT_EQ(SCREEN_MODEL::ModeFromFlags(1, false, false), 5);
}

class CycleSlipsModelTest : public ::testing::Test {
 protected:
  // The test holds the link too, so the log and the listener count can still be read after the
  // model is destroyed.
  std::shared_ptr<RecordingLink> link_ = std::make_shared<RecordingLink>();
};

TEST_F(CycleSlipsModelTest, ConstructionRegistersSixConfiguredListenersAndShowsModeZero) {
  auto model = std::make_unique<SCREEN_MODEL::CycleSlipsOfSnrModel>(link_);
  // Listeners are registered by the constructor, before any start.
  EXPECT_EQ(link_->ListenerCount(), 6u);
  EXPECT_EQ(model->GetMode(), 0);
  EXPECT_EQ(model->GetBand(), 0);
  EXPECT_TRUE(model->IsGpsIncluded());
  EXPECT_TRUE(model->IsGlonassIncluded());
  EXPECT_EQ(model->GetEpochCount(), 0);
  std::vector<CycleSlipStat> stats;
  model->GetStatistics(stats);
  std::vector<int> edges;
  for (const auto& s : stats) edges.push_back(s.snrBin);
  EXPECT_EQ(edges, (std::vector<int>{0, 20, 25, 30, 35, 40, 45, 50}));

  // Counting down makes each selection a real change: the model begins in mode 0, so going up
  // would first compare that mode's listener with itself.
  for (int mode = 5; mode >= 0; --mode) {
    const auto* before = model->GetCurrentListener();
    model->SelectMode(mode);
    EXPECT_EQ(model->GetMode(), mode);
    EXPECT_EQ(model->GetBand(), SCREEN_MODEL::IsL2Mode(mode) ? 1 : 0);
    EXPECT_EQ(model->IsGpsIncluded(), SCREEN_MODEL::IncludesGps(mode));
    EXPECT_EQ(model->IsGlonassIncluded(), SCREEN_MODEL::IncludesGlonass(mode));
    EXPECT_NE(model->GetCurrentListener(), before);
  }
  // A mode outside 0..5: a fresh listener that nobody configured or registered.
  model->SelectMode(9);
  // The reported mode falls back to 0 although the listener shown is not that of mode 0, which has
  // eight bins.
  EXPECT_EQ(model->GetMode(), 0);
  model->GetStatistics(stats);
  EXPECT_TRUE(stats.empty());
  EXPECT_EQ(link_->ListenerCount(), 6u);

  model.reset();
  EXPECT_EQ(link_->ListenerCount(), 0u);
  const auto log = link_->Log();
  // Six removals match the six registrations; the extra listener of mode 9 was never registered
  // and is not removed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "remove"), 6);
}

TEST_F(CycleSlipsModelTest, AGpsL1SlipCountsInModesZeroAndTwoOnly) {
  SCREEN_MODEL::CycleSlipsOfSnrModel model(link_);
  model.Start();
  EXPECT_TRUE(model.started);
  const std::vector<std::string> afterStart = link_->Log();
  // The message request is the last thing a start does on the link.
  EXPECT_EQ(afterStart.back(), "em SC,S2");

  // Each satellite gives system, number, then SNR and lock counter for L1 and for L2. In the next
  // epoch only the GPS L1 counter falls, 300 to 12; the other three rise, so modes without GPS L1
  // must show no slip.
  link_->Deliver(MakeEpoch({{1, 9, 42, 300, 36, 300}, {2, 9, 42, 300, 36, 300}}));
  link_->Deliver(MakeEpoch({{1, 9, 42, 12, 36, 301}, {2, 9, 42, 301, 36, 302}}));
  for (int mode = 0; mode < 6; ++mode) {
    model.SelectMode(mode);
    std::vector<CycleSlipStat> stats;
    model.GetStatistics(stats);
    int slips = 0;
    for (const auto& s : stats) slips += s.slips;
    EXPECT_EQ(slips, mode == 0 || mode == 2 ? 1 : 0) << mode;
    EXPECT_EQ(model.GetEpochCount(), 2) << mode;
  }

  // The reset is called once but must reach all six listeners, not just the selected one.
  model.ResetStatistics();
  for (int mode = 0; mode < 6; ++mode) {
    model.SelectMode(mode);
    EXPECT_EQ(model.GetEpochCount(), 0) << mode;
    EXPECT_EQ(model.GetAverageSnr(), 0.0) << mode;
  }
  // A second start asks again and clears again.
  link_->Deliver(MakeEpoch({{1, 9, 42}}));
  model.Start();
  EXPECT_EQ(model.GetEpochCount(), 0);
  const auto log = link_->Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "em SC,S2"), 2);
}

TEST_F(CycleSlipsModelTest, EpochsFromAnotherThreadWhileTheScreenReadsAndTheModelGoes) {
  auto model = std::make_unique<SCREEN_MODEL::CycleSlipsOfSnrModel>(link_);
  model->Start();
  std::atomic<bool> stop{false};
  std::atomic<int> delivered{0};
  std::thread epochs([&] {
    std::uint16_t counter = 0;
    while (!stop.load()) {
      // The counter wraps from 49 to 0, so real slips are counted while the other thread reads and
      // resets.
      counter = static_cast<std::uint16_t>((counter + 1) % 50);
      link_->Deliver(MakeEpoch({{1, 3, 44, counter}, {2, 4, 38, counter}}));
      ++delivered;
    }
  });
  std::vector<CycleSlipStat> stats;
  while (delivered.load() < 200) {
    model->SelectMode(delivered.load() % 6);
    model->GetStatistics(stats);
    model->GetAverageSnr();
    if (delivered.load() % 7 == 0) model->ResetStatistics();
  }
  // Destroyed while epochs still arrive: removal waits for a delivery in progress.
  model.reset();
  // Twenty more deliveries after the destruction prove that the epoch thread keeps running with no
  // model registered.
  const int after = delivered.load();
  while (delivered.load() < after + 20) std::this_thread::yield();
  // The flag must be set before the join, as the thread's loop ends on nothing else.
  stop = true;
  epochs.join();
  EXPECT_EQ(link_->ListenerCount(), 0u);
}

TEST(SatellitesCycleSlipModelTest, TheLastEpochOnlyWhileTheCommandPortIsConnected) {
  auto link = std::make_shared<RecordingLink>();
  SCREEN_MODEL::SatellitesCycleSlipModel model(link);
  EXPECT_FALSE(model.GetLastEpoch());  // none yet
  link->lastEpoch = MakeEpoch({{1, 2}});
  EXPECT_EQ(model.GetLastEpoch(), link->lastEpoch);
  // The link still holds the epoch; the lost connection alone makes the model return none.
  link->connected = false;
  EXPECT_FALSE(model.GetLastEpoch());
  // Without a device manager the default model has no receiver.
  EXPECT_FALSE(SCREEN_MODEL::SatellitesCycleSlipModel().GetLastEpoch());
}

}  // namespace
}  // namespace ReceiverModelsTest
