// The environment analyzer over the receiver's real measurement service (the environment
// analysis of the receiver services) against the simulated board: a spectrum-only run whose
// snapshot is the receiver's last one and whose summary describes it.

#include "ScreenModel/Receiver/EnvironmentMeasurementService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverModelFixtures.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Simulator.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/WaitFor.h"

namespace ReceiverModelsTest {
namespace {

// A communication board that is powered with its Bluetooth/Wi-Fi radio on and the others off.
class WirelessOnlyRadios : public WQRM::ISpectrumRadioStates {
 public:
  bool IsCommunicationBoardPowered() override { return true; }
  bool ReadModuleStates(std::string& states) override {
    states = "wireless";
    return true;
  }
  bool IsModuleOn(const std::string&, int module) override { return module == 2; }
};

class EnvironmentServiceTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void TearDown() override {
    service_.reset();
    receiver_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    ModelSettingsTest::TearDown();
  }

  void StartBoard() {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("satellites 6 4\n", scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    WQRM::ReceiverHost host;
    host.nowMs = [] { return std::int64_t{1000}; };
    host.spectrumRadios = std::make_shared<WirelessOnlyRadios>();
    receiver_ = WQRM::WQReceiver::Create(host);
    receiver_->SetThreePortMode(false);
    receiver_->Connect(L"sharedmem:GTA1", 0);
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(0), 2);
    receiver_->CompletePortConnection(0);
    ASSERT_TRUE(receiver_->StartWork());
    service_ = std::make_shared<SCREEN_MODEL::EnvironmentMeasurementService>(*receiver_);
    service_->GetAnalysis().SetSpectrumClock([this] { return static_cast<std::uint64_t>(simClock_->NowMs()) + 1; });
  }

  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
  std::shared_ptr<SCREEN_MODEL::EnvironmentMeasurementService> service_;
};

TEST_F(EnvironmentServiceTest, ASpectrumOnlyRunOverTheRealServiceKeepsItsSnapshot) {
  ASSERT_NO_FATAL_FAILURE(StartBoard());
  Write("Stng/Gnss/Spectrum/SpectrumHowMany", L"1");
  Write("Stng/Gnss/ReceiverName", L"SIM");
  auto service = service_;
  const InstalledAnalyzerParts installed(std::make_shared<SCREEN_MODEL::WQReceiverLink>(receiver_.get()),
                                         [service](SCREEN_MODEL::IReceiverLink&) { return service; });
  SCREEN_MODEL::EnvironmentAnalyzerModel model;
  model.StartMeasurement(true);
  model.BeginRun();
  // One analyzer tick per board second, the second's samples delivered before the next tick.
  for (int i = 0; i < 100 && model.IsRunActive(); ++i) {
    model.Step();
    const auto spectrum = service_->GetAnalysis().GetSpectrum();
    const auto listener = spectrum ? spectrum->GetReader().GetListener() : nullptr;
    const int received = listener ? listener->GetReceivedCount() : 0;
    simClock_->Advance(1000);
    // The board sends 100 samples a second.
    if (listener)
      TestSupport::WaitFor(
          [&] { return listener->GetReceivedCount() >= std::min(received + 100, listener->GetExpectedCount()); }, 300);
  }
  EXPECT_TRUE(model.GetLastRunOk()) << Util::WideToUtf8(model.GetErrorText());
  const auto snapshot = service_->GetAnalysis().GetLastSpectrumSnapshot();
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->GetSampleCount(), 3000);  // a sweep of the board's 60 MHz
  EXPECT_TRUE(service_->HasSpectrumSnapshot());
  EXPECT_TRUE(service_->IsSnapshotOnInternalAntenna());
  std::vector<double> calibration;
  EXPECT_TRUE(service_->GetCalibrationValues(calibration));
  const std::wstring summary = model.GetResultSummary();
  EXPECT_NE(summary.find(L"Int, 10, No GNSS Data, "), std::wstring::npos) << Util::WideToUtf8(summary);
  // The radios around the board are those the program's receiver was given.
  EXPECT_NE(summary.find(L"I- U- C+ B+ W+ G-"), std::wstring::npos) << Util::WideToUtf8(summary);
}

}  // namespace
}  // namespace ReceiverModelsTest
