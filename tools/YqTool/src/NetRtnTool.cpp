/*
 * Connects a receiver over one or three network addresses, starts it and runs the network services
 * on its data stream for a number of seconds, printing a status line each second. Settings, port
 * host, device manager and services are built up in that order and taken down in reverse, because
 * each rests on the ones before it. A failed step sets the status and skips the later ones, but
 * the closing calls still run.
 */
#include "NetRtnTool.h"

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DevicesGroup.h"
#include "NetServeTool.h"
#include "NetworkServices/Manager/NetworkServiceManagerHost.h"
#include "NetworkServices/Services/NetworkServicesHost.h"
#include "ReceiverStartWork.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"

namespace YqTool {
namespace {

const char* const kRtnUsage = "usage: yq-tool net rtn --data DIR ADDRESS [RAW CORRECTIONS] --seconds N\n";

// The shortest line has six words, with --seconds at index 4 and one address at index 3. With
// three addresses there are eight words, --seconds is at 6 and the addresses are 3 to 5. The
// results may be partly filled when this returns false.
bool ParseRtn(const std::vector<std::string>& args, std::string& data, std::vector<std::string>& addresses,
              int& seconds) {
  if (args.size() < 6 || args[1] != "--data") return false;
  data = args[2];
  const std::size_t last = args.size() - 2;
  if (args[last] != "--seconds") return false;
  try {
    seconds = std::stoi(args[last + 1]);
  } catch (const std::exception&) {
    return false;
  }
  addresses.assign(args.begin() + 3, args.begin() + static_cast<std::ptrdiff_t>(last));
  return seconds > 0 && (addresses.size() == 1 || addresses.size() == 3);
}

}  // namespace

int RunNetRtn(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string data;
  std::vector<std::string> addresses;
  int seconds = 0;
  if (!ParseRtn(args, data, addresses, seconds)) {
    err << kRtnUsage;
    return 2;
  }
  // A thread inherits the signal mask of the one that starts it, so the blocking comes before
  // anything here that may start threads.
  BlockTerminationSignals();

  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  OpenDeviceSettings(data, quickTasks);
  DeviceManagerReceiverPortHost portHost;
  Core::SetReceiverPortHost(&portHost);
  int status = 0;
  {
    // The block ends the device manager's life before the port host is withdrawn and the settings
    // are closed.
    WQKP4DeviceManager devices;
    devices.Init();
    WQRM::WQReceiver* receiver = devices.GetReceiver();
    if (!receiver) {
      err << "the device manager has no receiver\n";
      status = 1;
    } else {
      receiver->SetThreePortMode(addresses.size() == 3);
      // With three ports the corrections travel on the third, an external receiver's TCP client
      // port ("/dev/tcpcl/a"); the internal board's mode would name its serial port A instead.
      if (addresses.size() == 3) devices.SetControllingMode(WQKP4DeviceManager::ExternalReceiver);
      // The place of an address on the command line is its port number, and the first failure ends
      // the loop.
      for (std::size_t port = 0; port < addresses.size() && status == 0; ++port)
        if (!ConnectReceiverPort(*receiver, addresses[port], static_cast<int>(port), err)) status = 1;
      if (status == 0 && !receiver->StartWork()) {
        err << "the receiver did not start work\n";
        status = 1;
      }
    }
    if (status == 0) {
      // With three addresses the corrections use port 2, the last one; with a single address
      // everything shares port 0.
      const int correctionsPort = addresses.size() == 3 ? 2 : 0;
      // The host's network stands for the cable adapter (YQ_NET_ADAPTER_MAP names its interface).
      devices.GetSystemState().lanLink.store(1);
      SettingViewCache settings;
      NetworkServicesHost network(devices, receiver->GetPortDataStream(correctionsPort), settings);
      NetworkServiceManagerHost services(devices, settings, &network.GetAdapters(), nullptr, correctionsPort);
      WQNetworkServiceManager* manager = devices.GetNetworkServiceManager();
      for (int second = 0; second < seconds; ++second) {
        manager->Update();
        out << "type " << manager->GetClientTypeText() << "  ntrip client " << manager->GetNtripClientStatusText()
            << "  ntrip server " << manager->GetNtripServerStatusText() << "  receiver client "
            << manager->GetReceiverClientStatusText() << std::endl;
        // The wait of one second paces the loop, and a signal ends it early, still passing through
        // the orderly stop below.
        if (WaitForSignal(1)) break;
      }
      manager->StopService();
      // The formats written at the stop run their mappers on the quick tasks; they talk to the
      // receiver, so they finish before it disconnects.
      quickTasks.WaitIdle();
    }
    // The service objects ended with the block above, so none of them still uses the port stream
    // when the receiver disconnects.
    if (receiver && status == 0) receiver->Disconnect(true);
    devices.Close();
  }
  Core::SetReceiverPortHost(nullptr);
  Settings::CloseSettingsModel();
  return status;
}

}  // namespace YqTool
