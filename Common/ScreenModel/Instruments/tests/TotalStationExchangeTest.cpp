// The total station over a real pty: the simulator sends point lines to the receiving worker,
// the records land in a real map and "Code.db3", and a layer is sent back to the simulator.

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "InstrumentFixture.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "ScreenModel/Instruments/TotalStationSendText.h"
#include "Utils/Ports/BasicPort.h"

namespace {

using SCREEN_MODEL::TotalStationConnectionModel;

class TotalStationExchangeTest : public InstrumentsTest::InstrumentTest {
 protected:
  void SetUp() override {
    InstrumentTest::SetUp();
    model_ = Model<TotalStationConnectionModel>();
    SCREEN_MODEL::InstrumentTimings timings;
    timings.readTimeoutMs = 250;
    model_->SetTimings(timings);
    model_->SetNotify([this] { ++notifications_; });
  }
  // Receives until the run ends by its own rules.
  void ReceiveAll(const std::string& script) {
    Play(script);
    model_->StartReceiving();
    ASSERT_TRUE(simulator_->WaitUntilPlayed(20000));
    ASSERT_TRUE(model_->WaitUntilIdle(20000));
    EXPECT_FALSE(model_->IsReceiving());
  }
  std::size_t PointsOnLayer(std::size_t layer) {
    const auto rows = Rows(MapFile(), "SELECT count(*) FROM GeometryObjects WHERE Layer=X'" + Hex(layers_.at(layer).ID.Value) + "'");
    return rows.empty() ? 0 : std::stoul(rows[0]);
  }

  TotalStationConnectionModel* model_ = nullptr;
  std::atomic<int> notifications_{0};
};

TEST_F(TotalStationExchangeTest, OneLineThenSilenceGivesOneRecord) {
  ReceiveAll("pause 20\nsend A1,100.5,200.25,10,TREE\\r\\n\n");
  ASSERT_EQ(model_->GetReceivedPointCount(), 1u);
  const auto point = model_->CopyReceivedPoints()[0];
  EXPECT_EQ(point.name, L"A1");
  EXPECT_EQ(point.X, 100.5);
  EXPECT_EQ(point.Y, 200.25);
  EXPECT_EQ(point.Z, 10);
  EXPECT_EQ(point.code, L"TREE");
  EXPECT_EQ(notifications_.load(), 3);  // start, the chunk, the end
}

TEST_F(TotalStationExchangeTest, ThousandPointsIntoLayerTwoWithTheirCodes) {
  SetLayerSystem(2, utm_);
  // Random chunks, a two-byte name split across two writes, the end marker.
  ReceiveAll(
      "chunk random 1 700 5\n"
      "points 1000 42\n"
      "chunk 0\n"
      "send M\\xC3\n"
      "pause 120\n"
      "send \\xA9ter,1,2,3,NEWCODE\\r\\n\n"
      "end\n");
  EXPECT_EQ(model_->GetReceivedPointCount(), 1001u);
  EXPECT_EQ(model_->CopyReceivedPoints().back().name, L"M\u00e9ter");
  EXPECT_TRUE(model_->SaveReceivedPoints(2));
  EXPECT_EQ(model_->GetReceivedPointCount(), 0u);
  EXPECT_EQ(PointsOnLayer(2), 1001u);
  EXPECT_EQ(Rows(MapFile(), "SELECT count(*) FROM Coords WHERE CoordSysID=X'" + Hex(utm_) + "' AND CoordsType=1"),
            std::vector<std::string>{"1001"});
  EXPECT_EQ(Rows(MapFile(), "SELECT CodeName, count(*) FROM GeometryObjects WHERE Layer=X'" +
                                Hex(layers_[2].ID.Value) + "' GROUP BY CodeName ORDER BY CodeName")
                .size(),
            7u);  // five generated codes, the empty one and NEWCODE
  EXPECT_EQ(CodeRows("SELECT count(*) FROM Code WHERE Name IN ('TREE','WALL','POLE','KERB','B\xC3\x84UME','','NEWCODE') "
                     "AND Description = ''"),
            std::vector<std::string>{"7"});

  EXPECT_EQ(CodeRows("SELECT count(*) FROM Code"), std::vector<std::string>{"8"});  // and DEFAULT, once each

  // The end marker went with its run: the next run's first name is clean.
  ReceiveAll("send N1,1,2,3,TREE\\r\\n\n");
  ASSERT_EQ(model_->GetReceivedPointCount(), 1u);
  EXPECT_EQ(model_->CopyReceivedPoints()[0].name, L"N1");
}

TEST_F(TotalStationExchangeTest, BadInputIsDroppedAndTheLinesAroundItKept) {
  ReceiveAll(
      "send \\xFF\\xFE,1,2,3,X\\r\\n\n"
      "send A\\0B,1,2,3,Y\\r\\n\n"
      "send C1,1,2,3,ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXY\\r\\n\n"
      "send D1,4,5,6,Z\\r\\n\n"
      "flood 1000000\n"
      "send \\r\\nE1,7,8,9,W\\r\\n\n"
      "end\n");
  std::vector<std::wstring> names;
  for (const auto& point : model_->CopyReceivedPoints()) names.push_back(point.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"AB", L"D1", L"E1"}));
}

TEST_F(TotalStationExchangeTest, ALayerOutsideTheMapKeepsTheRecords) {
  // The screen's layer picker: an integer setting of its own.
  Settings::TSmartProperty<int> picker;
  picker.BindToSetting(false, "Stng/Prototype/Minute", TotalStationConnectionModel::kReceiveLayerSettingName);
  model_->SetReceiveLayerSetting(picker.GetSetting());
  ReceiveAll("send A1,1,2,3,X\\r\\n\n");
  Write(picker.GetSettingId(), L"10");
  EXPECT_FALSE(model_->SaveReceivedPoints());
  EXPECT_EQ(model_->GetErrorText(), "The receive layer does not exist");
  EXPECT_EQ(model_->GetReceivedPointCount(), 1u);
  Write(picker.GetSettingId(), L"1");
  EXPECT_TRUE(model_->SaveReceivedPoints());
  EXPECT_EQ(PointsOnLayer(1), 1u);
  EXPECT_EQ(model_->GetReceivedPointCount(), 0u);

  ReceiveAll("send B1,1,2,3,X\\r\\n\n");
  model_->ClearReceivedData();
  EXPECT_EQ(model_->GetReceivedPointCount(), 0u);
}

TEST_F(TotalStationExchangeTest, WithoutDataTheRunWaitsUntilStopped) {
  model_->StartReceiving();
  // The run reports itself once its thread has begun, with its first notification.
  for (int i = 0; i < 2000 && notifications_.load() == 0; ++i) model_->WaitUntilIdle(10);
  EXPECT_EQ(notifications_.load(), 1);
  EXPECT_TRUE(model_->IsReceiving());
  model_->StartReceiving();  // no second thread while one runs
  EXPECT_FALSE(model_->WaitUntilIdle(600));
  EXPECT_TRUE(model_->IsReceiving());
  model_->StopReceiving();
  EXPECT_TRUE(model_->WaitUntilIdle(2000));
  EXPECT_FALSE(model_->IsReceiving());
  EXPECT_EQ(notifications_.load(), 2);
}

TEST_F(TotalStationExchangeTest, AStopBeforeTheFirstReadStillReadsOnce) {
  ASSERT_NE(SCREEN_MODEL::GetGnssBoardVirtualSerialPort(), nullptr);
  Play("send S1,1,2,3,\\r\\n\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(2000));
  // The stop comes while the run fetches its port, before its first read.
  model_->SetPortSource([this] {
    model_->StopReceiving();
    return SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  });
  model_->StartReceiving();
  ASSERT_TRUE(model_->WaitUntilIdle(5000));
  ASSERT_EQ(model_->GetReceivedPointCount(), 1u);
  EXPECT_EQ(model_->CopyReceivedPoints()[0].name, L"S1");
}

TEST_F(TotalStationExchangeTest, SendDataWritesTheLayersLines) {
  const auto wgs = Wgs84();
  AddShape(L"P 1", 3, {Coordinate(47.0, 15.0, 300.0, wgs, 1)});
  AddShape(L"Q", 3, {Coordinate(47.25, 15.5, 120.5, wgs, 1)});
  SetLayerSystem(3, utm_);
  Play("wait-input 5000\n");
  model_->SendData(3);
  ASSERT_TRUE(simulator_->WaitUntilPlayed(6000));
  // Let the collector take the rest of the block.
  for (int i = 0; i < 100 && simulator_->Transcript().find("Q ") == std::string::npos; ++i)
    simulator_->WaitUntilPlayed(10);
  const std::string transcript = simulator_->Transcript();
  ASSERT_EQ(std::count(transcript.begin(), transcript.end(), '\n'), 2) << transcript;
  EXPECT_EQ(transcript.find("P_1 "), 0u) << transcript;
  EXPECT_NE(transcript.find("\nQ "), std::string::npos);
  EXPECT_EQ(transcript.find('\r'), std::string::npos);
  EXPECT_EQ(transcript.back(), '\n');
  // "name X Y Z code": UTM 33N northing, easting, height; the expected values from
  // `cs2cs EPSG:4326 EPSG:32633`.
  std::istringstream lines(transcript);
  struct Expected {
    const char* name;
    double north, east, height;
  };
  for (const Expected& expected : {Expected{"P_1", 5205164.1102, 500000.0000, 300.0},
                                   Expected{"Q", 5233067.5410, 537835.0774, 120.5}}) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    std::istringstream fields(line);
    std::string name;
    double north = 0, east = 0, height = 0;
    fields >> name >> north >> east >> height;
    EXPECT_EQ(name, expected.name);
    EXPECT_NEAR(north, expected.north, 1e-3);
    EXPECT_NEAR(east, expected.east, 1e-3);
    EXPECT_EQ(height, expected.height);
  }
  // A code-less point ends with a blank before the LF.
  EXPECT_NE(transcript.find(" \n"), std::string::npos);

  // An empty layer, a layer outside the map and a gone pty send nothing and report nothing.
  // Either way the port is fetched (and so reopened) first.
  int fetches = 0;
  model_->SetPortSource([&fetches] {
    ++fetches;
    return SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  });
  model_->SendData(4);
  EXPECT_EQ(fetches, 1);
  model_->SendData(12);
  EXPECT_EQ(fetches, 2) << "a failed build still reopens the port";
  simulator_->ClosePty();
  model_->SendData(3);
  EXPECT_EQ(fetches, 3);
  EXPECT_EQ(model_->GetErrorText(), "");
}

TEST_F(TotalStationExchangeTest, SendDataTakesEveryShapeOfTheLayer) {
  const auto wgs = Wgs84();
  SetLayerSystem(3, wgs);
  AddShape(L"P", 3, {Coordinate(47.0, 15.0, 300.0, wgs, 1)});
  for (const auto type : {_DB_Specs_::e_Polyline, _DB_Specs_::e_Parcel}) {
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(type);
    shape->Name.Set(type == _DB_Specs_::e_Polyline ? L"Fence" : L"Field");
    shape->Layer.Set(layers_.at(3).ID.Value);
    std::vector<_MapAnticorruptionLayer_::CoordObject> vertices = {
        Coordinate(46.5, 14.5, 200.0, wgs, 1), Coordinate(46.75, 14.75, 210.0, wgs, 1),
        Coordinate(46.0, 14.0, 220.0, wgs, 1)};
    // A shape's vertices are read back in the order of their creation times, as a survey records
    // them; vertices of one instant would come back in any order.
    double created = 60000.5;
    for (auto& vertex : vertices) vertex.CTime.Set(created += 0.001);
    shape->Coords.Set(vertices);
    boost::uuids::uuid id{};
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  }
  const SCREEN_MODEL::SendTextResult sent = SCREEN_MODEL::BuildSendText(3);
  ASSERT_TRUE(sent.ok);
  EXPECT_EQ(sent.lines, 3u) << sent.text;
  for (const char* name : {"P ", "Fence ", "Field "}) {
    const std::size_t at = sent.text.find(name);
    ASSERT_NE(at, std::string::npos) << name << " in " << sent.text;
    const std::string line = sent.text.substr(at, sent.text.find('\n', at) - at);
    if (std::string(name) != "P ") {
      EXPECT_NE(line.find(" 200 "), std::string::npos) << line;
    }
  }
}

// socat between two ptys, its -v log the outside record of every byte written to the first.
class SocatWitness {
 public:
  explicit SocatWitness(const std::string& folder) : folder_(folder) {
    const std::string a = "PTY,raw,echo=0,link=" + folder + "/a";
    const std::string b = "PTY,raw,echo=0,link=" + folder + "/b";
    const char* argv[] = {"socat", "-v", a.c_str(), b.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, (folder + "/log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawnp(&pid_, "socat", &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~SocatWitness() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }
  std::string Device() const { return folder_ + "/a"; }
  // The data of the log's "> ... length=N ..." blocks, in order.
  std::string Witnessed() const {
    std::ifstream in(folder_ + "/log", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string data;
    for (std::size_t at = log.find("> "); at != std::string::npos; at = log.find("> ", at)) {
      const std::size_t length = log.find("length=", at);
      const std::size_t end = log.find('\n', at);
      if (length == std::string::npos || end == std::string::npos) break;
      const std::size_t count = std::stoul(log.substr(length + 7));
      data += log.substr(end + 1, count);
      at = end + 1 + count;
    }
    return data;
  }

 private:
  std::string folder_;
  pid_t pid_ = -1;
};

TEST_F(TotalStationExchangeTest, SocatWitnessesTheExactBytesSent) {
  AddShape(L"P 1", 3, {Coordinate(47.0, 15.0, 300.0, Wgs84(), 1)});
  AddShape(L"Q", 3, {Coordinate(47.25, 15.5, 120.5, Wgs84(), 1)});
  SetLayerSystem(3, utm_);
  const std::string folder = Host("socat");
  std::filesystem::create_directories(folder);
  SocatWitness socat(folder);
  ASSERT_TRUE(socat.Started());
  for (int i = 0; i < 200 && !std::filesystem::exists(folder + "/a"); ++i) simulator_->WaitUntilPlayed(10);
  ASSERT_TRUE(std::filesystem::exists(folder + "/a"));
  Communication::SetPortMapping(L"COM" + std::to_wstring(kPortIndex), Util::Utf8ToWide(socat.Device()));

  const std::string expected = SCREEN_MODEL::BuildSendText(3).text;
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 2);
  model_->SendData(3);
  for (int i = 0; i < 200 && socat.Witnessed().size() < expected.size(); ++i) simulator_->WaitUntilPlayed(10);
  EXPECT_EQ(socat.Witnessed(), expected);
}

TEST_F(TotalStationExchangeTest, ThePortIsHandedOutWhoeverHoldsItsDevice) {
  BasicPort* port = SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->IsOpen(), 1);
  // Bytes that arrive between two users' calls stay readable: no reopen in between.
  Play("send abc\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(2000));
  EXPECT_EQ(SCREEN_MODEL::GetGnssBoardVirtualSerialPort(), port);
  std::vector<unsigned char> bytes;
  ASSERT_EQ(port->Read(bytes, 1000), 1);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
  const auto config = SCREEN_MODEL::MakeVirtualSerialPortConfig(4);
  EXPECT_EQ(config.name, L"Serial:COM4:115200");
  EXPECT_EQ(config.deviceName, L"COM4");
  EXPECT_EQ(config.displayText, L"Bluetooth Serial Port at: COM4");
  EXPECT_EQ(config.kind, Communication::PortKind::VirtualSerial);

  Write(SCREEN_MODEL::kVirtualSerialPortIndexId, L"abc");
  EXPECT_EQ(SCREEN_MODEL::ReadVirtualSerialPortIndex(), 2147483647);

  // Another device holds COM5 open: the instrument's port is handed out all the same (whether
  // its own open succeeds is the line's business) and is open once the device lets go.
  InstrumentSim::InstrumentSimulator other;
  Communication::SetPortMapping(L"COM5", Util::Utf8ToWide(other.GetDevicePath()));
  BasicPort* device = devices_->GetPortManager().GetPort(L"virtser:COM5:0");
  ASSERT_EQ(device->Open(L"virtser:COM5:0"), 1);
  Write(SCREEN_MODEL::kVirtualSerialPortIndexId, L"5");
  BasicPort* held = SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  ASSERT_NE(held, nullptr);
  device->Close();
  EXPECT_EQ(SCREEN_MODEL::GetGnssBoardVirtualSerialPort(), held);
  EXPECT_EQ(held->IsOpen(), 1);
}

}  // namespace
