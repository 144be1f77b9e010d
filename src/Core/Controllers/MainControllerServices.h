#pragma once
// What the main controller's tasks ask of the rest of the program: the system state's clock text
// and parameter refreshes, the usage counters, the service clients of the module manager, the
// schedule and alarm managers and the automation host. The core registry installs it; until
// then the tasks that need it do nothing.

#include <string>

namespace Core {

class IMainControllerServices {
 public:
  virtual ~IMainControllerServices() = default;
  virtual void SetClockText(const std::wstring& text) = 0;
  virtual void RefreshHardwareParameters() = 0;
  virtual void RefreshSoftwareParameters() = 0;
  // Marks a usage counter ("Total", "Last", "GNSS", "Comm", "WinCE") alive or failed.
  virtual void MarkUsage(const std::string& counter, bool alive) = 0;
  virtual void StoreUsageCounters() = 0;
  // The communication board's "BTWFADC" reading.
  virtual int ReadCommBoardAdc() = 0;
  virtual void RefreshHelpDeskCounters() = 0;
  virtual void CheckForNewSoftware() = 0;
  virtual void CheckInternetConnection() = 0;
  // Collects and carries out the entries due now.
  virtual void FireDueScheduleEntries() = 0;
  virtual void FireDueAlarms() = 0;
  // The automation host's remote controller.
  virtual bool IsRemoteControlActive() = 0;
  virtual std::string GetRemoteControlConnectionType() = 0;
  virtual bool HasIpAddress() = 0;
  virtual void SetRemoteControlEnabled(bool enabled) = 0;
};

void SetMainControllerServices(IMainControllerServices* services);
IMainControllerServices* GetMainControllerServices();

}  // namespace Core
