// Whole spectrum readings against the simulated board on its manual clock: the order of the
// preparation, the conditions of the measurement, the processed bands (the one swept high to low
// put right), the gains and cable loss, and the three ways a reading goes wrong (a stall ended
// by the time-out, a sweep one sample short, refused parameters).

#include "Spectrum/Reading/IFSpectrum.h"

#include "Core/Time/TimeSource.h"
#include "SimulatedBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace WQRM {
namespace {

class ReadingTest : public Testing::SimulatedBoardTest {
 protected:
  // Each wait of the reading moves the board on by its length and lets the samples it sent in
  // that time reach the listener.
  class BoardSleeper : public Util::ISleeper {
   public:
    explicit BoardSleeper(ReadingTest& test) : test_(test) {}
    void SleepMs(int ms) override {
      const auto listener = test_.spectrum_->GetReader().GetListener();
      const int before = listener ? listener->GetReceivedCount() : 0;
      test_.simClock_->Advance(ms);
      // The board sends 100 samples a second.
      if (listener)
        TestSupport::WaitFor(
            [&] { return listener->GetReceivedCount() >= std::min(before + 100, listener->GetExpectedCount()); }, 300);
    }

   private:
    ReadingTest& test_;
  };

  // The connection asks again after an error reply, so a refusal takes several errors.
  IFSpectrum& Start(const std::string& scenario = "", std::shared_ptr<ISpectrumRadioStates> radios = {}) {
    // A board whose ASIC runs at 16.368 MHz: a sweep of 818 samples.
    model_ = StartLocalModel("param asic/frq 16.368\nparam asic/curfrq 16.368\n" + scenario);
    spectrum_ = std::make_unique<IFSpectrum>(
        model_, std::move(radios), [this] { return static_cast<std::uint64_t>(simClock_->NowMs()) + 1; });
    spectrum_->SetSleeper(&sleeper_);
    spectrum_->SetAveragesNumber(3);
    simClock_->Advance(1);  // the board takes up the faults due at its start
    return *spectrum_;
  }

  std::size_t ReceivedIndex(const std::string& part) {
    const auto& received = sim_->GetTranscript().Received();
    for (std::size_t i = 0; i < received.size(); ++i)
      if (received[i].bytes.find(part) != std::string::npos) return i;
    return received.size();
  }

  void TearDown() override {
    spectrum_.reset();
    model_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }

  ReceiverModelPtr model_;
  std::unique_ptr<IFSpectrum> spectrum_;
  BoardSleeper sleeper_{*this};
};

TEST_F(ReadingTest, ACompleteReadingGivesSixAscendingBands) {
  IFSpectrum& spectrum = Start();
  ASSERT_TRUE(spectrum.Refresh(L"RG58C/U", 10));
  // The preparation in its order, and the output switched off at the end.
  const std::size_t averages = ReceivedIndex("set,/par/spectr/n_aver,3"), dataOff = ReceivedIndex("set,/par/spectr/data,n"),
                    output = ReceivedIndex("em,,{/msg/bwx/sP:0.1}"), dataOn = ReceivedIndex("set,/par/spectr/data,y");
  EXPECT_LT(averages, dataOff);
  EXPECT_LT(dataOff, output);
  EXPECT_LT(output, dataOn);
  EXPECT_LT(dataOn, sim_->GetTranscript().Received().size());
  EXPECT_FALSE(WaitForReceived("dm,,{/msg/bwx/sP}", 1).empty());

  const auto snapshot = spectrum.GetSnapshot();
  ASSERT_TRUE(snapshot);
  std::vector<EFrequencyBand> bands;
  spectrum.GetBands(bands);
  EXPECT_EQ(bands.size(), 6u);
  EXPECT_EQ(snapshot->GetSampleCount(), 818);
  EXPECT_DOUBLE_EQ(snapshot->GetReceivedPercentage(), 100.0);
  EXPECT_TRUE(snapshot->IsInternalAntenna());
  EXPECT_EQ(snapshot->GetAgcPercent(), 50);
  EXPECT_EQ(snapshot->GetAveragesCount(), 3);
  EXPECT_EQ(snapshot->GetCableType(), L"RG58C/U");

  // Band 1 was swept high to low: range and samples turned round. The board's first sample
  // (a negative level, stored as 0) is now the last.
  BandSpectrumResult::Range range, scan;
  ASSERT_TRUE(snapshot->GetFrequencyRange(EFrequencyBand::GPSL1, range));
  const float span = static_cast<float>(5000 * 2 * 818 * 0.000001);
  EXPECT_NEAR(range.first, 1579.51f - span, 1e-3);
  EXPECT_NEAR(range.second, 1579.51f, 1e-3);
  ASSERT_TRUE(snapshot->GetScanRange(EFrequencyBand::GPSL1, scan));
  EXPECT_NEAR(scan.first, 818 * 3 * 0.001, 1e-4);
  EXPECT_FLOAT_EQ(scan.second, 0.0f);
  const auto* gpsL1 = snapshot->GetSpectrumData(EFrequencyBand::GPSL1);
  ASSERT_TRUE(gpsL1);
  EXPECT_FLOAT_EQ(gpsL1->First().back(), 0.0f);
  EXPECT_GT(gpsL1->First().front(), 0.0f);
  ASSERT_TRUE(snapshot->GetFrequencyRange(EFrequencyBand::GPSL2, range));
  EXPECT_NEAR(range.first, 1223.51f, 1e-3);
  EXPECT_NEAR(range.second, 1223.51f + span, 1e-3);

  // The internal antenna has no cable loss whatever the cable.
  EXPECT_DOUBLE_EQ(snapshot->GetAgcMean(EFrequencyBand::GPSL1), 10.0);
  EXPECT_DOUBLE_EQ(snapshot->GetCableLoss(EFrequencyBand::GPSL1), 0.0);
  EXPECT_DOUBLE_EQ(snapshot->GetAgcRms(EFrequencyBand::GLNL3), 2.0);
  EXPECT_DOUBLE_EQ(snapshot->GetSpectrumMean(EFrequencyBand::GPSL2), 30.25);
  EXPECT_TRUE(spectrum.IsValid());
}

// The scan axis multiplies the points by the board's averaging count, which a long averaging (or
// a reply that is no number, 2147483647) takes beyond int.
TEST_F(ReadingTest, TheScanAxisOfALongAveragingIsNotCutToInt) {
  IFSpectrum& spectrum = Start();
  spectrum.SetAveragesNumber(3000000);
  ASSERT_TRUE(spectrum.Refresh(L"", 0));
  BandSpectrumResult::Range scan;
  ASSERT_TRUE(spectrum.GetSnapshot()->GetScanRange(EFrequencyBand::GPSL2, scan));
  EXPECT_FLOAT_EQ(scan.first, 0.0f);
  EXPECT_FLOAT_EQ(scan.second, static_cast<float>(818.0 * 3000000 * 0.001));
}

TEST_F(ReadingTest, TheExternalInputCountsTheCable) {
  IFSpectrum& spectrum = Start("param /par/ant/curinp ext\n");
  ASSERT_TRUE(spectrum.Refresh(L"RG58C/U", 10));
  const auto snapshot = spectrum.GetSnapshot();
  EXPECT_FALSE(snapshot->IsInternalAntenna());
  EXPECT_DOUBLE_EQ(snapshot->GetAgcMean(EFrequencyBand::GPSL1), 10.0);
  EXPECT_NEAR(snapshot->GetAntennaCorrection(EFrequencyBand::GPSL1), 44.0, 1e-9);
  EXPECT_NEAR(snapshot->GetCableLoss(EFrequencyBand::GPSL1), 10.3, 1e-9);
  EXPECT_NEAR(snapshot->GetInterferenceMagnitude(EFrequencyBand::GPSL1), 44.3, 1e-9);
}

TEST_F(ReadingTest, AStalledBoardEndsTheReadingByTheTimeOut) {
  IFSpectrum& spectrum = Start("spectrum stall 400\n");
  const std::int64_t before = simClock_->NowMs();
  ASSERT_TRUE(spectrum.Refresh(L"", 0));
  EXPECT_GT(simClock_->NowMs() - before, 10000);
  EXPECT_NEAR(spectrum.GetSnapshot()->GetReceivedPercentage(), 400 * 100.0 / 818, 1e-9);
  EXPECT_TRUE(std::isnan(spectrum.GetSnapshot()->GetSpectrumData(EFrequencyBand::GPSL2)->First()[500]));
}

TEST_F(ReadingTest, ASweepOneSampleShortIsDataLoss) {
  IFSpectrum& spectrum = Start("spectrum skip 5\n");
  EXPECT_FALSE(spectrum.Refresh(L"", 0));
  EXPECT_FALSE(spectrum.GetSnapshot());
  EXPECT_EQ(spectrum.GetStatusText(), L"data loss");
  EXPECT_FALSE(spectrum.IsValid());
}

TEST_F(ReadingTest, AShortBodyIsDropped) {
  IFSpectrum& spectrum = Start("spectrum short 300\n");
  ASSERT_TRUE(spectrum.Refresh(L"", 0));
  EXPECT_NEAR(spectrum.GetSnapshot()->GetReceivedPercentage(), 817 * 100.0 / 818, 1e-9);
  EXPECT_TRUE(std::isnan(spectrum.GetSnapshot()->GetSpectrumData(EFrequencyBand::GPSL2)->First()[300]));
}

TEST_F(ReadingTest, ConditionsOfTheMeasurementAsTheBoardAnswers) {
  struct Case {
    const char* scenario;
    bool internal;
    bool antiJamming;
  };
  const Case cases[] = {
      {"param /par/ajm/mode on\n", true, true},
      {"param /par/ajm/mode y\n", true, true},
      {"param /par/ajm/mode n\n", true, false},
      {"fault 0 error 5 print,ajm/mode\n", true, false},
      {"param /par/ant/curinp INT\n", false, false},
      {"param /par/ant/curinp ext\n", false, false},
  };
  for (const Case& c : cases) {
    IFSpectrumSnapshotReader reader(StartLocalModel(c.scenario));
    simClock_->Advance(1);
    reader.SetAveragesNumber(1);
    ASSERT_TRUE(reader.PrepareReading()) << c.scenario;
    ASSERT_TRUE(reader.ReadSpectrumSnapshot()) << c.scenario;
    EXPECT_EQ(reader.GetSnapshot()->IsInternalAntenna(), c.internal) << c.scenario;
    EXPECT_EQ(reader.GetSnapshot()->HasFlag(IFSpectrumSnapshot::AntiJamming), c.antiJamming) << c.scenario;
    EXPECT_DOUBLE_EQ(reader.GetSnapshot()->GetAsicFrequency(), 60);  // the board's own
  }
}

class FixedRadios : public ISpectrumRadioStates {
 public:
  explicit FixedRadios(bool powered) : powered_(powered) {}
  bool IsCommunicationBoardPowered() override { return powered_; }
  bool ReadModuleStates(std::string& states) override {
    states = "phone";
    return true;
  }
  bool IsModuleOn(const std::string& states, int module) override { return states == "phone" && module == 1; }

 private:
  bool powered_;
};

TEST_F(ReadingTest, RadioBitsOnlyWithTheCommunicationBoardPowered) {
  for (bool powered : {true, false}) {
    IFSpectrumSnapshotReader reader(StartLocalModel(), std::make_shared<FixedRadios>(powered));
    reader.SetAveragesNumber(1);
    ASSERT_TRUE(reader.PrepareReading());
    ASSERT_TRUE(reader.ReadSpectrumSnapshot());
    EXPECT_EQ(reader.GetSnapshot()->GetFlags(),
              powered ? IFSpectrumSnapshot::PoweredDevice2 | IFSpectrumSnapshot::Module1 : 0);
  }
}

TEST_F(ReadingTest, FailuresBeforeTheDataStopTheReading) {
  {
    IFSpectrum& spectrum = Start("fault 0 error 5 set,/par/spectr/n_aver\n");
    EXPECT_FALSE(spectrum.StartReading(L"RG58C/U", 5));
    EXPECT_FALSE(spectrum.GetReader().GetListener());
  }
  {
    IFSpectrum& spectrum = Start("fault 0 error 5 print,/par/agc/percents\n");
    ASSERT_TRUE(spectrum.StartReading(L"", 0));
    EXPECT_FALSE(spectrum.ReadSnapshot());
    EXPECT_TRUE(ReceivedWith("set,/par/spectr/data,y").empty());
    EXPECT_TRUE(spectrum.GetStatusText().empty());
  }
  {
    IFSpectrum& spectrum = Start("param asic/curfrq fast\n");
    ASSERT_TRUE(spectrum.StartReading(L"", 0));
    EXPECT_FALSE(spectrum.ReadSnapshot());
    EXPECT_TRUE(ReceivedWith("set,/par/spectr/data,y").empty());
  }
}

TEST_F(ReadingTest, NoAveragesNoReading) {
  IFSpectrum& spectrum = Start();
  spectrum.SetAveragesNumber(0);
  spectrum.GetReader().SetCableType(L"before");
  EXPECT_FALSE(spectrum.StartReading(L"RG58C/U", 5));
  EXPECT_FALSE(spectrum.Refresh(L"RG58C/U", 5));
  EXPECT_EQ(spectrum.GetReader().GetCableType(), L"before");
  EXPECT_DOUBLE_EQ(spectrum.GetReader().GetCableLength(), 0.0);
  EXPECT_TRUE(ReceivedWith("n_aver").empty());
  EXPECT_FALSE(spectrum.IsValid());
  std::vector<EFrequencyBand> bands{EFrequencyBand::GPSL1};
  spectrum.GetBands(bands);
  EXPECT_TRUE(bands.empty());
  EXPECT_FALSE(spectrum.IsReading());  // no listener yet
  EXPECT_EQ(spectrum.GetProgress(), 0.0);
}

TEST_F(ReadingTest, PollingOnAfterTheEndKeepsTheSnapshot) {
  IFSpectrum& spectrum = Start();
  ASSERT_TRUE(spectrum.StartReading(L"", 0));
  ASSERT_TRUE(spectrum.ReadSnapshot());
  while (spectrum.IsReading()) sleeper_.SleepMs(IFSpectrum::kRefreshPollMs);
  const auto finished = spectrum.GetSnapshot();
  ASSERT_TRUE(finished);
  // A poller that asks once more must not finish the reading a second time.
  EXPECT_FALSE(spectrum.IsReading());
  EXPECT_EQ(spectrum.GetSnapshot(), finished);
  EXPECT_TRUE(spectrum.IsValid());
}

TEST_F(ReadingTest, TheReceiversLastPositionDatesTheMeasurement) {
  struct ResetReader {
    ~ResetReader() { Core::SetLastEpochTimeReader({}); }
  } reset;
  IFSpectrum& spectrum = Start();
  // No epoch yet: no date.
  ASSERT_TRUE(spectrum.StartReading(L"", 0));
  ASSERT_TRUE(spectrum.ReadSnapshot());
  EXPECT_EQ(spectrum.GetReader().GetSnapshot()->GetMeasurementTime(), L"");
  Core::SetLastEpochTimeReader([](SYSTEMTIME& time) {
    time = SYSTEMTIME{};
    time.wYear = 2026;
    time.wMonth = 3;
    time.wDay = 7;
    time.wHour = 9;
    time.wMinute = 5;
    return true;
  });
  ASSERT_TRUE(spectrum.Refresh(L"", 0));
  EXPECT_EQ(spectrum.GetSnapshot()->GetMeasurementTime(), L"2026-03-07 09:05");
  EXPECT_EQ(spectrum.GetSnapshot()->GetPosition().wYear, 2026);  // the record itself is kept
  EXPECT_EQ(spectrum.GetSnapshot()->GetPosition().wMinute, 5);
}

// Only finishing a reading switches the output off; a reader dropped while reading leaves it on
// and sends nothing more than its unsubscription.
TEST_F(ReadingTest, AReaderDestroyedMidReadingLeavesTheOutputOn) {
  IFSpectrum& spectrum = Start();
  ASSERT_TRUE(spectrum.StartReading(L"", 0));
  ASSERT_TRUE(spectrum.ReadSnapshot());
  EXPECT_TRUE(spectrum.IsReading());
  spectrum_.reset();
  // A later command on the same port arrives after anything the destructor sent.
  std::string reply;
  model_->GetParameter("/par/ant/curinp", &reply, IFSpectrumSnapshotReader::kTimeoutMs);
  ASSERT_GE(WaitForReceived("/par/ant/curinp", 2).size(), 2u);
  EXPECT_TRUE(ReceivedWith("dm,,{/msg/bwx/sP}").empty());
}

}  // namespace
}  // namespace WQRM
