#include "NetworkServices/Services/WQNetworkServers.h"

#include "NetworkServices/Services/TcpServer.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

WQNetworkServers::WQNetworkServers(WQNetworkAdapterManager* adapters, DataStreamRouter* router,
                                   Util::IDataStream* boardPort, SettingsReader settings)
    : adapters_(adapters),
      settings_(std::move(settings)),
      tcpServer_(std::make_unique<TCPServer::TcpServer>(router, boardPort)) {}

WQNetworkServers::~WQNetworkServers() { Close(); }

bool WQNetworkServers::IsListening() { return tcpServer_->IsRunning(); }

bool WQNetworkServers::Listen() {
  std::lock_guard<std::mutex> guard(lock_);
  return ListenLocked();
}

bool WQNetworkServers::ListenLocked() {
  if (tcpServer_->IsRunning()) return true;
  const NetworkServices::TcpServerSettings settings = settings_ ? settings_() : NetworkServices::TcpServerSettings();
  TCPServer::TcpServerOptions options;
  options.host = GetListenAddress();
  options.port = settings.port;
  options.password = settings.password;
  // The upkeep asks again every few seconds: a refusal is logged when its reason changes.
  const char* refusal = nullptr;
  if (!settings.enabled)
    refusal = "TcpServer: switched off, the server does not listen";
  else if (settings.password.empty())
    refusal = "TcpServer: no password set, the server does not listen";
  else if (settings.port < 1 || settings.port > 65535)
    refusal = "TcpServer: port out of range, the server does not listen";
  else if (TCPServer::IsWildcardAddress(options.host))
    refusal = "TcpServer: no address of this device to listen on, the server does not listen";
  if (refusal) {
    if (lastRefusal_ != refusal) Util::Log(refusal);
    lastRefusal_ = refusal;
    return false;
  }
  lastRefusal_.clear();
  return tcpServer_->Start(options);
}

void WQNetworkServers::Restart() {
  std::lock_guard<std::mutex> guard(lock_);
  // Every client is dropped: the trace must say why a logged-in client lost its link.
  if (tcpServer_->IsRunning()) Util::Log("TcpServer: restarting, its clients are dropped");
  tcpServer_->Stop();
  ListenLocked();
}

void WQNetworkServers::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  if (tcpServer_->IsRunning()) Util::Log("TcpServer: stops listening, its clients are dropped");
  tcpServer_->Stop();
}

std::string WQNetworkServers::GetServerAddress() {
  const std::string bound = tcpServer_->GetHost();
  return bound.empty() ? GetListenAddress() : bound;
}

// Not the stored address: a restart after a new lease would bind the old one, fail, and leave
// the server down until the TCP server screen stored the new one.
std::string WQNetworkServers::GetListenAddress() {
  return adapters_ ? Util::WideToUtf8(adapters_->GetIpAddress()) : std::string();
}

bool ServerNeedsRestart(const std::string& adapterIp, const std::string& serverAddress) {
  if (adapterIp == "127.0.0.1" || adapterIp == "0.0.0.0")
    return serverAddress != "127.0.0.1" && serverAddress != adapterIp;
  return serverAddress != adapterIp;
}

void UpdateNetworkServers(WQNetworkServers& servers, WQNetworkAdapterManager& adapters) {
  if (!servers.IsListening()) {
    servers.Listen();
    return;
  }
  const std::string ip = Util::WideToUtf8(adapters.GetIpAddress());
  if (ip.empty()) return;
  if (ServerNeedsRestart(ip, servers.GetServerAddress())) servers.Restart();
}
