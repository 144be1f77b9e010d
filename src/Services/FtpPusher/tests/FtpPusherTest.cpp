// The pushers end to end against the pyftpdlib test server and the simulated board on a
// "sharedmem" channel: files arrive equal to their sources, each failure shows its text and keeps
// the file queued, a stall is aborted by Stop and the file goes on the next run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "FtpTestServer.h"
#include "ModelTestKit.h"
#include "Quillet/Quillet.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "Services/FtpPusher/FtpPusher.h"
#include "Services/FtpPusher/FtpPusherLight.h"
#include "Services/FtpPusher/ReceiverFileSource.h"
#include "Settings/Model/SettingsAccess.h"
#include "SimulatedBoard.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Support/WaitFor.h"

namespace YQService {
namespace {

constexpr int kLimitMs = 60000;  // a bound for a failing test, never a pause

// A board that answers as each case needs.
class FakeBoard : public IReceiverFileSource {
 public:
  bool connected = true;
  // Serves both as the listed size and as the length of the downloaded content, so the two agree.
  std::int64_t size = 1000;
  bool downloads = true;
  std::string boardError;
  bool IsConnected() override { return connected; }
  std::int64_t FileSize(const std::string&) override { return size; }
  bool Download(const std::string&, const std::string& hostPath, const std::function<bool(std::int64_t)>&,
                std::string& error) override {
    // Set before the refusal below, so that a failed download can carry the board's text.
    error = boardError;
    if (!downloads) return false;
    // A size of -1 would become a huge length in this cast; the "not listed" case counts on the
    // pusher giving up at FileSize.
    std::ofstream(hostPath, std::ios::binary) << std::string(static_cast<std::size_t>(size), 'b');
    return true;
  }
};

// Ties a pusher to the test server, the simulated board's host folder and files with repeatable
// content. The pushers work in the background, so the tests watch them through the two Wait
// helpers instead of sleeping.
class FtpPusherTest : public WQRM::Testing::SimulatedBoardTest {
 protected:
  // Sources of the test: the server's settings (the password can be changed), a card folder.
  FtpPushEnvironment Environment(const FtpTesting::FtpTestServer& server, const std::string& folder = "raw/2024") {
    FtpPushEnvironment environment;
    const int port = server.Port();
    // Reads the password at each call, so SetPassword takes effect the next time the pusher asks.
    // The port and folder are copied, but `this` is not: the fixture has to outlive the pusher.
    environment.serverSettings = [this, port, folder] {
      std::lock_guard<std::mutex> hold(lock_);
      FtpServerSettings settings;
      settings.address = "127.0.0.1";
      settings.port = port;
      settings.user = FtpTesting::FtpTestServer::kUser;
      settings.password = password_;
      settings.folder = folder;
      settings.allowPlain = true;  // the test server offers no TLS
      return settings;
    };
    environment.downloadFolder = [this] { return Host("card/FtpPusher"); };
    // -1 does not count as a shortage: files go through with it, whereas the 999 of the "no room"
    // case stops a file of 1000 bytes.
    environment.freeBytes = [](const std::string&) { return std::int64_t{-1}; };
    // Ten times kLimitMs, so a wait runs out long before a timed retry could make a test pass by
    // accident.
    environment.retryDelayMs = 600000;  // retries come from RetryNow and Start only
    return environment;
  }
  void SetPassword(const std::string& password) {
    std::lock_guard<std::mutex> hold(lock_);
    password_ = password;
  }

  // The seed comes from the size and the length of the path, so a file has the same bytes on each
  // run: "card/BASE_1.bwx" with 200000 bytes is seeded with 200015.
  std::string MakeFile(const std::string& relative, std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(size + relative.size()));
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 4) {
      const std::uint32_t word = random();
      // The last word may be cut: for 777 bytes it starts at i = 776 and one byte of it is copied.
      // Copying all four would write past the string.
      std::memcpy(&bytes[i], &word, std::min<std::size_t>(4, size - i));
    }
    Write(relative, bytes);
    return Host(relative);
  }

  // Compares with >= since polling may miss the moment of an exact count. The count runs on from
  // file to file, so a later wait in the same test asks for a higher number.
  static bool WaitFinished(const FtpUploadQueue& pusher, int count) {
    return TestSupport::WaitFor([&] { return pusher.GetStatus().GetFinishedCount() >= count; }, kLimitMs);
  }
  static bool WaitError(const FtpUploadQueue& pusher) {
    return TestSupport::WaitFor([&] { return pusher.GetStatus().HasError(); }, kLimitMs);
  }

  // Guards password_, which the test changes while a running pusher may be reading the settings.
  std::mutex lock_;
  std::string password_ = FtpTesting::FtpTestServer::kPassword;
};

TEST_F(FtpPusherTest, RecordedFilesAndABoardFileArriveEqualToTheirSources) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  WQRM::ReceiverModelPtr model = StartLocalModel("file A.jps 30000 2024-02-03T04:05:06\n");
  FtpPushEnvironment environment = Environment(server);
  environment.receiverFiles = std::make_shared<ReceiverFileSource>(model);
  // Made before the pusher, so that the password check at the end covers its whole life.
  TestSupport::LogCapture log;
  FtpPusher pusher(environment);
  const std::string first = MakeFile("card/BASE_1.bwx", 200000);
  const std::string second = MakeFile("card/BASE_2.bwx", 70000);
  ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(first)));
  ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(second)));
  ASSERT_TRUE(pusher.QueueReceiverFile("A.jps"));
  // Checked before Start, while nothing can leave the queue yet, so the number is exact.
  EXPECT_EQ(pusher.GetStatus().queuedInBatch, 3);
  EXPECT_EQ(pusher.GetStatus().weight, 2);
  pusher.Start();
  ASSERT_TRUE(WaitFinished(pusher, 3)) << pusher.GetStatus().GetErrorText();
  // EXPECT_TRUE over == keeps a mismatch from printing 200000 random bytes, as EXPECT_EQ would.
  EXPECT_TRUE(server.Read("raw/2024/BASE_1.bwx") == Read("card/BASE_1.bwx"));
  EXPECT_TRUE(server.Read("raw/2024/BASE_2.bwx") == Read("card/BASE_2.bwx"));
  std::string stored;
  // Takes the board's own copy as the reference, since the test never had this file on the host.
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("A.jps"); });
  EXPECT_EQ(stored.size(), 30000u);
  EXPECT_TRUE(server.Read("raw/2024/A.jps") == stored);
  const FtpUploadStatus status = pusher.GetStatus();
  EXPECT_EQ(status.GetProgressPercent(), 100);
  // 200000 + 70000 + 30000: the total still covers the finished files after the queue has run
  // empty.
  EXPECT_EQ(status.bytesQueued, 300000);
  EXPECT_FALSE(status.HasError());
  EXPECT_EQ(pusher.GetQueueLength(), 0u);
  pusher.Stop();
  EXPECT_NE(log.Text().find(L"uploaded A.jps"), std::wstring::npos);
  EXPECT_EQ(log.Text().find(Util::Utf8ToWide(FtpTesting::FtpTestServer::kPassword)), std::wstring::npos);
}

TEST_F(FtpPusherTest, AClosedRecordingIsQueuedWhileThePusherRuns) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  WQRM::ReceiverModelPtr model = StartLocalModel();
  // With an empty folder the files land in the server's root, which is why the names below have no
  // prefix.
  FtpPushEnvironment environment = Environment(server, "");
  environment.receiverFiles = std::make_shared<ReceiverFileSource>(model);
  auto pusher = std::make_shared<FtpPusher>(environment);
  // The recorder gets the same model for each number it asks for, and that model also serves the
  // pusher's downloads, so both share one line to the board.
  WQRM::DataRecorder recorder([model](int) { return model; }, nullptr);
  FtpPusher::FollowRecordings(pusher, recorder);
  // Stopped: nothing is queued.
  ASSERT_TRUE(recorder.StartDataRecording(L"REC0", true, 1.0, 0, {}, WQRM::DataRecorder::ReceiverMemory));
  recorder.StopDataRecording(WQRM::DataRecorder::ReceiverMemory);
  // Nor is the board asked which pieces a rotating recording left.
  ASSERT_TRUE(recorder.StartDataRecording(L"ROT", true, 1.0, 60, {}, WQRM::DataRecorder::ReceiverMemory));
  recorder.StopDataRecording(WQRM::DataRecorder::ReceiverMemory);
  // Shows that the rotating recording really was closed, without which the missing listing request
  // on the next line would prove nothing.
  EXPECT_FALSE(ReceivedWith("set,/par/log/rot/mode,off").empty());
  EXPECT_TRUE(ReceivedWith("/log:on").empty());
  EXPECT_EQ(pusher->GetQueueLength(), 0u);
  pusher->Start();
  // The same steps as for REC0, but with the pusher running, so the close alone has to queue the
  // file.
  ASSERT_TRUE(recorder.StartDataRecording(L"REC1", true, 1.0, 0, {}, WQRM::DataRecorder::ReceiverMemory));
  recorder.StopDataRecording(WQRM::DataRecorder::ReceiverMemory);
  ASSERT_TRUE(WaitFinished(*pusher, 1)) << pusher->GetStatus().GetErrorText();
  std::string stored;
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("REC1"); });
  EXPECT_TRUE(server.Has("REC1"));
  EXPECT_TRUE(server.Read("REC1") == stored);
  // REC0 was closed while the pusher stood still, and starting it later must not make up for that.
  EXPECT_FALSE(server.Has("REC0"));
  // A card recording's path, as the stream logger reports it at close.
  pusher->OnRecordingClosed(WQRM::DataRecorder::ControllerDisk, Util::Utf8ToWide(MakeFile("card/DISK.bwx", 5000)));
  ASSERT_TRUE(WaitFinished(*pusher, 2)) << pusher->GetStatus().GetErrorText();
  EXPECT_TRUE(server.Read("DISK.bwx") == Read("card/DISK.bwx"));
  pusher->Stop();
  // The test's pointer has to be the last owner here; a hook that owned the pusher would keep it
  // alive.
  pusher.reset();
  // The download's end gives the line back to the data stream at the reading thread's next
  // switch, once the download reader has ended its last read; until then the model
  // refuses commands.
  auto* receiver = dynamic_cast<WQRM::ReceiverModel*>(model.get());
  // GetState is reached through the concrete model, so the cast has to succeed before the wait can
  // use it.
  ASSERT_NE(receiver, nullptr);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return receiver->GetState().CanCommand(); }, kLimitMs));
  // The recorder outlives the pusher: the hook finds nothing and does nothing.
  ASSERT_TRUE(recorder.StartDataRecording(L"REC2", true, 1.0, 0, {}, WQRM::DataRecorder::ReceiverMemory));
  // No expectation follows: the test passes if closing the recording with the pusher gone does no
  // harm.
  recorder.StopDataRecording(WQRM::DataRecorder::ReceiverMemory);
}

TEST_F(FtpPusherTest, AWrongPasswordKeepsTheFileForTheNextTry) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  // Set before Start, so that the first login already fails.
  SetPassword("not-the-password");
  TestSupport::LogCapture log;
  FtpPusherLight pusher(Environment(server));
  ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(MakeFile("card/SPECTRUM.csv", 4000))));
  pusher.Start();
  ASSERT_TRUE(WaitError(pusher));
  // A refused login shows as a connection error, in line with IsConnectError, which lists
  // CURLE_LOGIN_DENIED.
  EXPECT_EQ(pusher.GetStatus().GetErrorText(), "FTP server connection error");
  EXPECT_EQ(pusher.GetQueueLength(), 1u);
  EXPECT_EQ(pusher.GetStatus().GetFinishedCount(), 0);
  SetPassword(FtpTesting::FtpTestServer::kPassword);
  // Needed because the timed retry is ten minutes away; the corrected password alone would not
  // wake the pusher within the limit.
  pusher.RetryNow();
  ASSERT_TRUE(WaitFinished(pusher, 1)) << pusher.GetStatus().GetErrorText();
  EXPECT_TRUE(server.Read("raw/2024/SPECTRUM.csv") == Read("card/SPECTRUM.csv"));
  EXPECT_FALSE(pusher.GetStatus().HasError());
  pusher.Stop();
  // Searched after Stop, so that both the failed and the successful try are covered: neither
  // password may appear in the log.
  EXPECT_EQ(log.Text().find(L"not-the-password"), std::wstring::npos);
  EXPECT_EQ(log.Text().find(Util::Utf8ToWide(FtpTesting::FtpTestServer::kPassword)), std::wstring::npos);
}

TEST_F(FtpPusherTest, AStallIsAbortedByStopAndTheFileRetried) {
  FtpTesting::FtpTestServer server({"--stall-after", "65536"});
  ASSERT_GT(server.Port(), 0);
  FtpPusherLight pusher(Environment(server));
  // 16 MiB is 256 times the 65536 bytes after which the server stalls, so the transfer is still
  // far from done when it hangs.
  const std::size_t size = 16 * 1024 * 1024;
  ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(MakeFile("card/BIG.bwx", size))));
  pusher.Start();
  ASSERT_TRUE(server.WaitForLine("STALLED"));
  // The server's line does not mean that the pusher has heard of progress yet, so this is a wait
  // of its own; the status read next then shows a transfer under way.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return pusher.GetStatus().bytesRunning > 0; }, kLimitMs));
  const FtpUploadStatus running = pusher.GetStatus();
  EXPECT_LT(running.GetProgressPercent(), 100);
  EXPECT_EQ(running.bytesQueued, static_cast<std::int64_t>(size));
  pusher.Stop();  // returns once the transfer is aborted
  // An aborted file is neither lost nor counted as finished, and its partial bytes no longer count
  // as running.
  EXPECT_EQ(pusher.GetQueueLength(), 1u);
  EXPECT_EQ(pusher.GetStatus().GetFinishedCount(), 0);
  EXPECT_EQ(pusher.GetStatus().bytesRunning, 0);
  // At most the temporary name can exist now, because the rename follows only a complete transfer.
  EXPECT_FALSE(server.Has("raw/2024/BIG.bwx"));
  // Start takes up the file left in the queue without a second QueueFile. The upload begins at the
  // first byte again, so the whole content is compared.
  pusher.Start();
  ASSERT_TRUE(WaitFinished(pusher, 1)) << pusher.GetStatus().GetErrorText();
  std::ostringstream source;
  source << std::ifstream(Host("card/BIG.bwx"), std::ios::binary).rdbuf();
  EXPECT_TRUE(server.Read("raw/2024/BIG.bwx") == source.str());
  // The temporary name has to be gone: a rename moves it, and a copy would leave it behind.
  EXPECT_FALSE(server.Has("raw/2024/BIG.bwx.part"));
}

// The server drops the data connection once mid-file: the error is shown, the file stays at the
// head of the queue without a final name, and the next try sends it whole.
TEST_F(FtpPusherTest, ADroppedDataConnectionShowsTheUploadErrorAndTheFileGoesWholeNextTime) {
  FtpTesting::FtpTestServer server({"--close-after", "100000"});
  ASSERT_GT(server.Port(), 0);
  FtpPusherLight pusher(Environment(server));
  // 4 MiB is about 42 times the 100000 bytes after which the connection is dropped, so the cut
  // falls well inside the file.
  const std::size_t size = 4 * 1024 * 1024;
  ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(MakeFile("card/DROP.bwx", size))));
  pusher.Start();
  // Waiting for the server's line first ties the error that follows to the drop and not to an
  // earlier failure.
  ASSERT_TRUE(server.WaitForLine("CLOSED"));
  ASSERT_TRUE(WaitError(pusher));
  // The login had worked, so the failure belongs to the transfer and shows another text than a
  // refused password does.
  EXPECT_EQ(pusher.GetStatus().GetErrorText(), "File uploading error");
  EXPECT_EQ(pusher.GetQueueLength(), 1u);
  EXPECT_EQ(pusher.GetStatus().GetFinishedCount(), 0);
  EXPECT_FALSE(server.Has("raw/2024/DROP.bwx"));
  pusher.RetryNow();
  ASSERT_TRUE(WaitFinished(pusher, 1)) << pusher.GetStatus().GetErrorText();
  EXPECT_TRUE(server.Read("raw/2024/DROP.bwx") == Read("card/DROP.bwx"));
  EXPECT_FALSE(server.Has("raw/2024/DROP.bwx.part"));
  EXPECT_FALSE(pusher.GetStatus().HasError());
  pusher.Stop();
}

TEST_F(FtpPusherTest, StorageSideFailuresShowTheirTextAndKeepTheFile) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  // One row for each failure: what the environment and the board answer, then the text the user
  // must see. `what` names the row in a failed expectation.
  struct Case {
    const char* what;
    bool card, connected, downloads;
    std::int64_t size, free;
    const char* boardError;
    const char* shown;
  };
  for (const Case& c : {
           // Each row spoils one thing and leaves the rest in order, so the text can come from
           // that alone. "no room" is short by a single byte: 999 free for a file of 1000.
           Case{"no card", false, true, true, 1000, -1, "", "No SD card"},
           Case{"no room", true, true, true, 1000, 999, "", "No free space on SD card"},
           Case{"no board", true, false, true, 1000, -1, "", "GNSS board connection error"},
           Case{"not listed", true, true, true, -1, -1, "", "File downloading error"},
           Case{"board refused", true, true, false, 1000, -1, "file not found", "GNSS error: file not found"},
       }) {
    FtpPushEnvironment environment = Environment(server);
    // An empty folder stands for a missing card.
    if (!c.card) environment.downloadFolder = [] { return std::string(); };
    // Copied so that the lambda holds the number itself and not a reference to the table's row.
    const std::int64_t free = c.free;
    environment.freeBytes = [free](const std::string&) { return free; };
    auto board = std::make_shared<FakeBoard>();
    board->connected = c.connected;
    board->downloads = c.downloads;
    board->size = c.size;
    board->boardError = c.boardError;
    environment.receiverFiles = board;
    FtpPusher pusher(environment);
    ASSERT_TRUE(pusher.QueueReceiverFile("A.jps"));
    pusher.Start();
    ASSERT_TRUE(WaitError(pusher)) << c.what;
    EXPECT_EQ(pusher.GetStatus().GetErrorText(), c.shown) << c.what;
    EXPECT_EQ(pusher.GetQueueLength(), 1u) << c.what;
    // Mended on the board's side, the file goes on the next try.
    board->connected = board->downloads = true;
    board->size = 1000;
    board->boardError.clear();
    // Skips "no card" by its flag and "no room" because 999 >= 0. The other three rows have free
    // at -1 and go on to the retry.
    if (!c.card || c.free >= 0) continue;  // the card and its space are the test's own: they stay short
    pusher.RetryNow();
    ASSERT_TRUE(WaitFinished(pusher, 1)) << c.what << ": " << pusher.GetStatus().GetErrorText();
    // The content is what FakeBoard writes for its mended size of 1000.
    EXPECT_EQ(server.Read("raw/2024/A.jps"), std::string(1000, 'b')) << c.what;
  }
}

TEST_F(FtpPusherTest, NamesThatCannotStandOnTheServerAreNotQueued) {
  // An empty environment is enough, since the pusher is never started and names are judged when
  // they are queued.
  FtpPusher pusher(FtpPushEnvironment{});
  EXPECT_FALSE(pusher.QueueFile(Path("card/missing.bwx")));
  // The file does exist, so its refusal can come only from the line break in the name and not from
  // a missing file as above.
  Write("card/bad\nname.bwx", "x");
  EXPECT_FALSE(pusher.QueueFile(Path("card/bad\nname.bwx")));
  // A slash or ".." would point outside the folder, and a line break would end the FTP command
  // that carries the name.
  for (const char* name : {"", "..", "a/b", "a;b", "x\r\n"}) EXPECT_FALSE(pusher.QueueReceiverFile(name)) << name;
  EXPECT_EQ(pusher.GetQueueLength(), 0u);
  EXPECT_EQ(pusher.GetStatus().queuedInBatch, 0);
}

TEST_F(FtpPusherTest, TheLightPusherUsesItsOwnSettingsGroup) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  SettingsTest::ManualQueue queue;
  // Has to come before the first SetValueTextById, as the settings calls below work on this shared
  // model until CloseSettingsModel.
  Settings::SetupSettingsModel(
      &queue, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, {});
  const std::string group = kFtpPusherLightSettings;
  Settings::SetValueTextById(group + "IPAddress", L"127.000.000.001", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById(group + "TCPport", std::to_wstring(server.Port()), Settings::kStoreWithoutMapping);
  Settings::SetValueTextById(group + "Username", Util::Utf8ToWide(FtpTesting::FtpTestServer::kUser),
                             Settings::kStoreWithoutMapping);
  Settings::SetValueTextById(group + "Password", Util::Utf8ToWide(FtpTesting::FtpTestServer::kPassword),
                             Settings::kStoreWithoutMapping);
  Settings::SetValueTextById(group + "Folder", L"spectrum", Settings::kStoreWithoutMapping);
  // Plain FTP is off until the settings turn it on, which the first upload below depends on.
  EXPECT_FALSE(ReadFtpServerSettings(group).allowPlain);
  {
    // Plain FTP is not allowed yet: the server without TLS never gets the login.
    FtpPusherLight pusher;
    // This pusher was made without an environment, so it has to find the server through the
    // settings group itself.
    ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(MakeFile("card/S0.png", 100))));
    pusher.Start();
    ASSERT_TRUE(WaitError(pusher));
    const FtpUploadStatus status = pusher.GetStatus();
    // Reported as an upload error whose text gives the reason.
    EXPECT_EQ(status.serverError, FtpUploadStatus::kUploadFailed);
    // The missing TLS gets a text of its own instead of the general upload error, so the user can
    // tell which setting matters.
    EXPECT_EQ(status.uploadErrorText, "FTP server offers no TLS");
    EXPECT_EQ(status.GetErrorText(), "FTP server offers no TLS");
  }
  EXPECT_FALSE(server.Has("spectrum/S0.png"));
  Settings::SetValueTextById(group + "AllowPlainFtp", L"on", Settings::kStoreWithoutMapping);
  // Read again after the change, since the earlier result was a copy of the settings at that time.
  const FtpServerSettings read = ReadFtpServerSettings(group);
  EXPECT_EQ(read.address, "127.0.0.1");
  EXPECT_EQ(read.port, server.Port());
  EXPECT_TRUE(read.allowPlain);
  // The raw-data pusher's group is untouched.
  EXPECT_EQ(ReadFtpServerSettings(kFtpPusherSettings).address, "0.0.0.0");
  {
    FtpPusherLight pusher;
    ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(MakeFile("card/S1.png", 1234))));
    pusher.Start();
    ASSERT_TRUE(WaitFinished(pusher, 1)) << pusher.GetStatus().GetErrorText();
  }
  EXPECT_TRUE(server.Read("spectrum/S1.png") == Read("card/S1.png")) << "kept while \"FileRotation\" is off";
  // "Delete File After Upload": the picture leaves the card once it is on the server.
  Settings::SetValueTextById("Stng/Share/Spectrum/FileRotation", L"on", Settings::kStoreWithoutMapping);
  {
    FtpPusherLight pusher;
    const std::string picture = MakeFile("card/S2.png", 777);
    // Read before the upload, because the file is expected to be gone when the comparison is made.
    const std::string bytes = Read("card/S2.png");
    ASSERT_TRUE(pusher.QueueFile(Util::Utf8ToWide(picture)));
    pusher.Start();
    ASSERT_TRUE(WaitFinished(pusher, 1)) << pusher.GetStatus().GetErrorText();
    EXPECT_TRUE(server.Read("spectrum/S2.png") == bytes);
    // Checked without a wait, so the picture has to be deleted before it counts as finished.
    EXPECT_FALSE(std::filesystem::exists(picture));
  }
  // Comes after the blocks above have ended, so no pusher is left that could still read the
  // settings.
  Settings::CloseSettingsModel();
}

}  // namespace
}  // namespace YQService
