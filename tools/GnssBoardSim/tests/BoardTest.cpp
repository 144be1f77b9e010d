/*
 * Drives a simulated board by hand and compares the bytes it sends with the expected text. Each
 * test builds its own BoardBench, often from a Scenario, so parameters, files and faults do not
 * carry over to the next test. Exchange hands input over at the current time and returns what was
 * answered at once; Advance moves the clock, ticks the board and returns epochs and delayed
 * replies. The bench has already let the start epoch pass, so Advance(1000) gives one epoch.
 * Expected replies are built with Reply, and mixed output is cut up by SplitOutput before it is
 * compared.
 */
#include "BlockSender.h"
#include "BoardTestSupport.h"
#include "FileStore.h"
#include "ParameterDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using GnssSimTest::BoardBench;
using GnssSimTest::Piece;
using GnssSimTest::ProgramLine;
using GnssSimTest::Reply;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixed lines of the program's connect sequence and the bytes the board answers them with.
TEST(ConnectSequenceTest, FixedLinesAreAnsweredByteForByte) {
  // The three hex digits after RE count the body without the closing line break: "%PORT TEST%" has
  // 11 characters, hence 00B, and "%fsinit%{12,12}" has 15, hence 00F.
  BoardBench bench;
  struct Step {
    const char* sent;
    std::string answer;
  };
  // The steps share one board, so their order matters: the rate has to be read as 115200 before a
  // later step sets 9600. The untagged writes, dm and the lines with ## get no answer, which
  // leaves the answer to %% alone in the second step.
  const Step steps[] = {
      {"\n\nset,cur/term/rtscts,off\n", ""},
      {"\n\ndm\n##OFF##\ndm\n%%\n", "RE002%%\r\n"},
      {"%PORT TEST%\n", "RE00B%PORT TEST%\r\n"},
      {"%%print,/par/cur/term/rate\n", "RE008%%115200\r\n"},
      {"%SET RATE%set,/par/cur/term/rate,9600\n", "RE00A%SET RATE%\r\n"},
      {"##\nset,cur/term/rtscts,on\n", ""},
      {"%fsinit%print,/par/stat/fsinit\n", "RE00F%fsinit%{12,12}\r\n"},
  };
  for (const Step& step : steps) EXPECT_EQ(bench.Exchange(step.sent), step.answer) << step.sent;
  // The port test answer is exactly the 18 characters the program looks at.
  EXPECT_EQ(std::string("RE00B%PORT TEST%\r\n").size(), 18u);
  // A reply alone does not show that the line changed, so the port's own rate and flow control are
  // read too.
  EXPECT_EQ(bench.Board().LineRate(BoardBench::kPort), 9600);
  EXPECT_TRUE(bench.Board().LineFlowControl(BoardBench::kPort));
}

// A refusal must have no side effect: the answer is an ER with the tag and the reason, and the
// port keeps the 115200 it started with.
TEST(ConnectSequenceTest, RateChangeIsRefusedForAnUnknownRateAndTheLineStays) {
  BoardBench bench;
  EXPECT_EQ(bench.Exchange("%SET RATE%set,/par/cur/term/rate,12345\n"),
            Reply(false, "%SET RATE%invalid value"));
  EXPECT_EQ(bench.Board().LineRate(BoardBench::kPort), 115200);
}

TEST(CommandLanguageTest, RepliesCarryTheTagAndErrorsComeAsEr) {
  BoardBench bench;
  struct Case {
    std::string line;
    std::string answer;
  };
  // A tag is echoed in front of the value or the error text, even when the checksum is wrong.
  // Without a tag, reads and errors are still answered, just without the prefix, while a
  // successful write says nothing. An empty tag (%%) counts as a tag and is answered.
  const Case cases[] = {
      {ProgramLine("1", "print,/par/rcv/model"), Reply(true, "%1%ZK_YQ")},
      {ProgramLine("2", "print,/par/nothing/here"), Reply(false, "%2%unknown parameter")},
      {ProgramLine("3", "set,/par/rcv/model,XX"), Reply(false, "%3%read-only parameter")},
      {ProgramLine("4", "set,/par/pos/orient,maybe"), Reply(false, "%4%invalid value")},
      {ProgramLine("5", "frobnicate,/par"), Reply(false, "%5%unknown command")},
      {"%6%print,/par/rcv/model@00\n", Reply(false, "%6%checksum error")},
      {"print,/par/rcv/sn\n", Reply(true, "SIM00000001")},  // untagged reads still answer
      {"set,/par/pos/orient,on\n", ""},                     // untagged writes are quiet
      {"set,/par/pos/orient,bad\n", Reply(false, "invalid value")},
      {"%%\n", "RE002%%\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(bench.Exchange(c.line), c.answer) << c.line;
}

TEST(CommandLanguageTest, TranscriptRecordsEveryLineWithTagAndChecksum) {
  BoardBench bench;
  // Three lines go in as one input, so this also shows that the board cuts its input at line feeds
  // and answers in order.
  bench.Exchange(ProgramLine("77", "print,/par/rcv/id") + "%78%print,/par/rcv/id@00\nprint,/par/rcv/id\n");
  const auto lines = bench.Transcript().Received();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].hasTag && lines[0].tag == "77" && lines[0].hasChecksum && lines[0].checksumValid);
  // The line with the wrong check value is refused but still recorded, with its tag and with
  // checksumValid false.
  EXPECT_TRUE(lines[1].hasTag && lines[1].tag == "78" && lines[1].hasChecksum && !lines[1].checksumValid);
  EXPECT_TRUE(!lines[2].hasTag && !lines[2].hasChecksum);
  EXPECT_EQ(bench.Transcript().SentBytes(BoardBench::kPort),
            Reply(true, "%77%YQSIM0001") + Reply(false, "%78%checksum error") + Reply(true, "YQSIM0001"));
}

// Every parameter the program writes takes its values and reads them back; the others refuse.
TEST(ParameterRoundTripTest, ProgramWritesReadBack) {
  BoardBench bench;
  struct Case {
    const char* path;
    const char* value;
    const char* readBack;
  };
  // Paths are accepted with or without the leading /par/, and with a doubled slash. A braced value
  // is one value despite its commas, and the run of spaces in the antenna id must survive. Where
  // the read-back differs, places left empty in the write come back filled: {,n,,} reads as
  // {y,n,n,y}.
  const Case cases[] = {
      {"/par/pos/pd/mode", "extrap", "extrap"},
      {"/par/dev/event/a/in", "on", "on"},
      {"/par/ref/ant/id", "KLVORVANTE_YQ   NONE", "KLVORVANTE_YQ   NONE"},
      {"pos/orient", "on", "on"},
      {"/par/raw/pll/band", "35", "35"},
      {"/par/dev/pps/a/time", "utcusno", "utcusno"},
      {"/par/dev/pps/a/per/ms", "250", "250"},
      {"/par/frq/mode", "gen", "gen"},
      {"/par/pos/pd/aflevel", "high", "high"},
      {"/par/ref/pos//geo", "{W84,N55d30m00.00000s,E037d30m00.00000s,150}",
       "{W84,N55d30m00.00000s,E037d30m00.00000s,150}"},
      {"/par/pos/sys", "{,n,,}", "{y,n,n,y}"},
      {"/par/lock/glo/fcn", "y", "y"},
      {"ajm/mode", "on", "on"},
      {"/par/pos/msint", "200", "200"},
      {"asic/frq", "16.369", "16.369"},
      {"/par/dev/ser/a/rtscts", "on", "on"},
      {"/par/dev/ser/a/imode", "cmd", "cmd"},
      {"/par/pos/mode/cur", "pd", "pd"},
      {"/par/power", "on", "on"},
  };
  int tag = 100;
  for (const Case& c : cases) {
    // Each case uses two tags in turn, 100 and 101 for the first, so a reply to the write cannot
    // pass for the reply to the read.
    const std::string set = std::to_string(tag++), print = std::to_string(tag++);
    EXPECT_EQ(bench.Exchange(ProgramLine(set, std::string("set,") + c.path + "," + c.value)),
              Reply(true, "%" + set + "%"))
        << c.path;
    EXPECT_EQ(bench.Exchange(ProgramLine(print, std::string("print,") + c.path)),
              Reply(true, "%" + print + "%" + c.readBack))
        << c.path;
  }
}

TEST(ParameterRoundTripTest, StatusReadsGiveTheBoardsDefaults) {
  BoardBench bench;
  // Nothing is written first, so these are the values of a board with an empty scenario: no files,
  // no base station heard, no file open. The empty value of /cur/file/a makes a reply that holds
  // the tag alone.
  const std::pair<const char*, const char*> reads[] = {
      {"/par/rcv/id", "YQSIM0001"},      {"/par/rcv/vendor", "KELVO"},
      {"/par/rcv/ver/board", "ZK_YQ_5"}, {"/par/rcv/ver/main", "3.5.10 Jan,12,2012"},
      {"/par/rcv/ver/hw", "2"},          {"/par/opts/RCVT/cur", "0"},
      {"/par/ant/curinp", "int"},        {"/par/pwr/thermo", "36.50"},
      {"/par/dev/thermo/out", "41.25"},  {"/par/pwr:on", GnssSim::kPowerReport},
      {"/par/dev/blk/a/files", "0"},     {"/par/rover/base/pos/got/gps/valid", "off"},
      {"/par/pos/pd/numeng", "1"},       {"/par/rtcm3/rover/transform:on", "{off}"},
      {"asic/curfrq", "60"},             {"/cur/file/a", ""},
  };
  for (const auto& read : reads)
    EXPECT_EQ(bench.Exchange(ProgramLine("9", std::string("print,") + read.first)),
              Reply(true, std::string("%9%") + read.second))
        << read.first;
}

TEST(ParameterRoundTripTest, TheHeardReferenceStationIsReportedInTheBoardsPositionForm) {
  GnssSim::Scenario scenario;
  std::string error;
  // The scenario gives decimal degrees and the board answers in degrees, minutes and seconds: 55.1
  // becomes N55d06m because 0.1 * 60 = 6, and -37.2 becomes W037d12m, the sign turning into the
  // letter and the degrees padded to three digits.
  ASSERT_TRUE(GnssSim::ParseScenario("base 12 55.1 -37.2 140\n", scenario, error)) << error;
  BoardBench bench(scenario);
  EXPECT_EQ(bench.Exchange(ProgramLine("1", "print,/par/rover/base/pos/got/gps/valid")), Reply(true, "%1%on"));
  EXPECT_EQ(bench.Exchange(ProgramLine("2", "print,/par/rover/base/pos/got/gps/geo")),
            Reply(true, "%2%{W84,N55d06m00.00000s,W037d12m00.00000s,140.0000}"));
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "print,/par/rover/base/stid/got")), Reply(true, "%3%12"));
}

TEST(ParameterRoundTripTest, AWrittenAsicFrequencyRunsFromTheNextReset) {
  BoardBench bench;
  // asic/frq holds the wish and asic/curfrq the frequency in use. The write changes the first at
  // once, while the second stays at 60 until set,reset,yes and then reads 47.5. The port stays
  // usable across the reset.
  bench.Exchange(ProgramLine("1", "set,asic/frq,47.5"));
  EXPECT_EQ(bench.Exchange(ProgramLine("2", "print,asic/curfrq")), Reply(true, "%2%60"));
  bench.Exchange(ProgramLine("3", "set,reset,yes"));
  EXPECT_EQ(bench.Exchange(ProgramLine("4", "print,asic/curfrq")), Reply(true, "%4%47.5"));
}

TEST(ParameterRoundTripTest, NvramClearRestoresDefaults) {
  BoardBench bench;
  bench.Exchange(ProgramLine("1", "set,/par/pos/orient,on"));
  // Orientation is switched on first so that the "off" read afterwards can come from nothing but
  // the clearing.
  bench.Exchange(ProgramLine("2", "init,/dev/nvm/a"));
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "print,/par/pos/orient")), Reply(true, "%3%off"));
}

TEST(ReplyTest, LongValuesGoInPartsThatBalanceOnlyAtTheEnd) {
  GnssSim::Scenario scenario;
  // The limit of 64 covers the tag as well: "%42%" takes 4 characters, which leaves at most 60 for
  // the value in one part. Twelve files make a list of over 400 characters, enough for more than
  // three parts.
  scenario.replySplit = 64;
  for (int i = 0; i < 12; ++i)
    scenario.files.push_back({"rover" + std::to_string(i) + ".jps", 1000 + i, {2013, 5, 17, 10, 4, 59, 0}});
  BoardBench bench(scenario);
  const std::string out = bench.Exchange(ProgramLine("42", "print,/log:on"));
  const auto pieces = GnssSimTest::SplitOutput(out);
  ASSERT_GT(pieces.size(), 3u);
  std::string joined;
  int depth = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& frame = pieces[i].bytes;
    ASSERT_EQ(frame.substr(0, 2), "RE");
    // Each part repeats the tag, so the value starts at offset 9: five characters of header and
    // four of tag.
    ASSERT_EQ(frame.substr(5, 4), "%42%");
    ASSERT_LE(frame.size() - 5, 64u);
    const std::string text = frame.substr(9);
    EXPECT_NE(text.front(), ' ');
    // The depth is carried from part to part, not reset. A reader can tell that more is coming
    // because the braces are still open; they may close for the first time in the last part and
    // nowhere earlier.
    for (char c : text) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    EXPECT_EQ(depth == 0, i + 1 == pieces.size());
    joined += text;
  }
  // A second store filled with the same files gives the expected list, so a character lost or
  // doubled at a cut would show.
  GnssSim::FileStore store(1);
  for (const auto& f : scenario.files) store.Add(f.name, f.size, f.time);
  EXPECT_EQ(joined, store.ListText());
  EXPECT_THAT(joined, HasSubstr("rover0.jps={1000,2013Y5M17D10h4m59s}"));
}

TEST(OutputTest, EpochsRunBetweenTheDelimitersInTheOrderEnabled) {
  BoardBench bench;
  const std::string em =
      "em,,{/msg/bwx/RT:1,/msg/bwx/RD,/msg/bwx/SI,/msg/bwx/NN:1,/msg/bwx/EL:1,/msg/bwx/AZ:1,/msg/bwx/EC:1,"
      "/msg/bwx/SS:1,/msg/bwx/PS:1,/msg/bwx/SP:1,/msg/bwx/PG:0.02,/msg/bwx/VG:0.02,/msg/bwx/DO:1,/msg/bwx/"
      "DC:1,"
      "/msg/bwx/DP:1,/msg/bwx/SG:1,/msg/nmea/ZDA:1,/msg/nmea/GGA:1,/msg/bwx/GT:1,/msg/bwx/DL:1,/msg/bwx/"
      "PV:0.1,"
      "/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}";
  // A list item may carry a period after the colon or none at all. Periods below the epoch
  // interval, such as 0.02 for PG, still give one record per epoch here.
  EXPECT_EQ(bench.Exchange(ProgramLine("5", em)), Reply(true, "%5%"));
  std::string rest;
  const auto pieces = GnssSimTest::SplitOutput(bench.Advance(3000), &rest);
  EXPECT_TRUE(rest.empty());
  std::vector<std::string> firstEpoch;
  for (const Piece& piece : pieces) {
    EXPECT_TRUE(piece.valid) << piece.id;
    // The id is stored before the loop ends, so the closing "::" belongs to the first epoch. That
    // count times three must then cover all output of the 3000 ms.
    firstEpoch.push_back(piece.id);
    if (piece.id == "::") break;
  }
  EXPECT_THAT(firstEpoch,
              ElementsAre("~~", "RD", "SI", "NN", "EL", "AZ", "EC", "SS", "PS", "SP", "PG", "VG", "DO", "DC",
                          "DP", "SG", "GPZDA", "GPGGA", "GT", "DL", "PV", "gs", "ns", "::"));
  EXPECT_EQ(pieces.size(), 3 * firstEpoch.size());
  // The "PV" record is 45 bytes and the checksum byte: the frame the program expects.
  for (const Piece& piece : pieces) {
    if (piece.id == "PV") {
      // The header's 02E is hex for 46, that is 45 + 1.
      EXPECT_EQ(piece.bytes.substr(0, 5), "PV02E");
    }
  }

  // The untagged dm is quiet and switches off the whole output of the port; five further epochs
  // send nothing.
  EXPECT_EQ(bench.Exchange("dm\n"), "");
  EXPECT_EQ(bench.Advance(5000), "");
}

TEST(OutputTest, AddedMessagesGoBeforeTheEpochEnd) {
  BoardBench bench;
  bench.Exchange(ProgramLine("1", "em,,{/msg/bwx/RT,/msg/bwx/PG,/msg/bwx/ET}"));
  // Messages go out in the order they were enabled, so ET is taken off and enabled again after the
  // new ones; otherwise SG would follow the "::". The semicolon puts both commands on one line. BL
  // is enabled as well but adds no record to this epoch.
  bench.Exchange("dm,,{/msg/bwx/ET};em,,{/msg/bwx/BL,/msg/bwx/SG,/msg/bwx/ET}\n");
  std::vector<std::string> ids;
  for (const Piece& piece : GnssSimTest::SplitOutput(bench.Advance(1000))) ids.push_back(piece.id);
  EXPECT_THAT(ids, ElementsAre("~~", "PG", "SG", "::"));
}

TEST(OutputTest, PeriodsLongerThanTheEpochSkipEpochs) {
  BoardBench bench;
  bench.Exchange(ProgramLine("1", "em,,{/msg/bwx/RT,/msg/nmea/GGA:2,/msg/bwx/ET}"));
  int gga = 0, epochs = 0;
  for (const Piece& piece : GnssSimTest::SplitOutput(bench.Advance(10000))) {
    // The comparison counts as 0 or 1. With a period of 2 s, GGA comes in every second of the ten
    // epochs, hence 5.
    gga += piece.id == "GPGGA";
    epochs += piece.id == "~~";
  }
  EXPECT_EQ(epochs, 10);
  EXPECT_EQ(gga, 5);
}

TEST(OutputTest, OtherPortsAreConfiguredByPath) {
  BoardBench bench;
  // The port is added while the board is already running and gets a link of its own, so its output
  // can be told apart from that of the command port.
  bench.Board().AddPort("dev/ser/c");
  GnssSimTest::FakeLink corrections;
  bench.Board().Attach("dev/ser/c", &corrections);
  // The name before the brace is put in front of the items in it. Ten epochs pass below, so a
  // period of 1 gives ten messages and a period of 10 gives one.
  EXPECT_EQ(bench.Exchange(ProgramLine("8", "em,/dev/ser/c,rtcm3{/1004:1,/1012:1,/1006:10,/1008:10}")),
            Reply(true, "%8%"));
  EXPECT_EQ(bench.Exchange(ProgramLine("9", "em,/dev/ser/x,nmea{/GGA:1}")), Reply(false, "%9%unknown port"));
  bench.Advance(10000);
  std::map<std::string, int> types;
  for (const Piece& piece : GnssSimTest::SplitOutput(corrections.sent)) {
    EXPECT_TRUE(piece.valid);
    ++types[piece.id];
  }
  EXPECT_EQ(types, (std::map<std::string, int>{{"1004", 10}, {"1006", 1}, {"1008", 1}, {"1012", 10}}));
  EXPECT_EQ(bench.Take(), "");  // nothing of it on the command port
}

TEST(FaultTest, ScriptedFaultsStrikeAtTheirTimes) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(
      GnssSim::ParseScenario("fault 2 error 1 print,/par/rcv/model\n"
                             "fault 4 slow 1500 1\n"
                             "fault 6 checksum 2\n"
                             "fault 8 silence 3\n"
                             "fault 12 disconnect\n",
                             scenario, error))
      << error;
  // Fault times count in seconds from the board's start, and the bench stands at 0 here. The
  // Advance calls below add up to these times, so changing one of them shifts every later check.
  BoardBench bench(scenario);
  const std::string model = ProgramLine("1", "print,/par/rcv/model");
  EXPECT_EQ(bench.Exchange(model), Reply(true, "%1%ZK_YQ"));
  bench.Advance(2000);
  // The fault covers one matching command: the first is answered with an error and the same line
  // works again right after.
  EXPECT_EQ(bench.Exchange(model), Reply(false, "%1%simulated error"));
  EXPECT_EQ(bench.Exchange(model), Reply(true, "%1%ZK_YQ"));

  // At t = 4 the next reply is held back for 1500 ms. It must be missing after 1499 ms and arrive
  // with the last millisecond, at t = 5.5.
  bench.Advance(2000);
  EXPECT_EQ(bench.Exchange(model), "");
  EXPECT_EQ(bench.Advance(1499), "");
  EXPECT_EQ(bench.Advance(1), Reply(true, "%1%ZK_YQ"));

  // Output is enabled at t = 5.5, so 500 ms later the epoch at 6 passes with its two records,
  // exactly the number the checksum fault spoils. The epoch at 7 is right again.
  bench.Exchange(ProgramLine("2", "em,,{/msg/bwx/RT,/msg/bwx/ET}"));
  const auto spoiled = GnssSimTest::SplitOutput(bench.Advance(500));  // t = 6
  ASSERT_EQ(spoiled.size(), 2u);
  EXPECT_FALSE(spoiled[0].valid);
  EXPECT_FALSE(spoiled[1].valid);
  for (const Piece& piece : GnssSimTest::SplitOutput(bench.Advance(1000))) EXPECT_TRUE(piece.valid);

  bench.Advance(1000);  // t = 8: silent until 11
  EXPECT_EQ(bench.Exchange(model), "");
  EXPECT_EQ(bench.Advance(2000), "");
  // The silence of 3 s ends at t = 11, and the board's output is heard again.
  EXPECT_FALSE(bench.Advance(1000).empty());

  // Until t = 11 the link must still be open; the disconnect at 12 closes it once.
  EXPECT_EQ(bench.Link().closes, 0);
  bench.Advance(1000);
  EXPECT_EQ(bench.Link().closes, 1);
}

TEST(FileTest, RemoveAndFormatChangeTheList) {
  GnssSim::Scenario scenario;
  scenario.files = {{"a.log", 10, {2013, 5, 17, 10, 4, 59, 0}}, {"b.log", 20, {2013, 5, 18, 0, 0, 0, 0}}};
  BoardBench bench(scenario);
  EXPECT_EQ(bench.Exchange(ProgramLine("1", "print,/log:on")),
            Reply(true, "%1%{a.log={10,2013Y5M17D10h4m59s},b.log={20,2013Y5M18D0h0m0s}}"));
  // Removing takes effect at once: the same command then finds no file, and the file count falls
  // from two to one.
  EXPECT_EQ(bench.Exchange(ProgramLine("2", "remove,/log/a.log:a")), Reply(true, "%2%"));
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "remove,/log/a.log:a")), Reply(false, "%3%no such file"));
  EXPECT_EQ(bench.Exchange(ProgramLine("4", "print,/par/dev/blk/a/files")), Reply(true, "%4%1"));
  // An empty name still names the whole folder, as on the board.
  EXPECT_EQ(bench.Exchange(ProgramLine("5", "remove,/log/:a")), Reply(true, "%5%"));
  EXPECT_EQ(bench.Exchange(ProgramLine("6", "print,/log:on")), Reply(true, "%6%{}"));
}

TEST(FileTest, RecordingIntoFileAGrowsTheFileEpochByEpoch) {
  BoardBench bench;
  // The order matters: recording is refused until the current file has a name, and a name that
  // climbs out of the folder is not accepted.
  EXPECT_EQ(bench.Exchange(ProgramLine("1", "em,/cur/file/a,{/msg/def:1}")), Reply(false, "%1%no open file"));
  EXPECT_EQ(bench.Exchange(ProgramLine("2", "set,/cur/file/a,../up")), Reply(false, "%2%invalid value"));
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "set,/cur/file/a,site7")), Reply(true, "%3%"));
  EXPECT_EQ(bench.Exchange(ProgramLine("4", "em,/cur/file/a,{/msg/def:1}")), Reply(true, "%4%"));
  EXPECT_TRUE(bench.Advance(1000).empty());  // the board writes the file, not the port
  bench.Advance(1000);
  // Two epochs have passed since recording began, and the counter belongs to this output alone;
  // the port's own counter is still 0 at the end of the test.
  EXPECT_EQ(bench.Exchange(ProgramLine("5", "print,/par/out/epochs/cur/file/a")), Reply(true, "%5%2"));
  const std::string size = bench.Exchange(ProgramLine("6", "print,/cur/file/a&size"));
  // The size must not begin with 0, which would mean an empty file; its exact value is left open.
  EXPECT_EQ(size.find("%6%0"), std::string::npos) << size;
  EXPECT_EQ(bench.Exchange(ProgramLine("7", "print,/cur/file/a")), Reply(true, "%7%site7"));
  // Switching the messages off also closes the file: its name reads back empty, yet the file stays
  // in the list.
  EXPECT_EQ(bench.Exchange(ProgramLine("8", "dm,/cur/file/a")), Reply(true, "%8%"));
  EXPECT_EQ(bench.Exchange(ProgramLine("9", "print,/cur/file/a")), Reply(true, "%9%"));
  bench.Advance(1000);
  const std::string list = bench.Exchange(ProgramLine("10", "print,/log:on"));
  EXPECT_NE(list.find("site7={"), std::string::npos) << list;
  EXPECT_EQ(bench.Exchange(ProgramLine("11", "print,/cur/term")), Reply(true, "%11%/dev/ser/a"));
  EXPECT_EQ(bench.Exchange(ProgramLine("12", "print,/par/out/epochs/dev/ser/a")), Reply(true, "%12%0"));
}

TEST(OutputTest, EngineRecordsFollowTheEngineCountAndSpectrumSamplesCarrySixBands) {
  GnssSim::Scenario scenario;
  // The engine count comes from the scenario, and spectrum data has to be switched on by a write
  // before sP is sent.
  scenario.parameters.push_back({"/par/pos/pd/numeng", "3"});
  scenario.spectrum.samplesPerEpoch = 1;
  BoardBench bench(scenario);
  bench.Exchange(ProgramLine("0", "set,/par/spectr/data,y"));
  bench.Exchange(ProgramLine("1", "em,,{/msg/bwx/mu:1,/msg/bwx/sP:1}"));
  const std::vector<GnssSimTest::Piece> pieces = GnssSimTest::SplitOutput(bench.Advance(1000));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].id, "mu");
  EXPECT_TRUE(pieces[0].valid);
  // Five bytes of header, 23 for each of the three engines and one check byte, 75 in all.
  EXPECT_EQ(pieces[0].bytes.size(), 5u + 3 * 23 + 1);
  EXPECT_EQ(pieces[1].id, "sP");
  EXPECT_TRUE(pieces[1].valid);
  // Five bytes of header, six of fixed fields, four for each of the six bands and one check byte
  // make 36. The size is asserted first because the next check reads byte 9.
  ASSERT_EQ(pieces[1].bytes.size(), 5u + 6 + 6 * 4 + 1);
  EXPECT_EQ(pieces[1].bytes[5 + 4], 6);  // bands
}

// Takes one block off the stream: type, two bytes of number, data, two bytes of CRC and an end
// byte, so 2048 bytes of data make 2054. A short stream gives fewer bytes without an error, which
// is why the caller compares the sizes.
std::string ReadBlock(const std::string& stream, std::size_t blockSize, std::size_t& used) {
  used = 1 + 2 + blockSize + 2 + 1;
  return stream.substr(0, used);
}

TEST(DownloadTest, BlocksFollowNakAndAckUntilTheLastOne) {
  GnssSim::Scenario scenario;
  scenario.files = {{"rover7.jps", 5000, {2013, 5, 17, 10, 4, 59, 0}}};
  BoardBench bench(scenario);
  const std::size_t blockSize = 2048;
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "get,/log/rover7.jps:{600,2048}")), Reply(true, "%3%"));
  // A store with the same seed, name and size yields the expected contents; the file's time plays
  // no part in them.
  GnssSim::FileStore store(scenario.seed);
  store.Add("rover7.jps", 5000, {});
  const std::string contents = store.Contents("rover7.jps");

  std::string received;
  std::uint16_t crc = 0;
  char request = '\x15';  // NAK first
  // The loop ends at the block of type 4 or at a failed assertion. The 5000 bytes come as blocks 0
  // and 1 of 2048 each and a last one holding the remaining 904.
  for (int block = 0;; ++block) {
    const std::string out = bench.Exchange(std::string(1, request));
    std::size_t used = 0;
    const std::string bytes = ReadBlock(out, blockSize, used);
    ASSERT_EQ(out.size(), used) << block;
    const std::uint8_t type = static_cast<std::uint8_t>(bytes[0]);
    // Both the number and the CRC are sent low byte first.
    const std::uint16_t number = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[1]) |
                                                            (static_cast<unsigned char>(bytes[2]) << 8));
    const std::uint16_t got =
        static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[3 + blockSize]) |
                                   (static_cast<unsigned char>(bytes[4 + blockSize]) << 8));
    // The CRC is chained: each block's sum starts from the sum of the block before it, the first
    // from 0. It covers type, number and data.
    ASSERT_EQ(GnssSim::Crc16(bytes.substr(0, 3 + blockSize), crc), got);
    ASSERT_EQ(bytes.back(), '\x03');
    crc = got;
    // In the last block the number is not a block number but the count of real bytes, 904 here.
    // The block still has its full length, so the rest must be left out.
    if (type == 4) {
      received += bytes.substr(3, number);
      break;
    }
    ASSERT_EQ(type, 2);
    ASSERT_EQ(number, block);
    received += bytes.substr(3, blockSize);
    // The first good block is asked for once more by a NAK: the same block comes again.
    if (block == 0) {
      // The repeated block is compared byte for byte and not added to the contents or to the CRC
      // chain.
      const std::string again = bench.Exchange("\x15");
      ASSERT_EQ(again, bytes);
    }
    request = '\x06';
  }
  EXPECT_EQ(received, contents);
  // Acknowledging the last block ends the download without an answer, and the port takes commands
  // again.
  EXPECT_EQ(bench.Exchange("\x06"), "");
  EXPECT_EQ(bench.Exchange(ProgramLine("4", "print,/par/rcv/model")), Reply(true, "%4%ZK_YQ"));
  EXPECT_THAT(bench.Transcript().Notes(BoardBench::kPort), ::testing::Contains("download complete"));
}

TEST(DownloadTest, RefusalsAndCancel) {
  GnssSim::Scenario scenario;
  scenario.files = {{"a.log", 10, {}}};
  BoardBench bench(scenario);
  EXPECT_EQ(bench.Exchange(ProgramLine("1", "get,/log/none.log:{600,2048}")),
            Reply(false, "%1%no such file"));
  EXPECT_EQ(bench.Exchange(ProgramLine("2", "get,/log/a.log:{600,20000}")),
            Reply(false, "%2%invalid block size"));
  EXPECT_EQ(bench.Exchange(ProgramLine("3", "get,/log/a.log:{600,16384}")), Reply(true, "%3%"));
  // Ten bytes of file still fill a whole block, with six bytes around the data.
  EXPECT_EQ(bench.Exchange("\x15").size(), 16384u + 6);
  // Another byte in place of a request breaks the download off quietly, and the next command is
  // answered as usual.
  EXPECT_EQ(bench.Exchange("!"), "");
  EXPECT_EQ(bench.Exchange(ProgramLine("4", "print,/par/rcv/model")), Reply(true, "%4%ZK_YQ"));
}

}  // namespace
