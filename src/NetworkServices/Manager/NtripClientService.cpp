/*
 * Runs an NTRIP client whose received bytes pass through the hand-off and the router to the board,
 * while GGA sentences go the other way through a forwarder. Start makes the route and the
 * forwarder before the client runs; Stop ends the client first and removes the route last.
 */
#include "NetworkServices/Manager/NtripClientService.h"

#include "DeviceManager/DataStreamRouter.h"
#include "NetworkServices/Manager/ICorrectionsBoard.h"

namespace NetworkServices {

NtripClientService::NtripClientService(Ntrip::NtripSettings settings, DataStreamRouter& router,
                                       ICorrectionsBoard& board, std::shared_ptr<Util::IWaitClock> clock)
    : router_(router), board_(board), client_(std::move(settings), handoff_, std::move(clock)) {}

NtripClientService::~NtripClientService() { Stop(); }

bool NtripClientService::Start() {
  if (started_) return true;
  routedTo_ = board_.GetCorrectionsStream();
  // Without a corrections stream the client still starts, but no route is made.
  if (routedTo_) router_.AddRoute(&handoff_, routedTo_);
  gga_ = std::make_unique<GgaForwarder>([this](const std::string& sentence) { client_.SendGga(sentence); });
  client_.Start();
  started_ = true;
  return true;
}

void NtripClientService::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit stop.
  if (!started_) return;
  started_ = false;
  // The client first: its stop shuts the socket, so a GGA send in progress returns.
  client_.Stop();
  // Joins the forwarder's thread, so no SendGga call is running after this line.
  gga_.reset();
  if (routedTo_) router_.RemoveRoute(&handoff_, routedTo_);
  routedTo_ = nullptr;
}

std::string NtripClientService::GetStateText() const { return client_.GetStateTextNow(); }

void NtripClientService::ForwardGga(const std::string& sentence) {
  // Sentences that come before Start or after Stop are dropped.
  if (gga_) gga_->Post(sentence);
}

}  // namespace NetworkServices
