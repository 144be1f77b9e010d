/*
 * Dispatches the `screens` commands: the first argument picks listing, shooting or checking, and
 * the rest goes to the chosen handler. Results go to one stream, and usage text and errors to the
 * other. The handlers here return 0 for success, 1 for failed work and 2 for bad arguments.
 */
#include "ScreensGroup.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "Platform/kp4_wince/ProgramModules.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenGallery.h"
#include "ScreenShooter.h"
#include "ScreensCheckCommand.h"

namespace YqTool {

const char* const kScreensUsage =
    "screens list | shoot [--out DIR] [--ids A,B,...] [--reversed] | check [--ids A,B,...] [--jobs N] "
    "[--widened] [--orders forward|reversed|both] [--reviewed FILE] [--sourceless FILE] [--out DIR]";

// Appends to ids without clearing it, so a repeated `--ids` adds to the earlier ones. "10,,12",
// "-5" and "1 2" are refused, while "10," passes because getline yields no item after a final
// comma. Ids read before a bad item stay in the list.
bool ParseScreenIds(const std::string& text, std::vector<int>& ids) {
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    // Nine digits at most keep the value within a 32-bit int (999999999 < 2147483647), so atoi
    // cannot overflow.
    if (item.empty() || item.size() > 9 || item.find_first_not_of("0123456789") != std::string::npos) return false;
    ids.push_back(std::atoi(item.c_str()));
  }
  return !ids.empty();
}

namespace {

namespace fs = std::filesystem;

int List(std::ostream& out) {
  // The screens the program registers at its start besides the static ones.
  AppStartup::RegisterStandInScreens();
  for (const auto& [id, registration] : KP4ScreensFactory::Instance()->GetRegistrations())
    out << id << "\t" << registration.title.ToUtf8() << "\n";
  return 0;
}

int Shoot(const Arguments& args, std::ostream& out, std::ostream& err) {
  fs::path folder = "screens";
  std::vector<int> ids;
  ShootHooks hooks;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An `--out` with no value after it fails this test and ends in the usage branch.
    if (args[i] == "--out" && i + 1 < args.size()) {
      folder = args[++i];
    } else if (args[i] == "--reversed") {
      hooks.reversed = true;
    } else if (args[i] == "--ids" && i + 1 < args.size() && ParseScreenIds(args[i + 1], ids)) {
      ++i;
    } else {
      err << "usage: yq-tool " << kScreensUsage << "\n";
      return 2;
    }
  }
  std::error_code failed;
  folder = fs::absolute(folder, failed);
  fs::create_directories(folder, failed);
  if (failed) {
    err << "cannot make " << folder.string() << ": " << failed.message() << "\n";
    return 1;
  }
  std::string startError;
  const std::vector<ScreenShot> shots =
      ShootScreens(ids, folder, fs::read_symlink("/proc/self/exe").string(), startError, hooks);
  if (!startError.empty()) err << startError << "\n";
  int failures = 0;
  for (const ScreenShot& shot : shots) {
    out << shot.screenId << "\t" << shot.state << "\t" << (shot.file.empty() ? "-" : shot.file);
    // An error takes the fourth column ahead of a note, and only errors affect the exit code.
    if (!shot.error.empty()) {
      ++failures;
      out << "\t" << shot.error;
    } else if (!shot.note.empty()) {
      out << "\t" << shot.note;
    }
    out << "\n";
  }
  // The index is written even when some shots failed.
  if (!WriteGallery(folder / "index.html", shots)) {
    err << "cannot write " << (folder / "index.html").string() << "\n";
    return 1;
  }
  out << "index " << (folder / "index.html").string() << "\n";
  return failures == 0 && startError.empty() ? 0 : 1;
}

}  // namespace

int RunScreensGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "list") return List(out);
  if (!args.empty() && args[0] == "shoot") return Shoot(Arguments(args.begin() + 1, args.end()), out, err);
  if (!args.empty() && args[0] == "check") return RunScreensCheck(Arguments(args.begin() + 1, args.end()), out, err);
  err << "usage: yq-tool " << kScreensUsage << "\n";
  return 2;
}

}  // namespace YqTool
