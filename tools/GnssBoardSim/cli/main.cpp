// gnss-board-sim: a simulated GNSS board for trying the program by hand and for the run script.
// See README.md for the options and the scenario file.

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

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

void Usage() {
  std::cerr << "usage: gnss-board-sim [--scenario FILE] [--seed N] [--transcript FILE|-]\n"
               "                      [--serial[=PORT]] [--tcp PORTNUMBER[=PORT]] [--sharedmem NAME[=PORT]]\n"
               "PORT is a board port path such as /dev/ser/a; at least one channel is needed.\n";
}

// "VALUE=PORT" -> VALUE and PORT.
void SplitPort(const std::string& text, std::string& value, std::string& port) {
  const std::size_t equals = text.find('=');
  value = text.substr(0, equals);
  port = equals == std::string::npos ? std::string() : text.substr(equals + 1);
}

struct Options {
  std::string scenarioFile;
  std::string transcriptFile;
  bool seedGiven = false;
  unsigned long long seed = 0;
  std::vector<std::string> serial, tcp, sharedmem;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (arg == "--scenario") {
      if (!next(options.scenarioFile)) return false;
    } else if (arg == "--transcript") {
      if (!next(options.transcriptFile)) return false;
    } else if (arg == "--seed") {
      std::string text;
      if (!next(text)) return false;
      options.seed = std::strtoull(text.c_str(), nullptr, 10);
      options.seedGiven = true;
    } else if (arg == "--serial" || arg.compare(0, 9, "--serial=") == 0) {
      options.serial.push_back(arg.size() > 9 ? arg.substr(9) : std::string());
    } else if (arg == "--tcp") {
      std::string text;
      if (!next(text)) return false;
      options.tcp.push_back(text);
    } else if (arg == "--sharedmem") {
      std::string text;
      if (!next(text)) return false;
      options.sharedmem.push_back(text);
    } else {
      return false;
    }
  }
  return !(options.serial.empty() && options.tcp.empty() && options.sharedmem.empty());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    Usage();
    return 2;
  }
  GnssSim::Scenario scenario;
  std::string error;
  if (!options.scenarioFile.empty() && !GnssSim::LoadScenarioFile(options.scenarioFile, scenario, error)) {
    std::cerr << "gnss-board-sim: " << options.scenarioFile << ": " << error << "\n";
    return 2;
  }
  if (options.seedGiven) scenario.seed = options.seed;

  GnssSim::Simulator simulator(scenario);
  for (const std::string& port : options.serial) {
    if (simulator.AddSerialChannel(port).empty()) {
      std::cerr << "gnss-board-sim: cannot open a pseudo-terminal for "
                << (port.empty() ? "a serial port" : port) << "\n";
      return 1;
    }
  }
  for (const std::string& text : options.tcp) {
    std::string number, port;
    SplitPort(text, number, port);
    if (simulator.AddTcpChannel(std::atoi(number.c_str()), port) == 0) {
      std::cerr << "gnss-board-sim: cannot listen on 127.0.0.1:" << number << "\n";
      return 1;
    }
  }
  for (const std::string& text : options.sharedmem) {
    std::string name, port;
    SplitPort(text, name, port);
    if (!simulator.AddLocalChannel(Util::Utf8ToWide(name), port)) {
      std::cerr << "gnss-board-sim: cannot serve sharedmem:" << name << "\n";
      return 1;
    }
  }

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

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (!simulator.Start()) {
    std::cerr << "gnss-board-sim: cannot start\n";
    return 1;
  }
  {
    std::lock_guard<std::mutex> guard(outputLock);
    for (const std::string& line : simulator.Describe()) std::cerr << line << "\n";
    std::cerr << "running; Ctrl-C ends\n";
  }
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  simulator.Stop();
  simulator.GetTranscript().SetMirror(nullptr);
  return 0;
}
