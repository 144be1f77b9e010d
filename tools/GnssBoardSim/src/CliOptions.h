#pragma once
// The command line of gnss-board-sim, parsed apart from the program so that every refusal can be
// tested: a value that does not fit its option is an error naming the option, never a default.

#include "FirmwareScenario.h"

#include <string>
#include <vector>

namespace GnssSim {

struct CliOptions {
  std::string scenarioFile;
  std::string transcriptFile;
  bool seedGiven = false;
  unsigned long long seed = 0;
  std::vector<std::string> serial;  // board port for each serial channel ("" for the next free one)
  std::vector<std::string> ports;   // board ports without a channel (wired to something the program never opens)
  struct Tcp {
    int number = 0;  // 0 picks a free port
    std::string port;
  };
  std::vector<Tcp> tcp;
  struct SharedMemory {
    std::string name;
    std::string port;
  };
  std::vector<SharedMemory> sharedmem;
  std::string makeFirmware;  // write a fixture firmware zip here and end
  XmodemBoard xmodemBoard = XmodemBoard::Off;
  std::string xmodemOut;
  std::string powerControl;  // sharedmem name of the power line
};

enum class CliParse { Run, Help, Error };

struct CliResult {
  CliParse outcome = CliParse::Run;
  std::string error;  // for Error: one line naming the option and what is wrong with its value
};

CliResult ParseCliOptions(const std::vector<std::string>& arguments, CliOptions& options);

const char* CliUsage();

}  // namespace GnssSim
