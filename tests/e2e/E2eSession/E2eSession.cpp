#include "E2eSession/E2eSession.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace E2e {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The settings group every start of the program is in.
constexpr char kGroupSection[] = "F2";
// The simulated board's serial number, which names its settings file.
constexpr char kBoardSerialNumber[] = "SIM00000001";

// A loopback port on which nothing listens: what the program's outside services (update, help
// desk, Internet probe) are pointed at when a scenario brings no simulator of its own.
constexpr char kNowhereHost[] = "127.0.0.1:9";
constexpr char kNowhere[] = "http://127.0.0.1:9/cgi-bin/wqgnss/cgi";

// A bound for a file the program writes to show up; polled, since the program is another process.
constexpr auto kPollStep = std::chrono::milliseconds(20);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The environment of the test with the program's own variables replaced.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& set) {
  static const std::set<std::string> dropped = {"DISPLAY",      "YQ_PROGRAM_DIR", "YQ_NAND_ROOT",   "YQ_SDCARD_ROOT",
                                                "YQ_DATA_DIR",  "YQ_GEODATA_DIR", "YQ_REGISTRY_FILE", "YQ_PORT_MAP"};
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (!dropped.count(name) && !set.count(name)) result.push_back(text);
  }
  for (const auto& [name, value] : set) result.push_back(name + "=" + value);
  return result;
}

// Starts the program with standard output and error in `log`; -1 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const fs::path& log) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// The exit code (-1 for a signal, whose number goes to `signal`); -2 while the process still runs
// after the wait.
int WaitExit(pid_t pid, std::chrono::milliseconds limit, int* signal = nullptr) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (signal) *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (done < 0 || Clock::now() >= deadline) return done < 0 ? -1 : -2;
    std::this_thread::sleep_for(kPollStep);
  }
}

// Ends a child by its id: SIGTERM, and SIGKILL when it is still there after the bound (then
// `signal` says SIGKILL).
int EndChild(pid_t pid, std::chrono::milliseconds limit, int* signal = nullptr) {
  ::kill(pid, SIGTERM);
  const int code = WaitExit(pid, limit, signal);
  if (code != -2) return code;
  ::kill(pid, SIGKILL);
  WaitExit(pid, std::chrono::milliseconds(10000));
  if (signal) *signal = SIGKILL;
  return -1;
}

// The settings the program keeps in the connected board's own file (their ids' prefixes).
bool IsReceiverSetting(const std::string& line) {
  for (const char* prefix : {"Stng/Gnss/", "Stng/Gnss_Advanced/", "Stng/Communication/", "Stng/Antenna/"})
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size() && !text.empty()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

}  // namespace

E2eSession::E2eSession(SessionOptions options) : options_(std::move(options)) {
  std::string pattern = (fs::temp_directory_path() / "yq-e2e-XXXXXX").string();
  root_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

E2eSession::~E2eSession() {
  alive_.reset();
  Stop();
  std::error_code ignored;
  if (!root_.empty() && !std::getenv("YQ_E2E_KEEP_ROOT")) fs::remove_all(root_, ignored);
  if (!card_.empty()) fs::remove_all(card_, ignored);
}

fs::path E2eSession::DataFolder() const { return root_ / "Mounted Volume" / "YQ Data"; }

fs::path E2eSession::ProgramFolder() const { return root_ / "program"; }

// The program writes files of its own run beside itself (the transformation tool's request and
// answer, its kit log, a thread report), as it may on a device where one copy runs. The walks run
// side by side from one build, so each program gets a folder of its own that links to every file
// of the built one and holds its own run files: two walks asking the tool at once would otherwise
// each read the other's answer.
bool E2eSession::MakeProgramFolder(std::string& error) const {
  const fs::path built = fs::path(E2E_YQ_PROGRAM).parent_path();
  static const std::set<std::string> ownFiles = {"intrans.txt", "outtrans.txt", "GUILIANI_KP4.log", "kp4_dump.txt"};
  std::error_code failed;
  fs::create_directories(ProgramFolder(), failed);
  for (const fs::directory_entry& entry : fs::directory_iterator(built, failed)) {
    const fs::path link = ProgramFolder() / entry.path().filename();
    if (ownFiles.count(entry.path().filename().string()) || fs::is_symlink(link)) continue;
    fs::create_symlink(entry.path(), link, failed);
    if (failed) break;
  }
  if (failed) error = "no program folder of the session's own: " + failed.message();
  return !failed;
}

bool E2eSession::Start(std::string& error) {
  if (root_.empty()) {
    error = "no temporary device root";
    return false;
  }
  fs::create_directories(DataFolder());
  fs::create_directories(root_ / "run");
  if (!MakeProgramFolder(error)) return false;
  {
    std::ofstream ini(DataFolder() / "KP4Settings.ini");
    ini << "[Common]\n"
        << "Stng/Common/System/Debug=on\n";
    for (const std::string& line : options_.commonSettings) ini << line << "\n";
    ini << "\n[" << kGroupSection << "]\n"
        << "Stng/RemoteControl/Server/NetServerConnectionType=Internet\n"
        << "Stng/RemoteControl/Server/TCP/Address=127.0.0.1\n"
        << "Stng/RemoteControl/Server/TCP/Port=" << ServicePort() << "\n"
        << "Stng/Gnss/ReceiverName=" << options_.receiverName << "\n";
    // The update service and the Internet probe point at a loopback port where nothing listens
    // unless the scenario gives its own simulator: the built-in host lies beyond the machine.
    const auto given = [this](const std::string& id) {
      for (const std::string& line : options_.settings)
        if (line.compare(0, id.size() + 1, id + "=") == 0) return true;
      return false;
    };
    if (!given("Stng/Support/UpdateFirmware/ServiceAddress"))
      ini << "Stng/Support/UpdateFirmware/ServiceAddress=" << kNowhere << "\n";
    if (!given("Stng/Support/UpdateFirmware/ProbeAddress"))
      ini << "Stng/Support/UpdateFirmware/ProbeAddress=" << kNowhereHost << "\n";
    for (const std::string& line : options_.settings) ini << line << "\n";
  }
  {
    // The receiver's own settings (its name among them) come from the settings file of the
    // connected board, named after its serial number, once the board has answered.
    fs::create_directories(DeviceSettingsFile().parent_path());
    std::ofstream device(DeviceSettingsFile());
    device << "[" << kGroupSection << "]\nStng/Gnss/ReceiverName=" << options_.receiverName << "\n";
    // A receiver setting of the scenario goes there as well: the value of the main file holds
    // only until the board has answered, then the board's file (or the default) takes over, and
    // a walk that reads the setting later would find the default.
    for (const std::vector<std::string>* lines : {&options_.commonSettings, &options_.settings})
      for (const std::string& line : *lines)
        if (IsReceiverSetting(line)) device << line << "\n";
  }
  if (options_.storageCard) {
    std::string pattern = "/dev/shm/yq-e2e-card-XXXXXX";
    std::error_code failed;
    if (::mkdtemp(pattern.data()) != nullptr) card_ = pattern;
    if (!card_.empty()) fs::create_directory_symlink(card_, root_ / "Storage Card", failed);
    if (card_.empty() || failed) {
      error = "no storage card medium under /dev/shm";
      return false;
    }
  }
  if (options_.prepareRoot && !options_.prepareRoot(root_)) {
    error = "the device root could not be prepared";
    return false;
  }
  if (!StartPeripheral(error) || !StartCommBoard(error) || !StartBoard(error)) return false;
  if (options_.boardStarted && !options_.boardStarted(root_)) {
    error = "the board's preparation failed";
    return false;
  }
  if (!StartProgram(error)) return false;
  if (!AwaitLoopAndDial(error)) {
    error += "\n" + TraceTail();
    return false;
  }
  // The extended mode reaches the menus through its mapper, which the program runs with the others
  // after its loop has started (seconds later on a loaded machine): a walk that opened "System"
  // before then found it without the service entries.
  if (std::find(options_.settings.begin(), options_.settings.end(), "Stng/Temporary/System/ExtendedMode=on") !=
          options_.settings.end() &&
      !WaitForTrace("Post execute ExtendedModeMapper", StartMsLeft())) {
    error = "the program did not apply its extended mode\n" + TraceTail();
    return false;
  }
  if (!AwaitReady(error)) {
    error += "\n" + TraceTail();
    return false;
  }
  return true;
}

int E2eSession::StartMsLeft() const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(startDeadline_ - Clock::now()).count();
  return left > 0 ? int(left) : 0;
}

bool E2eSession::AwaitReady(std::string& error) {
  // The walk begins once the program says it is ready, however long its start took on this
  // machine: a first command sent earlier met a screen still being built or a board not yet
  // answering, and failed for no reason of the walk's.
  if (options_.awaitBoard && !WaitForBoard(StartMsLeft())) {
    error = ProgramRunning() ? "YQ did not take the board as working within the start's bound"
                             : "YQ ended during its start";
    return false;
  }
  if (!link_ || options_.readyScreen == 0) return true;
  // The host answers only once the interface has settled (or says it could not wait for it):
  // asked again until it reports the main screen.
  ScreenSeen seen;
  for (;;) {
    const int left = StartMsLeft();
    seen = SeeScreen(std::max(left, 1));
    if (seen.id == options_.readyScreen) return true;
    if (!ProgramRunning()) {
      error = "YQ ended during its start";
      return false;
    }
    if (StartMsLeft() == 0) break;
    std::this_thread::sleep_for(kPollStep);
  }
  error = "YQ did not show its main screen (" + std::to_string(options_.readyScreen) +
          ") within the start's bound; the screen: " + Describe(seen);
  return false;
}

E2eSession::ScreenSeen E2eSession::SeeScreen(int waitMs) {
  ScreenSeen seen;
  if (!link_) {
    seen.failure = "no connection";
    return seen;
  }
  const CommandResult ids = link_->Execute("GetControlsIds", waitMs);
  if (!ids.answered || ids.errorCode != 0) {
    seen.failure = "GetControlsIds: " + ids.Describe();
    return seen;
  }
  // Only screens carry the property "Id" (their registry title).
  for (const std::string& id : Lines(ids.text)) {
    const CommandResult title = link_->Execute("GetControlPropertyValue(" + Quoted(id) + ", \"Id\")", waitMs);
    if (!title.answered) {
      seen.failure = "GetControlPropertyValue: " + title.Describe();
      return seen;
    }
    if (title.errorCode != 0) continue;
    seen.object = id;
    seen.title = title.text;
    const auto& screens = ScreenIdsByTitle();
    const auto found = screens.find(title.text);
    seen.id = found == screens.end() ? 0 : found->second;
    return seen;
  }
  seen.failure = "no control carries a screen's \"Id\" (between two screens)";
  return seen;
}

std::string E2eSession::Describe(const ScreenSeen& screen) const {
  if (!screen.failure.empty()) return "unknown (" + screen.failure + ")";
  return std::to_string(screen.id) + " \"" + screen.title + "\" (object \"" + screen.object + "\")";
}

std::string E2eSession::FailureContext() {
  std::string text;
  if (ProgramRunning()) {
    // Short waits: the context of a failure must not hold the walk much longer than the failure.
    text = "the screen shown: " + Describe(SeeScreen(5000)) + "\n";
  } else {
    text = "YQ is not running (exit status " + std::to_string(programStatus_) + ")\n";
  }
  return text + "the end of YQ's trace:\n" + TraceTail();
}

std::string E2eSession::TraceTail(std::size_t lines) const {
  const std::string trace = Trace();
  std::size_t at = trace.size();
  for (std::size_t seen = 0; at > 0 && seen <= lines;)
    if (trace[--at] == '\n') ++seen;
  std::istringstream in(trace.substr(at));
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) text += "  " + line + "\n";
  }
  return text.empty() ? "  (empty)\n" : text;
}

bool E2eSession::AwaitLoopAndDial(std::string& error) {
  if (!options_.awaitDial || options_.servicePort) {
    // The program is up once its loop runs.
    if (WaitForTrace("Starting application...", StartMsLeft())) return true;
    error = ProgramRunning() ? "YQ did not reach its loop" : "YQ ended during its start";
    return false;
  }
  // The check may dial while the program is still starting; a dial whose handshake the
  // program gave up meanwhile is followed by the next check's.
  while (Clock::now() < startDeadline_) {
    if (!ProgramRunning()) {
      error = "YQ ended during its start";
      return false;
    }
    link_ = listener_.AwaitDevice(250, error);
    if (!link_) continue;
    // The remote-control host can dial before the program's loop runs; keys and taps sent
    // before that reach a screen that is not shown yet.
    if (WaitForTrace("Starting application...", StartMsLeft())) return true;
    error = ProgramRunning() ? "YQ dialled but did not reach its loop" : "YQ ended during its start";
    return false;
  }
  error = "YQ did not dial: " + error;
  return false;
}

bool E2eSession::StartBoard(std::string& error) {
  const std::string scenario =
      options_.boardScenario.empty()
          ? std::string(E2E_BOARD_SCENARIO)
          : (std::filesystem::path(E2E_BOARD_SCENARIO).parent_path() / options_.boardScenario).string();
  std::vector<std::string> arguments = {
      E2E_GNSS_BOARD_SIM, "--scenario", scenario, "--sharedmem", "GTA1=/dev/ser/b", "--sharedmem",
      "GTA2=/dev/ser/c",  "--sharedmem", "GTA3=/dev/ser/a", "--port",      "/dev/tcpcl/a",
      "--transcript",     (root_ / "board-transcript.txt").string()};
  arguments.insert(arguments.end(), options_.boardArguments.begin(), options_.boardArguments.end());
  board_ = Spawn(arguments, ChildEnvironment({{"YQ_DEVICE_ROOT", root_.string()}}), root_ / "board.txt");
  if (board_ < 0) {
    error = "the board simulator could not be started";
    return false;
  }
  // The board is there once it has made its three channels.
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    if (fs::exists(root_ / "run" / "GTA1") && fs::exists(root_ / "run" / "GTA2") && fs::exists(root_ / "run" / "GTA3"))
      return true;
    if (WaitExit(board_, std::chrono::milliseconds(0)) != -2) {
      board_ = -1;
      error = "the board simulator ended: " + ReadFile(root_ / "board.txt");
      return false;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  error = "the board simulator made no channels";
  return false;
}

namespace {
// Starts a simulator whose first output line ends with the path of the device it offers, and
// reads that path.
bool SpawnDeviceSimulator(const std::vector<std::string>& arguments, const fs::path& root, const fs::path& log,
                          pid_t& pid, std::string& device, std::string& error) {
  pid = Spawn(arguments, ChildEnvironment({{"YQ_DEVICE_ROOT", root.string()}}), log);
  if (pid < 0) {
    error = "the simulator " + arguments.front() + " could not be started";
    return false;
  }
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    const std::string output = ReadFile(log);
    const std::size_t end = output.find('\n');
    if (end != std::string::npos) {
      const std::string line = output.substr(0, end);
      const std::size_t blank = line.find_last_of(' ');
      device = blank == std::string::npos ? line : line.substr(blank + 1);
      if (!device.empty() && device.front() == '/') return true;
      error = "the simulator printed no device: " + output;
      return false;
    }
    if (WaitExit(pid, std::chrono::milliseconds(0)) != -2) {
      pid = -1;
      error = "the simulator ended: " + output;
      return false;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  error = "the simulator printed no device";
  return false;
}

// Whether a port map ("NAME=PATH;...") names the port.
bool PortMapNames(const std::string& map, const std::string& port) {
  std::istringstream entries(map);
  for (std::string entry; std::getline(entries, entry, ';');) {
    const std::size_t equals = entry.find('=');
    std::string name = entry.substr(0, equals);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    if (name == port) return true;
  }
  return false;
}

constexpr char kCommBoardPort[] = "COM2";
}  // namespace

bool E2eSession::StartPeripheral(std::string& error) {
  if (options_.peripheral.empty()) return true;
  return SpawnDeviceSimulator(options_.peripheral, root_, root_ / "peripheral.txt", peripheral_, peripheralDevice_,
                              error);
}

bool E2eSession::CommBoardPortGiven() const {
  if (!options_.peripheral.empty() && options_.peripheralPort == kCommBoardPort) return true;
  const auto map = options_.programEnvironment.find("YQ_PORT_MAP");
  return map != options_.programEnvironment.end() && PortMapNames(map->second, kCommBoardPort);
}

bool E2eSession::StartCommBoard(std::string& error) {
  if (!options_.commBoard || CommBoardPortGiven()) return true;
  // The board's clock runs high from the start: the detection then finds it at its second rate
  // (about 8 s once), and each later command costs tens of milliseconds instead of the second and
  // a half of 600 baud, which the walks paid on every module switch, query and version read.
  const fs::path scenario = root_ / "comboard-scenario.txt";
  std::ofstream(scenario) << "clock high\n";
  if (!SpawnDeviceSimulator({E2E_COMBOARD_SIM, "--scenario", scenario.string(), "--transcript",
                             (root_ / "comboard-transcript.txt").string()},
                            root_, root_ / "comboard.txt", commBoard_, commBoardDevice_, error)) {
    error = "the communication board: " + error;
    return false;
  }
  return true;
}

std::string E2eSession::CommBoardTranscript() const { return ReadFile(root_ / "comboard-transcript.txt"); }

int E2eSession::WaitPeripheral(int waitMs) {
  if (peripheral_ <= 0) return -1;
  int signal = 0;
  int code = WaitExit(peripheral_, std::chrono::milliseconds(waitMs), &signal);
  if (code == -2) {
    code = EndChild(peripheral_, std::chrono::seconds(10), &signal);
    peripheral_ = -1;
    ReportSimulatorFault(SimulatorFault(options_.peripheral.front(), code, signal, PeripheralOutput()));
    return -1;
  }
  peripheral_ = -1;
  // The exit code is the caller's to judge; a sanitizer's report in the output is a fault whatever
  // the code said.
  ReportSimulatorFault(SimulatorFault(options_.peripheral.front(), 0, 0, PeripheralOutput()));
  return code;
}

void E2eSession::ReportSimulatorFault(const std::string& fault) const {
  if (fault.empty()) return;
  if (options_.simulatorFault) {
    options_.simulatorFault(fault);
    return;
  }
  ADD_FAILURE() << fault;
}

std::string E2eSession::PeripheralOutput() const { return ReadFile(root_ / "peripheral.txt"); }

bool E2eSession::StartProgram(std::string& error) {
  std::map<std::string, std::string> environment = options_.programEnvironment;
  environment.insert({
      {"YQ_DEVICE_ROOT", root_.string()},
      {"YQ_PROGRAM_DIR", ProgramFolder().string()},
      {"YQ_HEADLESS", "1"},
      // The walks read the trace of the whole run.
      {"YQ_TRACE_FILE", "1"},
      {"YQ_REMOTE_CONTROL_CHECK_MS", std::to_string(options_.checkPeriodMs)},
      // Mesa's software rasteriser: one thread draws the frames just as well.
      {"LP_NUM_THREADS", "0"},
      // Anything the program sends beyond loopback ends it, with the reason in its output.
      {"YQ_LOOPBACK_ONLY", "1"},
      // The walks reach the controls nested in a screen's composites (the compass test's boxes,
      // the calendar's day cells) and read what a shown message box says as "MessageBox".
      {"YQ_AUTOMATION_WALK_OBJECTS", "1"}});
  // The program dials its "Internet" service only once the Ethernet adapter has an address: the
  // loopback interface stands in for it, so a machine without a wired interface walks alike.
  if (!std::getenv("YQ_NET_ADAPTER_MAP")) environment.insert({"YQ_NET_ADAPTER_MAP", "SMSC91181=lo"});
  if (!std::getenv("YQ_HELPDESK_ENDPOINT")) environment.insert({"YQ_HELPDESK_ENDPOINT", kNowhere});
  // The settings above point the update service and the Internet probe at loopback; a factory
  // reset empties them, and the program then falls back to these rather than the built-in host.
  if (!std::getenv("YQ_UPDATE_ENDPOINT")) environment.insert({"YQ_UPDATE_ENDPOINT", kNowhere});
  if (!std::getenv("YQ_INTERNET_PROBE")) environment.insert({"YQ_INTERNET_PROBE", kNowhereHost});
  if (!peripheralDevice_.empty()) {
    std::string& map = environment["YQ_PORT_MAP"];
    map = options_.peripheralPort + "=" + peripheralDevice_ + (map.empty() ? "" : ";" + map);
  }
  if (!commBoardDevice_.empty()) {
    std::string& map = environment["YQ_PORT_MAP"];
    map = std::string(kCommBoardPort) + "=" + commBoardDevice_ + (map.empty() ? "" : ";" + map);
  }
  program_ = Spawn({E2E_YQ_PROGRAM}, ChildEnvironment(environment), root_ / "program.txt");
  if (program_ < 0) {
    error = "YQ could not be started";
    return false;
  }
  programStatus_ = -2;
  startDeadline_ = Clock::now() + std::chrono::milliseconds(options_.startWaitMs);
  return true;
}

int E2eSession::Stop() {
  // The listener goes before the link: the program's next check, seeing the link gone, dials
  // again, and a dial the listener took into its queue but nobody answered held the program's
  // exit until the handshake's time-out (ten seconds of every walk's end).
  listener_.Close();
  link_.reset();
  const bool ending = program_ > 0;
  if (program_ > 0) {
    if (programStatus_ == -2) programStatus_ = EndChild(program_, std::chrono::seconds(60));
    program_ = -1;
  }
  if (board_ > 0) {
    int signal = 0;
    const int code = EndChild(board_, std::chrono::seconds(10), &signal);
    board_ = -1;
    ReportSimulatorFault(SimulatorFault("the board simulator", code, signal, ReadFile(root_ / "board.txt")));
  }
  if (peripheral_ > 0) {
    int signal = 0;
    const int code = EndChild(peripheral_, std::chrono::seconds(10), &signal);
    peripheral_ = -1;
    ReportSimulatorFault(SimulatorFault(options_.peripheral.front(), code, signal, PeripheralOutput()));
  }
  if (commBoard_ > 0) {
    int signal = 0;
    const int code = EndChild(commBoard_, std::chrono::seconds(10), &signal);
    commBoard_ = -1;
    ReportSimulatorFault(SimulatorFault("the communication board simulator", code, signal,
                                        ReadFile(root_ / "comboard.txt")));
  }
  const std::string output = ending && !root_.empty() ? ReadFile(root_ / "program.txt") : std::string();
  // A leak checker that could not finish (its tracer's crash, "Tracer caught signal 11") checked
  // nothing: that is a failure like a leak, whatever exit code the runtime chose for it.
  if (output.find("LeakSanitizer has encountered a fatal error") != std::string::npos) programStatus_ = kLeakCheckFailed;
  // An unexpected exit code is often a sanitizer's report at the program's end, which lives only in
  // the program's own output; the root is gone after the test, so its tail goes to the test log.
  if (ending && programStatus_ != 0 && !root_.empty()) {
    std::deque<std::string> tail;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      tail.push_back(line);
      if (tail.size() > 40) tail.pop_front();
    }
    std::fprintf(stderr, "YQ exit status %d; the end of its output:\n", programStatus_);
    for (const std::string& line : tail) std::fprintf(stderr, "  %s\n", line.c_str());
    if (programStatus_ == kLeakCheckFailed)
      std::fprintf(stderr, "the leak checker failed at the program's end: its leaks went unchecked\n");
  }
  return programStatus_;
}

bool E2eSession::ProgramRunning() const {
  if (program_ <= 0 || programStatus_ != -2) return false;
  programStatus_ = WaitExit(program_, std::chrono::milliseconds(0));
  return programStatus_ == -2;
}

bool E2eSession::WaitForProgramEnd(int waitMs) const {
  if (program_ <= 0 || programStatus_ != -2) return true;
  programStatus_ = WaitExit(program_, std::chrono::milliseconds(waitMs));
  return programStatus_ != -2;
}

bool E2eSession::WaitForTrace(const std::string& line, int waitMs) const {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (Clock::now() < deadline) {
    if (Trace().find(line) != std::string::npos) return true;
    if (!ProgramRunning()) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return false;
}

bool E2eSession::WaitForBoard(int waitMs) const {
  return WaitForTrace(kBoardWorksLine, waitMs);
}

bool E2eSession::AwaitReconnect(std::string& error) {
  link_ = listener_.AwaitDevice(options_.dialWaitMs + options_.checkPeriodMs, error);
  return link_ != nullptr;
}

CommandResult E2eSession::Run(const std::string& commandText) {
  if (!link_) {
    CommandResult none;
    none.command = commandText;
    none.context = [] { return std::string("(no connection to YQ)"); };
    return none;
  }
  // The program drops a press of either key that comes within 0.4 s of the last one it took
  // (InputEventProcessor::kRepeatGuardSeconds) and writes nothing when that window ends, so the
  // walk keeps to a hand's pace instead: a walk over a board whose fix is there at once pressed
  // the action-screen key again inside the window and lost the press.
  const bool guarded = commandText == "PressHardwareKey(FN)" || commandText == "PressHardwareKey(ACTION)";
  if (guarded) {
    const auto last = lastGuardedPress_.find(commandText);
    if (last != lastGuardedPress_.end()) std::this_thread::sleep_until(last->second + std::chrono::milliseconds(500));
  }
  const auto sent = Clock::now();
  CommandResult result = link_->Execute(commandText);
  if (guarded) lastGuardedPress_[commandText] = Clock::now();
  // Only a wait that ran out: a link the program closed answers at once, and a walk that asks
  // again until the program dials anew must not pay for a look at its threads each time.
  std::string held;
  if (!result.answered && Clock::now() - sent >= std::chrono::milliseconds(kCommandWaitMs) && ProgramRunning()) {
    held = ThreadStacks(program_);
    held = held.empty() ? "YQ's threads: (gdb could not show them)\n"
                        : "YQ's threads when the walk gave the answer up:\n" + held;
  }
  result.context = [alive = std::weak_ptr<E2eSession*>(alive_), held]() -> std::string {
    const auto session = alive.lock();
    return held + (session ? (*session)->FailureContext() : "(the session has ended)");
  };
  return result;
}

std::string E2eSession::CurrentScreenObject() {
  const CommandResult ids = Run("GetControlsIds");
  if (!ids.Ok()) return {};
  // Only screens carry the property "Id" (their registry title).
  for (const std::string& id : Lines(ids.text))
    if (Run("GetControlPropertyValue(" + Quoted(id) + ", \"Id\")").Ok()) return id;
  return {};
}

int E2eSession::CurrentScreenId() {
  // Between two screens (a key's switch still queued on a busy machine) no control carries a
  // screen's "Id": asked again until one does, within a bound.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  for (;;) {
    const std::string screen = CurrentScreenObject();
    const CommandResult title =
        screen.empty() ? CommandResult{} : Run("GetControlPropertyValue(" + Quoted(screen) + ", \"Id\")");
    if (title.Ok()) {
      const auto& ids = ScreenIdsByTitle();
      const auto found = ids.find(title.text);
      return found == ids.end() ? 0 : found->second;
    }
    if (!link_ || !ProgramRunning() || Clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(kPollStep);
  }
}

CommandResult E2eSession::Tap(const std::string& controlId) {
  return Run("ExecuteControlMethod(" + Quoted(controlId) + ", \"ClickAtControlCenter\")");
}

CommandResult E2eSession::EnterString(const std::string& controlId, const std::string& text) {
  const CommandResult tapped = Tap(controlId);
  if (!tapped.Ok()) return tapped;
  const std::string keyboard = CurrentScreenObject();
  if (keyboard.empty()) {
    CommandResult none = tapped;
    none.answered = false;
    none.command = "EnterString after the tap on " + controlId + " (no keyboard screen seen)";
    return none;
  }
  return Run("ExecuteControlMethod(" + Quoted(keyboard) + ", \"EnterString\", " + Quoted(text) + ")");
}

std::string E2eSession::Value(const std::string& controlId, const std::string& property) {
  const CommandResult value = Run("GetControlPropertyValue(" + Quoted(controlId) + ", " + Quoted(property) + ")");
  return value.Ok() ? value.text : std::string();
}

bool E2eSession::WaitForValue(const std::string& controlId, const std::string& property,
                              const std::function<bool(const std::string&)>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done(Value(controlId, property))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

bool E2eSession::WaitForStartLive(int seconds) {
  return WaitForValue("Map", "Coordinates Layer X",
                      [](const std::string& x) { return !x.empty() && x != "Cannot Start"; }, seconds);
}

std::string E2eSession::Shot(const std::string& name) {
  const CommandResult shot = Run("TakeScreenshot");
  if (!shot.Ok()) return {};
  const std::string png = DecodeBase64(shot.text);
  unsigned width = 0, height = 0;
  if (!PngSize(png, width, height)) return {};
  const char* keep = std::getenv("YQ_TEST_KEEP_DIR");
  const fs::path folder = keep && *keep ? fs::path(keep) / "screens" : root_ / "screens";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  std::ofstream(folder / (name + ".png"), std::ios::binary) << png;
  return png;
}

fs::path E2eSession::DeviceSettingsFile() const {
  return DataFolder() / "Settings" / "SubDB" / (std::string(kBoardSerialNumber) + ".ini");
}

std::optional<std::string> E2eSession::Ini(const std::string& settingId) const {
  // The board's file holds only the receiver's settings, and the value in use; the main file
  // keeps a receiver setting it held before the board was known.
  for (const fs::path& file : {DeviceSettingsFile(), DataFolder() / "KP4Settings.ini"}) {
    std::istringstream in(ReadFile(file));
    std::string line, section;
    const std::string key = settingId + "=";
    std::map<std::string, std::string> bySection;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') section = line.substr(1, line.find(']') - 1);
      if (line.compare(0, key.size(), key) == 0) bySection.emplace(section, line.substr(key.size()));
    }
    for (const char* preferred : {kGroupSection, "Common"})
      if (bySection.count(preferred)) return bySection[preferred];
  }
  return std::nullopt;
}

std::string E2eSession::Transcript() const { return ReadFile(root_ / "board-transcript.txt"); }

bool E2eSession::WaitForTranscript(const std::string& text, int waitMs) const {
  return WaitForTranscriptWhere([&text](const std::string& t) { return t.find(text) != std::string::npos; }, waitMs);
}

bool E2eSession::WaitForTranscriptWhere(const std::function<bool(const std::string&)>& done, int waitMs) const {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (done(Transcript())) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
}

std::string E2eSession::Trace() const {
  // At its cap the program moves the file to ".1" and starts a new one; the moved part comes first,
  // so that an offset into an earlier read still points at the same text. A move between the
  // reads shows as a current file shorter than before: read again.
  const fs::path current = DataFolder() / "YQ_TRACE.txt";
  const fs::path moved = DataFolder() / "YQ_TRACE.txt.1";
  for (int attempt = 0;; ++attempt) {
    const std::string before = ReadFile(current);
    const std::string older = ReadFile(moved);
    std::string after = ReadFile(current);
    if (after.size() >= before.size() || attempt == 3) return older + after;
  }
}

int E2eSession::RunTool(const fs::path& deviceRoot, const std::string& arguments) {
  const std::string command = "YQ_DEVICE_ROOT='" + deviceRoot.string() + "' '" + E2E_YQ_TOOL + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string E2eSession::ToolOutput(const fs::path& deviceRoot, const std::string& arguments) {
  return CommandOutput("YQ_DEVICE_ROOT='" + deviceRoot.string() + "' '" + E2E_YQ_TOOL + "' " + arguments + " 2>/dev/null");
}

std::string ThreadStacks(pid_t pid, int frames) {
  if (pid <= 0 || E2eSession::CommandOutput("command -v gdb").empty()) return {};
  // -nx: no start-up file of the machine's changes what is printed; the time-out bounds a gdb
  // that cannot read the program's symbols. Deep enough to reach the program's own frames below
  // the waits of the C library and the standard library, which say only that a thread waits.
  const std::string dump = E2eSession::CommandOutput("timeout 120 gdb -nx -batch -p " + std::to_string(pid) +
                                                     " -ex 'thread apply all bt 40' 2>/dev/null");
  static const char* const kWaitInternals[] = {"__futex",       "futex-internal", "pthread_cond", "__condvar",
                                               "condition_variable", "__interceptor", "__GI___",   "__lll_lock",
                                               "std::mutex",    "___pthread",     "mutex.h",      "std_mutex.h"};
  constexpr std::size_t kWidth = 200;
  std::string stacks;
  int kept = 0;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Thread ", 0) == 0) {
      kept = 0;
    } else if (line.rfind("#", 0) != 0 || kept >= std::max(frames, 1) ||
               std::any_of(std::begin(kWaitInternals), std::end(kWaitInternals),
                           [&](const char* internal) { return line.find(internal) != std::string::npos; })) {
      continue;
    } else {
      ++kept;
    }
    if (line.size() > kWidth) line = line.substr(0, kWidth) + " ...";
    stacks += "  " + line + "\n";
  }
  return stacks;
}

std::string E2eSession::CommandOutput(const std::string& shellCommand) {
  FILE* pipe = ::popen(shellCommand.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = ::pclose(pipe);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

namespace {

// `yq-tool screens list`, kept beside the tool while it is newer than the tool: the listing is the
// same for every walk of a build, and each start of the tool costs a sanitizer build most of a
// second. Written under a name of its own and renamed, so parallel walks never read half a file.
std::string ScreenList() {
  const fs::path tool(E2E_YQ_TOOL);
  const fs::path kept = tool.parent_path() / "e2e-screens-list.tsv";
  std::error_code failed;
  const auto toolTime = fs::last_write_time(tool, failed);
  if (!failed) {
    std::error_code missing;
    const auto keptTime = fs::last_write_time(kept, missing);
    if (!missing && keptTime >= toolTime) return ReadFile(kept);
  }
  const std::string listing = E2eSession::CommandOutput("'" + tool.string() + "' screens list 2>/dev/null");
  if (listing.empty() || failed) return listing;
  const fs::path part = kept.string() + "." + std::to_string(::getpid());
  {
    std::ofstream out(part, std::ios::binary);
    out << listing;
    if (!out.flush()) return listing;
  }
  std::error_code ignored;
  fs::rename(part, kept, ignored);
  if (ignored) fs::remove(part, ignored);
  return listing;
}

}  // namespace

const std::map<std::string, int>& E2eSession::ScreenIdsByTitle() {
  if (!screenIds_.empty()) return screenIds_;
  std::istringstream listing(ScreenList());
  for (std::string line; std::getline(listing, line);) {
    const std::size_t tab = line.find('\t');
    const std::size_t second = line.find('\t', tab + 1);
    if (tab == std::string::npos) continue;
    const std::string title = line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
    screenIds_.emplace(title, std::atoi(line.substr(0, tab).c_str()));
  }
  return screenIds_;
}

std::string SimulatorFault(const std::string& name, int exitCode, int signal, const std::string& output) {
  // A sanitizer writes its report to the standard error, which the session keeps in the output file;
  // the exit code of a leak report is the runtime's (1 here), which a simulator's own exit codes share.
  static const char* const kReports[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                         "LeakSanitizer has encountered a fatal error", "ThreadSanitizer:"};
  std::string reason;
  for (const char* report : kReports)
    if (output.find(report) != std::string::npos) {
      reason = std::string("printed a sanitizer's report (\"") + report + "\")";
      break;
    }
  // Ended by the SIGTERM the session sent: a simulator that does not catch it had no exit checks
  // to run, which is no fault of its own.
  if (reason.empty() && exitCode > 0) reason = "ended with exit code " + std::to_string(exitCode);
  if (reason.empty() && exitCode == -1 && signal == SIGKILL) reason = "did not end within its bound after SIGTERM";
  if (reason.empty() && exitCode == -1 && signal != 0 && signal != SIGTERM)
    reason = "ended by signal " + std::to_string(signal);
  if (reason.empty()) return {};
  std::deque<std::string> tail;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    tail.push_back(line);
    if (tail.size() > 40) tail.pop_front();
  }
  std::string text = name + " " + reason + "; the end of its output:\n";
  for (const std::string& line : tail) text += "  " + line + "\n";
  return text;
}

std::string BoardControl(const std::filesystem::path& deviceRoot, const std::string& name, const std::string& line) {
  const std::string path = (deviceRoot / "run" / name).string();
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  std::string answer;
  const std::string text = line + "\n";
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
    // The board answers each line with one word and a line feed; bounded, as every wait here.
    pollfd ready{fd, POLLIN, 0};
    char buffer[32];
    while (answer.find('\n') == std::string::npos && ::poll(&ready, 1, 10000) == 1) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!answer.empty() && answer.back() == '\n') answer.pop_back();
  return answer;
}

int EndSimulator(pid_t pid, const std::string& name, const std::filesystem::path& output) {
  int signal = 0;
  const int code = EndChild(pid, std::chrono::seconds(10), &signal);
  const std::string fault = SimulatorFault(name, code, signal, ReadFile(output));
  if (!fault.empty()) ADD_FAILURE() << fault;
  return code;
}

std::vector<int> ListeningTcpPorts(pid_t pid) {
  // The socket inodes the process holds.
  std::set<std::string> inodes;
  const fs::path fds = fs::path("/proc") / std::to_string(pid) / "fd";
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(fds, failed)) {
    std::error_code ignored;
    const std::string target = fs::read_symlink(entry.path(), ignored).string();
    if (target.rfind("socket:[", 0) == 0) inodes.insert(target.substr(8, target.size() - 9));
  }
  std::vector<int> ports;
  for (const char* table : {"tcp", "tcp6"}) {
    std::istringstream in(ReadFile(fs::path("/proc") / std::to_string(pid) / "net" / table));
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      // State 0A is LISTEN.
      if (state == "0A" && inodes.count(inode))
        ports.push_back(int(std::strtol(local.substr(local.find(':') + 1).c_str(), nullptr, 16)));
    }
  }
  return ports;
}

std::string DecodeBase64(const std::string& text) {
  static const std::string table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') break;
    const std::size_t value = table.find(c);
    if (value == std::string::npos) return {};
    bits = (bits << 6) | unsigned(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(char((bits >> count) & 0xFF));
    }
  }
  return out;
}

bool PngSize(const std::string& png, unsigned& width, unsigned& height) {
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  if (png.size() < 24 || png.compare(0, 8, std::string(signature, 8)) != 0 || png.compare(12, 4, "IHDR") != 0)
    return false;
  const auto word = [&](std::size_t at) {
    return unsigned(std::uint8_t(png[at])) << 24 | unsigned(std::uint8_t(png[at + 1])) << 16 |
           unsigned(std::uint8_t(png[at + 2])) << 8 | unsigned(std::uint8_t(png[at + 3]));
  };
  width = word(16);
  height = word(20);
  return true;
}

}  // namespace E2e
