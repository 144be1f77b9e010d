#include "GalleryBoard.h"

#include <utility>

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "Scenario.h"
#include "Simulator.h"

namespace YqTool {

GalleryBoard::GalleryBoard() = default;

GalleryBoard::~GalleryBoard() {
  if (commBoard_) commBoard_->Stop();
  if (board_) board_->Stop();
}

bool GalleryBoard::Start(const std::string& scenarioFile, std::string& error) {
  GnssSim::Scenario scenario;
  if (!GnssSim::LoadScenarioFile(scenarioFile, scenario, error)) {
    error = scenarioFile + ": " + error;
    return false;
  }
  if (!scenario.track.empty())
    position_ = {scenario.track.front().latitudeDeg, scenario.track.front().longitudeDeg, scenario.track.front().heightM};
  board_ = std::make_unique<GnssSim::Simulator>(scenario);
  // The program's layout: commands, raw data, and serial port A, where the built-in board takes
  // every correction source (the program sets its input mode); the board's own TCP client port
  // has no channel.
  const std::pair<const wchar_t*, const char*> channels[] = {
      {L"GTA1", "/dev/ser/b"}, {L"GTA2", "/dev/ser/c"}, {L"GTA3", "/dev/ser/a"}};
  for (const auto& [channel, port] : channels) {
    if (!board_->AddLocalChannel(channel, port)) {
      error = "the board channels could not be opened";
      board_.reset();
      return false;
    }
  }
  board_->AddBoardPort("/dev/tcpcl/a");  // false only where the board has it already
  if (!board_->Start()) {
    error = "the simulated board did not start";
    board_.reset();
    return false;
  }
  // The program's board port, mapped in this process while the board lives; its clock high from
  // the start, as the walks' board runs (each command then costs milliseconds).
  ComBoardSim::BoardScenario commBoard;
  commBoard.startHigh = true;
  commBoard_ = std::make_unique<ComBoardSim::ComBoardSimulator>(commBoard);
  if (commBoard_->Open(L"COM2").empty() || !commBoard_->Start()) {
    error = "the simulated communication board did not start";
    commBoard_.reset();
    return false;
  }
  return true;
}

}  // namespace YqTool
