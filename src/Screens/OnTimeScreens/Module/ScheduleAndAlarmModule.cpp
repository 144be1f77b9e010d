#include "Screens/OnTimeScreens/Module/ScheduleAndAlarmModule.h"

#include <deque>
#include <mutex>

#include "Core/Controllers/MainControllerServices.h"
#include "Core/Modules/ScheduleAndAlarmModelsMaker.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/OnTime/AlarmReminders.h"
#include "ScreenModel/OnTime/CAlarmsScreenModel.h"
#include "ScreenModel/OnTime/CScheduleScreenModel.h"
#include "Screens/OnTimeScreens/Reminder/CKP4AlarmsMessageImplementer.h"

namespace OnTimeModule {
namespace {

// The services the main controller's tasks reach: the two on-time tasks here, the rest handed to
// whatever was installed before. It lives as long as the process, so a task that read the
// pointer just before the module went never calls into freed memory; the models are dropped
// under the lock instead.
class OnTimeServices : public Core::IMainControllerServices {
 public:
  void Connect(std::shared_ptr<SCREEN_MODEL::CScheduleScreenModel> schedule,
               std::shared_ptr<SCREEN_MODEL::CAlarmsScreenModel> alarms) {
    std::lock_guard<std::mutex> guard(lock_);
    schedule_ = std::move(schedule);
    alarms_ = std::move(alarms);
    if (!installed_) {
      Core::IMainControllerServices* current = Core::GetMainControllerServices();
      previous_ = current == this ? nullptr : current;
      Core::SetMainControllerServices(this);
      installed_ = true;
    }
  }
  void Disconnect() {
    std::lock_guard<std::mutex> guard(lock_);
    schedule_.reset();
    alarms_.reset();
    if (installed_ && Core::GetMainControllerServices() == this) Core::SetMainControllerServices(previous_);
    installed_ = false;
    previous_ = nullptr;
  }

  void FireDueScheduleEntries() override { Fire(Copy(schedule_)); }
  void FireDueAlarms() override { Fire(Copy(alarms_)); }

  void SetClockText(const std::wstring& text) override {
    if (auto* next = Previous()) next->SetClockText(text);
  }
  void RefreshHardwareParameters() override {
    if (auto* next = Previous()) next->RefreshHardwareParameters();
  }
  void RefreshSoftwareParameters() override {
    if (auto* next = Previous()) next->RefreshSoftwareParameters();
  }
  void MarkUsage(const std::string& counter, bool alive) override {
    if (auto* next = Previous()) next->MarkUsage(counter, alive);
  }
  void StoreUsageCounters() override {
    if (auto* next = Previous()) next->StoreUsageCounters();
  }
  double ReadCommBoardAdc() override {
    auto* next = Previous();
    return next ? next->ReadCommBoardAdc() : 0;
  }
  void RefreshHelpDeskCounters() override {
    if (auto* next = Previous()) next->RefreshHelpDeskCounters();
  }
  void CheckForNewSoftware() override {
    if (auto* next = Previous()) next->CheckForNewSoftware();
  }
  void CheckInternetConnection() override {
    if (auto* next = Previous()) next->CheckInternetConnection();
  }

 private:
  // The task's own reference keeps the model for the whole check, even when the module goes
  // meanwhile.
  template <class Model>
  static void Fire(const std::shared_ptr<Model>& model) {
    if (!model) return;
    std::deque<OnTimeItem> due;
    model->GetManager().CheckItems(due);
    model->GetManager().Notify(due);
  }
  template <class Model>
  std::shared_ptr<Model> Copy(const std::shared_ptr<Model>& model) {
    std::lock_guard<std::mutex> guard(lock_);
    return model;
  }
  Core::IMainControllerServices* Previous() {
    std::lock_guard<std::mutex> guard(lock_);
    return previous_;
  }

  std::mutex lock_;
  std::shared_ptr<SCREEN_MODEL::CScheduleScreenModel> schedule_;
  std::shared_ptr<SCREEN_MODEL::CAlarmsScreenModel> alarms_;
  Core::IMainControllerServices* previous_ = nullptr;
  bool installed_ = false;
};

OnTimeServices& Services() {
  static OnTimeServices* services = new OnTimeServices();  // never destroyed: see the class
  return *services;
}

[[maybe_unused]] const bool factoryInstalled = [] {
  SetScheduleAndAlarmModelsMaker(&CreateProgramScheduleAndAlarmModels);
  // Before the models exist: a due alarm opens this module's reminder box.
  SCREEN_MODEL::SetAlarmReminderMaker(&CKP4AlarmsMessageImplementer::MakeReminderCommand);
  return true;
}();

}  // namespace

std::shared_ptr<void> CreateProgramScheduleAndAlarmModels() {
  ModelStorage* storage = GetModelStorage();
  return storage ? CreateScheduleAndAlarmModels(*storage) : nullptr;
}

std::shared_ptr<void> CreateScheduleAndAlarmModels(ModelStorage& storage) {
  // The schedule's model first, then the alarms'.
  // The storage owns both models and goes after this connection.
  std::shared_ptr<SCREEN_MODEL::CScheduleScreenModel> schedule(
      std::shared_ptr<void>(), storage.GetModel<SCREEN_MODEL::CScheduleScreenModel>());
  std::shared_ptr<SCREEN_MODEL::CAlarmsScreenModel> alarms(std::shared_ptr<void>(),
                                                           storage.GetModel<SCREEN_MODEL::CAlarmsScreenModel>());
  Services().Connect(std::move(schedule), std::move(alarms));
  struct Connection {
    ~Connection() { Services().Disconnect(); }
  };
  return std::make_shared<Connection>();
}

void FireDueScheduleEntries() { Services().FireDueScheduleEntries(); }
void FireDueAlarms() { Services().FireDueAlarms(); }

}  // namespace OnTimeModule
