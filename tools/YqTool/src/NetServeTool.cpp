#include "NetServeTool.h"

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <ctime>

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DevicesGroup.h"
#include "FtpPushTool.h"
#include "NetGroup.h"
#include "NetRtnTool.h"
#include "NetworkServices/Services/NetworkServicesHost.h"
#include "NetworkServices/Services/TcpServer.h"
#include "ReceiverStartWork.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"

namespace YqTool {

void BlockTerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool WaitForSignal(int seconds) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  const timespec slice{seconds, 0};
  return sigtimedwait(&signals, nullptr, &slice) > 0;
}

namespace {

const char* const kServeUsage = "usage: yq-tool net serve --data DIR ADDRESS [RAW CORRECTIONS]\n";

int Serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if ((args.size() != 4 && args.size() != 6) || args[1] != "--data") {
    err << kServeUsage;
    return 2;
  }
  BlockTerminationSignals();

  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  OpenDeviceSettings(args[2], quickTasks);
  DeviceManagerReceiverPortHost portHost;
  Core::SetReceiverPortHost(&portHost);
  int status = 0;
  {
    WQKP4DeviceManager manager;
    manager.Init();
    if (!manager.GetReceiver()) {
      err << "the device manager has no receiver\n";
      manager.Close();
      Core::SetReceiverPortHost(nullptr);
      Settings::CloseSettingsModel();
      return 1;
    }
    WQRM::WQReceiver& receiver = *manager.GetReceiver();
    const std::vector<std::string> addresses(args.begin() + 3, args.end());
    receiver.SetThreePortMode(addresses.size() == 3);
    for (std::size_t port = 0; port < addresses.size() && status == 0; ++port)
      if (!ConnectReceiverPort(receiver, addresses[port], static_cast<int>(port), err)) status = 1;
    if (status == 0) {
      const int boardPort = addresses.size() == 3 ? 2 : 0;
      SettingViewCache settings;
      NetworkServicesHost network(manager, receiver.GetPortDataStream(boardPort), settings);
      std::string said;
      do {
        UpdateNetworkServers(network.GetServers(), network.GetAdapters());
        TCPServer::TcpServer& server = network.GetServers().GetTcpServer();
        const std::string now = network.GetServers().IsListening()
                                    ? "listening on " + server.GetHost() + ":" + std::to_string(server.GetPort())
                                    : std::string("not listening (see the log)");
        if (now != said) out << now << std::endl;
        said = now;
      } while (!WaitForSignal(10));
    }
    manager.Close();
  }
  Core::SetReceiverPortHost(nullptr);
  Settings::CloseSettingsModel();
  return status;
}

}  // namespace

int RunNetTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "serve") return Serve(args, out, err);
  if (!args.empty() && args[0] == "ftp-push") return RunFtpPush(args, out, err);
  if (!args.empty() && args[0] == "rtn") return RunNetRtn(args, out, err);
  return RunNetGroup(args, out, err);
}

}  // namespace YqTool
