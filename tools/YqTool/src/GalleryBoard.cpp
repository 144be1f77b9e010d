#include "GalleryBoard.h"

#include "Scenario.h"
#include "Simulator.h"

namespace YqTool {

GalleryBoard::GalleryBoard() = default;

GalleryBoard::~GalleryBoard() {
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
  for (const wchar_t* channel : {L"GTA1", L"GTA2", L"GTA3"}) {
    if (!board_->AddLocalChannel(channel)) {
      error = "the board channels could not be opened";
      board_.reset();
      return false;
    }
  }
  if (!board_->Start()) {
    error = "the simulated board did not start";
    board_.reset();
    return false;
  }
  return true;
}

}  // namespace YqTool
