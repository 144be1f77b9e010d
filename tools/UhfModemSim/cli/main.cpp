// uhf-modem-sim: a simulated UHF radio modem on a pseudo-terminal, from the command line.
#include <fstream>
#include <iostream>

#include "ModemScenario.h"
#include "SimDeviceText.h"
#include "UhfModemSimulator.h"

namespace {

const char* const kUsage =
    "usage: uhf-modem-sim [--scenario FILE] [--dialect plain|fq915|lband] [--lrzsz]\n"
    "                     [--transcript FILE|-] [--image FILE]\n"
    "Prints \"uhf: /dev/pts/N\" and runs until interrupted; --image writes the last uploaded image.\n";

}  // namespace

int main(int argc, char** argv) {
  UhfSim::ModemScenario scenario;
  std::string transcriptPath, imagePath, error;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (option == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (option == "--scenario" && hasValue) {
      if (!UhfSim::LoadModemScenarioFile(argv[++i], scenario, error)) {
        std::cerr << "--scenario: " << error << "\n";
        return 2;
      }
    } else if (option == "--dialect" && hasValue) {
      if (!UhfSim::ParseDialect(argv[++i], scenario.dialect)) {
        std::cerr << "--dialect: plain, fq915 or lband\n";
        return 2;
      }
    } else if (option == "--lrzsz") {
      scenario.useLrzsz = true;
    } else if (option == "--transcript" && hasValue) {
      transcriptPath = argv[++i];
    } else if (option == "--image" && hasValue) {
      imagePath = argv[++i];
    } else {
      std::cerr << "unknown or incomplete option " << option << "\n" << kUsage;
      return 2;
    }
  }
  UhfSim::UhfModemSimulator modem(scenario);
  GnssSim::TranscriptMirror mirror(transcriptPath, {&modem.GetTranscript()});
  const std::string path = modem.Open();
  if (path.empty() || !modem.Start()) {
    std::cerr << "no pseudo-terminal\n";
    return 1;
  }
  std::cout << "uhf: " << path << std::endl;
  GnssSim::RunUntilInterrupted();
  modem.Stop();
  if (!imagePath.empty()) {
    std::ofstream image(imagePath, std::ios::binary);
    image << modem.ReceivedImage();
  }
  return 0;
}
