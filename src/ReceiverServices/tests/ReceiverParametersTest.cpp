// The single-parameter operations against the simulated board: every operation's command texts
// as the board receives them and its result, the stops after a refused write, the refused texts
// and codes that send nothing, and the reads with their "no value".

#include "ReceiverServices/ReceiverParameters.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace WQRM {
namespace {

namespace RP = ReceiverParameters;

// Band 0 has its own value per dynamics code and the remaining bands share a second one. Codes 7
// and -1 lie outside 0 to 4 and get the same row as code 2, 25 and 3, so an unknown code still
// yields usable bands instead of a failure.
TEST(ReceiverParametersValuesTest, TrackingLoopTableTimeScalesAndTexts) {
  // Each pair is {band 0, the other bands} and lines up by index with the codes below, so a new
  // code needs an entry in both arrays and a higher loop limit.
  const double expected[][2] = {{5, 1}, {10, 2}, {25, 3}, {35, 4}, {50, 5}, {25, 3}, {25, 3}};
  const int codes[] = {0, 1, 2, 3, 4, 7, -1};
  for (int i = 0; i < 7; ++i) {
    const RP::TrackingLoopBands bands = RP::TrackingLoopBands::ForDynamics(codes[i]);
    EXPECT_EQ(bands.bands[0], expected[i][0]) << codes[i];
    for (int k = 1; k < RP::TrackingLoopBands::kCount; ++k) EXPECT_EQ(bands.bands[k], expected[i][1]) << codes[i];
  }
  EXPECT_EQ(RP::TimeScaleText(RP::TimeScaleGps), "gps");
  EXPECT_EQ(RP::TimeScaleText(RP::TimeScaleGlonass), "glo");
  EXPECT_EQ(RP::TimeScaleText(RP::TimeScaleUtcUsno), "utcusno");
  EXPECT_EQ(RP::TimeScaleText(RP::TimeScaleUtcSu), "utcsu");
  // An unknown scale gives an empty text instead of a fallback name. The operation table further
  // down shows the matching effect: SetPpsTimeScale with 4 returns false and sends nothing.
  EXPECT_EQ(RP::TimeScaleText(4), "");
  EXPECT_EQ(RP::TimeScaleText(-1), "");
  EXPECT_EQ(RP::RealText(5.0), "5");
  EXPECT_EQ(RP::RealText(1.5), "1.5");
  // Seventeen significant digits are enough to bring a double back bit for bit, which is why 0.1
  // shows its binary remainder, while 5.0 and 1.5 are exact and stay short.
  EXPECT_EQ(RP::RealText(0.1), "0.10000000000000001");
  EXPECT_EQ(RP::IntFromText("42"), 42);
  EXPECT_EQ(RP::IntFromText("-7"), -7);
  // The whole text must be one integer. Empty text, a trailing letter, a leading space, a decimal
  // point and a number too big for a 32-bit int each give kNoInt, not the part that could be read.
  for (const char* bad : {"", "4x", " 4", "4.0", "99999999999"}) EXPECT_EQ(RP::IntFromText(bad), RP::kNoInt) << bad;
}

// A null model is an ordinary input here: the calls that return a reply code report NoConnection,
// and an operation returning bool turns the same case into false.
TEST(ReceiverParametersValuesTest, WithoutAModelNothingIsSent) {
  std::string text = "stale";
  int number = 0;
  EXPECT_EQ(RP::SetText(nullptr, "/par/pos/msint", "200"), ReplyCode::NoConnection);
  EXPECT_EQ(RP::GetText(nullptr, "/par/pos/msint", text), ReplyCode::NoConnection);
  EXPECT_EQ(text, "stale");  // a failed read leaves the caller's value alone
  EXPECT_EQ(RP::GetInt(nullptr, "/par/pos/msint", number), ReplyCode::NoConnection);
  EXPECT_EQ(number, 0);
  EXPECT_FALSE(RP::SetPositionRate(nullptr, 5));
}

// Fixture for the tests that need a board. A test calls Board first, since the scenario text
// differs from test to test, then runs operations on model_ and checks either the command lines
// the board received or the parameter values it holds, both through sim_ from the base fixture.
class ReceiverParametersTest : public Testing::SimulatedBoardTest {
 protected:
  void Board(const std::string& scenario = "") { model_ = StartLocalModel(scenario, {L"GTA1", L"GTA2"}); }
  void TearDown() override {
    // The model goes before the base fixture is torn down, so it does not outlive the set-up it
    // was started on.
    model_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }

  // The commands the board's port a received from the `from`-th line on, without tag and check.
  std::vector<std::string> Commands(std::size_t from = 0) {
    std::vector<std::string> commands;
    const auto received = sim_->GetTranscript().Received("dev/ser/a");
    // A start index at or past the end gives an empty list, which is how a test sees that nothing
    // was sent since its mark.
    for (std::size_t i = from; i < received.size(); ++i) {
      std::string line = received[i].bytes;
      // The search starts at 1 to skip the opening percent sign and find the closing one:
      // "%9%print,/par" becomes "print,/par".
      if (received[i].hasTag) line = line.substr(line.find('%', 1) + 1);
      // The last @ is taken as the start of the check, so an earlier one in the command itself
      // would survive the cut.
      if (received[i].hasChecksum) line = line.substr(0, line.rfind('@'));
      commands.push_back(line);
    }
    return commands;
  }
  // Number of lines received so far. Taken just before an operation and passed to Commands
  // afterwards, it hides earlier traffic, so it must be read before the call under test.
  std::size_t Mark() { return sim_->GetTranscript().Received("dev/ser/a").size(); }

  ReceiverModelPtr model_;
};

using Strings = std::vector<std::string>;

// One row of the operation table. The name only labels failures, the commands are compared as a
// complete list in order, and an empty list means that nothing may reach the board.
struct OperationCase {
  const char* name;
  // Operations differ in return type, so each is wrapped to give a bool; those returning a reply
  // code are compared with Done inside the lambda.
  std::function<bool(const ReceiverModelPtr&)> call;
  Strings commands;
  bool result;
};

// The rows share one board and run in order, so state carries over: IsCompassCalibrating expects
// true because the row before it switched calibration on, and the checks after the loop see the
// last value written to each path. Reordering rows can change these results.
TEST_F(ReceiverParametersTest, EveryOperationSendsItsPathsAndValues) {
  Board();
  // The two heights differ, 150 and 151.5, so the row for SetReferencePosition would show swapped
  // arguments: the antenna is passed first, yet the reference is sent first, to the pos path, and
  // the antenna second, to arp.
  const Util::GeodeticPosition reference("WGS84", 55.75, 37.5, 150);
  const Util::GeodeticPosition antenna("WGS84", 55.75, 37.5, 151.5);
  // Rates become periods in whole milliseconds, 1000 / rate: 4 gives 250, 3 gives 333, 20 gives
  // 50. Zero is special: it switches the PPS output off but gives the position rate a period of
  // 100. A rate of 1e-9 would need 1e12 ms, more than a 32-bit int holds, and is refused before
  // the output is switched on. For the position systems only the chosen place of the four is
  // filled, as in {,,y,}, and the empty places leave the other systems as they were.
  const OperationCase cases[] = {
      {"SetTrackingLoops 7", [](auto m) { return RP::SetTrackingLoops(m, 7); },
       {"set,/par/raw/pll/band,25", "set,/par/raw/cll/band,3", "set,/par/raw/plls/band,3",
        "set,/par/raw/clls/band,3", "set,/par/raw/gdplls/band,3", "set,/par/raw/gdclls/band,3"},
       true},
      {"SetTrackingLoops 0", [](auto m) { return RP::SetTrackingLoops(m, 0); },
       {"set,/par/raw/pll/band,5", "set,/par/raw/cll/band,1", "set,/par/raw/plls/band,1",
        "set,/par/raw/clls/band,1", "set,/par/raw/gdplls/band,1", "set,/par/raw/gdclls/band,1"},
       true},
      {"SetPpsTimeScale", [](auto m) { return RP::SetPpsTimeScale(m, 2); }, {"set,/par/dev/pps/a/time,utcusno"}, true},
      {"SetEventTimeScale", [](auto m) { return RP::SetEventTimeScale(m, 3); }, {"set,/par/dev/event/a/time,utcsu"}, true},
      {"SetRawTimeReference glo", [](auto m) { return RP::SetRawTimeReference(m, 1); }, {"set,/par/raw/time/ref,glo"}, true},
      {"SetRawTimeReference utc", [](auto m) { return RP::SetRawTimeReference(m, 2); }, {}, false},
      {"SetPpsTimeScale 4", [](auto m) { return RP::SetPpsTimeScale(m, 4); }, {}, false},
      {"SetPpsEdge", [](auto m) { return RP::SetPpsEdge(m, false); }, {"set,/par/dev/pps/a/edge,fall"}, true},
      {"SetEventEdge", [](auto m) { return RP::SetEventEdge(m, true); }, {"set,/par/dev/event/a/edge,rise"}, true},
      {"SetPpsRate 4", [](auto m) { return RP::SetPpsRate(m, 4); },
       {"set,/par/dev/pps/a/out,on", "set,/par/dev/pps/a/per/ms,250"}, true},
      {"SetPpsRate 3", [](auto m) { return RP::SetPpsRate(m, 3); },
       {"set,/par/dev/pps/a/out,on", "set,/par/dev/pps/a/per/ms,333"}, true},
      {"SetPpsRate 0", [](auto m) { return RP::SetPpsRate(m, 0); }, {"set,/par/dev/pps/a/out,off"}, true},
      {"SetPpsRate NaN", [](auto m) { return RP::SetPpsRate(m, std::nan("")); }, {}, false},
      {"SetPpsRate too slow", [](auto m) { return RP::SetPpsRate(m, 1e-9); }, {}, false},
      {"SetPpsPulseLength", [](auto m) { return RP::SetPpsPulseLength(m, 500); }, {"set,/par/dev/pps/a/len,500"}, true},
      {"SetPpsPulseOffset", [](auto m) { return RP::SetPpsPulseOffset(m, -20); }, {"set,/par/dev/pps/a/offs/ms,-20"}, true},
      {"SetFrequencyMode", [](auto m) { return RP::SetFrequencyMode(m, 2); }, {"set,/par/frq/mode,gen"}, true},
      {"SetFrequencyMode 3", [](auto m) { return RP::SetFrequencyMode(m, 3); }, {}, false},
      {"SetFrequencyInput", [](auto m) { return RP::SetFrequencyInput(m, 5); }, {"set,/par/frq/in/frq,5"}, true},
      {"SetFrequencyOutput", [](auto m) { return RP::SetFrequencyOutput(m, 10); }, {"set,/par/frq/out/frq,10"}, true},
      {"SetAmbiguityFixLevel", [](auto m) { return RP::SetAmbiguityFixLevel(m, 0); }, {"set,/par/pos/pd/aflevel,low"}, true},
      {"SetAmbiguityFixLevel 3", [](auto m) { return RP::SetAmbiguityFixLevel(m, 3); }, {}, false},
      {"SetAntennaInput Internal", [](auto m) { return RP::SetAntennaInput(m, "Internal"); }, {"set,/par/ant/inp,int"}, true},
      {"SetAntennaInput Ext", [](auto m) { return RP::SetAntennaInput(m, "Ext"); }, {"set,/par/ant/inp,ext"}, true},
      {"SetAntennaInput int", [](auto m) { return RP::SetAntennaInput(m, "int"); }, {"set,/par/ant/inp,auto"}, true},
      {"SetReferenceAntennaId", [](auto m) { return RP::SetReferenceAntennaId(m, "KLVORVANTE_YQ   NONE"); },
       {"set,/par/ref/ant/id,KLVORVANTE_YQ   NONE"}, true},
      {"SetAntennaArpHeight", [](auto m) { return RP::SetAntennaArpHeight(m, 1.5); },
       {"set,/par/ref/ant/arpoffs/height,1.5"}, true},
      {"SetAntennaOffsetHeight", [](auto m) { return RP::SetAntennaOffsetHeight(m, 0.1); },
       {"set,/par/ref/ant/offs/height,0.10000000000000001"}, true},
      {"SetAntennaOffsetHeight NaN", [](auto m) { return RP::SetAntennaOffsetHeight(m, std::nan("")); }, {}, false},
      {"SetReferencePosition", [&](auto m) { return RP::SetReferencePosition(m, antenna, reference); },
       {"set,/par/ref/pos//geo,{WGS84,N55d45m00.00000s,E037d30m00.00000s,150}",
        "set,/par/ref/arp//geo,{WGS84,N55d45m00.00000s,E037d30m00.00000s,151.5}"},
       true},
      {"SetReferenceAveraging", [](auto m) { return RP::SetReferenceAveraging(m, true); }, {"set,/par/ref/avg/mode,on"}, true},
      {"SetRtkPlus start", [](auto m) { return RP::SetRtkPlus(m, true) == ReplyCode::Done; },
       {"set,/par/pos/pd/rtkpreset,on", "set,/par/pos/pd/rtkplus,start"}, true},
      {"SetRtkPlus stop", [](auto m) { return RP::SetRtkPlus(m, false) == ReplyCode::Done; },
       {"set,/par/pos/pd/rtkplus,stop"}, true},
      {"ResetRtkEngine", [](auto m) { return RP::ResetRtkEngine(m); }, {"set,/par/pos/pd/reset,on"}, true},
      {"SetPdSeMode", [](auto m) { return RP::SetPdSeMode(m, true); }, {"set,/par/pos/pd/se,on"}, true},
      {"SetPdWlMode", [](auto m) { return RP::SetPdWlMode(m, false); }, {"set,/par/pos/pd/wl,off"}, true},
      {"SetRtkCheck", [](auto m) { return RP::SetRtkCheck(m, 2); }, {"set,/par/pos/pd/check,2"}, true},
      {"SetMaxSatellites", [](auto m) { return RP::SetMaxSatellites(m, 18); }, {"set,/par/pos/pd/maxsat,18"}, true},
      {"SetPdTextr", [](auto m) { return RP::SetPdTextr(m, 2.5); }, {"set,/par/pos/pd/textr,2.5"}, true},
      {"SetPositionSystems GPS", [](auto m) { return RP::SetPositionSystems(m, RP::SystemGps, false); },
       {"set,/par/pos/sys,{n,,,}"}, true},
      {"SetPositionSystems Galileo", [](auto m) { return RP::SetPositionSystems(m, RP::SystemGalileo, true); },
       {"set,/par/pos/sys,{,,y,}"}, true},
      {"SetPositionSystems 5", [](auto m) { return RP::SetPositionSystems(m, 5, false); }, {"set,/par/pos/sys,{,,,n}"}, true},
      {"SetPositionSystems 0", [](auto m) { return RP::SetPositionSystems(m, 0, true); }, {}, false},
      {"SetSatelliteLock GLONASS", [](auto m) { return RP::SetSatelliteLock(m, RP::SystemGlonass, true); },
       {"set,/par/lock/glo/fcn,y"}, true},
      {"SetSatelliteLock SBAS", [](auto m) { return RP::SetSatelliteLock(m, RP::SystemSbas, false); },
       {"set,/par/lock/sbas/sat,n"}, true},
      {"SetSatelliteLock 6", [](auto m) { return RP::SetSatelliteLock(m, 6, true); }, {}, false},
      {"SetLockElevationMask", [](auto m) { return RP::SetLockElevationMask(m, 15); }, {"set,/par/lock/elm,15"}, true},
      {"SetMinSatellitesForRecording", [](auto m) { return RP::SetMinSatellitesForRecording(m, 5); },
       {"set,/par/out/minsvs/cur/file/a,5"}, true},
      {"SetAgcPercents", [](auto m) { return RP::SetAgcPercents(m, 70); }, {"set,/par/agc/percents,70"}, true},
      {"SetAjmMode", [](auto m) { return RP::SetAjmMode(m, true); }, {"set,ajm/mode,on"}, true},
      {"SetOrientationOutput", [](auto m) { return RP::SetOrientationOutput(m, true); }, {"set,pos/orient,on"}, true},
      {"SetPositionRate 0", [](auto m) { return RP::SetPositionRate(m, 0); },
       {"set,/par/pos/msint,100", "set,/par/raw/msint,100"}, true},
      {"SetPositionRate 3", [](auto m) { return RP::SetPositionRate(m, 3); },
       {"set,/par/pos/msint,333", "set,/par/raw/msint,333"}, true},
      {"SetPositionRate 20", [](auto m) { return RP::SetPositionRate(m, 20); },
       {"set,/par/pos/msint,50", "set,/par/raw/msint,50"}, true},
      {"SetAsicFrequency", [](auto m) { return RP::SetAsicFrequency(m, 16.5); }, {"set,asic/frq,16.5"}, true},
      {"SetAsicFrequency 0", [](auto m) { return RP::SetAsicFrequency(m, 0); }, {}, false},
      {"SetPortFlowControl", [](auto m) { return RP::SetPortFlowControl(m, "/dev/ser/b", true); },
       {"set,/par/dev/ser/b/rtscts,on"}, true},
      {"SetPortRate", [](auto m) { return RP::SetPortRate(m, "/dev/ser/b", 57600); }, {"set,/par/dev/ser/b/rate,57600"}, true},
      {"SetPortRate bad port", [](auto m) { return RP::SetPortRate(m, "/dev/ser/b;set,reset", 57600); }, {}, false},
      {"SetCompassCalibration", [](auto m) { return RP::SetCompassCalibration(m, true) == ReplyCode::Done; },
       {"set,/par/dev/compass/calibr,on"}, true},
      {"IsCompassCalibrating", [](auto m) { return RP::IsCompassCalibrating(m); }, {"print,/par/dev/compass/calibr"}, true},
      {"PowerOffReceiver", [](auto m) { return RP::PowerOffReceiver(m); }, {"set,/par/power,off"}, true},
  };
  for (const OperationCase& operation : cases) {
    // A fresh mark for each row keeps the commands of earlier rows out of the comparison.
    const std::size_t mark = Mark();
    EXPECT_EQ(operation.call(model_), operation.result) << operation.name;
    EXPECT_EQ(Commands(mark), operation.commands) << operation.name;
  }
  // The board took the values.
  EXPECT_EQ(sim_->Parameter("/par/raw/pll/band"), "5");
  // Built up from three rows: GPS set the first place to n, Galileo the third to y and code 5 the
  // fourth to n. No row wrote the second, so its y is what the board started with.
  EXPECT_EQ(sim_->Parameter("/par/pos/sys"), "{n,y,y,n}");
  // The operation sent the path as pos/orient, without the leading /par/, and the board keeps it
  // under the full name.
  EXPECT_EQ(sim_->Parameter("/par/pos/orient"), "on");
  // Left by the last of the three position rates, 1000 / 20 = 50.
  EXPECT_EQ(sim_->Parameter("/par/raw/msint"), "50");
  EXPECT_EQ(sim_->Parameter("/par/dev/ser/b/rate"), "57600");
}

TEST_F(ReceiverParametersTest, ReadsConvertTheBoardsTexts) {
  // The two scenario lines describe different positions, the received base at 55.1, 37.2, 140 and
  // the reference at 55.75, 37.5, 150, so a read that took the wrong source would fail the checks
  // below.
  Board("base 12 55.1 37.2 140\nparam /par/pos/pd/ref/pos/geo {WGS84,N55d45m00.00000s,E037d30m00.00000s,150}\n");
  Util::GeodeticPosition position;
  EXPECT_TRUE(RP::GetReferencePosition(model_, &position));
  // 55 degrees 45 minutes is 55 + 45/60 = 55.75, and 37 degrees 30 minutes is 37.5.
  EXPECT_NEAR(position.GetLatitude(), 55.75, 1e-9);
  EXPECT_NEAR(position.GetLongitude(), 37.5, 1e-9);
  EXPECT_EQ(position.GetHeight(), 150);
  // A null output pointer gives false, even though the same read has just succeeded.
  EXPECT_FALSE(RP::GetReferencePosition(model_, nullptr));

  std::size_t mark = Mark();
  EXPECT_TRUE(RP::GetReceivedBasePosition(model_, &position));
  // The validity flag is read first and the position only after it says "on"; the test of
  // unconvertible replies below covers the other branch.
  EXPECT_EQ(Commands(mark), (Strings{"print,/par/rover/base/pos/got/gps/valid", "print,/par/rover/base/pos/got/gps/geo"}));
  EXPECT_NEAR(position.GetLatitude(), 55.1, 1e-6);
  EXPECT_NEAR(position.GetHeight(), 140, 1e-3);

  int number = 0;
  EXPECT_TRUE(RP::GetReceivedBaseStationId(model_, number));
  EXPECT_EQ(number, 12);
  EXPECT_TRUE(RP::GetRtkEngineCount(model_, number));
  // The variable still held 12 from the station id, so 1 proves that this read stored its own
  // answer.
  EXPECT_EQ(number, 1);
  std::string text;
  EXPECT_TRUE(RP::GetRtkPositionOutput(model_, text));
  EXPECT_EQ(text, "extrap");
  mark = Mark();
  EXPECT_TRUE(RP::GetRtcm3Transformation(model_, text));
  // The path carries an :on suffix, and the reply comes back as plain text with its braces kept,
  // so a caller has to compare with "{off}" and not "off".
  EXPECT_EQ(Commands(mark), Strings{"print,/par/rtcm3/rover/transform:on"});
  EXPECT_EQ(text, "{off}");
  double frequency = 0;
  EXPECT_TRUE(RP::GetAsicFrequency(model_, &frequency));
  EXPECT_EQ(frequency, 60.0);  // the simulated board runs at the setting's default
  EXPECT_FALSE(RP::GetAsicFrequency(model_, nullptr));
  EXPECT_FALSE(RP::IsCompassCalibrating(model_));  // "off"
}

TEST_F(ReceiverParametersTest, AnErrorReplyLeavesTheCallersValueAlone) {
  // The scenario makes the board answer this one print with an error. The 7 below differs from the
  // count of 1 the board otherwise reports, so an overwritten value would show.
  Board("fault 0 error 6 print,/par/pos/pd/numeng\n");
  int number = 7;
  EXPECT_EQ(RP::GetInt(model_, "/par/pos/pd/numeng", number), ReplyCode::False);
  EXPECT_EQ(number, 7);
  EXPECT_FALSE(RP::GetRtkEngineCount(model_, number));
  EXPECT_EQ(number, 7);
}

// Unlike an error reply, an answer that arrives but cannot be converted does overwrite the
// caller's value, with kNoInt or NaN. Callers must therefore check the value as well as the reply
// code.
TEST_F(ReceiverParametersTest, UnconvertibleRepliesGiveNoValue) {
  Board("param /par/pos/pd/numeng lots\nparam /par/asic/curfrq fast\nparam /par/rover/base/pos/got/gps/valid yes\n");
  int number = 0;
  EXPECT_EQ(RP::GetInt(model_, "/par/pos/pd/numeng", number), ReplyCode::Done);
  EXPECT_EQ(number, RP::kNoInt);
  // This wrapper is stricter than GetInt: it returns false for the unconvertible count, although
  // kNoInt has already been stored in the output.
  EXPECT_FALSE(RP::GetRtkEngineCount(model_, number));
  EXPECT_EQ(number, RP::kNoInt);
  double frequency = 0;
  EXPECT_TRUE(RP::GetAsicFrequency(model_, &frequency));  // answered: the reader judges the value
  EXPECT_TRUE(std::isnan(frequency));
  // A valid flag other than "on" ends the read before the position.
  Util::GeodeticPosition position;
  const std::size_t mark = Mark();
  EXPECT_FALSE(RP::GetReceivedBasePosition(model_, &position));
  EXPECT_EQ(Commands(mark), Strings{"print,/par/rover/base/pos/got/gps/valid"});
  EXPECT_FALSE(position.IsValid());
  std::string text = "stale";
  // A path the board does not know counts as an error reply, so the text keeps its old content.
  EXPECT_EQ(RP::GetText(model_, "/par/no/such", text), ReplyCode::False);
  EXPECT_EQ(text, "stale");
}

TEST_F(ReceiverParametersTest, ARefusedWriteStopsTheOperation) {
  // Each fault names the start of a command without its value, so it hits whatever value the
  // operation sends to that path.
  Board("fault 0 error 3 set,/par/raw/plls/band\nfault 0 error 3 set,/par/pos/msint\n"
        "fault 0 error 3 set,/par/ref/pos//geo\nfault 0 error 3 set,/par/dev/pps/a/out\n"
        "fault 0 error 3 set,/par/pos/pd/rtkpreset\n");
  std::size_t mark = Mark();
  EXPECT_FALSE(RP::SetTrackingLoops(model_, 7));
  const Strings loops = Commands(mark);
  ASSERT_FALSE(loops.empty());
  EXPECT_EQ(loops.front(), "set,/par/raw/pll/band,25");
  // Writes go pll, cll, plls and so on; the third is refused, so it must be the last one seen.
  // Checking only the first and last entries leaves room for the refused command to appear more
  // than once.
  EXPECT_EQ(loops.back(), "set,/par/raw/plls/band,3");
  // The text "clls" occurs in both the clls and gdclls paths but not in cll/band, which was
  // rightly sent before the refusal.
  for (const std::string& command : loops) EXPECT_EQ(command.find("clls"), std::string::npos) << command;

  mark = Mark();
  EXPECT_FALSE(RP::SetPositionRate(model_, 5));
  // 1000 / 5 = 200. The raw/msint write that normally follows must be absent, so the two periods
  // can differ after a refusal.
  for (const std::string& command : Commands(mark)) EXPECT_EQ(command, "set,/par/pos/msint,200");

  mark = Mark();
  // Default-constructed positions are not rejected up front: they are sent as {UNDEF}, and here it
  // is the board's refusal that keeps the arp write from following.
  EXPECT_FALSE(RP::SetReferencePosition(model_, Util::GeodeticPosition(), Util::GeodeticPosition()));
  for (const std::string& command : Commands(mark)) EXPECT_EQ(command, "set,/par/ref/pos//geo,{UNDEF}");

  mark = Mark();
  EXPECT_FALSE(RP::SetPpsRate(model_, 4));
  // With the output refused, the period of 250 ms is not sent.
  for (const std::string& command : Commands(mark)) EXPECT_EQ(command, "set,/par/dev/pps/a/out,on");

  // The preset before a start is not looked at: its refusal does not stop the start.
  EXPECT_EQ(RP::SetRtkPlus(model_, true), ReplyCode::Done);
  // Only rtkpreset has a fault in the scenario, so the start command itself reaches the board and
  // is stored.
  EXPECT_EQ(sim_->Parameter("/par/pos/pd/rtkplus"), "start");
}

TEST_F(ReceiverParametersTest, TextsThatCouldEndTheCommandAreNeverSent) {
  Board();
  const std::size_t mark = Mark();
  // Between them these texts hold a quote, a semicolon, a percent sign, an @ and a line break,
  // characters that could close a value, begin another command or be read as a tag or check.
  for (const char* bad : {"x\";set,reset,yes;x\"", "1;set,reset,yes", "%9%print,/par", "on@00", "on\r\nset,reset,yes"}) {
    EXPECT_EQ(RP::SetText(model_, "/par/ref/ant/id", bad), ReplyCode::WrongCommand) << bad;
    // The path is held to the same rule as the value, because both end up in the same command
    // line.
    EXPECT_EQ(RP::SetText(model_, bad, "on"), ReplyCode::WrongCommand) << bad;
    std::string text;
    EXPECT_EQ(RP::GetText(model_, bad, text), ReplyCode::WrongCommand) << bad;
  }
  EXPECT_EQ(RP::SetText(model_, "", "on"), ReplyCode::WrongCommand);
  // Infinity has no number text the board could take, so it is turned down like a bad string.
  EXPECT_EQ(RP::SetReal(model_, "/par/pos/pd/textr", std::numeric_limits<double>::infinity()), ReplyCode::WrongCommand);
  EXPECT_FALSE(RP::SetReferenceAntennaId(model_, "ANT\nset,reset,yes"));
  // One check covers the whole series: the refusals happen before anything is written to the port.
  EXPECT_TRUE(Commands(mark).empty());
  // An ordinary value on the same path goes through, which shows that the refusals above came from
  // the texts and not from the path or the connection.
  EXPECT_EQ(RP::SetText(model_, "/par/ref/ant/id", "KLVPELDRIN"), ReplyCode::Done);
  EXPECT_EQ(sim_->Parameter("/par/ref/ant/id"), "KLVPELDRIN");
}

}  // namespace
}  // namespace WQRM
