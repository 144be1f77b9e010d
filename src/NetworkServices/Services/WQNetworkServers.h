#pragma once
// The device's network servers: so far the TCP server for remote clients of the receiver. It
// listens only while switched on with a password set, on the active adapter's current address,
// never on every interface.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "NetworkServices/Services/TcpServerSettings.h"

class DataStreamRouter;
class WQNetworkAdapterManager;
namespace TCPServer {
class TcpServer;
}
namespace Util {
class IDataStream;
}

class WQNetworkServers {
 public:
  using SettingsReader = std::function<NetworkServices::TcpServerSettings()>;

  // None of the arguments is owned; all outlive this object.
  WQNetworkServers(WQNetworkAdapterManager* adapters, DataStreamRouter* router, Util::IDataStream* boardPort,
                   SettingsReader settings);
  ~WQNetworkServers();
  WQNetworkServers(const WQNetworkServers&) = delete;
  WQNetworkServers& operator=(const WQNetworkServers&) = delete;

  bool IsListening();
  // Creates the listening socket unless one exists; true while listening.
  bool Listen();
  // Closes the listening socket and listens again.
  void Restart();
  void Close();
  // The address the server is bound to, else the adapter's.
  std::string GetServerAddress();
  // The address the server is to listen on: the active adapter's current one (empty when it
  // has none).
  std::string GetListenAddress();

  TCPServer::TcpServer& GetTcpServer() { return *tcpServer_; }

 private:
  bool ListenLocked();

  WQNetworkAdapterManager* const adapters_;
  const SettingsReader settings_;
  std::mutex lock_;
  std::unique_ptr<TCPServer::TcpServer> tcpServer_;
  std::string lastRefusal_;
};

// The periodic upkeep of the servers: listen when not listening; otherwise restart when the
// address the server keeps is not the adapter's address (a loopback or blank adapter address
// leaves a loopback server alone).
bool ServerNeedsRestart(const std::string& adapterIp, const std::string& serverAddress);
void UpdateNetworkServers(WQNetworkServers& servers, WQNetworkAdapterManager& adapters);
