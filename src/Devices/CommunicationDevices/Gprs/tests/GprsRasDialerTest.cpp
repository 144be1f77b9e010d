/*
 * Drives the dialer over two doubles, one that records entries, passwords and hang-ups and one
 * whose dial blocks until it is hung up, and once over the pppd backend in a temporary folder. A
 * dialing test sets up an entry first, then dials on its own thread, on the dialer's worker or on
 * a thread it made, and reads back the handle, the failure count, the status text or the log. The
 * log file is shared by the whole process, so the fixture remembers where each test's part begins.
 * The state texts are checked without a dialer.
 */
#include "DialUp/PppdDialUp.h"
#include "DialUp/RecordingDialUp.h"
#include "Devices/CommunicationDevices/Gprs/GprsRasDialer.h"
#include "Devices/CommunicationDevices/Gprs/GprsStateText.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/Thread.h"

#include "Support/WaitFor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <fstream>
#include <sstream>

using Host::DialUp::RecordingDialUp;

namespace {

// The program log is one file per process, opened at its first line; each test reads what it
// added.
const std::string& LogPath() {
  // The process id keeps two test programs running at the same time from writing to, or removing,
  // each other's file.
  static const std::string path = "/tmp/gprs-dialer-log-" + std::to_string(::getpid()) + ".txt";
  return path;
}

// Before the first log line there may be no file; the stream then stays closed and the result is
// empty, so a start offset taken from it is 0.
std::string ReadLog() {
  std::ifstream in(LogPath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name has to be set before the log opens at its first line, so it is done in a global
// environment, which googletest sets up ahead of the first test.
class LogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Util::SetProgramLogFileName(LogPath()); }
  void TearDown() override { std::remove(LogPath().c_str()); }
};
// Runs during static initialisation, before the tests start. googletest owns and deletes the
// environment; the variable is there only to make the call happen.
[[maybe_unused]] const auto* const kLogEnvironment = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

class GprsRasDialerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An offset in bytes. It relies on the log only growing: if the file became shorter, the
    // substr in LogText would throw.
    logStart_ = ReadLog().size();
    dialer_.SetDialDelay(std::chrono::milliseconds(0));
  }
  std::string LogText() { return ReadLog().substr(logStart_); }

  std::size_t logStart_ = 0;
  // Shared with the dialer so that a test can script and inspect it, and declared before dialer_
  // because members are built in this order.
  std::shared_ptr<RecordingDialUp> dialUp_ = std::make_shared<RecordingDialUp>();
  Gprs::GprsRasDialer dialer_{dialUp_, "/dev/ttyGSM"};
};

}  // namespace

TEST(GprsStateTextTest, StatesHaveTheirTexts) {
  // The last four cases probe the fallback: 19 and 4100 lie one past the known 18 and 4099, and -1
  // lies below them all.
  const std::pair<int, const wchar_t*> cases[] = {
      {0, L"OpenPort"},        {4, L"AllDevicesConnected"}, {9, L"AuthChangePassword"}, {14, L"Authenticated"},
      {18, L"Projected"},      {4096, L"Interactive"},      {4099, L"PasswordExpired"},  {8192, L"Connected"},
      {8193, L"Disconnected"}, {19, L"Unknown RAS Connection State"}, {-1, L"Unknown RAS Connection State"},
      {4100, L"Unknown RAS Connection State"},
  };
  for (const auto& c : cases) EXPECT_EQ(Gprs::StateText(c.first), c.second) << c.first;
}

TEST_F(GprsRasDialerTest, SetupEntryCarriesTheProfileAndTheAuthFlags) {
  ASSERT_TRUE(dialer_.SetupEntry(L"user", L"pw", L"1", L"internet.example", true, false));
  ASSERT_EQ(dialUp_->entries().size(), 1u);
  const auto entry = dialUp_->entries()[0];
  EXPECT_EQ(entry.name, "GPRS");
  EXPECT_EQ(entry.device, "/dev/ttyGSM");
  EXPECT_EQ(entry.baudRate, 115200);
  EXPECT_EQ(entry.pdpId, "1");
  EXPECT_EQ(entry.apn, "internet.example");
  EXPECT_EQ(entry.number, "*99***1#");
  EXPECT_TRUE(entry.papAllowed);
  EXPECT_FALSE(entry.chapAllowed);
  // The option bits are prohibitions, so the allowed PAP shows as a clear bit and the refused CHAP
  // as a set one.
  EXPECT_EQ(dialer_.GetEntryOptions() & Gprs::GprsRasDialer::kProhibitPap, 0u);
  EXPECT_NE(dialer_.GetEntryOptions() & Gprs::GprsRasDialer::kProhibitChap, 0u);
  EXPECT_TRUE(dialer_.IsPapAllowed());
  EXPECT_FALSE(dialer_.IsChapAllowed());

  // The flag says whether the method is allowed, not what the bit becomes: true with kProhibitChap
  // clears the bit. The backend's newest entry follows without another SetupEntry.
  EXPECT_TRUE(dialer_.SetEntryOption(Gprs::GprsRasDialer::kProhibitChap, true));
  EXPECT_TRUE(dialer_.IsChapAllowed());
  EXPECT_TRUE(dialUp_->entries().back().chapAllowed);

  // The entry always dials the packet-data number; an empty access point name (the network's
  // default) and the receiver's separators in the credentials are the network's to judge.
  ASSERT_TRUE(dialer_.SetupEntry(L"me@isp,{x}", L"p@ss,{w}", L"2", L"", true, true));
  // The profile id is "2" here and the number still ends in 1#, so the number is not built from
  // the id.
  EXPECT_EQ(dialUp_->entries().back().number, "*99***1#");
  EXPECT_EQ(dialUp_->entries().back().apn, "");
  EXPECT_EQ(dialUp_->entries().back().user, "me@isp,{x}");
}

TEST_F(GprsRasDialerTest, RefusesUnsafeValuesWithoutLoggingThem) {
  struct Case {
    // Each case spoils one field and leaves the rest acceptable: a quote in the access point name,
    // a name of 63 characters, a letter in the id, a line break in the user name, an empty id.
    std::wstring user, password, id, apn;
  } cases[] = {
      {L"u", L"pw", L"1", L"apn\",\"x"},       {L"u", L"pw", L"1", std::wstring(63, L'a')},
      {L"u", L"pw", L"1x", L"apn"},           {L"secret\r\nATH", L"pw", L"1", L"apn"},
      {L"u", L"pw", L"", L"apn"},
  };
  for (const auto& c : cases) EXPECT_FALSE(dialer_.SetupEntry(c.user, c.password, c.id, c.apn, true, true)) << Util::WideToUtf8(c.apn);
  // The check comes before the backend is called and before the options are stored, so a refused
  // entry leaves nothing half set.
  EXPECT_TRUE(dialUp_->entries().empty());
  EXPECT_EQ(dialer_.GetEntryOptions(), 0u);
  const std::string log = LogText();
  // The log names the offending field but must not repeat its value, which may be a credential.
  EXPECT_NE(log.find("GPRS ENTRY REFUSED: user name"), std::string::npos) << log;
  EXPECT_EQ(log.find("secret"), std::string::npos);
}

// The program's backend takes what the entry takes: the network's default access point and
// credentials with separators, quotes or backslashes.
TEST(GprsRasDialerPppdTest, ThePppdBackendTakesTheEntrysValues) {
  // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over the X
  // characters.
  char pattern[] = "/tmp/gprs-pppdXXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  Host::DialUp::PppdConfig config;
  config.folder = std::string(pattern) + "/ppp";
  config.chatProgram = "/usr/sbin/chat";
  {
    // The inner block ends the dialer before its folder is removed.
    Gprs::GprsRasDialer dialer(std::make_shared<Host::DialUp::PppdDialUp>(config), "/dev/ttyGSM0");
    EXPECT_TRUE(dialer.SetupEntry(L"me@isp", L"p\"w\\d", L"1", L"", true, true));
    EXPECT_TRUE(dialer.SetupEntry(L"a\"b\\c,{d}", L"pw", L"1", L"internet", true, false));
    // A line break is refused, while the quotes, backslashes and separators above pass.
    EXPECT_FALSE(dialer.SetupEntry(L"u\nplugin x.so", L"pw", L"1", L"internet", true, true));
  }
  const std::string command = std::string("rm -rf ") + pattern;
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(GprsRasDialerTest, ThreeFailedDialsAreCountedAndHungUp) {
  ASSERT_TRUE(dialer_.SetupEntry(L"", L"", L"1", L"apn", true, true));
  // One scripted result is used up by each dial, in order.
  dialUp_->ScriptDials({false, false, false});
  // RunDial works on the calling thread, so the counters can be read straight after it without
  // waiting.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(dialer_.RunDial());
  EXPECT_EQ(dialer_.GetFailedDials(), 3);
  EXPECT_EQ(dialer_.GetHandle(), 0);
  EXPECT_FALSE(dialer_.IsConnected());
  EXPECT_EQ(dialer_.GetStatusText(), Gprs::kStatusNotAvailable);
  const std::string log = LogText();
  // Empty credentials are only noted in the log; the dial is still tried, as the next check shows.
  EXPECT_NE(log.find("NO USERNAME AND PASSWORD, !RasGetEntryDialParams"), std::string::npos) << log;
  EXPECT_NE(log.find("RasDial ERROR"), std::string::npos);
}

TEST_F(GprsRasDialerTest, DialsOnTheWorkerAndDisconnectHangsUp) {
  ASSERT_TRUE(dialer_.SetupEntry(L"user", L"topsecret", L"2", L"apn", false, true));
  EXPECT_FALSE(dialer_.Disconnect());  // nothing active yet
  EXPECT_TRUE(dialer_.StartDial());
  // StartDial returns while the worker is still dialing, so the link has to be waited for.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return dialer_.IsConnected(); }));
  EXPECT_EQ(dialer_.GetStatusText(), L"Connected");
  EXPECT_EQ(dialUp_->passwords(), std::vector<std::string>{"topsecret"});

  // The state is changed behind the dialer's back: the text follows the backend's current state,
  // not what the dial returned.
  dialUp_->SetState(dialer_.GetHandle(), Host::DialUp::kAuthenticate);
  EXPECT_EQ(dialer_.GetStatusText(), L"Authenticate");
  dialUp_->SetState(dialer_.GetHandle(), Host::DialUp::kConnected);

  EXPECT_TRUE(dialer_.Disconnect());
  EXPECT_EQ(dialUp_->hangUps(), 1);
  EXPECT_FALSE(dialer_.IsConnected());
  EXPECT_EQ(dialer_.GetStatusText(), L"Disconnected");
  // With the link already gone there is nothing to hang up, and a hang-up that was asked for does
  // not count as a failed dial.
  EXPECT_FALSE(dialer_.Disconnect());
  EXPECT_EQ(dialer_.GetFailedDials(), 0);

  const std::string log = LogText();
  EXPECT_NE(log.find("RAS USERNAME user"), std::string::npos) << log;
  EXPECT_EQ(log.find("topsecret"), std::string::npos);
}

namespace {

// A dial that runs until its link is hung up (or a guard of 10 s, which a passing test never
// reaches): the link is active from the dial's start, as a real dial's is.
class HangingDialUp : public Host::DialUp::IDialUp {
 public:
  bool PrepareEntry(const Host::DialUp::DialEntry&) override { return true; }
  // Runs on the dialer's worker. The wait releases the lock, so HangUp and ActiveLinks can get in
  // from the test's thread while the dial is held here.
  Host::DialUp::DialOutcome Dial(const std::string&, const std::string&) override {
    std::unique_lock<std::mutex> hold(lock_);
    dialling_ = true;
    changed_.notify_all();
    // wait_for returns the value of the predicate: true when the hang-up came, even if it came
    // before the wait began, and false when the guard ran out.
    endedByHangUp_ = changed_.wait_for(hold, std::chrono::seconds(10), [&] { return hungUp_; });
    dialling_ = false;
    Host::DialUp::DialOutcome outcome;
    // The handle is filled in although the dial failed, so the test's check for handle 0 shows
    // that the dialer does not keep it after an error.
    outcome.handle = kLink;
    outcome.error = endedByHangUp_ ? 5 : 110;
    return outcome;
  }
  bool GetState(Host::DialUp::LinkHandle, int* state) override {
    *state = Host::DialUp::kDisconnected;
    return true;
  }
  bool HangUp(Host::DialUp::LinkHandle handle) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (handle != kLink) return false;
    // Only the first hang-up of the link reports success.
    const bool was = !hungUp_;
    hungUp_ = true;
    changed_.notify_all();
    return was;
  }
  std::vector<Host::DialUp::LinkHandle> ActiveLinks() override {
    std::lock_guard<std::mutex> hold(lock_);
    // The link stops being active as soon as it is hung up, even if Dial has not returned yet.
    if (dialling_ && !hungUp_) return {kLink};
    return {};
  }
  bool WaitDialling() {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(10), [&] { return dialling_; });
  }
  bool EndedByHangUp() {
    std::lock_guard<std::mutex> hold(lock_);
    return endedByHangUp_;
  }

 private:
  static constexpr Host::DialUp::LinkHandle kLink = 7;
  std::mutex lock_;
  std::condition_variable changed_;
  bool dialling_ = false;
  // Never reset, so the double serves one dial; a second one would end at once.
  bool hungUp_ = false;
  bool endedByHangUp_ = false;
};

}  // namespace

TEST(GprsRasDialerCancelTest, DisconnectEndsADialUnderWayAtOnce) {
  auto dialUp = std::make_shared<HangingDialUp>();
  Gprs::GprsRasDialer dialer(dialUp, "/dev/ttyGSM");
  dialer.SetDialDelay(std::chrono::milliseconds(0));
  ASSERT_TRUE(dialer.SetupEntry(L"user", L"pw", L"1", L"apn", true, true));
  ASSERT_TRUE(dialer.StartDial());
  // Without this wait Disconnect could come before the worker has reached the dial, and there
  // would be no active link to end.
  ASSERT_TRUE(dialUp->WaitDialling());
  // The checks below do not wait, so they also require that Disconnect returns only after the
  // worker has dealt with the failed dial.
  EXPECT_TRUE(dialer.Disconnect());
  // The hang-up, not the dial's own time limit, ended the dial: a failed dial, logged and counted.
  EXPECT_TRUE(dialUp->EndedByHangUp());
  EXPECT_FALSE(dialer.IsConnected());
  EXPECT_EQ(dialer.GetHandle(), 0);
  EXPECT_EQ(dialer.GetFailedDials(), 1);
}

// A stop asked while the dial waits its pause does not skip the dial: StopDial waits for it, and
// the link it brought up stays for Disconnect.
TEST_F(GprsRasDialerTest, AStopDuringThePauseStillDials) {
  ASSERT_TRUE(dialer_.SetupEntry(L"user", L"pw", L"1", L"apn", true, true));
  // Set after the entry and long enough for the stop to be asked while the dial is still pausing.
  dialer_.SetDialDelay(std::chrono::milliseconds(200));
  // The dial on a thread of the test's own, so that the stop is asked once it runs.
  struct DialBody : IRunnable {
    explicit DialBody(Gprs::GprsRasDialer& d) : dialer(d) {}
    void Run() override { dialer.RunDial(); }
    Gprs::GprsRasDialer& dialer;
  };
  Util::Thread worker("GPRSNetwork", std::make_shared<DialBody>(dialer_));
  worker.Start();
  ASSERT_TRUE(TestSupport::WaitFor([&] { return worker.IsRunning(); }));
  worker.RequestStop();
  // The thread body holds a reference to dialer_, so the thread has to end before the fixture
  // goes.
  ASSERT_TRUE(worker.Join(-1));
  EXPECT_EQ(dialUp_->passwords(), std::vector<std::string>{"pw"});
  EXPECT_TRUE(dialer_.IsConnected());
  EXPECT_NE(dialer_.GetHandle(), 0);
  EXPECT_EQ(dialUp_->hangUps(), 0);
  EXPECT_TRUE(dialer_.Disconnect());
  EXPECT_EQ(dialUp_->hangUps(), 1);
}
