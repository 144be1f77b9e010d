// The receiver as the map reaches it: the spectrum snapshot and the signal statistics as the map
// stores them, the log-file removal's command, and the installation that lives exactly as long as
// the program's device manager.

#include "ProgramTestSupport.h"

#include <cmath>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Core/Maps/ReceiverLogFiles.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "MapAccess/ReceiverServices.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/ProgramMapReceiver.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace {

using Gnss::FrequencyBand::GLNL1;
using Gnss::FrequencyBand::GLNL3;
using Gnss::FrequencyBand::GPSL1;
using Gnss::FrequencyBand::GPSL2;
using Gnss::FrequencyBand::GPSL5;

TEST(ProgramMapReceiver, TheSnapshotKeepsItsConditionsAndEachChannelItsOwnBand) {
  WQRM::IFSpectrumSnapshot snapshot;
  snapshot.SetInternalAntenna(false);
  snapshot.SetCableType(L"RG-58");
  snapshot.SetCableLength(12.5);
  snapshot.SetFlag(WQRM::IFSpectrumSnapshot::PoweredDevice2, true);
  snapshot.SetFlag(WQRM::IFSpectrumSnapshot::Module2Again, true);
  snapshot.SetFlag(WQRM::IFSpectrumSnapshot::Module0, true);
  snapshot.SetFlag(64, true);  // no such condition in the map's flag word
  snapshot.SetAgcMean(GPSL1, 40.0);
  snapshot.SetAgcRms(GPSL1, 1.5);
  snapshot.SetCableLoss(GPSL1, 3.0);
  // The nominal level is the antenna correction plus the cable loss: 45.0 + 3.0 gives the 48.0
  // expected at index 0. GLNL1 below has neither, yet it has a mean, so its nominal level is 0.0
  // and not NaN.
  snapshot.SetAntennaCorrection(GPSL1, 45.0);
  snapshot.SetAgcMean(GLNL1, 30.0);  // uncalibrated, without a cable loss
  snapshot.SetAgcRms(GLNL1, 0.5);
  snapshot.SetAgcRms(GPSL5, 2.0);    // an RMS without its mean is no measurement
  snapshot.SetAgcMean(GLNL3, 99.0);  // no channel of the map's five

  const MapAccess::IFSpectrumSnapshot map = AppStartup::ToMapSnapshot(snapshot);
  EXPECT_FALSE(map.internalAntenna);
  EXPECT_EQ(map.cableName, L"RG-58");
  EXPECT_DOUBLE_EQ(map.cableLength, 12.5);
  // Three of the four flags set above survive, 1 + 4 + 32 = 37; flag 64 must not leave a stray bit
  // in the word.
  EXPECT_EQ(map.flags, 1u | 4u | 32u);

  struct Channel {
    // Counted from 0 as in the map's channel array; the failure messages print it plus one.
    int index;
    double nominal, measured, rms;  // NaN: none
  };
  const double none = std::nan("");
  // GPSL1 lands at index 0 and GLNL1 at index 3. The lone RMS of GPSL5 and the mean of GLNL3 must
  // leave no trace, so the other three rows are empty in all their values.
  const Channel expected[] = {{0, 48.0, 40.0, 1.5},
                              {1, none, none, none},
                              {2, none, none, none},
                              {3, 0.0, 30.0, 0.5},
                              {4, none, none, none}};
  for (const Channel& c : expected) {
    const auto& agc = map.channels[c.index];
    // NaN is unequal even to itself, so a plain == would fail for the empty channels. An expected
    // NaN accepts only NaN, and an expected number does not match NaN.
    const auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; };
    EXPECT_TRUE(same(c.nominal, agc.nominal)) << "channel " << c.index + 1 << ": " << agc.nominal;
    EXPECT_TRUE(same(c.measured, agc.measured)) << "channel " << c.index + 1 << ": " << agc.measured;
    EXPECT_TRUE(same(c.rms, agc.rms)) << "channel " << c.index + 1 << ": " << agc.rms;
  }
}

TEST(ProgramMapReceiver, StatisticsTakeTheCodeAndPrecisionSignalsOfTheChannelsBand) {
  WQRM::GnssAnalysisSnapshot analysis;
  // Signals are numbered from 1 but stored from 0, hence signal - 1. The value and the count are
  // set before CloseInterval, so that they belong to the interval being closed.
  auto fill = [&](int band, int signal, double loss, int satellites) {
    WQRM::LevelSeries& series = analysis.bands[static_cast<EFrequencyBand>(band)][signal - 1];
    series.Current().value = loss;
    series.Current().count = satellites;
    series.CloseInterval();
  };
  // Signal 1 ends in ca and signal 2 in p. Filling one of each in different bands exposes a swap
  // of signals as well as a swap of channels: GPSL2 may show only at index 1, GLNL1 only at index
  // 3.
  fill(GPSL2, 1, -4.0, 7);
  fill(GLNL1, 2, -2.5, 5);

  const MapAccess::SignalStatistics statistics = AppStartup::ToMapStatistics(analysis);
  EXPECT_EQ(statistics.channels[1].ca.satellites, 7);
  // The expected loss is read from the analysis and not written as -4.0, which holds the map to
  // the figure GetSnrLoss reports for the same signal.
  EXPECT_DOUBLE_EQ(statistics.channels[1].ca.snr, analysis.GetBandSignals(GPSL2).GetSnrLoss(1));
  EXPECT_EQ(statistics.channels[1].p.satellites, 0);
  EXPECT_EQ(statistics.channels[3].p.satellites, 5);
  EXPECT_DOUBLE_EQ(statistics.channels[3].p.snr, analysis.GetBandSignals(GLNL1).GetSnrLoss(2));
  EXPECT_EQ(statistics.channels[3].ca.satellites, 0);
  // A channel without data has zero satellites but NaN as its level, so a missing measurement
  // cannot pass for a loss of 0.
  for (int i : {0, 2, 4}) {
    EXPECT_EQ(statistics.channels[i].ca.satellites + statistics.channels[i].p.satellites, 0) << i;
    EXPECT_TRUE(std::isnan(statistics.channels[i].ca.snr)) << i;
  }
}

// A command port that records what it is asked and answers with a fixed code.
class CommandPort : public WQRM::ReceiverModel {
 public:
  CommandPort(bool connected, int code) : connected_(connected), code_(code) {}
  // The reply string is left untouched. Joining command and timeout with "@" lets one comparison
  // of the list check the text, the waiting time and the number of calls.
  int ExecuteCommand(const char* command, std::string*, int timeoutMs) override {
    commands.push_back(std::string(command) + "@" + std::to_string(timeoutMs));
    return code_;
  }
  bool IsConnected() override { return connected_; }
  std::vector<std::string> commands;

 private:
  bool connected_;
  int code_;
};

TEST(ProgramMapReceiver, ALogFileIsRemovedByItsOwnCommandAndOnlyThere) {
  struct Case {
    const char* what;
    bool connected;
    int code;
    std::string name;
    int result;
    // Empty where the removal must be refused before anything is sent; a result of 0 alone would
    // not show that.
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"confirmed", true, 1, "rover7", 1, {"remove,/log/rover7:a@3000"}},
      {"refused: the board's code comes back", true, 2, "rover7", 2, {"remove,/log/rover7:a@3000"}},
      {"no connection", false, 1, "rover7", 0, {}},
      {"a name that leaves the folder", true, 1, "../rover7", 0, {}},
      {"an empty name would remove every file", true, 1, "", 0, {}},
      {"a name that adds a field", true, 1, "a,b", 0, {}},
  };
  for (const Case& c : cases) {
    // A new port for each case keeps the commands of earlier cases out of the comparison.
    boost::intrusive_ptr<CommandPort> port(new CommandPort(c.connected, c.code));
    EXPECT_EQ(AppStartup::RemoveLogFileOn(port, c.name, Core::kReceiverFileReplyTimeoutMs), c.result)
        << c.what;
    EXPECT_EQ(port->commands, c.commands) << c.what;
  }
  EXPECT_EQ(AppStartup::RemoveLogFileOn(nullptr, "rover7", 3000), 0);
}

class ProgramMapReceiverInstallTest : public ProgramTest::InProcessRootTest {};

TEST_F(ProgramMapReceiverInstallTest, TheReceiverIsTheMapsWhileTheDeviceManagerIsUp) {
  // Nothing may be installed beforehand, or the check after Init would prove nothing.
  ASSERT_EQ(MapAccess::GetReceiverServices(), nullptr);
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  MapAccess::IReceiverServices* receiver = MapAccess::GetReceiverServices();
  ASSERT_NE(receiver, nullptr) << "installed with the device manager";
  // No board answers here: nothing kept, nothing confirmed.
  EXPECT_EQ(receiver->SpectrumSnapshot(), nullptr);
  EXPECT_EQ(receiver->Statistics(), nullptr);
  EXPECT_FALSE(Core::RemoveReceiverLogFile(L"rover7"));
  // The device manager object still exists at the next check, so it is Close, not the destructor,
  // that must withdraw the services. The receiver pointer taken above is not to be used after
  // this.
  devices->Close();
  EXPECT_EQ(MapAccess::GetReceiverServices(), nullptr) << "removed before the receiver goes";
}

}  // namespace
