// brindlet-dialog: the recovery tool's window. It takes no arguments of its own (GTK's display
// options aside) and ends with 0 when the window closes.
#include "BrindletWindow.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace {

std::string CommandBesideThisProgram() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "/usr/bin/brindlet";
  std::string self(path, std::size_t(n));
  return self.substr(0, self.rfind('/') + 1) + "brindlet";
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  Brindlet::WindowOptions options;
  options.commandPath = CommandBesideThisProgram();
  Brindlet::BrindletWindow window(Brindlet::RemovableCardChoices(Brindlet::DiskLister("/")), options);
  window.Show();
  gtk_main();
  return 0;
}
