#include "NetworkServices/Manager/ReceiverClientService.h"

#include <vector>

#include "NetworkServices/Manager/ICorrectionsBoard.h"
#include "NetworkServices/Manager/ReceiverClientCommands.h"
#include "Utils/Logging/Log.h"

namespace NetworkServices {

ReceiverClientService::ReceiverClientService(ServiceSettings settings, std::string address, ICorrectionsBoard& board,
                                             std::shared_ptr<Util::IWaitClock> clock)
    : settings_(std::move(settings)),
      address_(std::move(address)),
      board_(board),
      clock_(clock ? std::move(clock) : Util::GetSteadyWaitClock()) {}

ReceiverClientService::~ReceiverClientService() { Stop(); }

bool ReceiverClientService::Start() {
  std::vector<BoardParameter> parameters;
  std::string refused;
  if (!BuildReceiverClientStart(settings_, address_, parameters, refused)) {
    Util::Log("ReceiverClient: not started, the " + refused + " holds a character a board command cannot carry");
    return false;
  }
  if (thread_.joinable()) return true;
  thread_ = std::thread([this, parameters] {
    for (const BoardParameter& parameter : parameters) {
      if (!board_.SetBoardParameter(parameter.path, parameter.value))
        Util::Log("ReceiverClient: the board refused " + parameter.path);
    }
    if (settings_.ggaEnabled) board_.ExecuteBoardCommand(ReceiverClientGgaCommand(settings_.ggaSeconds));
    Run();
  });
  return true;
}

void ReceiverClientService::Run() {
  for (;;) {
    std::string state;
    if (board_.ReadBoardParameter(kBoardClientState, state) && !state.empty()) {
      std::lock_guard<std::mutex> guard(lock_);
      state_ = state;
    }
    std::unique_lock<std::mutex> guard(lock_);
    if (clock_->WaitFor(guard, wake_, kStatePeriodMs, [this] { return stopping_; })) return;
  }
}

void ReceiverClientService::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  if (settings_.ggaEnabled) board_.ExecuteBoardCommand(std::string("dm,") + kBoardClientPort);
  board_.SetBoardParameter(kBoardClientSwitch, "off");
}

std::string ReceiverClientService::GetStateText() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

}  // namespace NetworkServices
