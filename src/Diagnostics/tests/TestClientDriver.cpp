// Runs the network test client against a server given on the command line until the server
// closes the conversation: TestClientDriver <address> <port> <data file> <receiver name>.
// Exit 0 when it connected and the connection ended within 30 s.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "DeviceManager/WQKP4PortManager.h"
#include "Diagnostics/NetworkClients/KP4TestClientService.h"
#include "Utils/NetworkClients/KP4TestClient.h"
#include "Utils/Text/TextConversion.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <address> <port> <data file> <receiver name>\n", argv[0]);
    return 2;
  }
  std::map<std::string, std::wstring> settings = {
      {"Stng/Communication/NetworkServices/test_client/settings/IPAddress", Util::Utf8ToWide(argv[1])},
      {"Stng/Communication/NetworkServices/test_client/settings/TCPport", Util::Utf8ToWide(argv[2])},
      {"Stng/Gnss/ReceiverName", Util::Utf8ToWide(argv[4])}};
  const std::wstring dataFile = Util::Utf8ToWide(argv[3]);
  WQKP4PortManager ports;
  Diagnostics::NetworkClients::KP4TestClient client;
  Diagnostics::NetworkClients::KP4TestClientService::Environment environment;
  environment.ports = [&ports] { return &ports; };
  environment.setting = [&settings](const std::string& id) { return settings[id]; };
  environment.dataFilePath = [dataFile] { return dataFile; };
  Diagnostics::NetworkClients::KP4TestClientService service(client, environment);
  if (!service.Start()) {
    std::fprintf(stderr, "no connection\n");
    return 1;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (client.IsConnected() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return client.IsConnected() ? 1 : 0;
}
