// The dialog under a virtual X server: it prepares a card image file through the command and
// leaves a screenshot of its final state. Skips, saying so, where no X server can start.

#include "BrindletTestSupport.h"
#include "RecoveryCard.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fcntl.h>

extern char** environ;

namespace {

using namespace BrindletTest;

#ifdef BRINDLET_DIALOG

// Xvfb on a display number it picks itself (-displayfd), stopped when the test ends.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (::access("/usr/bin/Xvfb", X_OK) != 0) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = "/usr/bin/Xvfb", fd[] = "-displayfd", three[] = "3", screen[] = "-screen", zero[] = "0",
         size[] = "800x600x24", noListen[] = "-nolisten", tcp[] = "tcp";
    char* argv[] = {program, fd, three, screen, zero, size, noListen, tcp, nullptr};
    if (posix_spawn(&pid_, program, &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    std::string number;
    char c;
    pollfd p{ready[0], POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(DialogWindow, PreparesACardImageThroughTheCommandAndShowsTheOutcome) {
  if (!Brindlet::SystemTools::Find().Complete()) GTEST_SKIP() << "sfdisk, dosfstools or mtools are not installed";
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  MakeCardImage(dir / "card.img", 64u << 20);
  // GTK and its libraries keep caches until exit that the leak checker would list.
  const std::string command = "DISPLAY=" + display.Name() + " ASAN_OPTIONS=detect_leaks=0 NO_AT_BRIDGE=1 " +
                              std::string(BRINDLET_DIALOG) + " --root '" + (dir / "noroot").string() + "' --image '" +
                              (dir / "card.img").string() + "' --folder '" + (dir / "image").string() +
                              "' --autorun --screenshot '" + (dir / "shot.png").string() + "' 2>'" +
                              (dir / "dialog.log").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadFile(dir / "dialog.log");
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "dialog.log");
  const std::string png = ReadFile(dir / "shot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Brindlet::ProcessToolRunner runner;
  const std::string table = runner.Run({Brindlet::FindSystemTool("sfdisk"), "-d", (dir / "card.img").string()}).output;
  EXPECT_NE(table.find("type=c, bootable"), std::string::npos) << table;
  // Keep the picture for people who look at the test's output folder.
  const char* keep = std::getenv("BRINDLET_SCREENSHOT_DIR");
  if (keep) fs::copy_file(dir / "shot.png", fs::path(keep) / "brindlet-dialog.png", fs::copy_options::overwrite_existing);
}

#else

TEST(DialogWindow, PreparesACardImageThroughTheCommandAndShowsTheOutcome) {
  GTEST_SKIP() << "the dialog is not built (GTK 3 not found)";
}

#endif

}  // namespace
