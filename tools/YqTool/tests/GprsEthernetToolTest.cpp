// yq-tool devices gprs-entry / gprs-dial (with a stand-in pppd) and devices ethernet on the
// loopback interface.
#include "ToolGroup.h"
#include "ToolProcess.h"

#include "DialUp/IDialUp.h"
#include "DialUp/LinkStatusFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

class GprsEthernetToolTest : public YqToolTest::ToolProcessTest {
 protected:
  // Both streams are emptied before each run, so a test sees the text of its last command only and
  // has to check it before the next call.
  int Tool(const YqTool::Arguments& args) {
    out_.str("");
    err_.str("");
    return YqTool::RunTool(args, out_, err_);
  }
  std::ostringstream out_, err_;
};

// Permission bits without the file type; -1 for a path that cannot be read, which equals no real
// mode.
int ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

}  // namespace

TEST_F(GprsEthernetToolTest, GprsEntryWritesThePrivateFiles) {
  const std::string folder = (root / "ppp").string();
  // The folder does not have to exist beforehand. Its mode has to be 0700 and that of the peer
  // file 0600, so only the owner gets at them.
  ASSERT_EQ(Tool({"devices", "gprs-entry", "--out", folder, "--device", "/dev/ttyGSM0", "--apn", "web.example",
                  "--user", "me", "--no-chap"}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), folder + "/GPRS.peer\n" + folder + "/GPRS.chat\n");
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_EQ(ModeOf(folder + "/GPRS.peer"), 0600);
  std::ifstream peer(folder + "/GPRS.peer");
  std::stringstream text;
  text << peer.rdbuf();
  EXPECT_NE(text.str().find("refuse-chap"), std::string::npos);

  // A quote inside the access point name passes the argument check but fails the command, with 1;
  // a missing `--out` is a usage error, with 2.
  EXPECT_EQ(Tool({"devices", "gprs-entry", "--out", folder, "--device", "/dev/ttyGSM0", "--apn", "a\"b"}), 1);
  EXPECT_EQ(Tool({"devices", "gprs-entry", "--device", "/dev/ttyGSM0"}), 2);
}

TEST_F(GprsEthernetToolTest, GprsDialThroughAStandInPppd) {
  const std::string pppd = (root / "pppd").string();
  {
    std::ofstream script(pppd);
    script << "#!/bin/sh\n[ \"$(cat <&3)\" = 'pw1' ] || { echo 'PAP authentication failed'; exit 19; }\n"
              "echo 'local  IP address 10.0.0.2'\ntrap 'exit 5' TERM\nsleep 600 >/dev/null 2>&1 &\nwait $!\n";
  }
  ::chmod(pppd.c_str(), 0700);
  ::setenv("YQ_TEST_GPRS_PASSWORD", "pw1", 1);
  // The option names an environment variable, so the password itself is not among the arguments.
  const YqTool::Arguments dial = {"devices", "gprs-dial", "--out", (root / "ppp").string(), "--device", "/dev/ttyGSM0",
                                  "--pppd", pppd, "--password-env", "YQ_TEST_GPRS_PASSWORD"};
  ASSERT_EQ(Tool(dial), 0) << out_.str() << err_.str();
  // A successful dial connects, hangs up and ends by itself; the exact text pins that order.
  EXPECT_EQ(out_.str(), "state Connected\nhang-up done\nstate Disconnected\n");
  ::setenv("YQ_TEST_GPRS_PASSWORD", "wrong", 1);
  EXPECT_EQ(Tool(dial), 1);
  EXPECT_NE(out_.str().find("error 19"), std::string::npos) << out_.str();
  ::unsetenv("YQ_TEST_GPRS_PASSWORD");

  // The link the dial left behind: its pppd ended, so it reads as disconnected.
  const YqTool::Arguments status = {"devices", "gprs-status", "--out", (root / "ppp").string()};
  EXPECT_EQ(Tool(status), 1);
  // The process number is not known here, so only the text before and after it is compared.
  EXPECT_EQ(out_.str().rfind("state Disconnected\npppd ", 0), 0u) << out_.str();
  EXPECT_NE(out_.str().find(" ended\n"), std::string::npos) << out_.str();
  // A link another process keeps up (here: this one).
  ASSERT_TRUE(Host::DialUp::WriteLinkStatus((root / "ppp").string(), "GPRS", ::getpid(), Host::DialUp::kConnected));
  // The status file names this test's own process, which is surely running, so the link reads as
  // connected and the exit code is 0.
  EXPECT_EQ(Tool(status), 0);
  EXPECT_EQ(out_.str(), "state Connected\npppd " + std::to_string(::getpid()) + " running\n");
  // A folder without a status file is no usage error: it gives 1, as a disconnected link does.
  EXPECT_EQ(Tool({"devices", "gprs-status", "--out", (root / "none").string()}), 1);
  EXPECT_EQ(out_.str(), "no link started\n");
  EXPECT_EQ(Tool({"devices", "gprs-status"}), 2);
}

TEST_F(GprsEthernetToolTest, EthernetOnLoopback) {
  const std::string registry = (root / "registry.json").string();
  // The registry file lies in the test's folder, so the settings written here stay out of the
  // user's.
  ASSERT_EQ(Tool({"devices", "ethernet", "--adapter", "lo", "--registry", registry, "refresh"}), 0) << err_.str();
  EXPECT_NE(out_.str().find("ip 127.0.0.1\nmask 255.0.0.0\n"), std::string::npos) << out_.str();
  EXPECT_EQ(Tool({"devices", "ethernet", "--adapter", "lo", "--registry", registry, "connected"}), 0) << out_.str();
  // An adapter the host lacks counts as not connected, with 1.
  EXPECT_EQ(Tool({"devices", "ethernet", "--adapter", "yqnone0", "--registry", registry, "connected"}), 1);
  EXPECT_EQ(Tool({"devices", "ethernet", "--adapter", "lo", "--registry", registry, "set-dhcp", "on"}), 0);
  EXPECT_EQ(Tool({"devices", "ethernet", "--adapter", "lo", "--registry", registry, "set-dhcp", "maybe"}), 2);
  // One address alone is not enough for a static setup.
  EXPECT_EQ(Tool({"devices", "ethernet", "--adapter", "lo", "set-static", "1.2.3.4"}), 2);
}
