#pragma once
// What the main controller's periodic tasks ask of the device manager: the hardware and counter
// refreshes of its system state. The program keeps one for the whole run
// (`Instance`), because other service modules chain to it and may call it after the devices have
// closed: attached to a device manager it forwards, detached it does nothing. Detach waits for a
// call in progress. The help-desk, software and Internet checks go to the program's modules
// through the requests the program sets (the device manager cannot reach them). The clock text
// goes to the system state the status bar reads, the usage counters to the device's counters and
// their settings; schedules and alarms are the on-time module's, which chains to this one.

#include <functional>
#include <mutex>

#include "Core/Controllers/MainControllerServices.h"

class WQKP4DeviceManager;

class DeviceManagerControllerServices : public Core::IMainControllerServices {
 public:
  static DeviceManagerControllerServices& Instance();

  // Attaches and installs itself as the main controller's services (when none are installed).
  void Attach(WQKP4DeviceManager& devices);
  // Detaches; uninstalls itself when it is still the one installed.
  void Detach();

  // What the main controller's module tasks ask of the program's modules; an empty one does
  // nothing. Each is called on the timer thread that runs its task.
  struct ModuleRequests {
    std::function<void()> refreshHelpDeskCounters;
    std::function<void()> checkForNewSoftware;
    std::function<void()> checkInternetConnection;
  };
  void SetModuleRequests(ModuleRequests requests);

  void SetClockText(const std::wstring& text) override;
  void RefreshHardwareParameters() override;
  void RefreshSoftwareParameters() override;
  // A name that is none of the five counters is ignored.
  void MarkUsage(const std::string& counter, bool alive) override;
  void StoreUsageCounters() override;
  // 0 without a communication board or when the board gives no number.
  double ReadCommBoardAdc() override;
  void RefreshHelpDeskCounters() override;
  void CheckForNewSoftware() override;
  void CheckInternetConnection() override;
  void FireDueScheduleEntries() override {}
  void FireDueAlarms() override {}

 private:
  std::mutex lock_;
  WQKP4DeviceManager* devices_ = nullptr;
  std::mutex requestsLock_;
  ModuleRequests requests_;
};
