#include "NetworkServices/Manager/NtripServerService.h"

#include "DeviceManager/DataStreamRouter.h"
#include "NetworkServices/Manager/ICorrectionsBoard.h"

namespace NetworkServices {

namespace {
// The transmit formats' "None".
constexpr int kNoOutput = 1;
}  // namespace

NtripServerService::NtripServerService(Ntrip::NtripSettings settings, int outputSet, DataStreamRouter& router,
                                       ICorrectionsBoard& board, std::shared_ptr<Util::IWaitClock> clock)
    : outputSet_(outputSet), router_(router), board_(board), server_(std::move(settings), handoff_, std::move(clock)) {}

NtripServerService::~NtripServerService() { Stop(); }

bool NtripServerService::Start() {
  if (started_) return true;
  routedFrom_ = board_.GetCorrectionsStream();
  if (routedFrom_) router_.AddRoute(routedFrom_, &handoff_);
  board_.ConfigureCorrectionsOutput(outputSet_);
  server_.Start();
  started_ = true;
  return true;
}

void NtripServerService::Stop() {
  if (!started_) return;
  started_ = false;
  board_.ConfigureCorrectionsOutput(kNoOutput);
  server_.Stop();
  if (routedFrom_) router_.RemoveRoute(routedFrom_, &handoff_);
  routedFrom_ = nullptr;
}

std::string NtripServerService::GetStateText() const { return server_.GetStateTextNow(); }

}  // namespace NetworkServices
