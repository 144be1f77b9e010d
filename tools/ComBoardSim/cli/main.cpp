// comboard-sim: a simulated communication board on a pseudo-terminal, from the command line.
#include <fstream>
#include <iostream>

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "SimDeviceText.h"

namespace {

const char* const kUsage =
    "usage: comboard-sim [--scenario FILE] [--transcript FILE|-] [--image FILE]\n"
    "Prints \"board: /dev/pts/N\" and runs until interrupted; --image writes the last uploaded image.\n"
    "(A board that powers a simulated phone: gsm-modem-sim --board.)\n";

}  // namespace

// Returns 0 after a normal run or --help, 1 if the pseudo-terminal cannot be opened or started,
// and 2 for a bad option or scenario.
int main(int argc, char** argv) {
  ComBoardSim::BoardScenario scenario;
  std::string transcriptPath, imagePath, error;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that needs a value but stands last falls through to the error branch.
    const bool hasValue = i + 1 < argc;
    if (option == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (option == "--scenario" && hasValue) {
      if (!ComBoardSim::LoadBoardScenarioFile(argv[++i], scenario, error)) {
        std::cerr << "--scenario: " << error << "\n";
        return 2;
      }
    } else if (option == "--transcript" && hasValue) {
      transcriptPath = argv[++i];
    } else if (option == "--image" && hasValue) {
      imagePath = argv[++i];
    } else {
      std::cerr << "unknown or incomplete option " << option << "\n" << kUsage;
      return 2;
    }
  }
  // The board is built from the scenario, so all options must be read before this.
  ComBoardSim::ComBoardSimulator board(scenario);
  GnssSim::TranscriptMirror mirror(transcriptPath, {&board.GetTranscript()});
  const std::string path = board.Open();
  if (path.empty() || !board.Start()) {
    std::cerr << "no pseudo-terminal\n";
    return 1;
  }
  // std::endl flushes, so a script reading this through a pipe gets the path while the program
  // keeps running.
  std::cout << "board: " << path << std::endl;
  GnssSim::RunUntilInterrupted();
  board.Stop();
  // Written only after the interrupt. Opening the file empties an existing one even if nothing was
  // uploaded.
  if (!imagePath.empty()) {
    std::ofstream image(imagePath, std::ios::binary);
    image << board.ReceivedImage();
  }
  return 0;
}
