/*
 * Runs the three NTRIP commands of yq-tool and turns their outcome into an exit code. RunNetGroup
 * picks the command by the first argument, ParseOptions fills a NetOptions from the rest, and
 * Client or Server ties a worker to a file-backed destination or source. RunUntil then drives
 * either worker the same way: block the signals, start, wait, stop. Bad arguments give 2, an
 * unreadable input file or a failed table request gives 1.
 */
#include "NetGroup.h"

#include "NetworkServices/Ntrip/NtripClient.h"
#include "NetworkServices/Ntrip/NtripServer.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>

namespace YqTool {

const char* const kNetUsage =
    "net ntrip-client|ntrip-table|ntrip-server <host:port> [<mount>] [--user U] [--password-file F] "
    "[--version 1|2] [--output F] [--input F]";

namespace {

struct NetOptions {
  Ntrip::NtripSettings settings;
  std::string output;
  std::string input;
};

bool ParseOptions(const std::vector<std::string>& args, bool withMount, NetOptions& options,
                  std::ostream& err) {
  std::size_t i = 1;
  // args[0] is the command name, so an address needs two entries and a mount three. The check must
  // stay ahead of the args[i++] reads.
  if (args.size() < (withMount ? 3u : 2u)) return false;
  const std::string& address = args[i++];
  // The last colon splits the address, so "::1:2101" gives host "::1" and port 2101.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return false;
  options.settings.host = address.substr(0, colon);
  try {
    // std::stoi throws when there is no number or it does not fit an int; both become a usage
    // error.
    options.settings.port = std::stoi(address.substr(colon + 1));
  } catch (const std::exception&) {
    return false;
  }
  // A table request takes no mount argument and asks for the root path instead.
  options.settings.mountPoint = withMount ? args[i++] : "/";
  for (; i + 1 < args.size(); i += 2) {
    const std::string& name = args[i];
    const std::string& value = args[i + 1];
    if (name == "--user") {
      options.settings.user = value;
    } else if (name == "--password-file") {
      std::ifstream in(value);
      if (!std::getline(in, options.settings.password)) {
        err << "yq-tool net: cannot read the password file\n";
        return false;
      }
    } else if (name == "--version") {
      if (value != "1" && value != "2") return false;
      options.settings.version = value == "2" ? 2 : 1;
    } else if (name == "--output") {
      options.output = value;
    } else if (name == "--input") {
      options.input = value;
    } else {
      return false;
    }
  }
  // Options are read in pairs, so a name without a value leaves i one short: with four arguments
  // and i at 3 the loop does not run, and 3 != 4 refuses the line.
  return i == args.size();
}

class FileDestination : public Util::IDataDestination {
 public:
  explicit FileDestination(const std::string& path) {
    // Without a path the file stays closed, and Write drops the bytes but still reports 1.
    if (!path.empty()) file_.open(path, std::ios::binary | std::ios::trunc);
  }
  int Write(const std::vector<unsigned char>& data) override {
    if (data.empty()) return 0;
    if (file_.is_open())
      file_.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    file_.flush();
    return 1;
  }
  int GetType() override { return 0; }

 private:
  std::ofstream file_;
};

// Gives the file's bytes once, then nothing.
class FileSource : public Util::IDataSource {
 public:
  explicit FileSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    std::lock_guard<std::mutex> guard(lock_);
    // An empty file counts as already given, so it never yields a block.
    if (given_ || bytes_.empty()) {
      const timespec pause{0, static_cast<long>(timeoutMs) * 1000000L};
      nanosleep(&pause, nullptr);
      return 0;
    }
    out.assign(bytes_.begin(), bytes_.end());
    given_ = true;
    return 1;
  }
  int GetType() override { return 0; }

 private:
  std::mutex lock_;
  std::string bytes_;
  bool given_ = false;
};

// Runs the worker, printing every state, until a signal or until `done` holds.
template <class Done>
void RunUntil(Ntrip::NtripWorker& worker, std::ostream& out, Done done) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigset_t previous;
  // Blocked before Start because new threads inherit the mask. SIGINT and SIGTERM then stay
  // pending for sigtimedwait below instead of ending the process.
  pthread_sigmask(SIG_BLOCK, &signals, &previous);
  std::mutex printLock;
  worker.SetStateObserver([&](Ntrip::NtripState state) {
    std::lock_guard<std::mutex> guard(printLock);
    out << Ntrip::GetStateText(state) << std::endl;
  });
  worker.Start();
  const timespec slice{0, 200000000L};
  while (!done()) {
    // A signal ends the wait at once; a timeout returns -1, so `done` is asked about five times a
    // second.
    if (sigtimedwait(&signals, nullptr, &slice) > 0) break;
  }
  worker.Stop();
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

int Client(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool table) {
  NetOptions options;
  if (!ParseOptions(args, !table, options, err)) {
    err << "usage: yq-tool " << kNetUsage << "\n";
    return 2;
  }
  FileDestination destination(options.output);
  Ntrip::NtripClient client(options.settings, destination);
  bool failed = false;
  RunUntil(client, out, [&] {
    // A streaming client has no end of its own; a signal stops it.
    if (!table) return false;
    const auto state = client.GetState();
    // While the table is awaited, a state other than Init, Connecting or Connected counts as
    // failure and ends the run.
    failed = state != Ntrip::NtripState::Connected && state != Ntrip::NtripState::Connecting &&
             state != Ntrip::NtripState::Init;
    return failed || client.GetSourceTable().complete;
  });
  if (!table) return 0;
  for (const auto& mount : client.GetSourceTable().MountPoints()) out << mount << "\n";
  return failed ? 1 : 0;
}

int Server(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  NetOptions options;
  // ParseOptions treats --input as optional, so the server command checks for it here.
  if (!ParseOptions(args, true, options, err) || options.input.empty()) {
    err << "usage: yq-tool " << kNetUsage << "\n";
    return 2;
  }
  std::ifstream in(options.input, std::ios::binary);
  if (!in) {
    err << "yq-tool net: cannot read " << options.input << "\n";
    return 1;
  }
  // The whole file is read into memory. The extra parentheses keep the compiler from reading this
  // line as a function declaration.
  FileSource source(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  Ntrip::NtripServer server(options.settings, source);
  RunUntil(server, out, [] { return false; });
  return 0;
}

}  // namespace

int RunNetGroup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "ntrip-client") return Client(args, out, err, false);
  if (!args.empty() && args[0] == "ntrip-table") return Client(args, out, err, true);
  if (!args.empty() && args[0] == "ntrip-server") return Server(args, out, err);
  err << "usage: yq-tool " << kNetUsage << "\n";
  return 2;
}

}  // namespace YqTool
