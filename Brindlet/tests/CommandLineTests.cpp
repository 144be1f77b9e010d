// The brindlet command: which targets it refuses, the confirmation, and a whole run of the
// built program on an image file with the machine line protocol.

#include "BrindletTestSupport.h"
#include "CommandLine.h"
#include "LineDisplay.h"
#include "RecoveryCard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdio.h>
#include <sys/wait.h>

namespace {

using namespace BrindletTest;
using Brindlet::RunCommandLine;
namespace ExitCode = Brindlet::ExitCode;

// Stands in for the real tool runner: it starts nothing, reports success and counts, so a test can
// tell whether a command got as far as touching a target.
class CountingRunner : public Brindlet::IToolRunner {
 public:
  Brindlet::ToolResult Run(const std::vector<std::string>&, const std::string&) override {
    ++calls;
    return {0, ""};
  }
  int calls = 0;
};

class Command : public ::testing::Test {
 protected:
  // Describes three disks by files: sda is fixed and holds the root file system, sdb is removable
  // and free, sdc is removable but mounted through its partition sdc1. So sdb is the only one a
  // run may erase.
  void SetUp() override {
    MakeImageFolder(dir / "image");
    for (const auto& [name, removable] : {std::pair{"sda", false}, {"sdb", true}, {"sdc", true}}) {
      WriteFile(dir / "root/sys/block" / name / "removable", removable ? "1\n" : "0\n");
      // Sysfs counts 512-byte sectors: 3932160 x 512 = 2013265920 bytes, or 1.875 GiB, which the
      // list shows as 1.9.
      WriteFile(dir / "root/sys/block" / name / "size", "3932160\n");
      WriteFile(dir / "root/sys/block" / name / "device/model", "SD Reader\n");
    }
    WriteFile(dir / "root/proc/mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sdc1 /media/card vfat rw 0 0\n");
  }
  // Adds --root so that disks and mounts are read from the scratch tree; `answer` is what the user
  // types at the question.
  int Run(std::vector<std::string> args, const std::string& answer = "") {
    args.push_back("--root");
    args.push_back((dir / "root").string());
    std::istringstream in(answer);
    // Emptied so that each check sees the last command's output alone.
    out.str("");
    err.str("");
    return RunCommandLine(args, in, out, err, runner);
  }
  std::string Folder() const { return (dir / "image").string(); }

  ScratchDir dir;
  CountingRunner runner;
  std::ostringstream out, err;
};

TEST_F(Command, ListShowsRemovableDisksOnly) {
  EXPECT_EQ(Run({"list"}), ExitCode::Done);
  EXPECT_EQ(out.str(), "/dev/sdb\t1.9 GiB\tSD Reader\n/dev/sdc\t1.9 GiB\tSD Reader\tmounted\n");
}

TEST_F(Command, RefusesTargetsThatMustNotBeErased) {
  // The calls with --yes skip the question, so a refusal must come from the target or the folder
  // itself.
  EXPECT_EQ(Run({"create", "--device", "/dev/sda", "--folder", Folder(), "--yes"}), ExitCode::Refused);
  EXPECT_NE(err.str().find("not a removable disk"), std::string::npos);
  EXPECT_EQ(Run({"create", "--device", "/dev/sdc", "--folder", Folder(), "--yes"}), ExitCode::Refused);
  EXPECT_NE(err.str().find("mounted"), std::string::npos);
  EXPECT_EQ(Run({"create", "--device", "/dev/sdq", "--folder", Folder(), "--yes"}), ExitCode::Refused);
  EXPECT_EQ(Run({"create", "--image", "/dev/null", "--folder", Folder(), "--yes"}), ExitCode::Refused);
  // sdb is acceptable as a disk, so the next refusal can come only from the missing MLO.
  fs::remove(dir / "image" / "MLO");
  EXPECT_EQ(Run({"create", "--device", "/dev/sdb", "--folder", Folder(), "--yes"}), ExitCode::Refused);
  EXPECT_EQ(Run({"create", "--folder", Folder()}), ExitCode::Refused);
  // One count covers all the commands above: none may have run a tool.
  EXPECT_EQ(runner.calls, 0);
}

TEST_F(Command, ErasesOnlyAfterTheAnswerYes) {
  // The case of the answer matters: lower case "yes" leaves the card alone, "YES" goes ahead.
  EXPECT_EQ(Run({"create", "--device", "/dev/sdb", "--folder", Folder()}, "yes\n"), ExitCode::NotConfirmed);
  EXPECT_NE(err.str().find("/dev/sdb (1.9 GiB, SD Reader)"), std::string::npos) << err.str();
  EXPECT_EQ(runner.calls, 0);
  EXPECT_EQ(Run({"create", "--device", "/dev/sdb", "--folder", Folder()}, "YES\n"), ExitCode::Done);
  EXPECT_GT(runner.calls, 0);
}

TEST(LineDisplay, MachineLinesEscapeLineBreaks) {
  std::ostringstream out;
  Brindlet::LineDisplay display(out, true);
  display.ShowInstruction("a \r\nb\\c");
  display.SetProgress(42);
  display.SetBusy(true);
  display.EndRun();
  // In these literals \\r is a backslash and an r, so the text's CR, LF and backslash leave as two
  // characters each, and the only real line feeds are those that end the reports.
  EXPECT_EQ(out.str(), "instruction a \\r\\nb\\\\c\nprogress 42\nbusy 1\nend\n");
}

TEST(BrindletProgram, CreatesACardImageAndReportsInLines) {
  if (!Brindlet::SystemTools::Find().Complete()) GTEST_SKIP() << "sfdisk, dosfstools or mtools are not installed";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  MakeCardImage(dir / "card.img", 64u << 20);
  const std::string command = std::string(BRINDLET_COMMAND) + " create --image '" + (dir / "card.img").string() +
                              "' --folder '" + (dir / "image").string() + "' --yes --machine";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("status Recovery microSD card created successfully!\n"), std::string::npos) << output;
  EXPECT_NE(output.find("instruction Insert microSD card into Orvante-QX and press Power to start \\r\\nFactory "
                        "Recovery procedure\n"),
            std::string::npos);
  // The bar must be full before success is announced, so the two lines are matched as neighbours.
  EXPECT_NE(output.find("progress 100\nstatus Recovery"), std::string::npos);
  EXPECT_EQ(output.substr(output.size() - 4), "end\n");
}

}  // namespace
