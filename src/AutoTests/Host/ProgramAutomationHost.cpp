#include "AutoTests/Host/ProgramAutomationHost.h"

#include "AutoTests/Host/AutoTestManager.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Network/SystemNetwork.h"
#include "Devices/Network/WQEthernet.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/Text/TextConversion.h"

namespace AutoTests {
namespace {

class RemoteControlSwitch : public Core::IRemoteControlHost {
 public:
  explicit RemoteControlSwitch(AutoTestManager& manager)
      : manager_(manager), ethernet_(std::make_shared<Host::Network::SystemNetwork>(), nullptr) {
    ethernet_.SetAdapterName(WQNetworkAdapterManager::kEthernetAdapter);
  }
  bool IsRemoteControlActive() override { return manager_.IsRemoteControlActive(); }
  std::string GetRemoteControlConnectionType() override { return Util::WideToUtf8(manager_.GetConnectionType()); }
  bool HasIpAddress() override { return ethernet_.HasIpAddress(); }
  void SetRemoteControlEnabled(bool enabled) override { manager_.SetRemoteControlEnabled(enabled); }
  bool SendRemoteMessage(const std::string& utf8) override { return manager_.SendMessage(utf8.c_str()); }

 private:
  AutoTestManager& manager_;
  Devices::WQEthernet ethernet_;
};

struct ProgramHost {
  AutoTestManager manager;
  RemoteControlSwitch remoteSwitch{manager};
  ProgramHost() { Core::SetRemoteControlHost(&remoteSwitch); }
  ~ProgramHost() {
    if (Core::GetRemoteControlHost() == &remoteSwitch) Core::SetRemoteControlHost(nullptr);
  }
};

}  // namespace

std::shared_ptr<AutoTestManager> CreateProgramAutomationHost() {
  auto host = std::make_shared<ProgramHost>();
  return std::shared_ptr<AutoTestManager>(host, &host->manager);
}

}  // namespace AutoTests
