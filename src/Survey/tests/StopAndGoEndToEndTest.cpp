// End to end against the simulated board: a stop-and-go survey with storage-card recording
// writes one ".bwx" file of the board's raw stream (read back with the program's parser), sends
// the event marks of the start and of the switch to stop as single command lines, and leaves the
// go lines and the stop point in the map with the file attached; a trajectory of a long walk
// moves its plane's origin and stores its length.
//
// The receiver services' data recorder is not part of this library: the stand-in here writes the
// bytes the port delivers into the file while the card recording runs and sends the start marks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "BoardSimKit.h"
#include "MapFixture.h"
#include "Survey/GnssRawDataRecorder.h"
#include "Survey/SurveyManager.h"
#include "Survey/TrackActions.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Ports/PortConnection.h"

namespace {

class SimDataRecorder : public SURVEY::IDataRecorder {
 public:
  explicit SimDataRecorder(Communication::PortConnection* port) : port_(port) {}
  bool StartDataRecording(int medium, const std::wstring& name, double, int,
                          const std::vector<std::string>& marks) override {
    if (medium != kStorageCard) return false;
    std::filesystem::create_directories(std::filesystem::path(Util::WideToUtf8(name)).parent_path());
    std::lock_guard<std::mutex> hold(lock_);
    file_.open(Util::WideToUtf8(name), std::ios::binary);
    if (!file_) return false;
    return SendRawCommand(SURVEY::MakeEventMarkLine(marks));
  }
  void StopDataRecording(int medium, const std::wstring&) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (medium == kStorageCard && file_.is_open()) file_.close();
  }
  bool SendRawCommand(const std::string& line) override { return port_->WriteString(line.c_str()); }
  bool GetMemoryInfo(long long&, long long&) override { return false; }
  int GetFileCount() override { return 0; }
  int GetMaxFiles() override { return 0; }
  // What the port delivered, while recording.
  void Append(const char* bytes, int count) {
    std::lock_guard<std::mutex> hold(lock_);
    if (file_.is_open()) file_.write(bytes, count);
  }

 private:
  Communication::PortConnection* port_;
  std::mutex lock_;
  std::ofstream file_;
};

class BoardSimSurvey : public SurveyTest::MapFixture {
 protected:
  void TearDown() override {
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep != nullptr && *keep != '\0' && sim_) {
      const std::string prefix = std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::filesystem::remove_all(prefix + "-Storage");
      if (std::filesystem::exists(root_ + "/Card"))
        std::filesystem::copy(root_ + "/Card", prefix + "-Storage", std::filesystem::copy_options::recursive);
      std::ofstream transcript(prefix + "-transcript.txt");
      for (const GnssSim::TranscriptEntry& e : sim_->GetTranscript().Received()) transcript << e.timeMs << " " << e.bytes << "\n";
    }
    Stop();
    ::unsetenv("YQ_SDCARD_ROOT");
    Util::ReloadFolderRoots();
    MapFixture::TearDown();
  }
  void Begin(const std::string& scenarioText) {
    ::setenv("YQ_SDCARD_ROOT", (root_ + "/Card").c_str(), 1);
    Util::ReloadFolderRoots();
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    clock_ = std::make_shared<GnssSim::ManualSimClock>();
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, clock_);
    ASSERT_FALSE(sim_->AddSerialChannel("", L"COM18").empty());
    ASSERT_TRUE(sim_->Start());
    Communication::PortAddress address;
    Communication::ParsePortAddress(L"serial:COM18", address);
    ASSERT_TRUE(port_.Open(address));
    ASSERT_TRUE(port_.SetBaudRate(115200));
    ASSERT_TRUE(sim_->Sync());
    receiver_ = std::make_unique<SurveyTest::SimulatedReceiver>(sim_.get(), &splitter_);
    SURVEY::SurveyEnvironment environment;
    environment.settings = &settings;
    environment.receiver = receiver_.get();
    environment.events = &events;
    environment.device = &device;
    environment.map = store_.get();
    environment.coordSystems = store_.get();
    SURVEY::SetSurveyEnvironment(environment);
    front_ = SurveyTest::StartParser(splitter_);
    reader_ = std::thread([this] {
      char buffer[8192];
      while (reading_) {
        const int got = port_.ReadWithTimeouts(buffer, sizeof buffer, 20, 5);
        if (got <= 0) continue;
        front_->Write(buffer, got);
        recorder_.Append(buffer, got);
      }
    });
    for (const char* line : {SurveyTest::kStandardSet1, SurveyTest::kStandardSet2, SurveyTest::kStandardSet3})
      ASSERT_TRUE(port_.WriteString(line));
    ASSERT_TRUE(sim_->Sync());
  }
  void Stop() {
    if (!reader_.joinable()) return;
    reading_ = false;
    reader_.join();
    front_->FinishInput();
    front_->WaitIdle();
    front_->Stop();
    ParserSettings::RestoreDefaults();
  }
  // Epochs of stepMs each; waits until the parser has handed each one on.
  void Epochs(int count, int stepMs) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(stepMs);
      ASSERT_TRUE(splitter_.WaitForEpochs(++epochs_)) << "epoch " << epochs_;
    }
  }
  std::vector<std::string> EventLines() {
    std::vector<std::string> lines;
    for (const GnssSim::TranscriptEntry& e : sim_->GetTranscript().Received())
      if (e.bytes.rfind("event,", 0) == 0) lines.push_back(e.bytes);
    return lines;
  }
  std::unique_ptr<SURVEY::SurveyManager> MakeManager() {
    SURVEY::SurveyManager::Parts parts;
    parts.recorder = std::make_unique<SURVEY::GnssRawDataRecorder>(&recorder_, [](const std::string&) {
      return std::int64_t{1} << 32;
    });
    return std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  }

  std::shared_ptr<GnssSim::ManualSimClock> clock_;
  std::unique_ptr<GnssSim::Simulator> sim_;
  Communication::PortConnection port_;
  SurveyTest::EpochSplitter splitter_;
  std::unique_ptr<SurveyTest::SimulatedReceiver> receiver_;
  boost::intrusive_ptr<ReceiverStreamParser> front_;
  SimDataRecorder recorder_{&port_};
  std::atomic<bool> reading_{true};
  std::thread reader_;
  int epochs_ = 0;
};

TEST_F(BoardSimSurvey, StopAndGoWithCardRecording) {
  // Walk 22 m north in 4 s, stand 4 s, walk 22 m more.
  Begin("rate 5\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.005 0.01\nwaypoint 4 47.5002 19.0 130.0\n"
        "waypoint 8 47.5002 19.0 130.0\nwaypoint 12 47.5004 19.0 130.0\n");
  settings.Set("Stng/Survey/Actions/ActionType", L"StopAndGoSurvey");
  settings.Set("Stng/Common/Survey/StopAndGoSurvey/Name", L"SG\";set,/par/pos/msint,1000");
  settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"RTKFixedOnly");
  settings.Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
  settings.Set("Stng/Gnss/RecordData/InternalMemoryFormat", L"None");
  settings.Set("Stng/Gnss/RecordData/SDCardFormat", L"BWX");
  settings.Set("Stng/Gnss/RecordData/SDCardPeriod", L"0.2");
  {
    auto manager = MakeManager();
    manager->CreateSurveyAction(5);
    manager->StartSurvey();
    Epochs(20, 200);
    manager->ChangeStopAndGoMode(1);
    Epochs(20, 200);
    manager->ChangeStopAndGoMode(2);
    Epochs(20, 200);
    ASSERT_TRUE(manager->StopSurvey());
  }
  ASSERT_TRUE(sim_->Sync());
  const std::string msint = sim_->Parameter("/par/pos/msint");
  Stop();

  // One file, and the parser reads epochs back from it.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/Card/Raw Data")) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".bwx");
  EXPECT_EQ(files[0].filename().string().rfind("SG_;set__par_pos_msint_1000_", 0), 0u) << files[0];
  std::ifstream in(files[0], std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SurveyTest::EpochSplitter replay;
  {
    boost::intrusive_ptr<ReceiverStreamParser> parser = SurveyTest::StartParser(replay);
    parser->Write(raw.data(), static_cast<int>(raw.size()));
    parser->FinishInput();
    parser->WaitIdle();
    parser->Stop();
    ParserSettings::RestoreDefaults();
  }
  EXPECT_GE(replay.Count(), 55);

  // The start marks (dynamic) and the marks of the switch to stop, each one line, fields made safe:
  // the name's quote and semicolon did not become a command of their own.
  const std::vector<std::string> lines = EventLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("event,\"_DYM=DYNAMIC\";event,\"_SIT=SG__set,/par/pos/msint,1000\"", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("event,\"_DYM=STATIC\";event,\"_SIT=", 0), 0u) << lines[1];
  EXPECT_EQ(msint, "200");

  // Two go lines, one stop point averaged from the stop's epochs, the file on each of them.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=15"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_GE(Count("SELECT Epochs FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID WHERE g.OType=1"), 15);
  const double first = std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=15 ORDER BY rowid LIMIT 1").c_str());
  EXPECT_NEAR(first, 22, 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Resources r JOIN GeometryObjects g ON r.ObjID=g.ID WHERE r.OType=8"), 3);
}

TEST_F(BoardSimSurvey, TrajectoryOfALongWalkStoresItsLength) {
  // 1200 m north in 24 s, one epoch a second.
  Begin("rate 1\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.005 0.01\nwaypoint 24 47.510793 19.0 130.0\n");
  settings.Set("Stng/Survey/Actions/ActionType", L"TrajectorySurvey");
  settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"RTKFixedOnly");
  settings.Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
  settings.Set("Stng/Gnss/RecordData/InternalMemoryFormat", L"None");
  settings.Set("Stng/Gnss/RecordData/SDCardFormat", L"None");
  settings.Set("Stng/Common/Survey/delta_distance", L"0");
  {
    auto manager = MakeManager();
    manager->CreateSurveyAction(4);
    manager->StartSurvey();
    Epochs(25, 1000);
    auto trajectory = dynamic_cast<SURVEY::CSurveyTrajectory*>(manager->GetCurrentAction());
    ASSERT_TRUE(trajectory);
    CoordPoint last;
    trajectory->GetCoordinate(last, 2);
    EXPECT_LT(std::hypot(last.GetNorth(), last.GetEast()), 1000);  // the origin moved on the way
    ASSERT_TRUE(manager->StopSurvey());
  }
  Stop();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=15"), 1);
  // The first epoch after the start comes one second into the walk: 50 m are behind it.
  EXPECT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=15").c_str()), 1150, 2);
}

}  // namespace
