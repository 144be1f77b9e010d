// gsm-modem-sim: a simulated GSM/GPRS phone module on a pseudo-terminal, from the command line;
// with --board also the communication board whose phone switch powers it.
#include <iostream>
#include <memory>

#include "ComBoardSimulator.h"
#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"
#include "SimDeviceText.h"

namespace {

const char* const kUsage =
    "usage: gsm-modem-sim [--scenario FILE] [--number N] [--rendezvous DIR] [--board [BOARD_SCENARIO]]\n"
    "                     [--transcript FILE|-]\n"
    "Prints \"gsm: /dev/pts/N\" (and \"board: /dev/pts/M\" with --board) and runs until interrupted.\n";

}  // namespace

// Returns 0 after help or a normal stop, 1 when a terminal or socket cannot be set up and 2 for
// bad options. Options act from left to right on one scenario, so a --number after --scenario
// replaces the file's number.
int main(int argc, char** argv) {
  GsmSim::GsmModemScenario scenario;
  ComBoardSim::BoardScenario boardScenario;
  bool withBoard = false;
  std::string transcriptPath, error;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Guards each read of the next word; an option that lacks its value falls through to the error
    // at the end of the chain.
    const bool hasValue = i + 1 < argc;
    if (option == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (option == "--scenario" && hasValue) {
      if (!GsmSim::LoadGsmScenarioFile(argv[++i], scenario, error)) {
        std::cerr << "--scenario: " << error << "\n";
        return 2;
      }
    } else if (option == "--number" && hasValue) {
      scenario.number = argv[++i];
    } else if (option == "--rendezvous" && hasValue) {
      scenario.rendezvous = argv[++i];
    } else if (option == "--board") {
      withBoard = true;
      // The board's scenario file is optional, so a next word that begins with '-' is left to be
      // read as an option: "--board --number 5" gives a board with default values.
      if (hasValue && argv[i + 1][0] != '-') {
        if (!ComBoardSim::LoadBoardScenarioFile(argv[++i], boardScenario, error)) {
          std::cerr << "--board: " << error << "\n";
          return 2;
        }
      }
    } else if (option == "--transcript" && hasValue) {
      transcriptPath = argv[++i];
    } else {
      std::cerr << "unknown or incomplete option " << option << "\n" << kUsage;
      return 2;
    }
  }
  GsmSim::GsmModemSimulator modem(scenario);
  std::unique_ptr<ComBoardSim::ComBoardSimulator> board;
  if (withBoard) board = std::make_unique<ComBoardSim::ComBoardSimulator>(boardScenario);
  // These pointers lead into the modem and the board. Both are declared before the mirror and so
  // are destroyed after it.
  std::vector<GnssSim::Transcript*> transcripts{&modem.GetTranscript()};
  if (board) transcripts.push_back(&board->GetTranscript());
  GnssSim::TranscriptMirror mirror(transcriptPath, transcripts);
  const std::string path = modem.Open();
  // Open has to come first, because Start refuses to run without an open terminal.
  if (path.empty() || !modem.Start()) {
    std::cerr << "no pseudo-terminal or rendezvous socket\n";
    return 1;
  }
  std::cout << "gsm: " << path << std::endl;
  if (board) {
    // The listeners are set before the board starts, so that its first switch of phone or slot
    // already reaches the modem. They hold a reference to the modem, which must therefore outlive
    // the board.
    board->SetPhoneListener([&modem](bool on) { modem.SetPhonePower(on); });
    board->SetSimListener([&modem](int slot) { modem.SelectSimSlot(slot); });
    const std::string boardPath = board->Open();
    if (boardPath.empty() || !board->Start()) {
      std::cerr << "no pseudo-terminal for the board\n";
      return 1;
    }
    std::cout << "board: " << boardPath << std::endl;
  }
  GnssSim::RunUntilInterrupted();
  // The board goes first, since its listeners call into the modem.
  if (board) board->Stop();
  modem.Stop();
  return 0;
}
