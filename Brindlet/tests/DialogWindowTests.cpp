// The dialog under a virtual X server: it prepares a card image file through the command and
// leaves a screenshot of its final state. Skips, saying so, where no X server can start.

#include "BrindletTestSupport.h"
#include "RecoveryCard.h"

#ifdef BRINDLET_DIALOG
#include "BrindletWindow.h"
#endif

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <algorithm>
#include <cstring>
#include <vector>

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
  if (!Brindlet::SystemTools::Find().Complete())
    GTEST_SKIP() << "sfdisk, dosfstools or mtools are not installed";
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  MakeCardImage(dir / "card.img", 64u << 20);
  // GTK and its libraries keep caches until exit that the leak checker would list.
  const std::string command = "DISPLAY=" + display.Name() + " ASAN_OPTIONS=detect_leaks=0 NO_AT_BRIDGE=1 " +
                              std::string(BRINDLET_DIALOG) + " --root '" + (dir / "noroot").string() +
                              "' --image '" + (dir / "card.img").string() + "' --folder '" +
                              (dir / "image").string() + "' --autorun --screenshot '" +
                              (dir / "shot.png").string() + "' 2>'" + (dir / "dialog.log").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadFile(dir / "dialog.log");
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "dialog.log");
  const std::string png = ReadFile(dir / "shot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Brindlet::ProcessToolRunner runner;
  const std::string table =
      runner.Run({Brindlet::FindSystemTool("sfdisk"), "-d", (dir / "card.img").string()}).output;
  EXPECT_NE(table.find("type=c, bootable"), std::string::npos) << table;
  // Keep the picture for people who look at the test's output folder.
  const char* keep = std::getenv("BRINDLET_SCREENSHOT_DIR");
  if (keep)
    fs::copy_file(dir / "shot.png", fs::path(keep) / "brindlet-dialog.png",
                  fs::copy_options::overwrite_existing);
}

// What the window offers the keyboard and the window manager, read in a child process (GTK keeps
// caches until exit that the leak checker would list; the child ends with _exit).
std::string DescribeWindow(const std::string& display) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    std::string text;
    try {
      if (!gtk_init_check(nullptr, nullptr)) {
        text = "gtk_init failed";
      } else {
        Brindlet::BrindletWindow window({{"Image file card.img", "/nonexistent/card.img", true}}, {});
        window.Show();
        while (gtk_events_pending()) gtk_main_iteration();
        GtkWindow* top = GTK_WINDOW(window.Toplevel());
        const auto name = [](GtkWidget* widget) -> std::string {
          if (widget == nullptr) return "none";
          const gchar* label = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr;
          return label ? label : G_OBJECT_TYPE_NAME(widget);
        };
        text = "default=" + name(gtk_window_get_default_widget(top)) +
               " focus=" + name(gtk_window_get_focus(top)) + " tab=";
        // The widgets that Tab can reach, in the order of the window's tree (the grid's rows).
        struct Walk {
          static void Visit(GtkWidget* widget, gpointer list) {
            auto& names = *static_cast<std::vector<GtkWidget*>*>(list);
            if (gtk_widget_get_visible(widget) && gtk_widget_get_can_focus(widget)) names.push_back(widget);
            if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), Visit, list);
          }
        };
        std::vector<GtkWidget*> reachable;
        gtk_container_forall(GTK_CONTAINER(top), Walk::Visit, &reachable);
        std::vector<std::string> names;
        for (GtkWidget* widget : reachable) names.push_back(name(widget));
        std::sort(names.begin(), names.end());
        for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
        const gchar* icon = gtk_window_get_icon_name(top);
        text += std::string(" icon=") + (icon ? icon : "none");
      }
    } catch (...) {
      text = "exception";
    }
    if (::write(out[1], text.data(), text.size()) < 0) _exit(2);
    _exit(0);
  }
  ::close(out[1]);
  std::string text;
  char buffer[256];
  pollfd p{out[0], POLLIN, 0};
  ssize_t got = 0;
  while (::poll(&p, 1, 60000) > 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0)
    text.append(buffer, got);
  ::close(out[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return text;
}

// Select is the default button that Enter presses and holds the first focus; Tab reaches only
// Select, Cancel and Create (Exit while it is shown), never the drop-down or the folder field;
// the window has its icon.
TEST(DialogWindow, SelectIsTheDefaultAndTabWalksTheButtons) {
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  EXPECT_EQ(DescribeWindow(display.Name()),
            std::string("default=Select focus=Select tab=Cancel,Create,Select icon=") +
                Brindlet::BrindletWindow::kIconName);
}

#else

TEST(DialogWindow, PreparesACardImageThroughTheCommandAndShowsTheOutcome) {
  GTEST_SKIP() << "the dialog is not built (GTK 3 not found)";
}

#endif

}  // namespace
