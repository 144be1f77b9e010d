// uhf-modem-sim: a simulated UHF radio modem on a pseudo-terminal, from the command line.
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "ModemScenario.h"
#include "UhfModemSimulator.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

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
  std::ofstream transcriptFile;
  if (!transcriptPath.empty()) {
    if (transcriptPath != "-") transcriptFile.open(transcriptPath);
    std::ostream& sink = transcriptPath == "-" ? std::cout : transcriptFile;
    modem.GetTranscript().SetMirror([&sink](const GnssSim::TranscriptEntry& entry) { sink << GnssSim::FormatEntry(entry) << std::endl; });
  }
  const std::string path = modem.Open();
  if (path.empty() || !modem.Start()) {
    std::cerr << "no pseudo-terminal\n";
    return 1;
  }
  std::cout << "uhf: " << path << std::endl;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  modem.Stop();
  if (!imagePath.empty()) {
    std::ofstream image(imagePath, std::ios::binary);
    image << modem.ReceivedImage();
  }
  return 0;
}
