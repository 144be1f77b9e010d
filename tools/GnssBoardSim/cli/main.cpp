// gnss-board-sim: a simulated GNSS board for trying the program by hand and for the run script.
// See README.md for the options and the scenario file.

#include "CliOptions.h"
#include "FirmwareZip.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Transcript.h"

#include "Utils/Text/TextConversion.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The handler may run between any two instructions, so it does no more than set a flag of the type
// the standard allows for this; the wait loop in main polls it.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

}  // namespace

// Returns 0 after a normal end, 1 when a file, channel or port cannot be set up, and 2 for bad
// options or a bad scenario.
int main(int argc, char** argv) {
  GnssSim::CliOptions options;
  const GnssSim::CliResult parsed = GnssSim::ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (parsed.outcome == GnssSim::CliParse::Help) {
    std::cout << GnssSim::CliUsage();
    return 0;
  }
  if (parsed.outcome == GnssSim::CliParse::Error) {
    std::cerr << "gnss-board-sim: " << parsed.error << "\n" << GnssSim::CliUsage();
    return 2;
  }
  std::string error;
  // Writing a firmware fixture is a separate mode: it ends the program before a scenario is loaded
  // or a channel opened.
  if (!options.makeFirmware.empty()) {
    GnssSim::FixtureOptions fixture;
    if (options.seedGiven) fixture.seed = options.seed;
    if (!GnssSim::WriteFirmwareFixture(options.makeFirmware, fixture, error)) {
      std::cerr << "gnss-board-sim: " << error << "\n";
      return 1;
    }
    std::cerr << "gnss-board-sim: wrote " << options.makeFirmware << "\n";
    return 0;
  }
  GnssSim::Scenario scenario;
  if (!options.scenarioFile.empty() && !GnssSim::LoadScenarioFile(options.scenarioFile, scenario, error)) {
    std::cerr << "gnss-board-sim: " << options.scenarioFile << ": " << error << "\n";
    return 2;
  }
  // Options given on the command line win over the scenario file, so they are applied after
  // loading and before the simulator is built from the scenario.
  if (options.seedGiven) scenario.seed = options.seed;
  if (options.xmodemBoard != GnssSim::XmodemBoard::Off) scenario.firmware.xmodem = options.xmodemBoard;
  if (!options.xmodemOut.empty()) scenario.firmware.xmodemOut = options.xmodemOut;

  GnssSim::Simulator simulator(scenario);
  for (const std::string& port : options.serial) {
    // An empty result means failure; an empty port name is a valid request, which is why the
    // message has a text for it.
    if (simulator.AddSerialChannel(port).empty()) {
      std::cerr << "gnss-board-sim: cannot open a pseudo-terminal for "
                << (port.empty() ? "a serial port" : port) << "\n";
      return 1;
    }
  }
  for (const GnssSim::CliOptions::Tcp& tcp : options.tcp) {
    if (simulator.AddTcpChannel(tcp.number, tcp.port) == 0) {
      std::cerr << "gnss-board-sim: cannot listen on 127.0.0.1:" << tcp.number << "\n";
      return 1;
    }
  }
  for (const GnssSim::CliOptions::SharedMemory& channel : options.sharedmem) {
    if (!simulator.AddLocalChannel(Util::Utf8ToWide(channel.name), channel.port)) {
      std::cerr << "gnss-board-sim: cannot serve sharedmem:" << channel.name << "\n";
      return 1;
    }
  }

  for (const std::string& port : options.ports) {
    if (!simulator.AddBoardPort(port)) {
      std::cerr << "gnss-board-sim: the board port " << port << " is given twice\n";
      return 1;
    }
  }

  if (!options.powerControl.empty() && !simulator.AddPowerControl(Util::Utf8ToWide(options.powerControl))) {
    std::cerr << "gnss-board-sim: cannot serve the power control " << options.powerControl << "\n";
    return 1;
  }

  // The mirror below refers to these three locals. They are declared after the simulator and so
  // destroyed before it, which is why the mirror has to be removed at the end.
  std::unique_ptr<std::ofstream> file;
  std::mutex outputLock;
  std::ostream* transcriptOut = nullptr;
  if (options.transcriptFile == "-") {
    transcriptOut = &std::cout;
  } else if (!options.transcriptFile.empty()) {
    file = std::make_unique<std::ofstream>(options.transcriptFile);
    if (!*file) {
      std::cerr << "gnss-board-sim: cannot write " << options.transcriptFile << "\n";
      return 1;
    }
    transcriptOut = file.get();
  }
  if (transcriptOut)
    simulator.GetTranscript().SetMirror([&](const GnssSim::TranscriptEntry& entry) {
      std::lock_guard<std::mutex> guard(outputLock);
      *transcriptOut << GnssSim::FormatEntry(entry) << "\n" << std::flush;
    });

  // Installed before the start, so that a Ctrl-C during it is remembered and ends the wait loop at
  // once.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (!simulator.Start()) {
    std::cerr << "gnss-board-sim: cannot start\n";
    return 1;
  }
  {
    // The lock keeps transcript lines from mixing with this list. Its scope must close before the
    // wait loop, or the first mirrored entry would block for good.
    std::lock_guard<std::mutex> guard(outputLock);
    for (const std::string& line : simulator.Describe()) std::cerr << line << "\n";
    std::cerr << "running; Ctrl-C ends\n";
  }
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  simulator.Stop();
  // From here on no entry can reach the lock and the stream, which are about to go out of scope.
  simulator.GetTranscript().SetMirror(nullptr);
  return 0;
}
