/*
 * Tests the dial-up code from single value checks up to whole dials. The fixture gives each test a
 * temporary root folder and a config that points into it. Tests that dial write a shell script
 * there and name it as pppdProgram; this has to happen before PppdDialUp is constructed, since the
 * object keeps its own copy of the config. The script runs as a real child process, so pipes,
 * reader thread, signals and exit status all take part. The text builders, the line matching and
 * the recording double are tested without a child.
 */
#include "DialUp/DialValues.h"
#include "DialUp/LinkStatusFile.h"
#include "DialUp/PppdDialUp.h"
#include "DialUp/PppdFiles.h"
#include "DialUp/PppdLogStates.h"
#include "DialUp/RecordingDialUp.h"
#include "Process/ProgramSearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace Host::DialUp;

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// -1 stands for a path that cannot be examined and equals no real mode, so a comparison with 0700
// or 0600 also fails for a missing file.
int ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

class PppdDialUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X, so the pattern has to be a writable array.
    char pattern[] = "/tmp/dialupXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    // Only named here and not created, so the code under test has to make the folder itself.
    config_.folder = root_ + "/ppp";
    config_.chatProgram = "/usr/sbin/chat";
    config_.dialTimeout = std::chrono::milliseconds(10000);
    config_.hangUpGrace = std::chrono::milliseconds(5000);
    entry_.device = "/dev/ttyGSM0";
    entry_.apn = "internet.example-1";
    entry_.user = "gprs";
  }
  void TearDown() override {
    const std::string command = "rm -rf " + root_;
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  // A stand-in pppd: checks its arguments and the password on descriptor 3, prints pppd-like log
  // lines, then waits for SIGTERM.
  std::string StandIn(const std::string& expectedPassword, const std::string& body) {
    // The script exits with 2 unless its first argument is "file" and its second a readable file,
    // and with 19 on a wrong password; only then does body run. cat reads descriptor 3 to end of
    // file, so the script goes on only once Dial has closed its end of the pipe. The expected
    // password sits between single quotes in the script and so must not contain one.
    const std::string path = root_ + "/pppd";
    std::ofstream out(path);
    out << "#!/bin/sh\n"
        << "[ \"$1\" = file ] && [ -r \"$2\" ] || { echo \"Exit.\"; exit 2; }\n"
        << "pw=$(cat <&3)\n"
        << "[ \"$pw\" = '" << expectedPassword << "' ] || { echo \"PAP authentication failed\"; exit 19; }\n"
        << body;
    // Closed before the script is run: Linux refuses to execute a file that is still open for
    // writing.
    out.close();
    ::chmod(path.c_str(), 0700);
    return path;
  }

  // Logs its way to kConnected, then stays until SIGTERM. The sleep runs in the background because
  // a signal interrupts the shell's wait and the trap runs at once, whereas a foreground command
  // would hold the trap back. The sleep's output goes to /dev/null so that it does not keep the
  // log pipe open. The trap ends the sleep and exits with 5.
  static std::string ConnectingBody() {
    return "echo 'Serial connection established.'\n"
           "echo 'Connect: ppp0 <--> /dev/ttyGSM0'\n"
           "echo 'PAP authentication succeeded'\n"
           "echo 'local  IP address 10.64.0.2'\n"
           "trap 'echo \"Connection terminated.\"; kill $sleeper; exit 5' TERM\n"
           "sleep 600 >/dev/null 2>&1 &\n"
           "sleeper=$!\n"
           "wait $sleeper\n";
  }

  std::string root_;
  PppdConfig config_;
  DialEntry entry_;
};

}  // namespace

TEST(DialValuesTest, RefusesOnlyWhatCouldLeaveItsPlace) {
  for (const char* good : {"", "internet.t-mobile", "my apn;x,y@z"}) EXPECT_TRUE(IsValidApn(good)) << good;
  // Together with the 63 characters refused below, this fixes the limit: 62 is the longest APN
  // accepted.
  EXPECT_TRUE(IsValidApn(std::string(62, 'a')));
  for (const char* bad : {"a\"b", "a'b", "a\\rb", "a^Mb", "a\r", "a\nb"}) EXPECT_FALSE(IsValidApn(bad)) << bad;
  EXPECT_FALSE(IsValidApn(std::string(63, 'a')));

  EXPECT_TRUE(IsValidPdpId("1"));
  for (const char* bad : {"", "1a", "-1", "1234", "1,"}) EXPECT_FALSE(IsValidPdpId(bad)) << bad;

  // Quotes and backslashes pass in a user name because PeerFileText escapes them; control
  // characters do not.
  for (const char* good : {"", "user.name-1 x", "me@isp", "a,b{c}", "q\"u'o\\te"}) EXPECT_TRUE(IsValidUserName(good)) << good;
  for (const char* bad : {"a\rb", "a\nb", "a\tb", "a\x7f"}) EXPECT_FALSE(IsValidUserName(bad)) << bad;

  // The password travels on a pipe and not in a line of text, so even a line break is accepted.
  for (const char* good : {"", "p@ss,{w}", "q\"u'o\\te", "line\nbreak"}) EXPECT_TRUE(IsValidPassword(good)) << good;
  // The length 3 keeps the zero byte in the string; built from the pointer alone, it would end
  // after "a".
  EXPECT_FALSE(IsValidPassword(std::string("a\0b", 3)));
}

TEST(PppdLogStatesTest, LinesMapToStates) {
  // The two -1 cases guard against matching too much: "remote IP address" resembles the line that
  // means connected, but only "local  IP address", with its two spaces, may give kConnected.
  const std::pair<const char*, int> cases[] = {
      {"Serial connection established.", kDeviceConnected},
      {"Connect: ppp0 <--> /dev/ttyUSB0", kAuthenticate},
      {"CHAP authentication succeeded", kAuthenticated},
      {"PAP authentication failed", kDisconnected},
      {"local  IP address 10.1.2.3", kConnected},
      {"Connect script failed", kDisconnected},
      {"Modem hangup", kDisconnected},
      {"Connection terminated.", kDisconnected},
      {"remote IP address 10.1.2.4", -1},
      {"Using interface ppp0", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(StateOfPppdLine(c.first), c.second) << c.first;
}

TEST(PppdFilesTest, ChatScriptSetsTheContextThenDials) {
  DialEntry entry;
  entry.pdpId = "1";
  entry.apn = "web.example";
  const std::string chat = ChatScriptText(entry);
  EXPECT_NE(chat.find("OK 'AT+CGDCONT=1,\"IP\",\"web.example\"'\n"), std::string::npos) << chat;
  // Both fragments could be present in the wrong order, so their positions are compared: the
  // context has to be set before the dial.
  EXPECT_LT(chat.find("AT+CGDCONT"), chat.find("OK \"ATD*99***1#\""));
  EXPECT_NE(chat.find("CONNECT \"\""), std::string::npos);
  EXPECT_NE(chat.find("ATD*99***1#\"\nTIMEOUT 60\nCONNECT"), std::string::npos) << "a minute for the call set-up";
  EXPECT_NE(chat.find("ABORT \"ERROR\""), std::string::npos);
}

TEST(PppdFilesTest, PapAndChapFlagsBecomeRefusals) {
  // All four combinations, since each flag must act alone: pap true with chap false has to give
  // refuse-chap and no refuse-pap.
  struct Case {
    bool pap, chap, refusePap, refuseChap;
  } cases[] = {{true, true, false, false}, {true, false, false, true}, {false, true, true, false}, {false, false, true, true}};
  for (const auto& c : cases) {
    DialEntry entry;
    entry.device = "/dev/ttyS8";
    entry.papAllowed = c.pap;
    entry.chapAllowed = c.chap;
    const std::string peer = PeerFileText(entry, "/usr/sbin/chat", "/x/GPRS.chat");
    EXPECT_EQ(peer.find("refuse-pap") != std::string::npos, c.refusePap) << peer;
    EXPECT_EQ(peer.find("refuse-chap") != std::string::npos, c.refuseChap) << peer;
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with these three lines.
    EXPECT_EQ(peer.rfind("/dev/ttyS8\n115200\ncrtscts\n", 0), 0u) << peer;
  }
}

TEST_F(PppdDialUpTest, PrepareWritesPrivateFilesWithoutThePassword) {
  PppdDialUp dialUp(config_);
  ASSERT_TRUE(dialUp.PrepareEntry(entry_));
  EXPECT_EQ(ModeOf(config_.folder), 0700);
  // entry_ keeps the default name GPRS, from which both file names are made.
  EXPECT_EQ(ModeOf(dialUp.PeerFilePath("GPRS")), 0600);
  EXPECT_EQ(ModeOf(dialUp.ChatScriptPath("GPRS")), 0600);
  const std::string peer = ReadText(dialUp.PeerFilePath("GPRS"));
  EXPECT_NE(peer.find("user \"gprs\""), std::string::npos);
  EXPECT_NE(peer.find("connect \"/usr/sbin/chat -v -f " + dialUp.ChatScriptPath("GPRS") + "\""), std::string::npos);
}

TEST_F(PppdDialUpTest, PrepareRefusesUnsafeValues) {
  PppdDialUp dialUp(config_);
  DialEntry badApn = entry_;
  // The quotes would close the APN's string inside the AT command and open another parameter.
  badApn.apn = "x\",\"y";
  DialEntry badUser = entry_;
  // The line break would split the user line of the option file, and the rest would stand on a
  // line of its own.
  badUser.user = "a\nplugin evil.so";
  DialEntry badName = entry_;
  badName.name = "../GPRS";
  for (const auto& entry : {badApn, badUser, badName}) EXPECT_FALSE(dialUp.PrepareEntry(entry));
  // The values are checked before WritePrivateFile creates the folder, so ModeOf gives -1 here.
  EXPECT_NE(ModeOf(config_.folder), 0700);  // nothing written
  EXPECT_EQ(dialUp.Dial("GPRS", "pw").error, EINVAL);  // never prepared
}

TEST_F(PppdDialUpTest, DialsThroughPppdAndHangsUp) {
  config_.pppdProgram = StandIn("s3cret", ConnectingBody());
  PppdDialUp dialUp(config_);
  ASSERT_TRUE(dialUp.PrepareEntry(entry_));
  const DialOutcome outcome = dialUp.Dial("GPRS", "s3cret");
  ASSERT_TRUE(outcome.connected) << outcome.error;
  int state = -1;
  ASSERT_TRUE(dialUp.GetState(outcome.handle, &state));
  EXPECT_EQ(state, kConnected);
  EXPECT_EQ(dialUp.ActiveLinks(), std::vector<LinkHandle>{outcome.handle});
  EXPECT_EQ(ReadText(dialUp.PeerFilePath("GPRS")).find("s3cret"), std::string::npos);
  // What another process reads of the link.
  LinkStatus status;
  // No waiting is needed: the reader writes the state to the file before it wakes Dial.
  ASSERT_TRUE(ReadLinkStatus(config_.folder, "GPRS", status));
  EXPECT_EQ(status.state, kConnected);
  EXPECT_TRUE(status.running);
  EXPECT_EQ(ModeOf(config_.folder + "/GPRS.link"), 0600);

  EXPECT_TRUE(dialUp.HangUp(outcome.handle));
  // The handle still answers after the hang-up because ended links stay in the map. HangUp has
  // joined the reader, so the final state is already set, here and in the file.
  ASSERT_TRUE(dialUp.GetState(outcome.handle, &state));
  EXPECT_EQ(state, kDisconnected);
  ASSERT_TRUE(ReadLinkStatus(config_.folder, "GPRS", status));
  EXPECT_EQ(status.state, kDisconnected);
  EXPECT_TRUE(dialUp.ActiveLinks().empty());
  // The second hang-up finds pppd already reaped. The next handle up has not been given out, so it
  // names no link.
  EXPECT_FALSE(dialUp.HangUp(outcome.handle));
  EXPECT_FALSE(dialUp.GetState(outcome.handle + 1, &state));
}

TEST_F(PppdDialUpTest, DialsTheNetworksDefaultWithSeparatorsAndQuotesInTheCredentials) {
  const std::string password = "p@ss,{w}\"\\";
  config_.pppdProgram = StandIn(password, ConnectingBody());
  PppdDialUp dialUp(config_);
  entry_.apn = "";
  entry_.user = "me@isp,{x}\"q\\";
  ASSERT_TRUE(dialUp.PrepareEntry(entry_));
  EXPECT_NE(ReadText(dialUp.ChatScriptPath("GPRS")).find("'AT+CGDCONT=1,\"IP\",\"\"'\n"), std::string::npos);
  // pppd reads \" and \\ back as the quote and the backslash.
  const std::string peer = ReadText(dialUp.PeerFilePath("GPRS"));
  // Unescaped from C++, the line is user "me@isp,{x}\"q\\": the quote and the backslash each gain
  // a backslash, while the at sign, comma and braces stay as they are.
  EXPECT_NE(peer.find("user \"me@isp,{x}\\\"q\\\\\"\n"), std::string::npos) << peer;
  const DialOutcome outcome = dialUp.Dial("GPRS", password);
  ASSERT_TRUE(outcome.connected) << outcome.error;
  EXPECT_TRUE(dialUp.HangUp(outcome.handle));
}

TEST_F(PppdDialUpTest, FailedDialsReportPppdsStatus) {
  config_.pppdProgram = StandIn("right", ConnectingBody());
  PppdDialUp dialUp(config_);
  ASSERT_TRUE(dialUp.PrepareEntry(entry_));
  const DialOutcome wrongPassword = dialUp.Dial("GPRS", "wrong");
  EXPECT_FALSE(wrongPassword.connected);
  // pppd was started, so the failed dial still has a handle. The error is the script's own exit
  // status for a wrong password, 19.
  EXPECT_NE(wrongPassword.handle, 0);
  EXPECT_EQ(wrongPassword.error, 19);
  EXPECT_FALSE(dialUp.HangUp(wrongPassword.handle));  // already ended
  // The length 12 counts three letters, the zero byte and eight more letters. The password is
  // refused before a program is started.
  EXPECT_EQ(dialUp.Dial("GPRS", std::string("bad\0password", 12)).error, EINVAL);

  // The log line alone already marks the link as disconnected; the 8 comes from the exit status
  // that Dial then waits for.
  config_.pppdProgram = StandIn("right", "echo 'Connect script failed'\nexit 8\n");
  // A new object is needed, because the first one keeps the config it was constructed with.
  PppdDialUp scriptFails(config_);
  ASSERT_TRUE(scriptFails.PrepareEntry(entry_));
  EXPECT_EQ(scriptFails.Dial("GPRS", "right").error, 8);

  config_.pppdProgram = root_ + "/no-such-pppd";
  PppdDialUp missing(config_);
  ASSERT_TRUE(missing.PrepareEntry(entry_));
  EXPECT_FALSE(missing.Dial("GPRS", "right").connected);
}

TEST_F(PppdDialUpTest, FindsPppdOnPath) {
  const std::string standIn = StandIn("x", "exit 0\n");
  const std::string previous = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (root_ + ":" + previous).c_str(), 1);
  EXPECT_EQ(Host::Process::FindProgram("pppd"), standIn);
  ::setenv("PATH", previous.c_str(), 1);
  // An absolute path comes back as given, without a search on PATH.
  EXPECT_EQ(Host::Process::FindProgram("/abs/pppd"), "/abs/pppd");
}

TEST(RecordingDialUpTest, ScriptedDialsAndHangUps) {
  RecordingDialUp dialUp;
  // No entry is prepared, since the double's Dial does not ask for one.
  dialUp.ScriptDials({false, true});
  EXPECT_FALSE(dialUp.Dial("GPRS", "a").connected);
  const DialOutcome up = dialUp.Dial("GPRS", "b");
  EXPECT_TRUE(up.connected);
  EXPECT_EQ(dialUp.ActiveLinks(), std::vector<LinkHandle>{up.handle});
  EXPECT_TRUE(dialUp.HangUp(up.handle));
  EXPECT_FALSE(dialUp.HangUp(up.handle));
  // The refused second hang-up is not counted.
  EXPECT_EQ(dialUp.hangUps(), 1);
}

TEST_F(PppdDialUpTest, LinkStatusOfAVanishedPppdReadsDisconnected) {
  LinkStatus status;
  // Neither the folder nor the file exists yet, so there is nothing to read.
  EXPECT_FALSE(ReadLinkStatus(config_.folder, "GPRS", status));
  // The pid of a child that has ended and been reaped names no process.
  const pid_t gone = ::fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // it inherited from the test program.
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  int ignored = 0;
  ASSERT_EQ(::waitpid(gone, &ignored, 0), gone);
  // The stored state is kConnected, so the kDisconnected read below can come only from the check
  // of the pid.
  ASSERT_TRUE(WriteLinkStatus(config_.folder, "GPRS", gone, kConnected));
  ASSERT_TRUE(ReadLinkStatus(config_.folder, "GPRS", status));
  EXPECT_FALSE(status.running);
  EXPECT_EQ(status.state, kDisconnected);
  // The test's own pid is certain to be running, so the stored state has to come back unchanged.
  ASSERT_TRUE(WriteLinkStatus(config_.folder, "GPRS", ::getpid(), kAuthenticate));
  ASSERT_TRUE(ReadLinkStatus(config_.folder, "GPRS", status));
  EXPECT_TRUE(status.running);
  EXPECT_EQ(status.state, kAuthenticate);
}
