#pragma once
// One end-to-end run of the real program: a temporary device root, the simulated GNSS board on
// "sharedmem:GTA1..3" and YQ started as scripts/run.sh starts them (headless), with the settings
// file asking for remote control over "Internet" to this session's loopback service and the
// receiver named "E2E-RX". The session plays the automation service and offers what a scenario
// needs: commands, the current screen, taps, text entry, screenshots, the settings file and the
// board's transcript. Stop (or the destructor) ends YQ and the board by their process ids.
//
// Every wait is bounded; nothing here sleeps to let the program work, it waits for what the
// program writes or sends.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "E2eService/E2eService.h"

namespace E2e {

// The trace line that shows the program takes the board as working: the raw-data port is only
// connected once the board works, in the tick that stored it.
inline constexpr const char* kBoardWorksLine = "GnssBoardController: Connect: 1";

struct SessionOptions {
  std::string receiverName = "E2E-RX";
  // The program's remote-control check period (its developer switch); the program's own is a
  // minute.
  int checkPeriodMs = 300;
  // Extra lines of the settings file ("Stng/...=value"): most settings belong to the current
  // group's section ("[F2]", where every start is); those the catalogue flags as common to all
  // groups to "[Common]".
  std::vector<std::string> settings;
  std::vector<std::string> commonSettings;
  // One bound for the whole start, from the program's launch until it is ready: its loop, its
  // first dial, the board taken as working and its main screen shown and settled (a sanitizer
  // build on a busy machine takes minutes; a program that never gets there fails with the reason).
  int startWaitMs = 240000;
  // Start returns once the program takes the board as working (the trace's first connection of
  // the raw-data port, kBoardWorksLine) and, with a dial awaited, the host answers that this screen is shown;
  // 0: any screen. The main screen is Home.
  bool awaitBoard = true;
  int readyScreen = 168;
  // After the program is up, or after a lost connection, the next check must dial within this.
  int dialWaitMs = 5000;
  // False: Start returns once the program's loop runs, without waiting for its dial.
  bool awaitDial = true;
  // Another service (a client of its own, such as the Python one) listens on this loopback
  // port; 0: the session's listener. With a port set the session waits for no dial.
  int servicePort = 0;
  // Runs on the device root once its settings file is written, before the board and YQ start
  // (a map made with yq-tool, say); false ends the start.
  std::function<bool(const std::filesystem::path& deviceRoot)> prepareRoot;
  // A card in its slot: the program counts a card only where a medium is mounted, so the root's
  // "Storage Card" is a link to a folder of the memory file system (/dev/shm, another file system
  // than the root's), made before prepareRoot runs and removed with the session.
  bool storageCard = false;
  // The board's scenario: a file of tools/GnssBoardSim/scenarios; empty for the stake-out walk.
  std::string boardScenario;
  // More arguments of the board simulator (its control socket, say).
  std::vector<std::string> boardArguments;
  // Runs once the board has made its channels, before YQ starts (the board powered off through its
  // control socket, so that it stays off until the walk turns it on); false ends the start.
  std::function<bool(const std::filesystem::path& deviceRoot)> boardStarted;
  // More variables of the program's environment (a port map onto a simulator's terminal, say).
  std::map<std::string, std::string> programEnvironment;
  // One more simulator (an instrument, a radio modem) started before YQ: its program and
  // arguments. Its first output line ends with the path of the device it offers, which YQ gets
  // through YQ_PORT_MAP as `peripheralPort` ("COM7"). Empty: none.
  std::vector<std::string> peripheral;
  std::string peripheralPort;
  // The communication board simulator on the program's board port "COM2" (its clock high from the
  // start), so that the program's first rate detection finds a board; not started where the walk maps "COM2" itself
  // (or makes it the peripheral's port). False: the port is left unmapped, a board that is not
  // there, whose model waits out its detection on each of its eleven connect tries.
  bool commBoard = true;
  // Told of a simulator (the board, the peripheral) that ended with a sanitizer's report, an error
  // exit code, a crash or a hang; empty: the running test fails with the reason and the end of
  // the simulator's output.
  std::function<void(const std::string& fault)> simulatorFault;
};

class E2eSession {
 public:
  explicit E2eSession(SessionOptions options = {});
  ~E2eSession();
  E2eSession(const E2eSession&) = delete;
  E2eSession& operator=(const E2eSession&) = delete;

  // Starts the board and YQ and waits until the program is ready: it has dialled, takes the board
  // as working and the host answers that the main screen is shown (and, when the settings turn the
  // extended mode on, the program has applied it); false with the reason and the end of the
  // trace in `error`.
  bool Start(std::string& error);
  // Ends YQ (SIGTERM, then SIGKILL after a bound) and the board; YQ's exit code, -1 when it had
  // to be killed or had ended by a signal, kLeakCheckFailed when the leak checker at its exit
  // could not finish (whatever the exit code said: nothing was checked).
  int Stop();
  static constexpr int kLeakCheckFailed = -3;

  // What a failed command's message adds: whether YQ runs, the screen shown and the end of YQ's
  // trace. A command that got no answer while YQ ran adds YQ's threads as they stood when the
  // walk gave it up (`ThreadStacks`), taken before anything else is asked: the context's own
  // questions wait behind the held one, and once it lets go the holder is gone.
  std::string FailureContext();
  // The last lines of YQ's trace, indented.
  std::string TraceTail(std::size_t lines = 30) const;

  // One command text, e.g. `PressHardwareKey("HOME")` or `?`. A press of the action-screen key
  // (FN) or of the Return key (ACTION) comes at least half a second after the last press of the
  // same key: the program takes a quicker one for a bounce and drops it, as no hand presses a key
  // twice that fast.
  CommandResult Run(const std::string& commandText);
  // The id of the screen shown (from its "Id" property, the registry title); 0 when unknown.
  int CurrentScreenId();
  // The automation identifier of the screen object itself; empty when none was found.
  std::string CurrentScreenObject();
  // Taps the centre of the control with that automation identifier.
  CommandResult Tap(const std::string& controlId);
  // Taps the field, then enters the text on the keyboard screen it opened and confirms it.
  CommandResult EnterString(const std::string& controlId, const std::string& text);
  // A property of a control as the program shows it now; empty when the command failed.
  std::string Value(const std::string& controlId, const std::string& property);
  // Polls the property (each poll a round trip to the program) until `done` accepts it; false
  // when it did not within the seconds.
  bool WaitForValue(const std::string& controlId, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds);
  // Waits until a tap on the action screen's Start starts a survey. The tile's "IsActive" does not
  // tell (a greyed tile is drawn grey, not disabled, and a tap on it is refused without a word):
  // the start is refused until the layer-system check has run on a position and passed, and the
  // Map tile shows the position in the layer's system from that same check. False when it did not
  // within the seconds, or the action screen shows no Map tile.
  bool WaitForStartLive(int seconds);
  // "TakeScreenshot", decoded; the PNG is kept as <keep dir>/screens/<name>.png when
  // YQ_TEST_KEEP_DIR is set, else in the device root. Empty when the command failed.
  std::string Shot(const std::string& name);
  // A value of the settings as stored now ("Stng/..."), if a file holds it: from the board's
  // settings file, else the main file (the current group's section, else "[Common]").
  std::optional<std::string> Ini(const std::string& settingId) const;
  // What the board heard and said.
  std::string Transcript() const;
  // The extra simulator's device path; empty when none runs.
  const std::string& PeripheralDevice() const { return peripheralDevice_; }
  // Waits for the extra simulator to end by itself; its exit code, -1 when it had to be ended or
  // none ran. A sanitizer's report in its output is a simulator fault whatever the code.
  int WaitPeripheral(int waitMs);
  // What the extra simulator printed (its standard output and error).
  std::string PeripheralOutput() const;
  // What the communication board on "COM2" heard and said; empty when none runs.
  std::string CommBoardTranscript() const;
  // YQ's trace file, with the part it moved aside at its cap ("YQ_TRACE.txt.1") first.
  std::string Trace() const;
  // Waits until the transcript holds the text; false when it did not within the wait.
  bool WaitForTranscript(const std::string& text, int waitMs) const;
  // Waits until `done` accepts the transcript; false when it did not within the wait.
  bool WaitForTranscriptWhere(const std::function<bool(const std::string&)>& done, int waitMs) const;
  // Waits until the program's trace holds the line; false when it did not, or the program ended.
  bool WaitForTrace(const std::string& line, int waitMs) const;
  // Waits until the program takes the simulated board as working (the state a screen checks
  // before it sends the board a command); false when it did not within the wait.
  bool WaitForBoard(int waitMs) const;

  // Waits for the device's next dial (after a lost connection); false when none came.
  bool AwaitReconnect(std::string& error);
  DeviceLink* Link() { return link_.get(); }
  bool ProgramRunning() const;
  // Waits for the program to end by itself (false when it still runs after `waitMs`); `Stop` then
  // reports its own exit status. A program that is already ending must not be sent the stop
  // signal: once its exit handlers are gone, the signal ends it and its status says so.
  bool WaitForProgramEnd(int waitMs) const;
  pid_t ProgramPid() const { return program_; }
  int ServicePort() const { return options_.servicePort ? options_.servicePort : listener_.Port(); }
  const std::filesystem::path& DeviceRoot() const { return root_; }
  std::filesystem::path DataFolder() const;
  // The folder the program runs from: links to the built program's files, and its own run files.
  std::filesystem::path ProgramFolder() const;
  // The settings file of the simulated board, where the receiver's own settings live.
  std::filesystem::path DeviceSettingsFile() const;

  // Runs `yq-tool` with the arguments over a device root (this one, or one being prepared);
  // its exit code, -1 when it did not end normally.
  static int RunTool(const std::filesystem::path& deviceRoot, const std::string& arguments);
  // What the tool printed on its standard output; empty when it failed.
  static std::string ToolOutput(const std::filesystem::path& deviceRoot, const std::string& arguments);
  // What a shell command printed on its standard output; empty when it did not exit with 0.
  static std::string CommandOutput(const std::string& shellCommand);
  // The registered screens by untranslated title, from `yq-tool screens list`.
  const std::map<std::string, int>& ScreenIdsByTitle();

 private:
  struct ScreenSeen {
    int id = 0;
    std::string title, object;
    std::string failure;  // why nothing was seen
  };
  // The screen the host reports as shown, each answer awaited at most `waitMs`.
  ScreenSeen SeeScreen(int waitMs);
  std::string Describe(const ScreenSeen& screen) const;
  int StartMsLeft() const;
  bool MakeProgramFolder(std::string& error) const;
  bool AwaitLoopAndDial(std::string& error);
  bool AwaitReady(std::string& error);
  bool StartBoard(std::string& error);
  bool StartPeripheral(std::string& error);
  bool StartCommBoard(std::string& error);
  bool CommBoardPortGiven() const;
  bool StartProgram(std::string& error);
  void ReportSimulatorFault(const std::string& fault) const;

  SessionOptions options_;
  std::filesystem::path root_;
  std::filesystem::path card_;
  ServiceListener listener_;
  std::unique_ptr<DeviceLink> link_;
  pid_t board_ = -1;
  pid_t peripheral_ = -1;
  std::string peripheralDevice_;
  pid_t commBoard_ = -1;
  std::string commBoardDevice_;
  pid_t program_ = -1;
  mutable int programStatus_ = -2;  // -2 while running
  std::map<std::string, int> screenIds_;
  std::map<std::string, std::chrono::steady_clock::time_point> lastGuardedPress_;
  std::chrono::steady_clock::time_point startDeadline_;
  // A failure's context asks the session only while it lives.
  std::shared_ptr<E2eSession*> alive_ = std::make_shared<E2eSession*>(this);
};

// What a simulator's end says about it: empty when it ended cleanly (exit code 0, or by the
// session's SIGTERM with no report), else the reason with the end of its output. `exitCode` -1 is
// an end by `signal`.
std::string SimulatorFault(const std::string& name, int exitCode, int signal, const std::string& output);
// Sends one line to the board's control socket `name` (`--power-control NAME` among the board's
// arguments) in the device root; the board's answer ("ok", "unknown"), empty when none came.
std::string BoardControl(const std::filesystem::path& deviceRoot, const std::string& name, const std::string& line);
// Ends a simulator a scenario started itself (SIGTERM, SIGKILL after a bound) and judges its end
// as the session judges its own: a fault fails the running test. `output`: the file its output
// went to. Its exit code, -1 for an end by a signal.
int EndSimulator(pid_t pid, const std::string& name, const std::filesystem::path& output);
// The TCP ports on which the process listens (IPv4 and IPv6), from /proc.
std::vector<int> ListeningTcpPorts(pid_t pid);
// Every thread of the running process with its innermost `frames` calls, as gdb prints them
// ("Thread N (... \"name\"):" and "#N ..." lines, each cut to a readable width), the frames
// inside the C and C++ libraries' waits and locks left out, so that the program's own call that
// waits is in view; empty without gdb or when it could not attach. gdb lets the process go again
// before this returns.
std::string ThreadStacks(pid_t pid, int frames = 8);
// Standard base64 with or without line breaks; empty for text that is not base64.
std::string DecodeBase64(const std::string& text);
// The PNG's width and height from its header; false when the bytes are no PNG.
bool PngSize(const std::string& png, unsigned& width, unsigned& height);

}  // namespace E2e
