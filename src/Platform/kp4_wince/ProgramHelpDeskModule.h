#pragma once
// The program's maker of the module manager's help-desk client: the client over the program's
// help-desk database, with the device manager's usage counters and device state readings and
// the receiver's serial number as machine id once the receiver has reported it.

#include "Core/Modules/WQModuleManager.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"

#include <functional>
#include <string>
#include <vector>

class WQKP4DeviceManager;
namespace WQDomHelpDesk {
class HelpDeskDataBaseRegistry;
}

namespace AppStartup {

struct HelpDeskModuleSources {
  // Unset: the build's service address.
  std::function<std::string()> endpoint;
  // Asked for every request; empty until the receiver is known.
  std::function<std::string()> machineId;
  // Null: no counters and an empty device state report.
  std::function<WQKP4DeviceManager*()> devices;
  // Unset: the program's data folder.
  std::function<std::wstring()> dataFolder;
  // Empty: the template beside the program.
  std::wstring databaseTemplate;
  // The user's pictures and recordings that a message may carry; unset: none.
  HelpDeskServiceClient::MediaFiles mediaFiles;
  // The help-desk database's connections the client works over (the domain model's help-desk
  // model); unset or null: the module's own, over dataFolder and databaseTemplate.
  std::function<WQDomHelpDesk::HelpDeskDataBaseRegistry*()> databases;
};

// The service address is a value of the program's own registry key ("SOFTWARE\KELVO GNSS\KP4"),
// not a setting of the catalogue: the service is chosen by whoever builds or services the device.
constexpr const wchar_t* kHelpDeskServiceValue = L"HelpDesk Service Address";

// The registry value, else the build's address.
std::string ProgramHelpDeskServiceAddress();

// The user's files of an attachment kind as host paths: the pictures (screenshots, spectrum
// pictures, photos) or the voice recordings that the View/Listen screen lists, in its order.
std::vector<Util::FileEntry> ListHelpDeskMediaFiles(NSHelpDeskServiceClasses::AttachmentType type);

// The running program's: the service address above, the device manager's instance, the identity
// of the last receiver start, the media lists above.
HelpDeskModuleSources ProgramHelpDeskModuleSources();

ModuleSlot<HelpDeskServiceClient>::Factory HelpDeskModuleFactory(HelpDeskModuleSources sources);

}  // namespace AppStartup
