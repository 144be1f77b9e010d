/*
 * Gives the mappers their input values, the devices they work on and a log that does not repeat
 * itself. The device lookups build on each other, from the manager to the receiver to its model,
 * and the step that finds something absent logs it. The set of logged lines is shared by all
 * mappers and guarded by a mutex.
 */
#include "SettingMappers/MapperSupport.h"

#include <mutex>
#include <set>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"
#include "Utils/Logging/Log.h"

namespace SettingMappers {
namespace {

std::mutex& LoggedLock() {
  static std::mutex lock;
  return lock;
}

std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

}  // namespace

std::wstring InputText(const Settings::SettingMapper& mapper, unsigned index) {
  Settings::SettingObjectPtr setting = mapper.GetSetting(index);
  // An absent input reads as empty text, so InputBool gives false for it.
  return setting ? setting->GetValue() : std::wstring();
}

bool InputBool(const Settings::SettingMapper& mapper, unsigned index) { return InputText(mapper, index) == L"on"; }

int InputInt(const Settings::SettingMapper& mapper, unsigned index) { return Util::WideToInt(InputText(mapper, index)); }

double InputDouble(const Settings::SettingMapper& mapper, unsigned index) {
  return WStringToDouble(InputText(mapper, index));
}

std::wstring SettingText(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }

void LogOnce(const std::string& mapper, const std::string& text) {
  {
    std::lock_guard<std::mutex> guard(LoggedLock());
    // The line break keeps name and text apart in the key. The insertion fails for a known pair,
    // which ends the call without logging.
    if (!Logged().insert(mapper + "\n" + text).second) return;
  }
  // Written after the inner block has released the lock, so logging does not hold up other
  // mappers.
  Util::Log(mapper + ": " + text);
}

void ResetLogOnce() {
  std::lock_guard<std::mutex> guard(LoggedLock());
  Logged().clear();
}

WQKP4DeviceManager* DeviceManagerFor(const std::string& mapper) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  if (!manager) LogOnce(mapper, "no device manager, nothing applied");
  return manager;
}

WQRM::WQReceiver* ReceiverFor(const std::string& mapper) {
  WQKP4DeviceManager* manager = DeviceManagerFor(mapper);
  WQRM::WQReceiver* receiver = manager ? manager->GetReceiver() : nullptr;
  // The manager is tested again because DeviceManagerFor has already logged its absence; one cause
  // gives one line.
  if (manager && !receiver) LogOnce(mapper, "no receiver, nothing applied");
  return receiver;
}

WQRM::ReceiverModelPtr CommandModelFor(const std::string& mapper) {
  WQRM::WQReceiver* receiver = ReceiverFor(mapper);
  if (!receiver) return nullptr;
  WQRM::ReceiverModelPtr model = receiver->GetReceiverModel(0);
  if (!model || !model->IsConnected()) {
    LogOnce(mapper, "receiver not connected, nothing applied");
    return nullptr;
  }
  return model;
}

WQRM::ReceiverModelPtr CommandModelForParameters(const std::string& mapper) {
  WQRM::WQReceiver* receiver = ReceiverFor(mapper);
  return receiver ? receiver->GetReceiverModel(0) : nullptr;
}

}  // namespace SettingMappers
