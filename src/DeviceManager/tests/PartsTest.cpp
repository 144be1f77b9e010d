// The device manager's parts on their own: system state, port manager, routers, storage and
// disk space, the power board, the device object, the setting cache.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DeviceManager/DataStreamRouter.h"
#include "DeviceManager/DiskSpaceInfo.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DataStreamRouterSimplified.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4PortManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Sound/IAudioPlayback.h"
#include "Utils/Streams/IDataStream.h"

#include "RecordingSink.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

// Keeps the paths of both play calls in one list in call order, so a test can compare which sounds
// were asked for and how often. The other calls leave no trace.
class RecordingPlayback : public IAudioPlayback {
 public:
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void PlaySndNoStop(const std::wstring& path) override { played.push_back(path); }
  void StopSound() override {}
  void SetVolume(int) override {}
  void Beep() override {}
  bool IsReal() const override { return true; }
  std::vector<std::wstring> played;
};

// Ids 1 to 46 are valid and start at 0. Outside that range a read gives 2147483647 and both
// writers return false without storing, so the read after the refused writes still gives the same
// number.
TEST(SystemStateTest, ParameterTableHoldsIdsOneToFortySix) {
  SystemState state;
  for (int id : {1, 21, 24, 46}) EXPECT_EQ(state.GetValue(id), 0) << id;
  for (int id : {0, 47, -1, 1000}) {
    EXPECT_EQ(state.GetValue(id), 2147483647) << id;
    EXPECT_FALSE(state.SetParameter(id, 5));
    EXPECT_FALSE(state.AddToParameter(id, 5));
    EXPECT_EQ(state.GetValue(id), 2147483647);
  }
  EXPECT_TRUE(state.SetParameter(21, 3));
  EXPECT_TRUE(state.AddToParameter(21, 4));
  EXPECT_EQ(state.GetValue(21), 7);
  // A valid id may hold 2147483647 too, the same number an unknown id reads as. The bool from the
  // writers tells the two apart, the value from GetValue does not.
  EXPECT_TRUE(state.SetParameter(24, 2147483647));
  EXPECT_TRUE(state.AddToParameter(24, 1));  // wraps, no overflow trap
  // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
  // int. Adding 1 to 2147483647 has to land exactly here.
  EXPECT_EQ(state.GetValue(24), -2147483647 - 1);
}

TEST(SystemStateTest, InitialValues) {
  SystemState state;
  EXPECT_EQ(state.GetGnssBoardState(), 0);
  EXPECT_FALSE(state.IsGnssBoardReady());
  EXPECT_EQ(state.antennaInput.load(), 0);
  EXPECT_EQ(state.bluetoothState.load(), 256);
  EXPECT_TRUE(state.hour24.load());
  EXPECT_EQ(state.timeType.load(), 0);
  // A fresh state already counts as running, while the GUI flags start down. Code that loops on
  // the running flag can therefore start before the user interface does.
  EXPECT_TRUE(state.IsApplicationRunning());
  EXPECT_FALSE(state.IsGuiActive());
  EXPECT_FALSE(state.uiStarted.load());
  EXPECT_FALSE(state.IsTestMode());
  EXPECT_FALSE(state.IsServiceMode());
  DiskSpaceInfo space;
  // No reading was stored before this call, so the record comes back in its default form: -1 for
  // byte counts and "--" for texts, which keeps "not known" apart from a full card with 0 bytes
  // free.
  state.GetStorageStatus().GetSdCardSpace(space);
  EXPECT_EQ(space, DiskSpaceInfo{});
  EXPECT_EQ(space.totalBytes, -1);
  EXPECT_EQ(space.freeText, L"--");
}

// State 2 is the one that makes the board ready and plays the sound; 1 and 0 are published
// silently. Sink and audio source are independent of each other, and either may be set late.
TEST(SystemStateTest, BoardStatePublishesAndPlaysTheConnectionSoundOnTwo) {
  SystemState state;
  RecordingSink sink;
  RecordingPlayback audio;
  state.SetAudioSource([&audio] { return &audio; });
  state.SetGnssBoardState(1);  // no sink yet: nothing published, nothing breaks
  state.SetEventSink(&sink);
  state.SetGnssBoardState(2);
  EXPECT_TRUE(state.IsGnssBoardReady());
  state.SetGnssBoardState(0);
  // The change to 1 happened before the sink was attached and is not delivered afterwards, so the
  // list starts with 2. A sink that needs the current state at attach time has to ask for it.
  EXPECT_EQ(sink.Get(), (std::vector<int>{2, 0}));
  // Checked before the state goes to 2 a second time below, so one entry means one sound for the
  // run 1, 2, 0.
  EXPECT_EQ(audio.played, std::vector<std::wstring>{L"Sounds\\connection.wav"});
  // Detaching with nullptr stops publication: the later change to 2 leaves the sink's list at two
  // entries. The sink is declared after the state and is destroyed first, so the state must not
  // hold on to it.
  state.SetEventSink(nullptr);
  state.SetGnssBoardState(2);
  EXPECT_EQ(sink.Get().size(), 2u);
}

// The closing event reaches the sink after the running flag is down, so a worker that checks the
// flag on the event's behalf finds the application gone.
TEST(SystemStateTest, ClosingClearsTheRunningFlagBeforeTheEventIsRaised) {
  // The sink samples the running flag from inside Publish. Reading it after
  // NotifyApplicationClosing returned would show false whichever of the two steps came first.
  struct ClosingSink : IDeviceEventSink {
    SystemState* state = nullptr;
    std::vector<bool> runningWhenRaised;
    void Publish(const YQcore::Events::ReceiverStateEvent&) override {}
    void Publish(const YQcore::Events::ApplicationClosingEvent&) override {
      runningWhenRaised.push_back(state->IsApplicationRunning());
    }
  } sink;
  SystemState state;
  // The state is declared after the sink, so its address can be filled in only here, before the
  // sink is attached and could be called.
  sink.state = &state;
  state.SetEventSink(&sink);
  ASSERT_TRUE(state.IsApplicationRunning());
  state.NotifyApplicationClosing();
  EXPECT_FALSE(state.IsApplicationRunning());
  EXPECT_EQ(sink.runningWhenRaised, std::vector<bool>{false});
  state.SetEventSink(nullptr);
}

// SetEventSink must not return while another thread is still inside Publish, because a caller may
// destroy the old sink right after detaching it. The sink here stays inside Publish until told to
// leave, which makes the overlap certain.
TEST(SystemStateTest, DetachingTheSinkWaitsForAPublicationInProgress) {
  struct SlowSink : IDeviceEventSink {
    std::atomic<bool> inside{false}, release{false}, done{false};
    void Publish(const YQcore::Events::ReceiverStateEvent&) override {
      // The flags are raised in a fixed order: inside tells the test that the publication has
      // begun, release lets it go on, and done is set last, so seeing done means that the sink's
      // work is over.
      inside = true;
      while (!release) std::this_thread::yield();
      done = true;
    }
  } sink;
  SystemState state;
  state.SetEventSink(&sink);
  std::thread device([&] { state.SetGnssBoardState(1); });
  while (!sink.inside) std::this_thread::yield();
  // Detaching runs on its own thread because it may block until the publication ends, and the
  // publication ends only after the test thread sets release. Called directly from the test
  // thread, it would wait forever.
  std::thread closer([&] {
    state.SetEventSink(nullptr);
    EXPECT_TRUE(sink.done.load());  // detach returned only after the publication ended
  });
  sink.release = true;
  // Both threads use the sink and the state by reference, so they are joined before these go out
  // of scope.
  closer.join();
  device.join();
}

TEST(SystemStateTest, RefreshesRunWhenPendingOrForced) {
  SystemState state;
  int gnss = 0, comBoard = 0, software = 0;
  // The steps are passed in the order GNSS board, communication board, software. The first two run
  // together in a hardware refresh, the third has its own request and its own call.
  state.SetRefreshSteps([&] { ++gnss; }, [&] { ++comBoard; }, [&] { ++software; });
  EXPECT_FALSE(state.RefreshHardwareParameters(false));
  EXPECT_TRUE(state.RefreshHardwareParameters(true));
  state.RequestHardwareRefresh();
  // A request is used up by the refresh that serves it, so the next unforced call returns false
  // and runs nothing.
  EXPECT_TRUE(state.RefreshHardwareParameters(false));
  EXPECT_FALSE(state.RefreshHardwareParameters(false));
  EXPECT_FALSE(state.RefreshSoftwareParameters());
  state.RequestSoftwareRefresh();
  EXPECT_TRUE(state.RefreshSoftwareParameters());
  // Two hardware runs: the forced one and the requested one. The unforced calls without a request
  // add none.
  EXPECT_EQ(gnss, 2);
  EXPECT_EQ(comBoard, 2);
  EXPECT_EQ(software, 1);
}

// One record is reused on purpose. A failed Read must put it back to the default state, or the
// free space of the earlier folder would pass for that of the missing one. An empty path counts as
// a failure too.
TEST(DiskSpaceInfoTest, AFailedReadingLeavesNoStaleFigures) {
  DiskSpaceInfo record;
  ASSERT_TRUE(DiskSpaceInfo::Read(record, std::filesystem::temp_directory_path().wstring()));
  EXPECT_GT(record.totalBytes, 0);
  EXPECT_GE(record.freeBytes, 0);
  EXPECT_EQ(record.totalText.back(), L'M');
  EXPECT_FALSE(DiskSpaceInfo::Read(record, L"/no/such/folder/at/all"));
  EXPECT_EQ(record, DiskSpaceInfo{});
  EXPECT_FALSE(DiskSpaceInfo::Read(record, L""));
  EXPECT_EQ(record.freeBytes, -1);
}

// A listening socket on loopback, so that a port of the manager can really be open.
class Listener {
 public:
  // The port number stays 0 in the address, so the system picks a free one, and getsockname reads
  // back which it was. The listener does not call accept: the system completes a connection into
  // the listen queue, which is enough for a client's open to succeed.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { ::close(fd_); }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(PortManagerTest, PortsByNameAndConfigurationsRefusedWhileOpen) {
  Listener listener;
  WQKP4PortManager manager;
  const std::wstring address = L"tcp:127.0.0.1:" + std::to_wstring(listener.Port());
  // Asking for a name creates its port on first use and gives the same object afterwards, so tcp
  // and serial together make a count of 2 despite the repeated call.
  BasicPort* port = manager.GetPort(L"tcp");
  EXPECT_EQ(manager.GetPort(L"tcp"), port);
  EXPECT_NE(manager.GetPort(L"serial"), port);
  EXPECT_EQ(manager.GetPortCount(), 2u);

  WQKP4PortManager::CCOMConfig config;
  ASSERT_TRUE(config.Parse(address));
  // Parse takes the address apart; the display text is set separately and does not affect which
  // port the configuration belongs to. That goes by the port name, here tcp.
  config.displayText = L"corrections server";
  EXPECT_EQ(config.GetPortName(), L"tcp");
  EXPECT_EQ(config.GetPortKind(), Communication::PortKind::Tcp);
  EXPECT_EQ(config.GetDisplayText(), L"corrections server");
  // On a closed port the configuration is accepted with 0 but merely kept as pending; it takes
  // effect at the next Open.
  EXPECT_EQ(manager.SetPortConfig(config, 0), 0);
  EXPECT_TRUE(port->HasPendingConfiguration());
  ASSERT_EQ(port->Open(), 1);  // the pending configuration becomes the address
  // While the port is open, modes 0 and 2 are refused with 2 and leave nothing pending. Mode 1 is
  // accepted with 0 and waits as pending, with the open connection left as it is.
  EXPECT_EQ(manager.SetPortConfig(config, 0), 2);
  EXPECT_FALSE(port->HasPendingConfiguration());
  EXPECT_EQ(manager.SetPortConfig(config, 2), 2);
  EXPECT_EQ(manager.SetPortConfig(config, 1), 0);
  EXPECT_TRUE(port->HasPendingConfiguration());
  manager.CloseAll();
  // The pointer is still used after CloseAll: the ports are closed but stay with the manager.
  EXPECT_EQ(port->IsOpen(), 0);

  // A configuration made from a text is only named by it; its creator fills in the rest.
  WQKP4PortManager::CCOMConfig named(std::wstring(L"Serial:COM2:115200"));
  // This constructor does not parse: the whole text becomes the port name, so the kind stays None
  // and the baud rate 0 even though the text contains both. Parse is the way to get the fields
  // filled.
  EXPECT_EQ(named.GetPortName(), L"Serial:COM2:115200");
  EXPECT_EQ(named.GetPortKind(), Communication::PortKind::None);
  EXPECT_TRUE(named.deviceName.empty());
  EXPECT_EQ(named.baudRate, 0);
}

// A stream with a queue to read from and a record of what was written.
class QueueStream : public Util::IDataStream {
 public:
  explicit QueueStream(std::string name, bool refuse = false) : name_(std::move(name)), refuse_(refuse) {}
  // Each call queues one separate block, and one Read hands out one block, so feeding "abc" and
  // "def" takes two reads.
  void Feed(const std::string& bytes) {
    std::lock_guard<std::mutex> guard(lock_);
    pending_.emplace_back(bytes.begin(), bytes.end());
  }
  std::string Written() {
    std::lock_guard<std::mutex> guard(lock_);
    return written_;
  }
  // Never waits: an empty queue gives 0 and an emptied buffer at once, whatever time the second
  // argument allows. The buffer is cleared first so that bytes of an earlier read cannot be
  // forwarded twice.
  int Read(std::vector<unsigned char>& out, int) override {
    std::lock_guard<std::mutex> guard(lock_);
    out.clear();
    if (pending_.empty()) return 0;
    out = pending_.front();
    pending_.pop_front();
    return 1;
  }
  // A refusing stream returns 0 and records nothing, which lets a test put a failing destination
  // beside working ones.
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    if (refuse_) return 0;
    written_.append(data.begin(), data.end());
    return 1;
  }
  int GetType() override { return 0; }
  std::string GetName() override { return name_; }

 private:
  std::string name_;
  bool refuse_;
  // Guards the queue and the written text, because the test feeds and inspects a stream while a
  // router is reading from it and writing to it.
  std::mutex lock_;
  std::deque<std::vector<unsigned char>> pending_;
  std::string written_;
};

bool WaitFor(const std::function<bool()>& done) { return TestSupport::WaitFor(done, 5000); }

TEST(DataStreamRouterTest, OneSourceToSeveralDestinations) {
  QueueStream source("src"), first("first"), second("second"), refusing("refusing", true);
  // Declared after the streams, so it is destroyed before them and does not outlive the raw
  // pointers it was given.
  DataStreamRouter router;
  EXPECT_TRUE(router.AddRoute(&source, &first));
  EXPECT_TRUE(router.AddRoute(&source, &second));
  EXPECT_TRUE(router.AddRoute(&source, &refusing));
  // Refused are a pair that exists already, a stream routed to itself, which would feed its own
  // output back, and a missing source.
  EXPECT_FALSE(router.AddRoute(&source, &first));
  EXPECT_FALSE(router.AddRoute(&source, &source));
  EXPECT_FALSE(router.AddRoute(nullptr, &first));
  // Routes are counted by source, so three destinations of one source are one route. The refused
  // additions above changed neither number.
  EXPECT_EQ(router.GetRouteCount(), 1u);
  EXPECT_EQ(router.GetDestinationCount(&source), 3u);
  source.Feed("abc");
  source.Feed("def");
  // Both working destinations get every block in order, although the third one refuses each write.
  EXPECT_TRUE(WaitFor([&] { return first.Written() == "abcdef" && second.Written() == "abcdef"; }));
  EXPECT_TRUE(router.RemoveRoute(&source, &second));
  EXPECT_FALSE(router.RemoveRoute(&source, &second));
  source.Feed("gh");
  EXPECT_TRUE(WaitFor([&] { return first.Written() == "abcdefgh"; }));
  // Looked at only after the first destination has received "gh". By then the block has been
  // passed on, so its absence here means that the removal took effect and not that the router was
  // slow.
  EXPECT_EQ(second.Written(), "abcdef");
  EXPECT_TRUE(router.RemoveRoute(&source, &first));
  EXPECT_TRUE(router.RemoveRoute(&source, &refusing));
  // The route goes away with its last destination, without a separate call to drop the source.
  EXPECT_EQ(router.GetRouteCount(), 0u);
}

TEST(SimplifiedRouterTest, DirectionsPauseAndDataSeen) {
  struct Case { int direction; std::string toSecond, toFirst; };
  // Direction 0 carries first to second, 1 carries second to first and 2 both ways. Both streams
  // are fed in each case, so the empty strings show that the other direction stays shut.
  for (const Case& c : {Case{0, "ab", ""}, Case{1, "", "xy"}, Case{2, "ab", "xy"}}) {
    QueueStream first("first"), second("second");
    WQKP4DataStreamRouterSimplified router;
    ASSERT_TRUE(router.Start(&first, &second, c.direction));
    EXPECT_EQ(router.GetNames(), "first -> second");
    first.Feed("ab");
    second.Feed("xy");
    EXPECT_TRUE(WaitFor([&] { return second.Written() == c.toSecond && first.Written() == c.toFirst && router.IsDataSeen(); }))
        << c.direction;
    router.Stop();
    EXPECT_FALSE(router.IsStarted());
  }
  QueueStream first("first"), second("second");
  WQKP4DataStreamRouterSimplified router;
  // An unknown direction or a missing stream is refused, and the same router can still be started
  // properly afterwards.
  EXPECT_FALSE(router.Start(&first, &second, 3));
  EXPECT_FALSE(router.Start(&first, nullptr, 0));
  // Names given at the start replace the streams' own names in the text.
  ASSERT_TRUE(router.Start(&first, &second, 0, "a", "b"));
  EXPECT_EQ(router.GetNames(), "a -> b");
  EXPECT_FALSE(router.IsDataSeen());
  EXPECT_TRUE(router.Pause());
  first.Feed("held");
  for (int pass = 0; pass < 20; ++pass) router.OnTimer();  // passes while paused move nothing
  EXPECT_EQ(second.Written(), "");
  EXPECT_FALSE(router.IsDataSeen());
  // The bytes fed during the pause were left in the source's queue, not read and dropped, so they
  // arrive once the router resumes.
  router.Resume();
  EXPECT_TRUE(WaitFor([&] { return second.Written() == "held"; }));
  // Clears the flag while the router is still running. It stays down because the source's queue is
  // empty by now; the next block moved would raise it again.
  router.ResetDataSeen();
  EXPECT_FALSE(router.IsDataSeen());
}

TEST(PowerBoardTest, DummyModelWhileNoBoardIsConnected) {
  WQPowerBoard board;
  EXPECT_FALSE(board.IsConnected());
  EXPECT_EQ(board.GetModel(), &board.GetDummyModel());
  std::vector<std::string> line;
  // Writes each switching down as device, sign and mode: "2-0" is device 2 switched off in mode 0,
  // "1+1" is device 1 switched on in mode 1.
  board.GetDummyModel().SetPowerLineHook(
      [&](int device, bool on, int mode) { line.push_back(std::to_string(device) + (on ? "+" : "-") + std::to_string(mode)); });
  // The dummy keeps three lines, 0 to 2, and starts with them on, so without a board the devices
  // count as powered.
  for (int device : {0, 1, 2}) EXPECT_TRUE(board.GetPowerState(device));
  EXPECT_TRUE(board.SetPowerState(2, false, 0));
  EXPECT_FALSE(board.GetPowerState(2));
  EXPECT_TRUE(board.SetPowerState(1, false, 1));
  EXPECT_TRUE(board.SetPowerState(1, true, 1));
  EXPECT_FALSE(board.SetPowerState(3, true, 0));
  EXPECT_FALSE(board.GetPowerState(3));
  EXPECT_EQ(line, (std::vector<std::string>{"2-0", "1-1", "1+1"}));
  EXPECT_TRUE(board.SetOutputSwitch(1, 1));
  EXPECT_EQ(board.GetDummyModel().GetOutputSwitch(1), 1);
  SYSTEMTIME time{};
  // What needs real hardware reports failure instead of invented data: clock, analog readings,
  // connection and ping. Versions come back empty or invalid.
  EXPECT_FALSE(board.SetClock(time));
  EXPECT_FALSE(board.GetClock(time));
  std::array<double, 16> readings{};
  EXPECT_FALSE(board.GetAnalogReadings(readings));
  EXPECT_FALSE(board.Connect("serial:COM2:115200"));
  EXPECT_FALSE(board.Ping());
  EXPECT_EQ(board.GetVersionText(), "");
  EXPECT_FALSE(board.GetFWVersion().IsValid());
  // NaN marks a voltage that nobody has set. Once set, the value is kept and given back even
  // without a board.
  EXPECT_TRUE(std::isnan(board.GetCutOffVoltage()));
  board.SetCutOffVoltage(6.8);
  EXPECT_EQ(board.GetCutOffVoltage(), 6.8);
}

// Each kind of board keeps its lines in its own bytes of the status record; a line the board
// does not switch reads as on from the power board and as off from the MCU board.
// The firmware version is the connected board's version text as four numbers.
TEST(PowerBoardTest, FirmwareVersionIsTheConnectedBoardsVersionText) {
  // Built on the dummy, so only the answers that matter here are replaced. IsConnected has to be
  // true, otherwise the board object would keep answering from the dummy.
  struct AnsweringBoard : DummyPowerBoardModel {
    bool IsConnected() override { return true; }
    std::wstring GetVersionText() override { return L"2.5.0.1"; }
  };
  WQPowerBoard board;
  board.SetRealModel(std::make_unique<AnsweringBoard>());
  EXPECT_EQ(board.GetFWVersion(), Util::CVersion(2, 5, 0, 1));
}

// The versions page's texts of a board that answers; nothing while only the dummy answers, also
// after the board went away.
TEST(PowerBoardTest, VersionTextsComeFromTheAnsweringBoard) {
  struct AnsweringBoard : DummyPowerBoardModel {
    bool connected = true;
    std::uint8_t major = 2;
    std::uint8_t minor = 7;
    bool IsConnected() override { return connected; }
    bool GetFirmwareVersion(std::uint8_t& outMajor, std::uint8_t& outMinor) override {
      outMajor = major;
      outMinor = minor;
      return true;
    }
    std::wstring GetHardwareVersionText() override { return L"PB-3"; }
    std::wstring GetMainBoardHardwareVersionText() override { return L"MB-1.1"; }
  };
  WQPowerBoard board;
  EXPECT_EQ(board.GetFWVersionText(), L"");
  EXPECT_EQ(board.GetHWVersionText(), L"");
  EXPECT_EQ(board.GetMainBoardHWVersionText(), L"");
  auto owned = std::make_unique<AnsweringBoard>();
  // The plain pointer is taken before ownership moves to the board object, so the test can change
  // the model's answers later. It stays valid as long as the board object keeps that model.
  AnsweringBoard* model = owned.get();
  board.SetRealModel(std::move(owned));
  EXPECT_EQ(board.GetHWVersionText(), L"PB-3");
  EXPECT_EQ(board.GetMainBoardHWVersionText(), L"MB-1.1");
  // A major number of 255 marks a beta, and the text is then the minor number followed by ".beta":
  // 255 and 4 give "4.beta". 254 is still an ordinary major number, and 1 and 12 give "1.12"
  // without padding.
  const struct {
    std::uint8_t major, minor;
    const wchar_t* text;
  } firmware[] = {{2, 7, L"2.7"}, {1, 12, L"1.12"}, {0, 0, L"0.0"}, {254, 1, L"254.1"}, {255, 4, L"4.beta"},
                  {255, 0, L"0.beta"}};
  for (const auto& f : firmware) {
    model->major = f.major;
    model->minor = f.minor;
    EXPECT_EQ(board.GetFWVersionText(), f.text) << int(f.major) << "/" << int(f.minor);
  }
  // The texts are asked from the model at each call and not cached, so they turn empty as soon as
  // the board stops answering.
  model->connected = false;
  EXPECT_EQ(board.GetFWVersionText(), L"");
  EXPECT_EQ(board.GetHWVersionText(), L"");
}

TEST(PowerBoardTest, EachBoardKindReadsItsLinesFromItsOwnStatusBytes) {
  using Kind = WQPowerBoard::BoardKind;
  const struct {
    Kind kind;
    int line;
    std::size_t byte;  // the byte that holds the line; 99: none
    bool otherwise;    // the answer with every byte clear
  } cases[] = {{Kind::PowerBoard, 0, 5, false}, {Kind::PowerBoard, 1, 6, false}, {Kind::PowerBoard, 2, 7, false},
               {Kind::PowerBoard, 3, 99, true},  {Kind::PowerBoard, 5, 99, true},  {Kind::PowerBoard, -1, 99, true},
               {Kind::McuBoard, 5, 8, false},    {Kind::McuBoard, 6, 9, false},    {Kind::McuBoard, 0, 99, false},
               {Kind::McuBoard, 2, 99, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kind == Kind::PowerBoard ? "power board" : "MCU board") << " line " << c.line);
    std::array<std::uint8_t, 18> status{};
    EXPECT_EQ(WQPowerBoard::IsLineOn(c.kind, c.line, status), c.otherwise);
    if (c.byte == 99) {
      // With every byte set the answer must equal the one with every byte clear, which shows that
      // the line is read from none of them.
      status.fill(1);
      EXPECT_EQ(WQPowerBoard::IsLineOn(c.kind, c.line, status), c.otherwise) << "no byte holds it";
      continue;
    }
    status.fill(1);
    // Tested in both directions: first all bytes set but the line's own, then all clear but its
    // own. A lookup one byte off would fail both checks.
    status[c.byte] = 0;
    EXPECT_FALSE(WQPowerBoard::IsLineOn(c.kind, c.line, status)) << "only its own byte counts";
    status.fill(0);
    status[c.byte] = 1;
    EXPECT_TRUE(WQPowerBoard::IsLineOn(c.kind, c.line, status));
  }
}

TEST(DeviceTest, BrightnessGoesToTheBacklightWhenThereIsOne) {
  // The process id in the folder name keeps test runs at the same time out of each other's files.
  const auto root = std::filesystem::temp_directory_path() / ("yq-backlight-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  {
    // The folder does not exist, so there is no backlight to write to. The brightness is still
    // remembered and limited, 140 becoming 100, and the empty path tells that no light was found.
    WQKP4Device noLight(nullptr, {}, (root / "none").string());
    EXPECT_TRUE(noLight.SetBrightness(40));
    EXPECT_EQ(noLight.GetBrightness(), 40);
    EXPECT_TRUE(noLight.SetBrightness(140));
    EXPECT_EQ(noLight.GetBrightness(), 100);
    EXPECT_EQ(noLight.GetBacklightPath(), "");
  }
  std::filesystem::create_directories(root / "panel0");
  std::ofstream(root / "panel0" / "max_brightness") << "255\n";
  std::ofstream(root / "panel0" / "brightness") << "0\n";
  WQKP4Device device(nullptr, {}, root.string());
  EXPECT_TRUE(device.SetBrightness(50));
  int written = 0;
  std::ifstream(root / "panel0" / "brightness") >> written;
  // The percentage is scaled to the panel's own maximum and cut to a whole number: 50 percent of
  // 255 is 127.5, written as 127. A negative percentage is limited to 0 before scaling.
  EXPECT_EQ(written, 127);
  EXPECT_TRUE(device.SetBrightness(-5));
  std::ifstream(root / "panel0" / "brightness") >> written;
  EXPECT_EQ(written, 0);
  // The mixed pattern shows that the call returns 0 and leaves the caller's flags as they were;
  // four equal values could not show an overwrite in both directions.
  bool leds[4] = {true, false, true, false};
  EXPECT_EQ(device.GetBackLeds(leds[0], leds[1], leds[2], leds[3]), 0);
  EXPECT_TRUE(leds[0] && !leds[1] && leds[2] && !leds[3]);
  EXPECT_EQ(device.RefreshHardwareModel(), 0);
  double degrees = 1.5;
  EXPECT_FALSE(WinCeBoardModel().GetTemperature(degrees));
  std::filesystem::remove_all(root);
}

// Each mark adds the time since the counter's previous mark to alive or failed and moves start to
// now. From 100: alive at 160 adds 60, failed at 170 adds 10, alive at 200 adds 30, giving alive
// 90, failed 10 and start 200.
TEST(UsageCountersTest, MarkAliveAndFailedMirrorIntoTheState) {
  SystemState state;
  std::int64_t now = 100;
  // The clock is captured by reference, so assigning to now moves the time. The value at
  // construction, 100, is where the counters begin.
  UsageCounters counters(&state, [&] { return now; });
  now = 160;
  EXPECT_TRUE(counters.MarkAlive(UsageCounters::Gnss));
  now = 170;
  EXPECT_TRUE(counters.MarkFailed(UsageCounters::Gnss));
  now = 200;
  EXPECT_TRUE(counters.MarkAlive(UsageCounters::Gnss));
  const UsageCounter gnss = counters.GetUsage(UsageCounters::Gnss);
  EXPECT_EQ(gnss.start, 200);
  EXPECT_EQ(gnss.alive, 90);
  EXPECT_EQ(gnss.failed, 10);
  // The GNSS counter is mirrored into parameters 37 to 39 as start, alive and failed; a reset
  // reaches the mirror as well.
  EXPECT_EQ(state.GetValue(37), 200);
  EXPECT_EQ(state.GetValue(38), 90);
  EXPECT_EQ(state.GetValue(39), 10);
  // An index that names no counter is refused with false.
  EXPECT_FALSE(counters.MarkAlive(5));
  EXPECT_FALSE(counters.MarkFailed(-1));
  EXPECT_TRUE(counters.ResetUsage(UsageCounters::Gnss));
  EXPECT_EQ(counters.GetUsage(UsageCounters::Gnss).alive, 0);
  EXPECT_EQ(state.GetValue(38), 0);
  now = 260;
  counters.MarkAlive(UsageCounters::WinCE);
  // This counter was not marked before, so its time runs from construction: 260 - 100 = 160. The
  // marks and the reset of the GNSS counter did not move its start.
  EXPECT_EQ(state.GetValue(44), 160);
}

}  // namespace
