#pragma once
// What the main controller's tasks ask of the rest of the program: the system state's clock text
// and parameter refreshes, the usage counters, the service clients of the module manager, the
// schedule and alarm managers. The core registry installs it; until then the tasks that need it
// do nothing. The automation host installs its own switch (IRemoteControlHost) beside it.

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
  virtual double ReadCommBoardAdc() = 0;
  virtual void RefreshHelpDeskCounters() = 0;
  virtual void CheckForNewSoftware() = 0;
  virtual void CheckInternetConnection() = 0;
  // Collects and carries out the entries due now.
  virtual void FireDueScheduleEntries() = 0;
  virtual void FireDueAlarms() = 0;
};

void SetMainControllerServices(IMainControllerServices* services);
IMainControllerServices* GetMainControllerServices();

// The automation host's remote controller as the periodic check sees it.
class IRemoteControlHost {
 public:
  virtual ~IRemoteControlHost() = default;
  virtual bool IsRemoteControlActive() = 0;
  virtual std::string GetRemoteControlConnectionType() = 0;
  // The Ethernet adapter has an address other than "0.0.0.0".
  virtual bool HasIpAddress() = 0;
  virtual void SetRemoteControlEnabled(bool enabled) = 0;
  // A text for the remote automation service over the open connection; false when none is open.
  virtual bool SendRemoteMessage(const std::string& /*utf8*/) { return false; }
};

// Returns only once a remote-control check under way on the timer thread has ended, so the host
// may be destroyed right after it is uninstalled.
void SetRemoteControlHost(IRemoteControlHost* host);
IRemoteControlHost* GetRemoteControlHost();

// Brings the installed host in line with "Stng/RemoteControl/Server/NetServerConnectionType"
// now, as the periodic check does: the main controller's check and the setting's mapper both run
// it. A std::domain_error of the host (busy switching) is ignored; the next run tries again.
void ApplyRemoteControlSetting();

// 60000 ms; the developer switch YQ_REMOTE_CONTROL_CHECK_MS (a positive number of milliseconds)
// shortens it for the end-to-end tests.
int RemoteControlCheckPeriodMs();

}  // namespace Core
