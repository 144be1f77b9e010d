#include "Core/Controllers/MainController.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <mutex>
#include <vector>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/GnssControllers.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/DateTimeTexts.h"
#include "Core/Time/TimeSource.h"
#include "Utils/Diagnostics/HeapStatistics.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Timers/ITimerService.h"

namespace Core {
namespace {
std::atomic<IMainControllerServices*> installedServices{nullptr};
std::atomic<IRemoteControlHost*> installedRemoteControl{nullptr};
}  // namespace
void SetMainControllerServices(IMainControllerServices* services) { installedServices.store(services); }
IMainControllerServices* GetMainControllerServices() { return installedServices.load(); }
// Held by the timer thread's check for as long as it calls the host: the host is uninstalled and
// destroyed on the GUI thread as the program ends, and an uninstall that returned while a check
// still ran left that check calling into a destroyed object.
static std::mutex& RemoteControlUse() {
  static std::mutex use;
  return use;
}
void SetRemoteControlHost(IRemoteControlHost* host) {
  std::lock_guard<std::mutex> guard(RemoteControlUse());
  installedRemoteControl.store(host);
}
IRemoteControlHost* GetRemoteControlHost() { return installedRemoteControl.load(); }

int RemoteControlCheckPeriodMs() {
  constexpr int kCheckPeriodMs = 60000;
  const char* text = std::getenv("YQ_REMOTE_CONTROL_CHECK_MS");
  if (!text || !*text) return kCheckPeriodMs;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == 0 && value > 0 && value <= kCheckPeriodMs ? int(value) : kCheckPeriodMs;
}
}  // namespace Core

namespace {

constexpr int kMainControllerLog = 6;
constexpr int kSurveyListenerPeriodMs = 100;
constexpr int kCpuLoadLog = 13;
constexpr int kHeapInfoLog = 17;


bool BoardWorking() {
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  return status && status->GetGnssBoardState() == Core::kGnssBoardWorking;
}

}  // namespace

MainController::MainController() { Util::Log("MainController::MainController", true, kMainControllerLog); }

MainController::~MainController() = default;

void MainController::Run(GnssControllers& gnss, Util::ITimerListener* surveyListener, Util::ITimerService& mainTimer,
                         Util::ITimerService& lazyTimer) {
  if (Util::IsLoggingEnabled()) Util::Log("MainController::Run Begin", true, kMainControllerLog);
  gnss.Run(mainTimer);
  RegisterTasks(mainTimer, lazyTimer);
  if (surveyListener) mainTimer.AddTimer(kSurveyListenerPeriodMs, Util::TimerCallback(surveyListener));
  mainTimer.Start();
  lazyTimer.Start();
  if (Util::IsLoggingEnabled()) Util::Log("MainController::Run End", true, kMainControllerLog);
}

void MainController::RegisterTasks(Util::ITimerService& mainTimer, Util::ITimerService& lazyTimer) {
  mainTimer.AddTimer(1000, Util::TimerCallback(&userInput_));
  memory_.Run(lazyTimer);
  power_.Run(mainTimer);
  const struct {
    Util::ITimerService* timer;
    int period;
    void (MainController::*task)();
  } tasks[] = {
      {&lazyTimer, 1000, &MainController::UpdateClock},
      {&lazyTimer, 1000, &MainController::UpdateHardwareParameters},
      {&lazyTimer, 5000, &MainController::UpdateCpuLoad},
      {&lazyTimer, 10000, &MainController::UpdateHeapInfo},
      {&lazyTimer, 30000, &MainController::UpdateUsageCounters},
      {&mainTimer, 300000, &MainController::UpdateSupportIcon},
      {&mainTimer, 43200000, &MainController::UpdateSoftwareStatus},
      {&mainTimer, 10000, &MainController::UpdateInternetConnection},
      {&mainTimer, 1000, &MainController::UpdateSchedule},
      {&mainTimer, 1000, &MainController::UpdateAlarm},
      {&mainTimer, Core::RemoteControlCheckPeriodMs(), &MainController::UpdateRemoteControl},
  };
  for (const auto& entry : tasks) {
    auto task = entry.task;
    entry.timer->AddTimer(entry.period, Util::TimerCallback([this, task] { (this->*task)(); }, this));
  }
  mainTimer.AddTimer(30000, Util::TimerCallback(&overheat_));
}

void MainController::Stop(Util::ITimerService& mainTimer, Util::ITimerService& lazyTimer) {
  mainTimer.RemoveTimer(&userInput_);
  mainTimer.RemoveTimer(&power_);
  mainTimer.RemoveTimer(&overheat_);
  lazyTimer.RemoveTimer(&memory_);
  mainTimer.RemoveTimer(this);
  lazyTimer.RemoveTimer(this);
}

void MainController::UpdateClock() {
  if (!Core::IsMainControllerTaskOn("UpdateClock")) return;
  Util::Log("MainController::UpdateClock ", true, kMainControllerLog);
  SYSTEMTIME now{};
  GetCurrentTime(now);
  if (IsValidTime(now)) {
    const std::wstring text = FormatTimePicture(now, Core::IsHour24() ? L"HH':'mm" : L"hh':'mm");
    if (Core::IMainControllerServices* services = Core::GetMainControllerServices()) services->SetClockText(text);
  }
  Util::LogWithTime("UpdateClock", 0);
}

void MainController::UpdateHardwareParameters() {
  if (!Core::IsMainControllerTaskOn("UpdateHardwareParameters")) return;
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (services) services->RefreshHardwareParameters();
  Util::LogWithTime("UpdateHardwareParameters", 0);
  if (services) services->RefreshSoftwareParameters();
  Util::LogWithTime("UpdateSoftwareParameters", 0);
}

void MainController::UpdateCpuLoad() {
  if (!Util::Logger::Instance().IsCategoryEnabled(kCpuLoadLog)) return;
  Util::LogWithTime("UpdateCpuLoad", 0);
  Util::Log("---CPU loading:", true, kCpuLoadLog);
  ThreadStatistics& statistics = ThreadStatistics::Instance();
  statistics.UpdateThreads();
  std::vector<std::string> lines;
  statistics.GetCpuUsageLines(lines);
  for (const std::string& line : lines) Util::Log(line, true, kCpuLoadLog);
  Util::Log("---End of CPU loading", true, kCpuLoadLog);
}

std::string BuildHeapInfoText() {
  std::vector<Util::HeapRecord> heaps;
  Util::GetHeapStatistics(heaps);
  std::uint64_t fixedCount = 0, fixedBytes = 0, bigCount = 0, bigBytes = 0;
  for (const Util::HeapRecord& heap : heaps) {
    for (const Util::HeapCategory& category : heap.categories) {
      if (category.flagMask & Util::HeapFlag::Fixed) {
        fixedCount += category.blockCount;
        fixedBytes += category.totalBytes;
      }
      if (category.flagMask & Util::HeapFlag::BigBlock) {
        bigCount += category.blockCount;
        bigBytes += category.totalBytes;
      }
    }
  }
  return "fixed = " + std::to_string(fixedCount) + " / " + std::to_string(fixedBytes) + "; big block = " +
         std::to_string(bigCount) + " / " + std::to_string(bigBytes) + ";";
}

void MainController::UpdateHeapInfo() {
  if (!Core::IsMainControllerTaskOn("UpdateHeapInfo") || !Util::Logger::Instance().IsCategoryEnabled(kHeapInfoLog)) return;
  Util::LogWithTime("UpdateHeapInfo", 0);
  Util::Log(BuildHeapInfoText(), true, kHeapInfoLog);
}

void MainController::UpdateUsageCounters() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateUsageCounters") || !services) return;
  Util::LogWithTime("UpdateUsageCounters", 0);
  Util::Log("MainController::UpdateUsageCounters", true, kMainControllerLog);
  services->MarkUsage("Total", true);
  services->MarkUsage("Last", true);
  services->MarkUsage("GNSS", BoardWorking());
  services->MarkUsage("Comm", services->ReadCommBoardAdc() != 0);
  services->MarkUsage("WinCE", true);
  services->StoreUsageCounters();
}

void MainController::UpdateSupportIcon() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateSupportIcon") || !services || IsRodellYQ() || !BoardWorking()) return;
  Util::Log("MainController::UpdateSupportIcon", true, kMainControllerLog);
  services->RefreshHelpDeskCounters();
}

void MainController::UpdateSoftwareStatus() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateSoftwareStatus") || !services || !BoardWorking()) return;
  Util::Log("MainController::UpdateSoftwareStatus", true, kMainControllerLog);
  services->CheckForNewSoftware();
}

void MainController::UpdateInternetConnection() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateInternetConnection") || !services) return;
  if (Core::GetControllingMode() == Core::kInternalBoardMode && !BoardWorking()) return;
  Util::Log("MainController::UpdateInternetConnection", true, kMainControllerLog);
  services->CheckInternetConnection();
}

void MainController::UpdateSchedule() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateAlarm") || !services) return;
  services->FireDueScheduleEntries();
  Util::LogWithTime("UpdateSchedule", 0);
}

void MainController::UpdateAlarm() {
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  if (!Core::IsMainControllerTaskOn("UpdateAlarm") || !services) return;
  services->FireDueAlarms();
  Util::LogWithTime("UpdateAlarm", 0);
}

void MainController::UpdateRemoteControl() { Core::ApplyRemoteControlSetting(); }

void Core::ApplyRemoteControlSetting() {
  std::lock_guard<std::mutex> inUse(Core::RemoteControlUse());
  Core::IRemoteControlHost* services = Core::GetRemoteControlHost();
  if (!services) return;
  try {
    const std::string type = Util::WideToUtf8(Settings::GetValueTextById("Stng/RemoteControl/Server/NetServerConnectionType"));
    const bool wanted = type != "None";
    const bool active = services->IsRemoteControlActive();
    if (wanted == active && type == services->GetRemoteControlConnectionType()) return;
    // Over "Internet" the service is dialled only once the Ethernet adapter has an address.
    if (wanted && type == "Internet" && !services->HasIpAddress()) return;
    services->SetRemoteControlEnabled(wanted);
  } catch (const std::domain_error&) {
    // The host is switching already; the next run tries again.
  }
}

