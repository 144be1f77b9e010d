// The simulator's epochs read by the program's own stream parsers and epoch decoding: the two
// sides were written apart, so agreement here means both follow the board's formats.

#include "BoardTestSupport.h"
#include "EpochModel.h"

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IDropListener.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"

#include <gtest/gtest.h>

#include <cmath>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Keeps every message in one raw epoch and notes parse errors and dropped bytes.
class EpochSink : public IParsedMessageSink, public IDropListener {
 public:
  explicit EpochSink(WQRM::EpochSource* source) : epoch_(WQRM::Epoch::Acquire()) {
    epoch_->SetSource(source);
  }
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    std::lock_guard<std::mutex> guard(lock_);
    for (int error : record->GetErrors())
      errors_.push_back(std::string(record->GetId()) + ":" + std::to_string(error));
    return WQRM::GnssMessage::Create(*record);
  }
  int Dispatch(WQRM::IGnssMessage* message) override {
    std::lock_guard<std::mutex> guard(lock_);
    ids_.push_back(message->GetId());
    epoch_->AddMessage(boost::intrusive_ptr<WQRM::IGnssMessage>(message));
    return 1;
  }
  void OnDropped(const char* data, int length) override {
    std::lock_guard<std::mutex> guard(lock_);
    dropped_.append(data, static_cast<std::size_t>(length));
  }

  boost::intrusive_ptr<WQRM::Epoch> epoch_;
  std::vector<std::string> errors_, ids_;
  std::string dropped_;
  std::mutex lock_;
};

TEST(EndToEndTest, TheProgramsParsersReadTheSimulatedEpoch) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("position 48.1173 11.5167 545.4\naccuracy 0 fixed 0.012 0.021\n",
                                     scenario, error));
  GnssSimTest::BoardBench bench(scenario);
  // The program's standard set, as its stream configuration sends it.
  bench.Exchange(GnssSimTest::ProgramLine(
      "1",
      "em,,{/msg/bwx/RT:1,/msg/bwx/RD,/msg/bwx/SI,/msg/bwx/NN:1,/msg/bwx/EL:1,/msg/bwx/AZ:1,/msg/bwx/EC:1,"
      "/msg/bwx/E1:1,/msg/bwx/E2:1,/msg/bwx/E3:1,/msg/bwx/E5:1,/msg/bwx/SS:1,/msg/bwx/PS:1}"));
  bench.Exchange(GnssSimTest::ProgramLine(
      "2",
      "em,,{/msg/bwx/SP:1,/msg/bwx/PG:0.02,/msg/bwx/VG:0.02,/msg/bwx/DO:1,/msg/bwx/DC:1,/msg/bwx/DP:1,"
      "/msg/bwx/SG:1,/msg/nmea/ZDA:1,/msg/nmea/GGA:1,/msg/bwx/GT:1,/msg/bwx/DL:1,/msg/bwx/PV:0.1}"));
  bench.Exchange(GnssSimTest::ProgramLine("3", "em,,{/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}"));
  const std::string stream = bench.Advance(1000);
  GnssSim::EpochModel model(scenario);
  const GnssSim::EpochSnapshot expected = model.At(model.FirstEpochGpsMs(1000) + 1000);

  WQRM::EpochSource source;
  EpochSink sink(&source);
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  ASSERT_TRUE(front->Start(&sink));
  front->SetDropCallback(&sink);
  ParserSettings::SetReadWait(5);
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  front->Write(stream.data(), static_cast<int>(stream.size()));
  front->FinishInput();
  front->WaitIdle();
  front->Stop();
  ParserSettings::RestoreDefaults();

  EXPECT_TRUE(sink.errors_.empty()) << sink.errors_.front();
  EXPECT_EQ(sink.dropped_, "");
  EXPECT_EQ(sink.ids_.size(), 28u);
  EXPECT_EQ(sink.ids_.front(), "~~");
  EXPECT_EQ(sink.ids_.back(), "::");

  boost::intrusive_ptr<WQRM::IEpochSolution> solution = sink.epoch_->GetSolution();
  ASSERT_NE(solution, nullptr);
  ASSERT_TRUE(solution->HasData(WQRM::kDataPosition));
  const WQRM::PositionSolution& position = solution->GetPositionSolution();
  EXPECT_EQ(position.GetSolutionType(), WQRM::SOLUTION_RTK_FIXED);
  EXPECT_EQ(position.GetProgress(), 100) << "a fixed solution's search is complete";
  // The link the corrections come over, with its age, messages and quality.
  ASSERT_EQ(solution->GetDataLinks().size(), 1u);
  EXPECT_EQ(solution->GetDataLinks()[0].value1, static_cast<int>(expected.correctionAgeS));
  EXPECT_EQ(solution->GetDataLinks()[0].value2, expected.correctionMessages);
  EXPECT_DOUBLE_EQ(solution->GetDataLinks()[0].value, expected.linkQualityPercent);
  EXPECT_NEAR(position.GetPosition()[0], expected.latitudeDeg, 1e-9);
  EXPECT_NEAR(position.GetPosition()[1], expected.longitudeDeg, 1e-9);
  EXPECT_NEAR(position.GetPosition()[2], expected.heightM, 1e-6);
  EXPECT_FLOAT_EQ(static_cast<float>(position.GetHrms()), 0.012f);
  EXPECT_FLOAT_EQ(static_cast<float>(position.GetVrms()), 0.021f);
  EXPECT_FLOAT_EQ(static_cast<float>(solution->GetDop().GetHdop()), static_cast<float>(expected.hdop));
  EXPECT_EQ(solution->GetGpsSatelliteCount(), expected.CountOf(GnssSim::SatelliteSystem::Gps, true));
  EXPECT_EQ(solution->GetGlonassSatelliteCount(), expected.CountOf(GnssSim::SatelliteSystem::Glonass, true));
  EXPECT_GE(solution->GetSatellites().GetCount(), static_cast<int>(expected.satellites.size()));
  // The sky lists add only the board's own satellites, each where the board puts it.
  for (int i = 0; i < solution->GetSatellites().GetCount(); ++i) {
    const WQRM::GnssSatellite* satellite = solution->GetSatellites().GetItem(i);
    ASSERT_NE(satellite, nullptr);
    // GLONASS records from the index list know their frequency channel, those from "ns" their slot.
    bool placed = false;
    for (const GnssSim::SatelliteState& s : expected.satellites) {
      if (static_cast<int>(s.system) != satellite->GetSystem()) continue;
      const bool same = s.prn == satellite->GetNumber() ||
                        (s.system == GnssSim::SatelliteSystem::Glonass &&
                         s.frequencyChannel == satellite->GetFrequencyChannel());
      if (same && std::fabs(satellite->GetElevation() - s.elevationDeg) <= 1.0) placed = true;
    }
    EXPECT_TRUE(placed) << "system " << satellite->GetSystem() << " number " << satellite->GetNumber()
                        << " elevation " << int(satellite->GetElevation());
  }

  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  sink.epoch_->GetRecord(record);
  // "GT" counts its weeks from 1999-08-22: the program finds the simulated GPS date from it.
  EXPECT_EQ(record->GetTime().GetGpsTime()->wYear, 2024);
  EXPECT_EQ(record->GetTime().GetGpsTime()->wMonth, 3);
  EXPECT_EQ(record->GetTime().GetGpsTime()->wDay, 1);
  EXPECT_EQ(record->GetTime().GetGpsTime()->wHour, 10);
  EXPECT_EQ(record->GetTime().GetGpsTime()->wSecond, 19);  // 10:00:01 UTC is 10:00:19 GPS
  EXPECT_EQ(record->GetGgaQuality(), 4);
}

}  // namespace
