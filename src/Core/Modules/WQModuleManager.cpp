#include "Core/Modules/WQModuleManager.h"

WQModuleManager::WQModuleManager(Factories factories) : factories_(std::move(factories)) {}

WQModuleManager::~WQModuleManager() = default;

bool WQModuleManager::MayCreate() const {
  std::lock_guard<std::mutex> guard(stateLock_);
  return !closed_;
}

bool WQModuleManager::IsClosed() const { return !MayCreate(); }

UpdateServiceClient* WQModuleManager::GetUpdateServiceClient() {
  return updateServiceClient_.Get(factories_.updateServiceClient, MayCreate());
}

HelpDeskServiceClient* WQModuleManager::GetHelpDeskServiceClient() {
  return helpDeskServiceClient_.Get(factories_.helpDeskServiceClient, MayCreate());
}

WQKP4SoftwareManager* WQModuleManager::GetSoftwareManager() {
  return softwareManager_.Get(factories_.softwareManager, MayCreate());
}

InternetServiceClient* WQModuleManager::GetInternetServiceClient() {
  return internetServiceClient_.Get(factories_.internetServiceClient, MayCreate());
}

WQModuleManager::UpdateManager* WQModuleManager::GetUpdateManager() {
  return updateManager_.Get(factories_.updateManager, MayCreate());
}

bool WQModuleManager::Close(std::chrono::milliseconds wait) {
  {
    std::lock_guard<std::mutex> guard(stateLock_);
    closed_ = true;
  }
  // Being closed, the manager creates nothing more; releasing the only reference destroys the
  // update manager with its queue and transfer.
  return updateManager_.CloseWith([this, wait](UpdateManager& running) {
    return factories_.stopUpdateManager ? factories_.stopUpdateManager(running, wait) : true;
  });
}
