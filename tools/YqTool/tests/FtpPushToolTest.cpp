// yq-tool net ftp-push against the pyftpdlib test server: controller files and a board file over
// "sharedmem" arrive equal to their sources; a wrong password exits 1 with the status's text.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FtpTestServer.h"
#include "Paths/TempRoots.h"
#include "Simulator.h"
#include "ToolGroup.h"

namespace {

class FtpPushToolTest : public TestSupport::TempRootsTest {
 protected:
  // The simulator goes first, while the folders and environment of the base fixture still exist.
  void TearDown() override {
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  // The data folder's settings: the raw-data pusher's server group.
  void WriteSettings(const FtpTesting::FtpTestServer& server, const std::string& password) {
    // Each key is the group's full path within section F2. Only the port and the password differ
    // between servers and tests; the files go to field/day1 on the server.
    const std::string group = "Stng/Communication/NetworkServices/ftp_pusher/settings/";
    Write("data/KP4Settings.ini", "[F2]\n" + group + "IPAddress=127.000.000.001\n" + group +
                                      "TCPport=" + std::to_string(server.Port()) + "\n" + group +
                                      "Username=" + FtpTesting::FtpTestServer::kUser + "\n" + group +
                                      "Password=" + password + "\n" + group + "Folder=field/day1\n" + group +
                                      "AllowPlainFtp=on\n");  // the test server offers no TLS
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(FtpPushToolTest, FilesAndABoardFileArriveAndTheStatusIsPrinted) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  WriteSettings(server, FtpTesting::FtpTestServer::kPassword);
  // A large file and a tiny one, so the transfer is checked for a body of 50000 bytes as well as
  // one of three.
  Write("card/ONE.bwx", std::string(50000, '1'));
  Write("card/TWO.bwx", "two");
  GnssSim::Scenario scenario;
  std::string error;
  // The scenario puts a single file of 20000 bytes with a fixed time on the simulated board.
  ASSERT_TRUE(GnssSim::ParseScenario("file B.jps 20000 2024-02-03T04:05:06\n", scenario, error)) << error;
  sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
  // The channel is added before the start; its name is the one `--board sharedmem:GTA1` asks for
  // below.
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim_->Start());
  Set("YQ_SDCARD_ROOT", Host("sdcard"));  // the board's file is downloaded onto the card first
  std::filesystem::create_directories(Host("sdcard"));
  Util::ReloadFolderRoots();
  ASSERT_EQ(YqTool::RunTool({"net", "ftp-push", "--data", Host("data"), "--board", "sharedmem:GTA1",
                             "--receiver-file", "B.jps", Host("card/ONE.bwx"), Host("card/TWO.bwx")},
                            out_, err_),
            0)
      << err_.str();
  // The count covers the board's file too: two from the card and one from the receiver.
  EXPECT_NE(out_.str().find("3/3 100%"), std::string::npos) << out_.str();
  // Compared inside EXPECT_TRUE, so that a mismatch does not print 50000 bytes.
  EXPECT_TRUE(server.Read("field/day1/ONE.bwx") == Read("card/ONE.bwx"));
  EXPECT_EQ(server.Read("field/day1/TWO.bwx"), "two");
  std::string stored;
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("B.jps"); });
  // The size is checked first, since two empty strings would also compare equal.
  EXPECT_EQ(stored.size(), 20000u);
  EXPECT_TRUE(server.Read("field/day1/B.jps") == stored);
}

TEST_F(FtpPushToolTest, AWrongPasswordExitsWithTheErrorText) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  WriteSettings(server, "wrong");
  Write("card/ONE.bwx", "1");
  // The server is reached but the login fails: exit code 1, the status text alone on the error
  // stream, and none of the one file counted as sent.
  EXPECT_EQ(YqTool::RunTool({"net", "ftp-push", "--data", Host("data"), Host("card/ONE.bwx")}, out_, err_), 1);
  EXPECT_EQ(err_.str(), "FTP server connection error\n");
  EXPECT_NE(out_.str().find("0/1 0%"), std::string::npos) << out_.str();
  // Arguments the tool cannot use.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"net", "ftp-push", Host("card/ONE.bwx")},
        std::vector<std::string>{"net", "ftp-push", "--data", Host("data")},
        std::vector<std::string>{"net", "ftp-push", "--data", Host("data"), "--receiver-file", "B.jps"},
        std::vector<std::string>{"net", "ftp-push", "--data", Host("data"), "--bogus", Host("card/ONE.bwx")}}) {
    EXPECT_EQ(YqTool::RunTool(args, out_, err_), 2);
  }
}

}  // namespace
