/*
 * Turns the command line into a pppd configuration and a dial entry, then writes the entry's
 * files, dials with it once, or reads back the state of a link. The entry and dial commands share
 * one option parser and both prepare the entry first, since the dial refers to it only by name.
 * The status command takes no part in that: it reads the link status kept in the given folder, so
 * it can run in another process than the dial.
 */
#include "GprsTool.h"

#include "DialUp/LinkStatusFile.h"
#include "DialUp/PppdDialUp.h"
#include "Devices/CommunicationDevices/Gprs/GprsStateText.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace YqTool {

const char* const kGprsUsage =
    "  devices gprs-entry --out DIR --device TTY [--apn A] [--pdp-id N] [--user U] [--no-pap] [--no-chap]\n"
    "  devices gprs-dial (gprs-entry options) [--password-env VAR] [--pppd PATH] [--chat PATH] [--seconds S]\n"
    "  devices gprs-status --out DIR";

namespace {

// Holds the name of the environment variable, not the password, so the secret is fetched only in
// the dial command and stays out of the entry.
struct GprsOptions {
  Host::DialUp::PppdConfig config;
  Host::DialUp::DialEntry entry;
  std::string passwordVariable;
  int seconds = 0;
};

// Fills the options from args[1] on; args[0] is the command's own name and leads the error
// messages. A repeated option overwrites the earlier value. On false the reason has already been
// written and the caller returns 2.
bool ParseOptions(const Arguments& args, GprsOptions& options, std::ostream& err) {
  options.entry.apn = "internet";
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--no-pap") {
      options.entry.papAllowed = false;
      continue;
    }
    if (name == "--no-chap") {
      options.entry.chapAllowed = false;
      continue;
    }
    // The two flags without a value are dealt with above, so whatever gets here needs a following
    // argument, even an unknown name in last place.
    if (i + 1 >= args.size()) {
      err << args[0] << ": " << name << " needs a value\n";
      return false;
    }
    const std::string& value = args[++i];
    if (name == "--out") options.config.folder = value;
    else if (name == "--device") options.entry.device = value;
    else if (name == "--apn") options.entry.apn = value;
    else if (name == "--pdp-id") options.entry.pdpId = value;
    else if (name == "--user") options.entry.user = value;
    else if (name == "--password-env") options.passwordVariable = value;
    else if (name == "--pppd") options.config.pppdProgram = value;
    else if (name == "--chat") options.config.chatProgram = value;
    else if (name == "--seconds") {
      // Text that is no number, or one too large for int, throws and becomes -1, so it fails the
      // same range check as a negative value; 0 to 86400 pass.
      try {
        options.seconds = std::stoi(value);
      } catch (...) {
        options.seconds = -1;
      }
      if (options.seconds < 0 || options.seconds > 24 * 3600) {
        err << args[0] << ": bad --seconds\n";
        return false;
      }
    } else {
      err << args[0] << ": unknown option " << name << "\n";
      return false;
    }
  }
  // Only the folder and the device have no default, so these two are what a caller must give.
  if (options.config.folder.empty() || options.entry.device.empty()) {
    err << "usage:\n" << kGprsUsage << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunGprsEntryCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  GprsOptions options;
  if (!ParseOptions(args, options, err)) return 2;
  Host::DialUp::PppdDialUp dialUp(options.config);
  if (!dialUp.PrepareEntry(options.entry)) {
    err << "gprs-entry: refused (APN, PDP id, user name, device or folder not well formed) or not written\n";
    return 1;
  }
  out << dialUp.PeerFilePath(options.entry.name) << "\n" << dialUp.ChatScriptPath(options.entry.name) << "\n";
  return 0;
}

int RunGprsDialCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  GprsOptions options;
  if (!ParseOptions(args, options, err)) return 2;
  std::string password;
  if (!options.passwordVariable.empty()) {
    // getenv gives null for a variable that is not set; the dial then goes ahead with an empty
    // password.
    const char* value = std::getenv(options.passwordVariable.c_str());
    password = value ? value : "";
  }
  Host::DialUp::PppdDialUp dialUp(options.config);
  if (!dialUp.PrepareEntry(options.entry)) {
    err << "gprs-dial: the entry was refused or not written\n";
    return 1;
  }
  const auto outcome = dialUp.Dial(options.entry.name, password);
  // The state is read and printed before the outcome is looked at, so a failed dial also shows
  // where it ended.
  int state = Host::DialUp::kDisconnected;
  dialUp.GetState(outcome.handle, &state);
  out << "state " << Util::WideToUtf8(Gprs::StateText(state)) << "\n";
  if (!outcome.connected) {
    out << "error " << outcome.error << "\n";
    return 1;
  }
  // Blocks this thread for the whole holding time; with the default of 0 the hang-up follows at
  // once.
  std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
  // The result only chooses the printed word: once the link was up the command returns 0, whether
  // or not there was still something to hang up.
  const bool hungUp = dialUp.HangUp(outcome.handle);
  dialUp.GetState(outcome.handle, &state);
  out << "hang-up " << (hungUp ? "done" : "not needed") << "\nstate " << Util::WideToUtf8(Gprs::StateText(state))
      << "\n";
  return 0;
}

int RunGprsStatusCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3 || args[1] != "--out") {
    err << "usage:\n  devices gprs-status --out DIR\n";
    return 2;
  }
  Host::DialUp::LinkStatus status;
  if (!Host::DialUp::ReadLinkStatus(args[2], "GPRS", status)) {
    out << "no link started\n";
    return 1;
  }
  out << "state " << Util::WideToUtf8(Gprs::StateText(status.state)) << "\npppd " << status.pid
      << (status.running ? " running" : " ended") << "\n";
  // A link that is known but not connected gives 1, the same code as no link at all; the printed
  // text tells them apart.
  return status.state == Host::DialUp::kConnected ? 0 : 1;
}

}  // namespace YqTool
