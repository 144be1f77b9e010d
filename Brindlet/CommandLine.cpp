/*
 * Turns the argument list into one of two actions, printing the removable disks or erasing and
 * writing a target, and returns the exit code. Parse collects the options, then RunCommandLine
 * checks usage, the image folder, the target and the confirmation in that order. RecoveryCard is
 * not created until these have passed, so a refusal leaves the target untouched.
 */
#include "CommandLine.h"

#include "ImageFolder.h"
#include "LineDisplay.h"
#include "RecoveryCard.h"
#include "RecoveryTexts.h"

#include <sys/stat.h>

#include <map>

namespace Brindlet {
namespace {

struct Options {
  std::string command;
  std::map<std::string, std::string> values;
  bool yes = false;
  bool machine = false;
  bool valid = true;
};

// A bad argument does not stop the loop, but valid stays false once cleared. A repeated option
// keeps its last value.
Options Parse(const std::vector<std::string>& args) {
  Options options;
  if (args.empty()) {
    options.valid = false;
    return options;
  }
  options.command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that takes a value needs one after it: for "create --device" the bounds test fails
    // and the last branch marks the line invalid.
    if (a == "--yes") options.yes = true;
    else if (a == "--machine") options.machine = true;
    else if ((a == "--device" || a == "--image" || a == "--folder" || a == "--root") && i + 1 < args.size())
      options.values[a] = args[++i];
    else options.valid = false;
  }
  return options;
}

void Usage(std::ostream& err) {
  err << "usage: brindlet list [--root DIR]\n"
         "       brindlet create (--device /dev/sdX | --image FILE) --folder DIR [--yes] [--machine]\n";
}

int List(const DiskLister& lister, std::ostream& out) {
  for (const DiskInfo& disk : lister.ListRemovable())
    out << disk.devicePath << '\t' << FormatSize(disk.sizeBytes) << '\t' << (disk.model.empty() ? "-" : disk.model)
        << (disk.mounted ? "\tmounted" : "") << '\n';
  return ExitCode::Done;
}

// stat follows symbolic links, so a link to a regular file passes, while a device node, a
// directory or a missing path fails.
bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   IToolRunner& runner) {
  const Options options = Parse(args);
  const auto value = [&](const char* key) {
    const auto found = options.values.find(key);
    return found == options.values.end() ? std::string() : found->second;
  };
  const DiskLister lister(value("--root").empty() ? "/" : value("--root"));
  if (!options.valid) {
    Usage(err);
    return ExitCode::Refused;
  }
  if (options.command == "list") return List(lister, out);
  if (options.command != "create") {
    Usage(err);
    return ExitCode::Refused;
  }

  const std::string device = value("--device"), image = value("--image"), folder = value("--folder");
  // The two emptiness tests are equal when both targets are given or neither is, so exactly one is
  // required, plus a folder.
  if (device.empty() == image.empty() || folder.empty()) {
    Usage(err);
    return ExitCode::Refused;
  }
  // Without the boot file the card cannot start: refuse before anything is erased.
  if (!IsRegularFile(folder + "/" + kBootFile)) {
    err << "The image folder has no " << kBootFile << ": " << folder << '\n';
    return ExitCode::Refused;
  }
  if (!CheckImageFolder(folder)) err << Texts::kFilesMissing << " (" << FirstMissingFile(folder) << ")\n";

  std::string target = image;
  std::string description;
  if (!device.empty()) {
    // Find compares whole device paths, so a partition such as /dev/sdb1 is not found and gets the
    // same refusal as a fixed disk.
    const auto disk = lister.Find(device);
    if (!disk || !disk->removable) {
      err << "Refused: " << device << " is not a removable disk\n";
      return ExitCode::Refused;
    }
    if (disk->mounted) {
      err << "Refused: " << device << " holds a mounted file system\n";
      return ExitCode::Refused;
    }
    target = device;
    description = device + " (" + FormatSize(disk->sizeBytes) + ", " + (disk->model.empty() ? "unknown model" : disk->model) + ")";
  } else {
    if (!IsRegularFile(image)) {
      err << "Refused: " << image << " is not an image file (use --device for a card)\n";
      return ExitCode::Refused;
    }
    description = "image file " + image;
  }
  if (!options.yes) {
    // The question goes to err because out carries the display's lines; it is flushed before the
    // read blocks.
    err << "All data on " << description << " will be erased. Type YES to continue: " << std::flush;
    std::string answer;
    // At end of input the answer stays empty, which counts as not confirmed, as does "yes" in
    // small letters.
    std::getline(in, answer);
    if (answer != "YES") {
      err << "Not confirmed; nothing was changed.\n";
      return ExitCode::NotConfirmed;
    }
  }
  LineDisplay display(out, options.machine);
  RecoveryCard card(runner, SystemTools::Find());
  return card.Create(target, folder, display) ? ExitCode::Done : ExitCode::RunFailed;
}

}  // namespace Brindlet
