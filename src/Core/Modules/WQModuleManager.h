#pragma once
// The owner of the service modules of software updating and of the help desk: each module is
// created the first time any code asks for it, under its own slot's lock, and lives until the
// manager releases it. Getters hand out plain pointers that stay valid until the manager is
// closed. The modules' classes belong to their own subsystems; the manager is given their
// factories.
//
// Close stops the update manager within a bounded time (cancel flag, cancel hook, the wait for
// its queue, then the transfer is cancelled by destroying it) and closes the manager: a closed
// manager creates no module any more, so nothing is re-created during shutdown.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

class UpdateServiceClient;
class HelpDeskServiceClient;
class WQKP4SoftwareManager;
class InternetServiceClient;
namespace Modules {
namespace UpdateSoftware {
class WQKP4UpdateManager;
}
}  // namespace Modules

template <class T>
class ModuleSlot {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  // A factory that throws leaves the slot empty and its exception goes on to the caller; one that
  // finds no memory gives null. Either way the next call tries again.
  T* Get(const Factory& factory, bool mayCreate) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!module_ && mayCreate && factory) {
      try {
        module_ = factory();
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
    }
    return module_.get();
  }
  // Stops the module and releases it, both under the slot's lock: a getter meanwhile waits for
  // the close to end. The result is the stop's (true without a module).
  template <class Stop>
  bool CloseWith(Stop stop) {
    std::lock_guard<std::mutex> guard(lock_);
    const bool stopped = module_ ? stop(*module_) : true;
    module_.reset();
    return stopped;
  }

 private:
  std::mutex lock_;
  std::shared_ptr<T> module_;
};

class WQModuleManager {
 public:
  using UpdateManager = Modules::UpdateSoftware::WQKP4UpdateManager;
  // Sets the update manager's cancel flag, calls its cancel hook and waits at most the time given
  // for its queue to be idle; true when it became idle.
  using UpdateManagerStopper = std::function<bool(UpdateManager&, std::chrono::milliseconds)>;

  struct Factories {
    ModuleSlot<UpdateServiceClient>::Factory updateServiceClient;
    ModuleSlot<HelpDeskServiceClient>::Factory helpDeskServiceClient;
    ModuleSlot<WQKP4SoftwareManager>::Factory softwareManager;
    ModuleSlot<InternetServiceClient>::Factory internetServiceClient;
    ModuleSlot<UpdateManager>::Factory updateManager;
    UpdateManagerStopper stopUpdateManager;
  };

  static constexpr std::chrono::milliseconds kCloseWait{10000};

  explicit WQModuleManager(Factories factories);
  ~WQModuleManager();
  WQModuleManager(const WQModuleManager&) = delete;
  WQModuleManager& operator=(const WQModuleManager&) = delete;

  UpdateServiceClient* GetUpdateServiceClient();
  HelpDeskServiceClient* GetHelpDeskServiceClient();
  WQKP4SoftwareManager* GetSoftwareManager();
  InternetServiceClient* GetInternetServiceClient();
  UpdateManager* GetUpdateManager();

  // Once, at shutdown. Returns false when the update manager did not stop within the wait.
  bool Close(std::chrono::milliseconds wait = kCloseWait);
  bool IsClosed() const;

 private:
  bool MayCreate() const;

  Factories factories_;
  mutable std::mutex stateLock_;
  bool closed_ = false;
  // Declared in the order of the slots; destroyed in reverse.
  ModuleSlot<UpdateServiceClient> updateServiceClient_;
  ModuleSlot<HelpDeskServiceClient> helpDeskServiceClient_;
  ModuleSlot<WQKP4SoftwareManager> softwareManager_;
  ModuleSlot<InternetServiceClient> internetServiceClient_;
  ModuleSlot<UpdateManager> updateManager_;
};
