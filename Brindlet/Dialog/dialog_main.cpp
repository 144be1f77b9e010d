// brindlet-dialog: the recovery tool's window. Options (for image preparation and tests):
// --image FILE offers a card image file, --root DIR reads disks from another sysfs root,
// --folder DIR chooses the image folder, --autorun presses Create on the first entry,
// --screenshot FILE saves the window after the run and quits.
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
  std::string root = "/";
  std::vector<Brindlet::CardChoice> images;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--image" && hasValue) {
      const std::string file = argv[++i];
      images.push_back({"Image file " + file, file, true});
    } else if (a == "--root" && hasValue) root = argv[++i];
    else if (a == "--folder" && hasValue) options.presetFolder = argv[++i];
    else if (a == "--screenshot" && hasValue) options.screenshotPath = argv[++i];
    else if (a == "--autorun") options.autoRun = true;
  }
  std::vector<Brindlet::CardChoice> cards = Brindlet::RemovableCardChoices(Brindlet::DiskLister(root));
  cards.insert(cards.end(), images.begin(), images.end());
  Brindlet::BrindletWindow window(std::move(cards), options);
  window.Show();
  gtk_main();
  return window.ExitStatus();
}
