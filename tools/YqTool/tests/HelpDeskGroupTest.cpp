// yq-tool helpdesk against the help-desk service simulator: a message with two files, the
// conversation stored, counts, delete, a stalled service and bad arguments.

#include "ToolGroup.h"
#include "ToolProcess.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HelpDeskGroupTest : public YqToolTest::ToolProcessTest {
 protected:
  void TearDown() override {
    for (const auto& pidFile : pidFiles) Run("kill -9 $(cat '" + pidFile.string() + "')");
    ToolProcessTest::TearDown();
  }
  // Starts the simulator with the extra options; its endpoint.
  std::string StartSim(const std::string& name, const std::string& options) {
    const auto out = root / (name + ".out"), pid = root / (name + ".pid");
    EXPECT_EQ(Run("'" HELPDESK_SERVICE_SIM "' --log '" + (root / (name + ".log")).string() + "' " + options + " > '" +
                  out.string() + "' 2>&1 & echo $! > '" + pid.string() + "'"),
              0);
    pidFiles.push_back(pid);
    std::string port;
    for (int i = 0; i < 500 && port.empty(); ++i) {
      const std::string text = Read(out);
      if (text.rfind("PORT ", 0) == 0 && text.find('\n') != std::string::npos) port = text.substr(5, text.find('\n') - 5);
      if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "http://127.0.0.1:" + port + "/cgi-bin/wqgnss/cgi";
  }
  int Tool(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), "helpdesk");
    for (const char* extra : {"--data", "", "--machine-id", "SYS-3", "--timeout", "2"}) args.push_back(extra);
    args[args.size() - 5] = (root / "data").string();
    std::ostringstream o, e;
    const int code = YqTool::RunTool(args, o, e);
    if (out) *out = o.str() + e.str();
    return code;
  }
  std::vector<std::filesystem::path> pidFiles;
};

int Rows(const std::filesystem::path& db) {
  sqlite3* c = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c, "select count(*) from HelpDeskMessage", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      rows = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(c);
  return rows;
}

TEST_F(HelpDeskGroupTest, SendWithTwoFilesThenCountAndDelete) {
  const std::string endpoint = StartSim("sim", "");
  std::ofstream(root / "a.jpg", std::ios::binary) << std::string(1234, 'a');
  std::ofstream(root / "b.jpg", std::ios::binary) << std::string(99999, 'b');
  std::string out;
  ASSERT_EQ(Tool({"send", "the fix drifts", "--attach", (root / "a.jpg").string(), "--attach",
                  (root / "b.jpg").string(), "--endpoint", endpoint},
                 &out),
            0)
      << out;
  EXPECT_EQ(out, "m1\n");
  const std::string log = Read(root / "sim.log");
  EXPECT_NE(log.find("CreateMessage\tmachineid=SYS-3\tconversationid=0\ttext=the fix drifts\tattachments=2\t"),
            std::string::npos)
      << log;
  const std::size_t first = log.find("|*/*|1234|a.jpg|1234"), second = log.find("|*/*|99999|b.jpg|99999");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_NE(second, std::string::npos) << log;
  EXPECT_LT(first, second);
  EXPECT_EQ(Rows(root / "data" / "HelpDesk" / "HelpDesk.db3"), 1);

  ASSERT_EQ(Tool({"count-new", "--endpoint", endpoint}, &out), 0) << out;
  EXPECT_EQ(out, "0\t0\t0\n");  // the user's own message is read
  ASSERT_EQ(Tool({"conversations", "--endpoint", endpoint}, &out), 0) << out;
  EXPECT_EQ(out, "0\tSupport\topen\n");
  ASSERT_EQ(Tool({"delete", "m1", "--endpoint", endpoint}, &out), 0) << out;
  EXPECT_EQ(Rows(root / "data" / "HelpDesk" / "HelpDesk.db3"), 0);
}

TEST_F(HelpDeskGroupTest, AStalledServiceFailsWithinTheTimeOutAndRefusalsAreReported) {
  const std::string stalled = StartSim("stall", "--fault stall --stall-ms 20000");
  std::string out;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Tool({"send", "x", "--endpoint", stalled}, &out), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  const std::string denied = StartSim("denied", "--fault access_is_denied");
  EXPECT_EQ(Tool({"conversations", "--endpoint", denied}, &out), 1);
  EXPECT_NE(out.find("refused by the service"), std::string::npos) << out;
  EXPECT_EQ(Tool({"send", "x", "--attach", (root / "none").string(), "--endpoint", denied}, &out), 1);
  EXPECT_EQ(Tool({"send", "--endpoint", denied}, &out), 2);
  EXPECT_EQ(Tool({"frobnicate", "--endpoint", denied}, &out), 2);
}

}  // namespace
