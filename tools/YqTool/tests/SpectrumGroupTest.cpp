// yq-tool spectrum read against the simulated board in real time (five epochs a second, the
// whole sweep within about a second, the poll shrunk to 0.1 s).

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// Runs the spectrum commands in-process through YqTool::RunTool against a simulated GNSS board and
// checks exit codes, printed tables and stored rows. StartBoard has to bring up the channel GTA1
// before a command reads sharedmem:GTA1. Output gathers in out_ and err_, which Run does not
// clear, so a test that calls the tool again and compares whole output must empty them itself. In
// these tests 0 means success, 1 a failed operation and 2 bad arguments.
class SpectrumGroupTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    // A board whose ASIC runs at 16.368 MHz: a sweep of 818 samples.
    ASSERT_TRUE(GnssSim::ParseScenario("rate 5\nspectrum rate 200\nparam asic/frq 16.368\nparam asic/curfrq 16.368\n" + text,
                                       scenario, error))
        << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    // The simulator is destroyed first, while what the base fixture set up is still in place.
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  int Run(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"spectrum", "read", "sharedmem:GTA1", "--wait-scale", "0.1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return YqTool::RunTool(args, out_, err_);
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(SpectrumGroupTest, ReadPrintsSixBandsWithTheReversedOnePutRight) {
  StartBoard("param /par/ant/curinp ext\n");
  ASSERT_EQ(Run({"--averages", "4", "--cable", "RG58C/U", "--length", "10"}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "band\tfrom\tto\tsamples\tagc\tgain\tcable\tcorrection");
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  // Six band rows and the closing "received" row make seven.
  ASSERT_EQ(rows.size(), 7u) << out_.str();
  // The span 1579.510 - 1571.330 is 8.180 MHz, which 818 samples divide into steps of 0.01 MHz;
  // its middle is 1575.420, the GPS L1 carrier.
  EXPECT_EQ(rows[0], "GPSL1\t1571.330\t1579.510\t818\t10.00\t44.00\t10.30\t44.30");
  // rfind with position 0 can match only at the start, so this is a prefix test; the levels after
  // the sample count are left open.
  EXPECT_EQ(rows[5].rfind("GLNL3\t1198.000\t1206.180\t818\t", 0), 0u) << rows[5];
  EXPECT_EQ(rows[6], "received\t100.0");
  bool averages = false;
  // The simulator's transcript holds the bytes the board received, which shows that --averages 4
  // reached it as a command and was not merely accepted by the parser.
  for (const auto& entry : sim_->GetTranscript().Received())
    averages = averages || entry.bytes.find("set,/par/spectr/n_aver,4") != std::string::npos;
  EXPECT_TRUE(averages);
}

TEST_F(SpectrumGroupTest, ASweepOneSampleShortExitsWithDataLoss) {
  StartBoard("spectrum skip 9\n");
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(err_.str(), "data loss\n");
  // No partial table may come out: the bands that did arrive whole are not printed either.
  EXPECT_TRUE(out_.str().empty());
}

// The reading recorded as a test into a real map file, then its summary: the printed band means
// are those SQLite computes from the stored rows.
TEST_F(SpectrumGroupTest, AnalyseRecordsATestWhoseSummaryMatchesTheStoredRows) {
  StartBoard("param /par/ant/curinp ext\n");
  const std::string data = root_ + "/data";
  ASSERT_EQ(YqTool::RunTool({"spectrum", "analyse", "sharedmem:GTA1", "--map", data, "--wait-scale", "0.1",
                             "--averages", "2"},
                            out_, err_),
            0)
      << err_.str();
  const std::string printed = out_.str();
  ASSERT_EQ(printed.rfind("test\t", 0), 0u) << printed;
  // Cuts the id out of "test\t<id>\n": 5 characters go before it and the newline after it, hence
  // size - 6. With an id of 38 characters the output has 44, and substr(5, 38) returns just the
  // id.
  const std::string id = printed.substr(5, printed.size() - 6);
  std::filesystem::path file;
  // The test relies only on the file name, not on which subfolder of the data folder the tool
  // picks for the map.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    if (entry.path().filename() == "data.db") file = entry.path();
  ASSERT_FALSE(file.empty());
  MapsDbTest::FileLook look(file);
  EXPECT_EQ(look.Int("SELECT COUNT(*) FROM SpectrumTests"), 1);
  EXPECT_EQ(look.Int("SELECT COUNT(*) FROM SpectrumTestMeas WHERE AntConnection=2"), 1);
  EXPECT_EQ(look.Int("SELECT COUNT(*) FROM SpectrumTestMeasData WHERE DataFlags=1"), 4);

  // Empties out_ before each run, so that every check below sees one summary alone; err_ keeps
  // gathering.
  auto summary = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"spectrum", "summary", "--map", data, "--test", id};
    args.insert(args.end(), extra.begin(), extra.end());
    out_.str("");
    return YqTool::RunTool(args, out_, err_);
  };
  ASSERT_EQ(summary({}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_NE(line.find(" yq-tool 1x2 "), std::string::npos) << line;
  // The expected rows in printed order. The entry without a name stands for the blank row between
  // the two systems, printed as nine empty columns and so as eight tabs.
  const struct {
    const char* name;
    int system, band;
  } rows[] = {{"GPS L1", 1, 1}, {"GPS L2", 1, 2}, {nullptr, 0, 0}, {"GLN L1", 2, 1}, {"GLN L2", 2, 2}};
  for (const auto& row : rows) {
    ASSERT_TRUE(std::getline(lines, line));
    if (row.name == nullptr) {
      EXPECT_EQ(line, std::string(8, '\t'));
      continue;
    }
    const std::string where = " FROM SpectrumTestMeasData WHERE SatSys=" + std::to_string(row.system) +
                              " AND FrqBand=" + std::to_string(row.band);
    char expected[128];
    // Both sides are rounded to one decimal, so the averages need to agree only as printed. The
    // six dashes fill the remaining columns.
    std::snprintf(expected, sizeof expected, "%s\t%.1f\t%.1f\t-\t-\t-\t-\t-\t-", row.name,
                  std::stod(look.Text("SELECT AVG(AGC_Meas)" + where)), std::stod(look.Text("SELECT AVG(AGC_RMS)" + where)));
    EXPECT_EQ(line, expected);
  }
  EXPECT_FALSE(std::getline(lines, line));

  // The measurement was taken on the external antenna: the internal filter leaves the rows empty.
  ASSERT_EQ(summary({"--antenna", "0"}), 0);
  EXPECT_EQ(out_.str().find("GPS L1"), std::string::npos) << out_.str();
  // The option counts differently from the table: --antenna 1 finds the measurement stored with
  // AntConnection=2.
  ASSERT_EQ(summary({"--antenna", "1", "--ibir", "0"}), 0);
  EXPECT_NE(out_.str().find("GPS L1"), std::string::npos);
  EXPECT_EQ(summary({"--antenna", "2"}), 2);
  // A well-formed id that no stored test has is a failed lookup with code 1, while text that is no
  // GUID at all counts as a bad argument with code 2.
  EXPECT_EQ(YqTool::RunTool({"spectrum", "summary", "--map", data, "--test", "{00000000-0000-0000-0000-000000000001}"},
                            out_, err_),
            1);
}

// No board is started here, so code 2 has to come from checking the arguments; a failure while
// reading would give 1. The cases cover missing and unknown subcommands, a count of 0, an option
// without its value, --map given to read, and --map left out where it is required.
TEST_F(SpectrumGroupTest, BadArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"spectrum"}, {"spectrum", "read"}, {"spectrum", "read", "sharedmem:X", "--averages", "0"},
        {"spectrum", "read", "sharedmem:X", "--length"}, {"spectrum", "scan", "sharedmem:X"},
        {"spectrum", "read", "sharedmem:X", "--map", "/tmp"}, {"spectrum", "analyse", "sharedmem:X"},
        {"spectrum", "summary", "--test", "x"}, {"spectrum", "summary", "--map", "/tmp", "--test", "not-a-guid"}})
    EXPECT_EQ(YqTool::RunTool(args, out_, err_), 2);
}

}  // namespace
