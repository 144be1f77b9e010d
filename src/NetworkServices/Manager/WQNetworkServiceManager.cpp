#include "NetworkServices/Manager/WQNetworkServiceManager.h"

#include <cmath>

#include "NetworkServices/Manager/ICorrectionsBoard.h"
#include "NetworkServices/Manager/NtripClientService.h"
#include "NetworkServices/Manager/NtripServerService.h"
#include "NetworkServices/Manager/ReceiverClientService.h"
#include "Core/Ports/ReceiverPorts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

using NetworkServices::ServiceKind;
using NetworkServices::ServiceSettings;

namespace {

constexpr const char* kSocketFailed = "SOCKET FAILED";

bool IsRtnKind(ServiceKind kind) { return kind == ServiceKind::NtripClient || kind == ServiceKind::ReceiverClient; }

Ntrip::NtripSettings ToNtripSettings(const ServiceSettings& settings, const std::string& address) {
  Ntrip::NtripSettings result;
  result.host = address;
  result.port = settings.port;
  result.mountPoint = settings.mountPoint;
  result.user = settings.user;
  result.password = settings.password;
  return result;
}

const char* KindName(ServiceKind kind) {
  switch (kind) {
    case ServiceKind::NtripClient:
      return "NTRIP client";
    case ServiceKind::ReceiverClient:
      return "receiver client";
    case ServiceKind::NtripServer:
      return "NTRIP server";
    case ServiceKind::None:
    case ServiceKind::TcpServer:
      break;
  }
  return "service";
}

}  // namespace

WQNetworkServiceManager::WQNetworkServiceManager(Dependencies dependencies)
    : deps_(std::move(dependencies)), clock_(deps_.clock ? deps_.clock : Util::GetSteadyWaitClock()) {}

WQNetworkServiceManager::~WQNetworkServiceManager() {
  StopService();
  std::lock_guard<std::mutex> guard(modelLock_);
  if (model_) model_->Unsubscribe(this);
  model_.reset();
}

void WQNetworkServiceManager::Update() {
  if (!deps_.settings) return;
  const NetworkServices::NetworkServiceSettings all = deps_.settings->Read();
  ServiceKind kind = NetworkServices::ServiceKindFromName(all.clientType);
  // The TCP server of the network servers carries the corrections of that type.
  if (kind == ServiceKind::TcpServer) kind = ServiceKind::None;
  const ServiceSettings& wanted = all.For(kind);
  const bool want = kind != ServiceKind::None && wanted.enabled && (!deps_.hasIpAddress || deps_.hasIpAddress());

  Running old;
  bool start = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    clientType_ = all.clientType;
    const bool keep = want && running_.kind == kind && running_.settings == wanted;
    if (!keep && running_.kind != ServiceKind::None) {
      old = std::move(running_);
      running_ = Running{};
    }
    start = want && running_.kind == ServiceKind::None;
  }
  Retire(old);
  if (!start) return;

  Running fresh;
  fresh.kind = kind;
  fresh.settings = wanted;
  fresh.service = MakeService(kind, wanted, fresh.refusedText);
  if (fresh.service && !fresh.service->Start()) {
    fresh.service.reset();
    fresh.refusedText = kind == ServiceKind::ReceiverClient ? "--" : "-";
  }
  const bool rtn = fresh.service && IsRtnKind(kind);
  if (rtn) deps_.settings->WriteFormat(NetworkServices::kReceiveWifiFormatId, wanted.format);
  {
    std::lock_guard<std::mutex> guard(lock_);
    running_ = std::move(fresh);
    lastGgaMs_ = -1;
  }
  if (rtn) rtnActive_.store(true);
}

void WQNetworkServiceManager::StopService() {
  Running old;
  {
    std::lock_guard<std::mutex> guard(lock_);
    old = std::move(running_);
    running_ = Running{};
  }
  Retire(old);
}

void WQNetworkServiceManager::Retire(Running& running) {
  if (running.kind == ServiceKind::None) return;
  const bool wasRtn = running.service && IsRtnKind(running.kind);
  if (running.service) {
    Util::Log(std::string("WQNetworkServiceManager: stopping the ") + KindName(running.kind));
    running.service->Stop();
    running.service.reset();
  }
  if (!wasRtn) return;
  rtnActive_.store(false);
  ggaSent_.store(0);
  if (deps_.settings) {
    deps_.settings->WriteFormat(NetworkServices::kReceiveWifiFormatId, "None");
    deps_.settings->WriteFormat(NetworkServices::kTransmitWifiFormatId, "None");
  }
}

std::unique_ptr<NetworkServices::INetworkService> WQNetworkServiceManager::MakeService(
    ServiceKind kind, const ServiceSettings& settings, std::string& refusedText) {
  std::string address;
  if (!NetworkServices::CheckPeerAddress(settings, address)) {
    Util::Log(std::string("WQNetworkServiceManager: the ") + KindName(kind) + " has no usable address or port");
    refusedText = kSocketFailed;
    return nullptr;
  }
  if (!deps_.router || !deps_.board) {
    refusedText = kind == ServiceKind::ReceiverClient ? "--" : "-";
    return nullptr;
  }
  Util::Log(std::string("WQNetworkServiceManager: starting the ") + KindName(kind));
  switch (kind) {
    case ServiceKind::NtripClient: {
      const Ntrip::NtripSettings ntrip = ToNtripSettings(settings, address);
      const Ntrip::NtripState check = Ntrip::CheckSettings(ntrip, true);
      if (check != Ntrip::NtripState::Init) {
        refusedText = Ntrip::GetStateText(check);
        return nullptr;
      }
      return std::make_unique<NetworkServices::NtripClientService>(ntrip, *deps_.router, *deps_.board, clock_);
    }
    case ServiceKind::NtripServer: {
      const Ntrip::NtripSettings ntrip = ToNtripSettings(settings, address);
      const Ntrip::NtripState check = Ntrip::CheckSettings(ntrip, false);
      if (check != Ntrip::NtripState::Init || Ntrip::IsSourceTableRequest(ntrip)) {
        refusedText = Ntrip::GetStateText(check == Ntrip::NtripState::Init ? Ntrip::NtripState::InvalidMountpoint : check);
        return nullptr;
      }
      const int outputSet = ReceiverOutputSetFromName(Util::Utf8ToWide(settings.format));
      return std::make_unique<NetworkServices::NtripServerService>(ntrip, outputSet, *deps_.router, *deps_.board,
                                                                   clock_);
    }
    case ServiceKind::ReceiverClient:
      return std::make_unique<NetworkServices::ReceiverClientService>(settings, address, *deps_.board, clock_);
    case ServiceKind::None:
    case ServiceKind::TcpServer:
      break;
  }
  return nullptr;
}

std::string WQNetworkServiceManager::GetClientTypeText() const {
  if (rtnActive_.load()) return "RTN";
  std::lock_guard<std::mutex> guard(lock_);
  if (clientType_ == "ntrip_client") return "NTRIP";
  if (clientType_ == "rcv_client") return "RCV";
  return "-";
}

std::string WQNetworkServiceManager::StateTextOf(ServiceKind kind, const char* none) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (running_.kind != kind) return none;
  return running_.service ? running_.service->GetStateText() : running_.refusedText;
}

std::string WQNetworkServiceManager::GetNtripClientStatusText() const { return StateTextOf(ServiceKind::NtripClient, "-"); }

std::string WQNetworkServiceManager::GetNtripServerStatusText() const { return StateTextOf(ServiceKind::NtripServer, "-"); }

std::string WQNetworkServiceManager::GetReceiverClientStatusText() const {
  return StateTextOf(ServiceKind::ReceiverClient, "--");
}

int WQNetworkServiceManager::Register(WQRM::ReceiverModelPtr model) {
  if (!model) return 0;
  std::lock_guard<std::mutex> guard(modelLock_);
  if (model_ && model_ != model) model_->Unsubscribe(this);
  model_ = model;
  return model_->Subscribe(this, "NMEA", "GGA");
}

void WQNetworkServiceManager::Unregister(WQRM::ReceiverModelPtr model) {
  std::lock_guard<std::mutex> guard(modelLock_);
  if (!model_ || (model && model != model_)) return;
  model_->Unsubscribe(this);
  model_.reset();
}

void WQNetworkServiceManager::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  if (!message) return;
  int size = 0;
  const char* data = message->GetDataPointer(size);
  if (size <= 0) return;
  std::string sentence(data, static_cast<std::size_t>(size));
  const auto dollar = sentence.find('$');
  if (dollar == std::string::npos) return;
  HandleGga(sentence.substr(dollar));
}

void WQNetworkServiceManager::HandleGga(std::string sentence) {
  while (!sentence.empty() && (sentence.back() == '\r' || sentence.back() == '\n' || sentence.back() == '\0'))
    sentence.pop_back();
  ggaSent_.store(0);
  std::lock_guard<std::mutex> guard(lock_);
  if (!running_.service || !running_.settings.ggaEnabled) return;
  if (running_.kind == ServiceKind::ReceiverClient) {
    // The board sends its GGA to the peer itself while its GGA output is on.
    ggaSent_.store(1);
    return;
  }
  if (running_.kind != ServiceKind::NtripClient) return;
  const std::int64_t now = clock_->NowMs();
  const auto spacingMs = static_cast<std::int64_t>(std::llround(running_.settings.ggaSeconds * 1000.0));
  if (lastGgaMs_ >= 0 && now - lastGgaMs_ < spacingMs) return;
  lastGgaMs_ = now;
  running_.service->ForwardGga(sentence);
  ggaSent_.store(1);
}
