// yq-tool devices comboard against the simulated board, and devices gsm-call as base and as
// rover in two processes over two simulated phone modules paired through a rendezvous folder,
// each powered by its own simulated board.
#include "ToolGroup.h"
#include "ToolProcess.h"

#include "ComBoardSimulator.h"
#include "GsmModemSimulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

// The fixed seed gives the same bytes in each run. They take any value from 0 to 255, so a link
// that swallows or alters control characters would show.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A missing file gives an empty string, which then fails the comparison with the expected text.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class GsmCallToolTest : public YqToolTest::ToolProcessTest {
 protected:
  // Runs in the test process and empties both streams first, so out_ and err_ belong to the last
  // command.
  int Tool(const YqTool::Arguments& args) {
    out_.str("");
    err_.str("");
    return YqTool::RunTool(args, out_, err_);
  }
  std::ostringstream out_, err_;
};

TEST_F(GsmCallToolTest, BoardCommands) {
  // The simulator's port is opened first, since its path becomes part of the address, and answers
  // once it is started. The tests then check the simulator's own state as well as the tool's exit
  // code.
  ComBoardSim::ComBoardSimulator board(ComBoardSim::BoardScenario{});
  const std::string address = "serial:" + board.Open() + ":115200";
  ASSERT_TRUE(board.Start());
  // The scale shortens the tool's waits to a hundredth, so the test does not sit through the full
  // ones.
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "detect", "--wait-scale", "0.01"}));
  EXPECT_EQ("rate 600\nreply-timeout 1500\nrejecting no\nsoftware FW Version 1.4 Rev 02 B7\n", out_.str());
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "module", "3", "on", "--wait-scale", "0.01"}));
  EXPECT_TRUE(board.IsModuleOn(3));
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "sim", "2", "--wait-scale", "0.01"}));
  EXPECT_EQ(2, board.GetSim());
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "antenna", "ext", "--wait-scale", "0.01"}));
  EXPECT_TRUE(board.IsAntennaExternal());
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "state", "MDMADC", "--wait-scale", "0.01"}));
  EXPECT_EQ("7.4\n", out_.str());
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "state", "PLL", "--wait-scale", "0.01"}));
  EXPECT_EQ("YES\n", out_.str());

  // 700 bytes are no multiple of 128: five full blocks and 60 bytes more. The sixth block has to
  // be filled up, so at least 768 bytes arrive, and only the first 700 are compared with the
  // image.
  const std::string image = RandomBytes(700, 7);
  std::ofstream(root / "board.bin", std::ios::binary) << image;
  EXPECT_EQ(0, Tool({"devices", "comboard", address, "firmware", (root / "board.bin").string(), "--wait-scale", "0.01"}))
      << err_.str();
  EXPECT_EQ(1, board.CountLines("port sysclock high")) << "the upload runs at the high clock";
  const std::string received = board.ReceivedImage();
  ASSERT_GE(received.size(), image.size());
  EXPECT_EQ(image, received.substr(0, image.size()));
  EXPECT_EQ(0u, received.size() % 128);

  // A module, a card and an antenna name outside the accepted ones, and a wait scale of zero.
  // Element 3 is the subcommand, which tells the cases apart in a failure message.
  for (const YqTool::Arguments& bad : std::vector<YqTool::Arguments>{{"devices", "comboard", address, "module", "5", "on"},
                                                                     {"devices", "comboard", address, "sim", "3"},
                                                                     {"devices", "comboard", address, "antenna", "up"},
                                                                     {"devices", "comboard", address, "detect", "--wait-scale", "0"}})
    EXPECT_EQ(2, Tool(bad)) << bad[3];
}

TEST_F(GsmCallToolTest, CallCarriesTheCorrectionsFileFromBaseToRover) {
  const std::filesystem::path rendezvous = root / "meet";
  std::filesystem::create_directories(rendezvous);
  // The two phones find each other through the shared folder. The base has number 4711, which is
  // the one the rover dials.
  GsmSim::GsmModemScenario baseScenario, roverScenario;
  baseScenario.number = "4711";
  roverScenario.number = "4712";
  baseScenario.rendezvous = roverScenario.rendezvous = rendezvous.string();
  baseScenario.ringIntervalMs = roverScenario.ringIntervalMs = 200;
  // The modems are declared before the boards, so they outlive them: the listeners below hold
  // references to the modems and are called by the boards.
  GsmSim::GsmModemSimulator baseModem(baseScenario), roverModem(roverScenario);
  ComBoardSim::BoardScenario boardScenario;
  boardScenario.startHigh = true;
  ComBoardSim::ComBoardSimulator baseBoard(boardScenario), roverBoard(boardScenario);
  // Set before the boards start, so no switching of the phone's power is missed. This is how a
  // command to the board turns the phone module on or off.
  baseBoard.SetPhoneListener([&](bool on) { baseModem.SetPhonePower(on); });
  roverBoard.SetPhoneListener([&](bool on) { roverModem.SetPhonePower(on); });
  const std::string baseModemPath = baseModem.Open(), roverModemPath = roverModem.Open();
  const std::string baseBoardPath = baseBoard.Open(), roverBoardPath = roverBoard.Open();
  ASSERT_TRUE(baseModem.Start() && roverModem.Start() && baseBoard.Start() && roverBoard.Start());

  // 30000 bytes is also the `--until-bytes` of both sides, so each one stops by itself when the
  // whole file has passed; the time limits are for a call that hangs.
  const std::string corrections = RandomBytes(30000, 24);
  std::ofstream(root / "base.rtcm", std::ios::binary) << corrections;
  const std::string tool = YQ_TOOL_PROGRAM;
  const std::string base = tool + " devices gsm-call --role answer --modem serial:" + baseModemPath + ":115200 --board serial:" +
                           baseBoardPath + ":115200 --corrections-in " + (root / "base.rtcm").string() +
                           " --until-bytes 30000 --seconds 120 --wait-scale 0.01 > " + (root / "base.txt").string();
  const std::string rover = tool + " devices gsm-call --role originate --modem serial:" + roverModemPath + ":115200 --board serial:" +
                            roverBoardPath + ":115200 --number 4711 --corrections-out " + (root / "rover.rtcm").string() +
                            " --until-bytes 30000 --receive-timeout 60 --seconds 120 --wait-scale 0.01 > " +
                            (root / "rover.txt").string();
  // The base runs in the background while the rover dials. The closing `wait` holds the shell
  // until the base has ended as well, so both reports are complete when they are read.
  EXPECT_EQ(0, Run("( " + base + " & " + rover + "; wait )"));
  const std::string roverReport = ReadAll(root / "rover.txt");
  const std::string baseReport = ReadAll(root / "base.txt");
  EXPECT_NE(std::string::npos, roverReport.find("connected yes")) << roverReport;
  EXPECT_NE(std::string::npos, baseReport.find("connected yes")) << baseReport;
  EXPECT_NE(std::string::npos, roverReport.find("work-mode 3")) << roverReport;
  // Compared inside EXPECT_TRUE, so that a mismatch does not print binary data.
  EXPECT_TRUE(ReadAll(root / "rover.rtcm") == corrections) << "the rover's file equals the base's";
  // Each side's board saw its phone power-cycled: before the dial or answer and at the end.
  EXPECT_GE(roverBoard.CountLines("PORT PHONE OFF"), 2);
  EXPECT_GE(baseBoard.CountLines("PORT PHONE OFF"), 1);
  // The simulators keep notes of what happened to them, so the power cut and the connection are
  // confirmed from the side of the board and the phone too, not only by the tool's reports.
  EXPECT_TRUE(roverBoard.WaitForNote("phone power off", 100));
  EXPECT_TRUE(roverModem.WaitForNote("connected", 100));
}

}  // namespace
