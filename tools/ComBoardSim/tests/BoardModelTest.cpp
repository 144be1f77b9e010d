// The board model over a real pseudo-terminal against the simulated board: the far end sees the
// rate and stop bits the model sets, and the board answers only at the rate of its clock.
#include "BoardBench.h"

#include "Utils/Formats/NumberParsing.h"
#include "Utils/Logging/ProgramLog.h"

#include <gmock/gmock.h>

#include <stdlib.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <future>
#include <type_traits>
#include <fstream>
#include <sstream>

namespace ComBoardSimTest {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The program log of this process in a folder of its own: the data folder's log is shared by every
// test process that runs beside this one, and each of them empties it when it opens it.
class OwnProgramLog : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/yq-comboard-log-XXXXXX";
    // mkdtemp writes the final name into the array, which is why the pattern is a writable copy.
    // If it fails, folder_ stays empty and the log keeps its default place.
    if (const char* made = ::mkdtemp(pattern)) folder_ = made;
    if (!folder_.empty()) Util::SetProgramLogFileName(folder_ + "/KP4.log.txt");
  }
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
};

::testing::Environment* const ownProgramLog = ::testing::AddGlobalTestEnvironment(new OwnProgramLog);

// What the program log received from its construction on.
class ProgramLogTail {
 public:
  // start_ is computed by All(), which reads path_, so path_ has to be declared before start_.
  ProgramLogTail() : path_(Util::GetProgramLog().GetFileName()), start_(All().size()) {}
  std::string Text() const { return All().substr(start_); }

 private:
  std::string All() const {
    // Binary mode keeps the text byte for byte, so start_ remains a valid offset into a later
    // read.
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  const std::string path_;
  const std::size_t start_;
};

// Renders the whole transcript for failure messages, one entry per line.
std::string Dump(ComBoardSim::ComBoardSimulator& board) {
  std::string text;
  for (const auto& entry : board.GetTranscript().Entries()) text += GnssSim::FormatEntry(entry) + "\n";
  return text;
}

TEST(BoardModel, DetectsTheRateOfTheBoardsClock) {
  const struct {
    const char* scenario;
    int rate;
    int replyTimeout;
    int stateLines;  // "state phone" lines until the rate was settled
  } cases[] = {
      {"", 600, 1500, 1},                          // found at once at 600
      {"clock high\n", 115200, 50, 3 * (1 + 3)},   // noise at 600; at 115200 every try finds it and probes
      {"fault silent-low\n", -1, -1, 3},           // silent at 600; at 115200 the low clock hears noise
  };
  for (const auto& c : cases) {
    // A new bench for each case starts the line counts at zero; the old one is gone by then, so
    // the port name can be used again.
    BoardBench bench(c.scenario, L"COM51");
    // Connect succeeds even in the case where no rate is found; the failed detection shows only in
    // the rate and timeout of -1.
    EXPECT_TRUE(bench.model->Connect()) << c.scenario;
    EXPECT_EQ(c.rate, bench.model->GetDetectedBaudRate()) << c.scenario;
    EXPECT_EQ(c.replyTimeout, bench.model->GetReplyTimeout()) << c.scenario;
    EXPECT_EQ(c.stateLines, bench.board.CountLines("state phone")) << c.scenario;
    // The board samples the line on its own thread, so the note may come a little later than
    // Connect's return.
    EXPECT_TRUE(bench.board.WaitForNote("2 stop bits", 1000)) << c.scenario;
    EXPECT_FALSE(bench.model->IsRejecting());
    if (c.rate < 0) {
      EXPECT_EQ(115200, bench.model->GetPort().GetPort()->GetBaudRate()) << "left at the high rate";
    }
  }
}

TEST(BoardModel, RejectingBoardRefusesEveryCommand) {
  BoardBench bench("clock high\nfault rejecting\n", L"COM52");
  EXPECT_TRUE(bench.model->Connect());
  EXPECT_TRUE(bench.model->IsRejecting());
  EXPECT_EQ(3, bench.model->GetErrorCount()) << "each of the three tries at 115200 found a refusing board";
  // The count taken here is the baseline: the calls below must be refused by the model itself,
  // without a line reaching the board.
  const std::size_t heard = bench.board.Lines().size();
  EXPECT_EQ(ComBoardModel::kRejectingSoftwareInfo, bench.model->GetSoftwareInfo());
  EXPECT_FALSE(bench.model->SwitchModule(1, false));
  EXPECT_EQ(L"", bench.model->GetTestState());
  // A refusing board gives 0.0, unlike an unreachable one, which gives NaN.
  EXPECT_EQ(0.0, bench.model->GetStateValue("MDMADC"));
  EXPECT_EQ(heard, bench.board.Lines().size()) << "nothing sent while rejecting";
}

TEST(BoardModel, QueriesCutTheAnswerAndRetry) {
  {
    // The doubled backslashes put a literal \r\n escape into the scenario text. The board then
    // sends two lines before its marker, and the model has to keep the first.
    BoardBench bench("value INFO HW = HW Version 2.0\\r\\nsecond line\n", L"COM53");
    EXPECT_EQ(L"FW Version 1.4 Rev 02 B7", bench.model->GetSoftwareInfo());
    EXPECT_EQ(L"HW Version 2.0", bench.model->GetHardwareInfo()) << "the first line alone";
  }
  {
    BoardBench bench("clock high\nfault no-marker\n", L"COM54");
    const ProgramLogTail log;
    // No Connect is called before this, so the query itself has to start the detection, which the
    // log check below confirms.
    EXPECT_EQ(L"", bench.model->GetTestState());
    EXPECT_EQ(-1, bench.model->GetDetectedBaudRate()) << "an answer without a marker is no answer";
    EXPECT_EQ(3, bench.board.CountLines("STATE TEST"));
    EXPECT_NE(std::string::npos, log.Text().find("BAUD RATE DETECTION STARTED")) << log.Text();
    // The timeout is still -1 because detection settled on no rate.
    EXPECT_NE(std::string::npos, log.Text().find("_timeout -1"));
    EXPECT_NE(std::string::npos, log.Text().find("NO ANSWER"));
  }
  {
    BoardBench bench("", L"COM55");
    ASSERT_TRUE(bench.model->Connect());
    // Silenced only after a successful Connect, so the rate and the 1500 ms timeout are already
    // known and the query's own three tries are what is tested.
    bench.board.SetSilent(true);
    const ProgramLogTail log;
    EXPECT_EQ(L"", bench.model->GetTestState());
    EXPECT_EQ(3, bench.board.CountLines("STATE TEST"));
    EXPECT_NE(std::string::npos, log.Text().find("_timeout 1500"));
    EXPECT_NE(std::string::npos, log.Text().find("!READDATA"));
    EXPECT_NE(std::string::npos, log.Text().find("NO ANSWER"));
  }
  {
    BoardBench bench("clock high\nfault empty\n", L"COM64");
    const ProgramLogTail log;
    EXPECT_EQ(L"", bench.model->GetTestState());
    EXPECT_EQ(3, bench.board.CountLines("STATE TEST"));
    // Contrast with the rejecting board, where each "@01" during detection counted as an error.
    EXPECT_EQ(0, bench.model->GetErrorCount()) << "bare line ends are an answer without its marker";
    EXPECT_EQ(std::string::npos, log.Text().find("ANSWER.EMPTY")) << log.Text();
    EXPECT_NE(std::string::npos, log.Text().find("NO ANSWER"));
  }
}

TEST(BoardModel, ModulesSimAndAntenna) {
  BoardBench bench("clock high\n", L"COM56");
  // Atomic because the listener runs on the board's thread while the test reads the counter.
  std::atomic<int> phoneOff{0};
  bench.board.SetPhoneListener([&](bool on) { phoneOff += on ? 0 : 1; });
  ASSERT_TRUE(bench.model->Connect());
  EXPECT_TRUE(bench.model->SwitchModule(3, true));
  EXPECT_TRUE(bench.board.IsModuleOn(3));
  EXPECT_TRUE(bench.model->IsModuleOn(3));
  EXPECT_TRUE(bench.model->IsModuleOn(1)) << "the phone is on at power-up";
  // Bluetooth's digit is at index 11, so a state of eleven characters has none and reads as off;
  // the next one has a twelfth digit, 1.
  EXPECT_FALSE(bench.model->IsModuleOnInState(3, L"00000000000"));
  EXPECT_TRUE(bench.model->IsModuleOnInState(3, L"000000000001"));
  EXPECT_FALSE(bench.model->SwitchModule(7, true)) << "nothing sent, nothing confirmed";

  EXPECT_TRUE(bench.model->SelectSim(2));
  EXPECT_EQ(2, bench.board.GetSim());
  EXPECT_EQ(2, bench.model->GetCurrentSim());
  EXPECT_TRUE(bench.model->IsSimSelected());
  EXPECT_TRUE(bench.board.IsModuleOn(1)) << "the phone comes back after the switch";
  // The board calls the listener before it answers the switch command, so the count is final once
  // SelectSim has returned.
  EXPECT_EQ(1, phoneOff.load());

  EXPECT_FALSE(bench.model->SelectSim(3));
  EXPECT_FALSE(bench.board.IsModuleOn(1)) << "SIM 3 leaves the phone off";
  EXPECT_EQ(1, bench.board.CountLines("PORT SIM 2"));
  // The invalid slot is refused by the model and never sent, though the phone has been switched
  // off by then.
  EXPECT_THAT(bench.board.Lines(), Not(Contains("PORT SIM 3")));

  EXPECT_TRUE(bench.model->SelectAntenna(1));
  EXPECT_TRUE(bench.board.IsAntennaExternal());
  // The simulated modem is off at power-up, so finding it on proves that the model switched it on.
  EXPECT_TRUE(bench.board.IsModuleOn(0)) << "the modem is switched on again after the antenna";
  EXPECT_FALSE(bench.model->SelectAntenna(2));
  EXPECT_FALSE(bench.board.IsModuleOn(0)) << "a refused antenna leaves the modem off";
}

TEST(BoardModel, PhoneOffIsAwaited) {
  // The board measures these 400 ms on its steady clock, while the model's waits are cut to a
  // hundredth, so one question is not enough.
  BoardBench bench("clock high\nphone-off-delay 400\n", L"COM57");
  ASSERT_TRUE(bench.model->Connect());
  // Slot 5 does not exist, but the phone is still switched off and awaited before the refusal.
  EXPECT_FALSE(bench.model->SelectSim(5));
  EXPECT_GE(bench.board.CountLines("STATE PHONE"), 2) << "asked again until the phone said OFF";
}

TEST(BoardModel, TemperatureIsCachedForThreeReplyTimeouts) {
  std::atomic<std::uint32_t> now{1000};
  // The tick source is driven by hand, so the cache ages only when the test moves it.
  BoardBench bench("clock high\n", L"COM58", [&] { return now.load(); });
  ASSERT_TRUE(bench.model->Connect());
  // A bare number: the overheat check reads the text as a number, the help desk appends "C".
  EXPECT_EQ(L"31.5", bench.model->GetTemperature());
  EXPECT_EQ(31.5, WStringToDouble(bench.model->GetTemperature()));
  // At 115200 the reply timeout is 50 ms, so the cache lasts 3 * 50 = 150 ms. An age of 149 is
  // still answered from it.
  now += 149;
  EXPECT_EQ(L"31.5", bench.model->GetTemperature());
  EXPECT_EQ(1, bench.board.CountLines("STATE TEMP"));
  // The age is now exactly 150, which already counts as expired and sends a second query.
  now += 1;
  bench.model->GetTemperature();
  EXPECT_EQ(2, bench.board.CountLines("STATE TEMP"));
}

TEST(BoardModel, FreshTemperatureDoesNotWaitForAnExchangeUnderWay) {
  std::atomic<std::uint32_t> now{1000};
  BoardBench bench("clock high\n", L"COM66", [&] { return now.load(); });
  // Fills the cache; the tick never moves afterwards, so the value stays fresh.
  ASSERT_EQ(L"31.5", bench.model->GetTemperature());
  static_assert(std::is_base_of<Util::TSynch<BaseComBoardModel>, BaseComBoardModel>::value, "the lock mix-in");
  bench.model->Lock();  // as an exchange of another thread would hold it
  // Asked from another thread, because the lock's holder might pass its own lock and the test
  // would prove nothing.
  auto cached = std::async(std::launch::async, [&] { return bench.model->GetTemperature(); });
  // The wait is bounded so that a blocked call is reported as a failure instead of hanging the
  // test.
  const bool answered = cached.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  // Released before get(), which would otherwise wait forever for a call blocked on this lock.
  bench.model->Unlock();
  EXPECT_TRUE(answered) << "the cached temperature waited for the board's lock";
  EXPECT_EQ(L"31.5", cached.get());
  EXPECT_EQ(1, bench.board.CountLines("STATE TEMP"));
}

TEST(BoardModel, StateValues) {
  BoardBench bench("clock high\nvalue 3V6ADC = abc\n", L"COM59");
  EXPECT_DOUBLE_EQ(7.40, bench.model->GetStateValue("MDMADC"));
  EXPECT_DOUBLE_EQ(0.12, bench.model->GetStateValue("MDMCURRADC"));
  // Text that is no number has to be told apart from a measured zero, so it gives NaN.
  EXPECT_TRUE(std::isnan(bench.model->GetStateValue("3V6ADC"))) << "not a number";
  EXPECT_TRUE(bench.model->IsStateEqual("PLL", L"YES"));
  EXPECT_FALSE(bench.model->IsStateEqual("PLL", L"NO"));
}

TEST(BoardModel, UnreachableBoardGivesNoValueAndStopsAfterElevenConnects) {
  BoardBench bench("", L"COM60");
  // Replaces the bench's working address with a name that no simulator has mapped.
  bench.model->SetPortAddress(L"Serial:COM_NOWHERE_60:115200");
  // Each of the first eleven calls sets the line up and runs the whole detection on the port that
  // did not open (both rates' settle, three tries at each), and still reports the failed open.
  for (int call = 1; call <= 11; ++call) {
    // Cleared in each round so that the total below belongs to one call.
    bench.sleeper.Clear();
    const ProgramLogTail log;
    EXPECT_FALSE(bench.model->Connect()) << "call " << call;
    EXPECT_NE(std::string::npos, log.Text().find("BAUD RATE DETECTION STARTED")) << "call " << call << log.Text();
    EXPECT_NE(std::string::npos, log.Text().find("STATE PHONE")) << "call " << call << log.Text();
    // Two settles of 1000, three tries of 1500 at 600 baud and three of 50 at 115200 make 6650 ms.
    // The bench sleeps about 66 ms of it.
    EXPECT_EQ(2 * 1000 + 3 * 1500 + 3 * 50, bench.sleeper.TotalMs()) << "call " << call;
  }
  EXPECT_EQ(-1, bench.model->GetDetectedBaudRate());
  EXPECT_EQ(-1, bench.model->GetReplyTimeout());
  {
    // From the twelfth call on nothing reaches the port: no waits, no probes, at once.
    bench.sleeper.Clear();
    const ProgramLogTail log;
    EXPECT_FALSE(bench.model->Connect());
    EXPECT_TRUE(std::isnan(bench.model->GetStateValue("MDMADC"))) << "no value, not a tiny number";
    EXPECT_EQ(L"", bench.model->GetTestState());
    EXPECT_EQ(0, bench.sleeper.TotalMs());
    EXPECT_EQ(std::string::npos, log.Text().find("STATE PHONE")) << log.Text();
    EXPECT_EQ(std::string::npos, log.Text().find("BAUD RATE DETECTION STARTED")) << log.Text();
  }
  // Eleven calls in the loop, then Connect, GetStateValue and GetTestState, make 14; attempts are
  // counted even when nothing reaches the port.
  EXPECT_EQ(14, bench.model->GetConnectAttempts()) << "every operation tried again";
  bench.model->Reset();
  EXPECT_EQ(0, bench.model->GetConnectAttempts());
  bench.sleeper.Clear();
  EXPECT_FALSE(bench.model->Connect());
  EXPECT_EQ(2 * 1000 + 3 * 1500 + 3 * 50, bench.sleeper.TotalMs()) << "a Reset lets it try again";
}

TEST(BoardModel, HighSysclockSwitch) {
  {
    BoardBench bench("", L"COM61");
    ASSERT_TRUE(bench.model->Connect());
    ASSERT_EQ(600, bench.model->GetDetectedBaudRate());
    EXPECT_TRUE(bench.model->SwitchToHighSysclock());
    EXPECT_EQ(115200, bench.model->GetDetectedBaudRate());
    EXPECT_EQ(115200, bench.board.ClockRate());
    EXPECT_EQ(1, bench.board.CountLines("port sysclock high"));
    // The simulator hears only noise at a wrong rate, so a proper answer shows that both sides
    // changed over.
    EXPECT_EQ(L"FW Version 1.4 Rev 02 B7", bench.model->GetSoftwareInfo()) << "talks at the high rate";
  }
  {
    BoardBench bench("fault sysclock-stuck\n", L"COM62");
    ASSERT_TRUE(bench.model->Connect());
    bench.sleeper.Clear();
    EXPECT_FALSE(bench.model->SwitchToHighSysclock());
    // The stuck board keeps its clock at 600, so the model repeats the command three times before
    // it gives up.
    EXPECT_EQ(3, bench.board.CountLines("port sysclock high")) << Dump(bench.board);
    EXPECT_EQ(600, bench.model->GetDetectedBaudRate()) << "the old rate is back";
    EXPECT_EQ(1500, bench.model->GetReplyTimeout());
    EXPECT_EQ(600, bench.model->GetPort().GetPort()->GetBaudRate());
    // A real exchange proves that the port itself was set back, not just the remembered rate.
    EXPECT_EQ(L"FW Version 1.4 Rev 02 B7", bench.model->GetSoftwareInfo()) << "still usable at 600";
  }
  {
    // A board that answered at neither rate leaves the port at 115200: that is taken as high.
    BoardBench bench("fault silent-low\nfault silent-high\n", L"COM65");
    // The result does not matter here; the call is made for the state it leaves, which the two
    // assertions below pin down.
    bench.model->Connect();
    ASSERT_EQ(-1, bench.model->GetDetectedBaudRate());
    ASSERT_EQ(115200, bench.model->GetPort().GetPort()->GetBaudRate());
    EXPECT_TRUE(bench.model->SwitchToHighSysclock());
    // Success is reported from the port's rate alone, without sending the command.
    EXPECT_EQ(0, bench.board.CountLines("port sysclock high")) << Dump(bench.board);
  }
}

TEST(BoardModel, SuspendedBoardIsLeftAlone) {
  BoardBench bench("clock high\n", L"COM63");
  ASSERT_TRUE(bench.model->Connect());
  EXPECT_TRUE(bench.model->Suspend());
  // Taken after Suspend, so any line the model might send while suspended would raise the count.
  const std::size_t heard = bench.board.Lines().size();
  EXPECT_FALSE(bench.model->SwitchModule(1, false));
  EXPECT_EQ(L"", bench.model->GetTemperature());
  EXPECT_FALSE(bench.model->SelectSim(1));
  // Suspended, like rejecting, gives 0.0 and not NaN.
  EXPECT_EQ(0.0, bench.model->GetStateValue("MDMADC"));
  EXPECT_EQ(heard, bench.board.Lines().size());
  EXPECT_TRUE(bench.model->Resume());
  EXPECT_FALSE(bench.model->IsPortOpen()) << "resume resets the connection";
  // The port is closed at this point, so the switch has to reconnect by itself before it can be
  // confirmed.
  EXPECT_TRUE(bench.model->SwitchModule(1, true));
}

TEST(BoardScenario, RefusesUnknownLines) {
  ComBoardSim::BoardScenario scenario;
  std::string error;
  EXPECT_FALSE(ComBoardSim::ParseBoardScenario("fault melt\n", scenario, error));
  // The error names the line number and repeats the refused text.
  EXPECT_EQ("line 1: fault melt", error);
  EXPECT_TRUE(ComBoardSim::ParseBoardScenario("# c\nphone-off-delay 10\nvalue pll = NO\n", scenario, error));
  // The key was written as "pll" but is stored in upper case, which the simulator needs because it
  // looks up upper-cased commands.
  EXPECT_EQ("NO", scenario.values["PLL"]);
}

}  // namespace
}  // namespace ComBoardSimTest
