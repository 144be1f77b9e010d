#pragma once
// The program's status engine: small periodic tasks on the core's two timers ("YQcoreTimer",
// "YQcoreLazyTimer") that keep the system state current, write diagnostic lines, nudge the
// service clients, fire schedule and alarm entries and keep the remote-control server in line
// with its setting. Each gated task first reads "Stng/Temporary/MainController/<task>". It owns
// the memory, power, user-input and overheat controllers.

#include <string>

#include "Core/Controllers/MemoryController.h"
#include "Core/Controllers/OverheatController.h"
#include "Core/Controllers/PowerController.h"
#include "Core/Controllers/UserInputController.h"

namespace Util {
class ITimerService;
class ITimerListener;
}
class GnssControllers;

class MainController {
 public:
  MainController();
  virtual ~MainController();

  // The periodic work of the whole core, once, as the core registry's start ends: the GNSS
  // controllers' and the communication tasks, this controller's tasks, the survey's listener
  // (when it has one) every 100 ms on the main timer; then the main and the lazy timer start.
  void Run(GnssControllers& gnss, Util::ITimerListener* surveyListener, Util::ITimerService& mainTimer,
           Util::ITimerService& lazyTimer);
  void RegisterTasks(Util::ITimerService& mainTimer, Util::ITimerService& lazyTimer);
  void Stop(Util::ITimerService& mainTimer, Util::ITimerService& lazyTimer);

  void UpdateClock();
  void UpdateHardwareParameters();
  void UpdateCpuLoad();
  void UpdateHeapInfo();
  void UpdateUsageCounters();
  void UpdateSupportIcon();
  void UpdateSoftwareStatus();
  void UpdateInternetConnection();
  void UpdateSchedule();
  void UpdateAlarm();
  // A std::domain_error of the automation host (busy switching) is ignored and the next run
  // tries again; any other failure goes on to the timer, which reports it.
  void UpdateRemoteControl();

 private:
  MemoryController memory_;
  PowerController power_;
  UserInputController userInput_;
  OverheatController overheat_;
};

// "fixed = <n> / <bytes>; big block = <n> / <bytes>;" over the process's heaps.
std::string BuildHeapInfoText();
