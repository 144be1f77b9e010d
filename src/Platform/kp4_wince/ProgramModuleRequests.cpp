#include "Platform/kp4_wince/ProgramModuleRequests.h"

#include "Core/Modules/WQModuleManager.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "SoftwareUpdate/Service/InternetServiceClient.h"

namespace AppStartup {

namespace {

// The registry stops the core's timers before its module manager closes, so a task never finds
// a manager on its way out.
WQModuleManager* Modules() {
  KP4AppRegistry* registry = GetAppRegistry();
  WQModuleManager* modules = registry ? registry->GetModuleManager() : nullptr;
  return modules && !modules->IsClosed() ? modules : nullptr;
}

}  // namespace

DeviceManagerControllerServices::ModuleRequests ProgramModuleRequests() {
  DeviceManagerControllerServices::ModuleRequests requests;
  // A busy client ignores the request; the next period asks again.
  requests.refreshHelpDeskCounters = [] {
    if (WQModuleManager* modules = Modules())
      if (HelpDeskServiceClient* client = modules->GetHelpDeskServiceClient()) client->CountNewMessagesDB();
  };
  requests.checkForNewSoftware = [] {
    if (WQModuleManager* modules = Modules())
      if (WQModuleManager::UpdateManager* manager = modules->GetUpdateManager())
        manager->CheckForUpdate({}, {});
  };
  requests.checkInternetConnection = [] {
    if (WQModuleManager* modules = Modules())
      if (InternetServiceClient* client = modules->GetInternetServiceClient()) client->CheckNow();
  };
  return requests;
}

}  // namespace AppStartup
