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
#include <chrono>
#include <fstream>
#include <functional>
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

// Runs `describe` on a GTK display in a child process and gives back the text it returns (GTK
// keeps caches until exit that the leak checker would list; the child ends with _exit).
std::string InGtkChild(const std::string& display, const std::function<std::string()>& describe) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    std::string text;
    try {
      text = gtk_init_check(nullptr, nullptr) ? describe() : "gtk_init failed";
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

void Pump() {
  while (gtk_events_pending()) gtk_main_iteration();
}

std::string NameOf(GtkWidget* widget) {
  if (widget == nullptr) return "none";
  const gchar* label = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr;
  return label ? label : G_OBJECT_TYPE_NAME(widget);
}

// Every widget below the window, internal parts included, in the order of the window's tree.
std::vector<GtkWidget*> AllWidgets(GtkWidget* top) {
  struct Walk {
    static void Visit(GtkWidget* widget, gpointer list) {
      static_cast<std::vector<GtkWidget*>*>(list)->push_back(widget);
      if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), Visit, list);
    }
  };
  std::vector<GtkWidget*> all;
  gtk_container_forall(GTK_CONTAINER(top), Walk::Visit, &all);
  return all;
}

GtkWidget* Find(GtkWidget* top, const std::string& name) {
  for (GtkWidget* widget : AllWidgets(top))
    if (NameOf(widget) == name) return widget;
  return nullptr;
}

TEST(DialogWindow, PreparesACardImageThroughTheCommandAndShowsTheOutcome) {
  if (!Brindlet::SystemTools::Find().Complete())
    GTEST_SKIP() << "sfdisk, dosfstools or mtools are not installed";
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  MakeCardImage(dir / "card.img", 64u << 20);
  const std::string card = (dir / "card.img").string();
  const std::string folder = (dir / "image").string();
  const std::string shot = (dir / "shot.png").string();
  const std::string described = InGtkChild(display.Name(), [&] {
    Brindlet::WindowOptions options;
    options.commandPath = BRINDLET_COMMAND;
    options.presetFolder = folder;
    options.autoRun = true;
    options.screenshotPath = shot;
    Brindlet::BrindletWindow window({{"Image file " + card, card, true}}, options);
    window.Show();
    gtk_main();
    return std::string("succeeded=") + (window.ExitStatus() == 0 ? "1" : "0");
  });
  EXPECT_EQ(described, "succeeded=1");
  const std::string png = ReadFile(shot);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Brindlet::ProcessToolRunner runner;
  const std::string table = runner.Run({Brindlet::FindSystemTool("sfdisk"), "-d", card}).output;
  EXPECT_NE(table.find("type=c, bootable"), std::string::npos) << table;
  // Keep the picture for people who look at the test's output folder.
  const char* keep = std::getenv("BRINDLET_SCREENSHOT_DIR");
  if (keep)
    fs::copy_file(shot, fs::path(keep) / "brindlet-dialog.png", fs::copy_options::overwrite_existing);
}

// The program takes no arguments: words that once named a card image, a folder and an automatic
// run change nothing; Escape closes the window and the program ends with 0.
TEST(DialogWindow, TheProgramTakesNoArguments) {
  if (::access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed";
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  MakeCardImage(dir / "card.img", 1u << 20);
  const std::string before = ReadFile(dir / "card.img");
  // GTK and its libraries keep caches until exit that the leak checker would list.
  const std::string environment = "DISPLAY=" + display.Name() + " ASAN_OPTIONS=detect_leaks=0 NO_AT_BRIDGE=1 ";
  const std::string dialog = "timeout 60 " + std::string(BRINDLET_DIALOG) + " --image '" +
                             (dir / "card.img").string() + "' --folder '" + (dir / "image").string() +
                             "' --autorun 2>'" + (dir / "dialog.log").string() + "'";
  const std::string escape = "timeout 30 /usr/bin/xdotool search --sync --name '^Brindlet$' windowfocus --sync %1 "
                             "key Escape >/dev/null 2>&1";
  const std::string command = environment + dialog + " & " + environment + escape + "; wait $!";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadFile(dir / "dialog.log");
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "dialog.log");
  EXPECT_EQ(ReadFile(dir / "card.img"), before);
}

// Select is the default button that Enter presses and holds the first focus; Tab reaches only
// Select, Cancel and Create (Exit while it is shown), never the drop-down or the folder field;
// the window has its icon and no close box.
TEST(DialogWindow, SelectIsTheDefaultAndTabWalksTheButtons) {
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  const std::string described = InGtkChild(display.Name(), [] {
    Brindlet::BrindletWindow window({{"Image file card.img", "/nonexistent/card.img", true}}, {});
    window.Show();
    Pump();
    GtkWindow* top = GTK_WINDOW(window.Toplevel());
    std::string text = "default=" + NameOf(gtk_window_get_default_widget(top)) +
                       " focus=" + NameOf(gtk_window_get_focus(top)) + " tab=";
    // Tab visits the focusable widgets of the window's focus chain (all of them where it has
    // none), each visible one once.
    std::vector<GtkWidget*> chained;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GList* chain = nullptr;
    GtkWidget* layout = gtk_bin_get_child(GTK_BIN(top));
    if (GTK_IS_CONTAINER(layout) && gtk_container_get_focus_chain(GTK_CONTAINER(layout), &chain)) {
      for (GList* item = chain; item; item = item->next) {
        chained.push_back(GTK_WIDGET(item->data));
        for (GtkWidget* inner : AllWidgets(GTK_WIDGET(item->data))) chained.push_back(inner);
      }
      g_list_free(chain);
    } else {
      chained = AllWidgets(window.Toplevel());
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    std::vector<std::string> names;
    for (GtkWidget* widget : chained)
      if (gtk_widget_get_visible(widget) && gtk_widget_get_can_focus(widget)) names.push_back(NameOf(widget));
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
    // The status and instruction lines let their text be selected.
    int selectable = 0;
    for (GtkWidget* widget : AllWidgets(window.Toplevel()))
      if (GTK_IS_LABEL(widget) && gtk_label_get_selectable(GTK_LABEL(widget))) ++selectable;
    text += " selectable=" + std::to_string(selectable);
    const gchar* icon = gtk_window_get_icon_name(top);
    text += std::string(" icon=") + (icon ? icon : "none");
    text += std::string(" closebox=") + (gtk_window_get_deletable(top) ? "1" : "0");
    return text;
  });
  EXPECT_EQ(described, std::string("default=Select focus=Select tab=Cancel,Create,Select selectable=2 icon=") +
                           Brindlet::BrindletWindow::kIconName + " closebox=0");
}

// The drop-down, the folder field, the buttons and the gap before Select have the dialog's widths,
// and the folder row and the button row its places, in dialog units of the window's font.
TEST(DialogWindow, WidthsFollowTheDialogUnits) {
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  const std::string described = InGtkChild(display.Name(), [] {
    using Window = Brindlet::BrindletWindow;
    Window window({{"Image file card.img", "/nonexistent/card.img", true}}, {});
    window.Show();
    Pump();
    GtkWidget* top = window.Toplevel();
    PangoFontMetrics* metrics = pango_context_get_metrics(gtk_widget_get_pango_context(top), nullptr, nullptr);
    const double unit = pango_font_metrics_get_approximate_char_width(metrics) / 4.0 / PANGO_SCALE;
    const double line =
        (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) / 8.0 / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    GtkWidget* cards = nullptr;
    GtkWidget* folder = nullptr;
    for (GtkWidget* widget : AllWidgets(top)) {
      if (GTK_IS_COMBO_BOX(widget)) cards = widget;
      if (GTK_IS_ENTRY(widget) && folder == nullptr && !gtk_widget_is_ancestor(widget, cards)) folder = widget;
    }
    GtkWidget* select = Find(top, "Select");
    if (!cards || !folder || !select) return std::string("widgets missing");
    GtkAllocation f, sel;
    gtk_widget_get_allocation(folder, &f);
    gtk_widget_get_allocation(select, &sel);
    // Each width as the nearest number of dialog units.
    const auto du = [unit](int pixels) { return std::to_string(static_cast<int>(pixels / unit + 0.5)); };
    const auto row = [line](int pixels) { return std::to_string(static_cast<int>(pixels / line + 0.5)); };
    const auto top_of = [&row](GtkWidget* widget) {
      GtkAllocation a;
      gtk_widget_get_allocation(widget, &a);
      return row(a.y);
    };
    return "cards=" + du(gtk_widget_get_allocated_width(cards)) + " folder=" + du(f.width) +
           " gap=" + du(sel.x - (f.x + f.width)) + " select=" + du(sel.width) +
           " cancel=" + du(gtk_widget_get_allocated_width(Find(top, "Cancel"))) +
           " create=" + du(gtk_widget_get_allocated_width(Find(top, "Create"))) + " rows=" + row(f.y) + "," +
           row(sel.y) + "," + top_of(Find(top, "Cancel")) + "," + top_of(Find(top, "Create"));
  });
  EXPECT_EQ(described, "cards=131 folder=163 gap=12 select=50 cancel=50 create=50 rows=48,48,118,118");
}

// Create with a card and a folder starts the run at once: no question comes first. The command
// here cannot start, so the run ends with the formatting failure and Exit in Create's place.
TEST(DialogWindow, CreateStartsTheRunWithoutAQuestion) {
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  const std::string folder = (dir / "image").string();
  const std::string described = InGtkChild(display.Name(), [&folder] {
    Brindlet::WindowOptions options;
    options.commandPath = "/nonexistent/brindlet";
    options.presetFolder = folder;
    Brindlet::BrindletWindow window({{"/dev/sdz  1.0 GiB  Test", "/nonexistent/sdz", false}}, options);
    window.Show();
    Pump();
    GtkWidget* top = window.Toplevel();
    static bool asked = false;
    // A question would hold Create in its own loop: answer it so that the test goes on.
    g_timeout_add(
        1000,
        [](gpointer) -> gboolean {
          GList* windows = gtk_window_list_toplevels();
          for (GList* item = windows; item; item = item->next)
            if (GTK_IS_MESSAGE_DIALOG(item->data)) {
              asked = true;
              gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
            }
          g_list_free(windows);
          return G_SOURCE_CONTINUE;
        },
        nullptr);
    GtkWidget* cards = nullptr;
    for (GtkWidget* widget : AllWidgets(top))
      if (GTK_IS_COMBO_BOX(widget)) cards = widget;
    if (cards == nullptr) return std::string("no drop-down");
    gtk_combo_box_set_active(GTK_COMBO_BOX(cards), 0);
    gtk_button_clicked(GTK_BUTTON(Find(top, "Create")));
    GtkWidget* exit = Find(top, "Exit");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!gtk_widget_get_visible(exit) && std::chrono::steady_clock::now() < deadline) gtk_main_iteration();
    return std::string("asked=") + (asked ? "1" : "0") + " ended=" + (gtk_widget_get_visible(exit) ? "1" : "0");
  });
  EXPECT_EQ(described, "asked=0 ended=1");
}

// A top-level window of the program with this title, or null.
GtkWindow* WindowTitled(const std::string& title) {
  GtkWindow* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    const gchar* name = gtk_window_get_title(GTK_WINDOW(item->data));
    if (name && title == name && gtk_widget_get_visible(GTK_WIDGET(item->data))) found = GTK_WINDOW(item->data);
  }
  g_list_free(windows);
  return found;
}

GtkWidget* FindOfType(GtkWidget* top, GType type) {
  for (GtkWidget* widget : AllWidgets(top))
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  return nullptr;
}

// Select opens the folder browser as a window owned by no other, so the dialog stays live while
// it is open; the picked folder goes into the folder field and becomes the current folder.
TEST(DialogWindow, TheFolderBrowserHasNoOwnerAndItsFolderBecomesTheCurrentOne) {
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  const std::string folder = fs::canonical(dir / "image").string();
  const std::string described = InGtkChild(display.Name(), [&folder] {
    Brindlet::BrindletWindow window({{"Image file card.img", "/nonexistent/card.img", true}}, {});
    window.Show();
    Pump();
    static std::string seen;
    static std::string wanted;
    wanted = folder;
    const guint answer = g_timeout_add(
        50,
        [](gpointer) -> gboolean {
          GtkWindow* browser = WindowTitled("Browse...");
          if (browser == nullptr) return G_SOURCE_CONTINUE;
          GtkWidget* chooser = FindOfType(GTK_WIDGET(browser), GTK_TYPE_FILE_CHOOSER);
          if (chooser == nullptr) return G_SOURCE_CONTINUE;
          if (seen.empty()) {
            seen = std::string("owner=") + (gtk_window_get_transient_for(browser) ? "1" : "0") +
                   " modal=" + (gtk_window_get_modal(browser) ? "1" : "0");
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), wanted.c_str());
          }
          gchar* current = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
          const bool there = current && wanted == current;
          g_free(current);
          if (!there) return G_SOURCE_CONTINUE;
          gtk_button_clicked(GTK_BUTTON(Find(GTK_WIDGET(browser), "_Select")));
          return G_SOURCE_REMOVE;
        },
        nullptr);
    gtk_button_clicked(GTK_BUTTON(Find(window.Toplevel(), "Select")));
    if (WindowTitled("Browse...")) g_source_remove(answer);
    GtkWidget* entry = nullptr;
    for (GtkWidget* widget : AllWidgets(window.Toplevel()))
      if (GTK_IS_ENTRY(widget) && !gtk_widget_get_ancestor(widget, GTK_TYPE_COMBO_BOX)) entry = widget;
    gchar* cwd = g_get_current_dir();
    const std::string text = seen + " field=" + (entry && folder == gtk_entry_get_text(GTK_ENTRY(entry)) ? "1" : "0") +
                             " cwd=" + (cwd && folder == cwd ? "1" : "0");
    g_free(cwd);
    return text;
  });
  EXPECT_EQ(described, "owner=0 modal=0 field=1 cwd=1");
}

// From Create to the end of the run the drop-down and Select do not react to the pointer, nor
// does any key reach them, except while the run copies the image (busy): then Select opens the
// browser again. The command here is a stand-in that waits for a file before each step.
TEST(DialogWindow, ARunHoldsTheDropDownAndSelectExceptWhileItCopies) {
  if (::access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed";
  VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  const fs::path command = dir / "stand-in";
  {
    std::ofstream script(command);
    script << "#!/bin/sh\n"
           << "echo 'status Formatting'\n"
           << "while [ ! -e '" << (dir / "copy").string() << "' ]; do sleep 0.05; done\n"
           << "echo 'busy 1'\n"
           << "while [ ! -e '" << (dir / "done").string() << "' ]; do sleep 0.05; done\n"
           << "echo 'busy 0'\necho 'end'\n";
  }
  fs::permissions(command, fs::perms::owner_all);
  const std::string folder = (dir / "image").string();
  const fs::path copyMark = dir / "copy", doneMark = dir / "done";
  const std::string described = InGtkChild(display.Name(), [&] {
    Brindlet::WindowOptions options;
    options.commandPath = command.string();
    options.presetFolder = folder;
    Brindlet::BrindletWindow window({{"Image file card.img", "/nonexistent/card.img", true}}, options);
    window.Show();
    GtkWidget* top = window.Toplevel();
    while (!gtk_widget_get_mapped(top)) gtk_main_iteration();
    Pump();
    GtkWidget* cards = FindOfType(top, GTK_TYPE_COMBO_BOX);
    GtkWidget* select = Find(top, "Select");
    // Whatever opens is counted and closed again, so that no nested loop holds the test.
    static int browsers = 0, popups = 0;
    static GtkWidget* dropDown = nullptr;
    dropDown = cards;
    g_timeout_add(
        50,
        [](gpointer) -> gboolean {
          if (GtkWindow* browser = WindowTitled("Browse...")) {
            ++browsers;
            gtk_button_clicked(GTK_BUTTON(Find(GTK_WIDGET(browser), "_Cancel")));
          }
          gboolean shown = FALSE;
          g_object_get(dropDown, "popup-shown", &shown, nullptr);
          if (shown) {
            ++popups;
            gtk_combo_box_popdown(GTK_COMBO_BOX(dropDown));
          }
          return G_SOURCE_CONTINUE;
        },
        nullptr);
    GdkWindow* surface = gtk_widget_get_window(top);
    const auto click = [&](GtkWidget* widget) {
      GtkAllocation a;
      gtk_widget_get_allocation(widget, &a);
      int x = 0, y = 0;
      gtk_widget_translate_coordinates(widget, top, a.width / 2, a.height / 2, &x, &y);
      int left = 0, upper = 0;
      gdk_window_get_origin(surface, &left, &upper);
      const std::string xdotool = "/usr/bin/xdotool mousemove " + std::to_string(left + x) + " " +
                                  std::to_string(upper + y) + " click 1";
      const bool sent = std::system(xdotool.c_str()) == 0;
      // xdotool has ended, so the server has made every event of the click: they are all here
      // once the round trip is done.
      gdk_display_sync(gdk_window_get_display(surface));
      Pump();
      return sent;
    };
    gtk_combo_box_set_active(GTK_COMBO_BOX(cards), 0);
    gtk_button_clicked(GTK_BUTTON(Find(top, "Create")));
    if (!click(select) || !click(cards)) return std::string("no input");
    if (std::system("/usr/bin/xdotool key Return") != 0) return std::string("no input");
    gdk_display_sync(gdk_window_get_display(surface));
    Pump();
    // The clicks and keys have been handled: a browser would have opened (and been counted) inside
    // their handling, and a drop-down opens its list at the press.
    gboolean shown = FALSE;
    g_object_get(cards, "popup-shown", &shown, nullptr);
    if (shown) ++popups;
    std::string text = "held: browsers=" + std::to_string(browsers) + " popups=" + std::to_string(popups);
    std::ofstream(copyMark.string()).put('\n');
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (browsers == 0 && std::chrono::steady_clock::now() < deadline) click(select);
    text += "; copying: browsers=" + std::to_string(browsers);
    std::ofstream(doneMark.string()).put('\n');
    GtkWidget* exit = Find(top, "Exit");
    while (!gtk_widget_get_visible(exit) && std::chrono::steady_clock::now() < deadline) gtk_main_iteration();
    text += std::string("; ended=") + (gtk_widget_get_visible(exit) ? "1" : "0");
    // After the run the drop-down opens its list again.
    click(cards);
    g_object_get(cards, "popup-shown", &shown, nullptr);
    if (shown) ++popups;
    text += " popups=" + std::to_string(popups);
    return text;
  });
  if (described == "no input") GTEST_SKIP() << "the X server takes no simulated input";
  EXPECT_EQ(described, "held: browsers=0 popups=0; copying: browsers=1; ended=1 popups=1");
}

#else

TEST(DialogWindow, PreparesACardImageThroughTheCommandAndShowsTheOutcome) {
  GTEST_SKIP() << "the dialog is not built (GTK 3 not found)";
}

#endif

}  // namespace
