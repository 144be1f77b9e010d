#include "Platform/kp4_wince/ProgramHelpDeskModule.h"

#include <cstdlib>

#include "Core/Modules/DomainModel.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "HelpDesk/help_desk_client/DeviceStateReport.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "HelpDesk/help_desk_device/DeviceManagerCounters.h"
#include "HelpDesk/help_desk_device/DeviceManagerStateSource.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceAddress.h"
#include "Platform/kp4_wince/AppStrategyWCE.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Screens/FnSummary/SummaryBuilder.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Registry/RegistryKey.h"
#include "Utils/Text/TextConversion.h"

#include <memory>

namespace AppStartup {

namespace {

using NSHelpDeskServiceClasses::DeviceManagerCounters;
using NSHelpDeskServiceClasses::DeviceManagerStateSource;
using NSHelpDeskServiceClasses::DeviceStateLinks;

// What the client works over, declared so that the client (and with it its worker) goes first.
class HelpDeskModule {
 public:
  explicit HelpDeskModule(const HelpDeskModuleSources& sources)
      : registry_(RegistryOf(sources, ownRegistry_)),
        client_(sources.endpoint ? sources.endpoint() : ExtgSOAP::DefaultHelpDeskServiceAddress(), std::string(),
                registry_) {
    client_.SetMachineIdSource(sources.machineId);
    client_.SetMediaFiles(sources.mediaFiles);
    WQKP4DeviceManager* devices = sources.devices ? sources.devices() : nullptr;
    if (!devices) return;
    counters_ = std::make_unique<DeviceManagerCounters>(devices->GetSystemState());
    DeviceStateLinks links = NSHelpDeskServiceClasses::DeviceManagerLinksOf(*devices);
    links.machineId = sources.machineId;
    links.gnssFirmware = [] { return SettingMappers::GetLastReceiverIdentity().software; };
    links.osVersion = &NSHelpDeskServiceClasses::ReadOsVersionText;
    links.programVersion = [] { return std::string(YQ_VERSION_TEXT); };
    links.settingsSummary = &FnScreen::CollectReportPairs;
    // The name the user gave the receiver goes with every message as its receiver name.
    links.receiverName = [] { return Util::WideToUtf8(Settings::GetValueTextById("Stng/Gnss/ReceiverName")); };
    // The user's community choices of the support screen go with every message sent.
    links.communitySend = [] { return Settings::GetValueBoolById("Stng/Support/Community/Send"); };
    links.communityReceive = [] { return Settings::GetValueBoolById("Stng/Support/Community/Receive"); };
    source_ = std::make_unique<DeviceManagerStateSource>(devices->GetSystemState(), std::move(links));
    client_.SetCounters(counters_.get());
    client_.SetDeviceStateSource(source_.get());
  }
  HelpDeskModule(const HelpDeskModule&) = delete;
  HelpDeskModule& operator=(const HelpDeskModule&) = delete;

  HelpDeskServiceClient& Client() { return client_; }

 private:
  static WQDomHelpDesk::HelpDeskDataBaseRegistry& RegistryOf(
      const HelpDeskModuleSources& sources, std::unique_ptr<WQDomHelpDesk::HelpDeskDataBaseRegistry>& own) {
    if (WQDomHelpDesk::HelpDeskDataBaseRegistry* given = sources.databases ? sources.databases() : nullptr) return *given;
    own = std::make_unique<WQDomHelpDesk::HelpDeskDataBaseRegistry>(sources.dataFolder, sources.databaseTemplate);
    return *own;
  }

  // The domain model's outlives the module; without one, the module's own.
  std::unique_ptr<WQDomHelpDesk::HelpDeskDataBaseRegistry> ownRegistry_;
  WQDomHelpDesk::HelpDeskDataBaseRegistry& registry_;
  std::unique_ptr<DeviceManagerCounters> counters_;
  std::unique_ptr<DeviceManagerStateSource> source_;
  HelpDeskServiceClient client_;
};

}  // namespace

std::string ProgramHelpDeskServiceAddress() {
  const Util::RegistryKey key(AppStrategyWCE::kRegistryKey, Registry::Root::LocalMachine);
  const std::wstring address = key.GetString(kHelpDeskServiceValue);
  return address.empty() ? ExtgSOAP::DefaultHelpDeskServiceAddress() : Util::WideToUtf8(address);
}

std::vector<Util::FileEntry> ListHelpDeskMediaFiles(NSHelpDeskServiceClasses::AttachmentType type) {
  std::vector<Util::FileEntry> paths;
  // A model of its own, as the attachment listing keeps apart from the screen's choice.
  SCREEN_MODEL::ViewListenModel lists;
  if (type == NSHelpDeskServiceClasses::kUserImage)
    lists.SetMode(0);
  else if (type == NSHelpDeskServiceClasses::kUserAudio)
    lists.SetMode(1);
  else
    return paths;
  // Each file keeps the creation time of its listing, which dates its attachment.
  for (Util::FileEntry entry : lists.GetFiles(true)) {
    entry.name = Util::Utf8ToWide(Util::ToHostPathUtf8(entry.name));
    paths.push_back(entry);
  }
  return paths;
}

HelpDeskModuleSources ProgramHelpDeskModuleSources() {
  HelpDeskModuleSources sources;
  // Runs and tests point the program at a service of their own (the simulator) through the
  // environment; the device itself uses the registry's address.
  sources.endpoint = [] {
    const char* endpoint = std::getenv("YQ_HELPDESK_ENDPOINT");
    return endpoint && *endpoint ? std::string(endpoint) : ProgramHelpDeskServiceAddress();
  };
  // The service knows a device by its receiver's system id, the one the receiver details show.
  sources.machineId = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    return receiver ? receiver->GetReceiverManager().GetInfo().receiverId : std::string();
  };
  sources.devices = [] { return WQKP4DeviceManager::GetInstance(); };
  sources.mediaFiles = &ListHelpDeskMediaFiles;
  sources.databases = []() -> WQDomHelpDesk::HelpDeskDataBaseRegistry* {
    WQDom::DomainModel* domain = GetDomainModel();
    return domain ? domain->GetHelpDeskModel() : nullptr;
  };
  return sources;
}

ModuleSlot<HelpDeskServiceClient>::Factory HelpDeskModuleFactory(HelpDeskModuleSources sources) {
  return [sources]() -> std::shared_ptr<HelpDeskServiceClient> {
    auto module = std::make_shared<HelpDeskModule>(sources);
    return std::shared_ptr<HelpDeskServiceClient>(module, &module->Client());
  };
}

}  // namespace AppStartup
