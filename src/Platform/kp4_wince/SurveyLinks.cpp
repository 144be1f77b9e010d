#include "Platform/kp4_wince/SurveyLinks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "Core/Audio/AudioOutput.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "MapAccess/IDatabaseEvent.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/CommandSurveyMapStore.h"
#include "Platform/kp4_wince/ProgramMapSurveyEvents.h"
#include "Platform/kp4_wince/ProgramSurveyController.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/ReceiverManager.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/AntennaHeights/AntennaHeights.h"
#include "Survey/ForwardingEventSink.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"

namespace AppStartup {

namespace {

class SurveySettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetValueTextById(path); }
  // Left to the settings model's unit of work, as the screens' edits are.
  void SetText(const std::string& path, const std::wstring& text) override { Settings::SetValueTextById(path, text, 0); }
  bool IsOn(const std::string& path) override { return Settings::GetValueBoolById(path); }
};

WQRM::WQReceiver* Receiver() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetReceiver() : nullptr;
}

class SurveyReceiver : public SURVEY::IReceiverAccess {
 private:
  static WQRM::ReceiverModelPtr Model() {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver ? receiver->GetReceiverManager().GetReceiverModel() : nullptr;
  }

 public:
  void RegisterEpochListener(WQRM::IEpochListener* listener) override {
    if (WQRM::WQReceiver* receiver = Receiver()) receiver->RegisterEpochListener(listener);
  }
  void UnregisterEpochListener(WQRM::IEpochListener* listener) override {
    if (WQRM::WQReceiver* receiver = Receiver()) receiver->UnregisterEpochListener(listener);
  }
  // The internal antenna also while the input cannot be read (before the board first answers).
  int GetAntennaInput() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver ? receiver->GetReceiverManager().GetAntennaInput(false) : 1;
  }
  double GetEpochIntervalSeconds() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver ? receiver->GetReceiverManager().GetDefaultPeriod() : 0;
  }
  // What the stored points and the event marks name as the antenna while the internal one is in use.
  std::string GetInternalAntennaName() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver ? receiver->GetReceiverManager().GetInfo().internalAntennaName : std::string();
  }
  // Asked of the board each time: the reference a base or a rover hears changes while the
  // program runs, and a cached answer would be stored with the next point.
  bool ReadParameter(const std::string& path, std::string& value, int timeoutMs) override {
    value.clear();
    const WQRM::ReceiverModelPtr model = Model();
    if (!model || !WQRM::ReceiverManager::IsSafeCommandText(path)) return false;
    return model->GetParameter(path.c_str(), &value, timeoutMs) == WQRM::ReplyCode::Done;
  }
  bool WriteParameter(const std::string& path, const std::string& value, int timeoutMs) override {
    const WQRM::ReceiverModelPtr model = Model();
    if (!model || !WQRM::ReceiverManager::IsSafeCommandText(path) || !WQRM::ReceiverManager::IsSafeCommandText(value))
      return false;
    return model->SetParameter(path.c_str(), value.c_str(), timeoutMs, nullptr) == WQRM::ReplyCode::Done;
  }
  bool IsCommandPortConnected() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver && receiver->IsPortConnected(0);
  }
  // The tilt auto-starter's level: the pitch and roll of the board's last orientation message.
  bool GetOrientation(double& tiltX, double& tiltY) override {
    WQRM::WQReceiver* receiver = Receiver();
    WQRM::AttitudeTriple angles;
    if (receiver == nullptr || !receiver->GetOrientationManager().GetOrientation(angles)) return false;
    tiltX = angles.pitch;
    tiltY = angles.roll;
    return true;
  }
  // What the position line, the accuracy tiles and the start checks read.
  bool GetLastSolution(SURVEY::LastSolution& out) override {
    WQRM::WQReceiver* receiver = Receiver();
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = receiver ? receiver->GetLastSolution() : nullptr;
    if (!solution) return false;
    SURVEY::FillLastSolution(*solution, out);
    return true;
  }
  // The link age tiles: the board's link status list of its last epoch, as the link controls read it.
  bool GetLastLinkRecords(std::vector<WQRM::DataLinkRecord>& out) override {
    WQRM::WQReceiver* receiver = Receiver();
    const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver ? receiver->GetLastEpoch() : nullptr;
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    if (!solution || !solution->HasData(WQRM::kFlagDataLinks)) return false;
    out = solution->GetDataLinks();
    return true;
  }
};

// The raw-data recording of a survey, through the receiver services' recorder of the device
// manager and the receiver's memory figures.
class SurveyDataRecorder : public SURVEY::IDataRecorder {
 public:
  bool StartDataRecording(int medium, const std::wstring& name, double periodSeconds, int rotation,
                          const std::vector<std::string>& eventMarks) override {
    WQRM::DataRecorder* recorder = Recorder();
    return recorder != nullptr && recorder->StartDataRecording(name, false, periodSeconds, rotation, eventMarks, medium);
  }
  void StopDataRecording(int medium, const std::wstring&) override {
    if (WQRM::DataRecorder* recorder = Recorder()) recorder->StopDataRecording(medium);
  }
  bool SendRawCommand(const std::string& line) override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver != nullptr && receiver->GetReceiverManager().SendCommand(line);
  }
  bool GetMemoryInfo(long long& size, long long& free) override {
    WQRM::WQReceiver* receiver = Receiver();
    std::int64_t total = 0, left = 0;
    if (receiver == nullptr || !receiver->GetReceiverManager().GetMemorySize(total) ||
        !receiver->GetReceiverManager().GetMemoryInfo(left))
      return false;
    size = total;
    free = left;
    return true;
  }
  int GetFileCount() override {
    WQRM::WQReceiver* receiver = Receiver();
    std::int64_t count = 0;
    if (receiver != nullptr) receiver->GetReceiverManager().GetFileCount(count);
    return static_cast<int>(count);
  }
  int GetMaxFiles() override {
    WQRM::WQReceiver* receiver = Receiver();
    std::int64_t count = 0;
    if (receiver != nullptr) receiver->GetReceiverManager().GetMaxFileCount(count);
    return static_cast<int>(count);
  }

 private:
  static WQRM::DataRecorder* Recorder() {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices != nullptr ? devices->GetReceiver() : nullptr;
    return receiver != nullptr ? &receiver->GetDataRecorder() : nullptr;
  }
};

class SurveyDevice : public SURVEY::IDeviceFacade {
 public:
  int GetConnectionState() override {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices ? devices->GetSystemState().GetGnssBoardState() : 0;
  }
  // Asked again at each start: a card put in or taken out since start-up counts.
  bool IsStorageAvailable() override {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices != nullptr && devices->GetStorageDevice().Refresh();
  }
  void PlaySound(const std::wstring& path) override {
    if (Core::IAudioOutput* audio = Core::GetAudioOutput()) audio->PlaySnd(path);
  }
};

// A map command's change, as the survey manager's listener reads it: a vertex edited through the
// map screens changes the length and area of its polyline or parcel as a survey's write does.
void ForwardMapAccessEvent(const _Map_Domain_Model_::MapDomainInfo::EventPtr& event) {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  if (!event || manager == nullptr) return;
  SURVEY::MapDatabaseEvent report;
  report.firstObject = MapsDb::Guid::FromUuid(event->GetObjectID());
  report.relatedType = event->GetParentType();
  report.relatedObject = MapsDb::Guid::FromUuid(event->GetParentID());
  report.changed = event->GetEventType() != _MapAnticorruptionLayer_::ObjectAdded;
  manager->OnDatabaseEvent(report);
}

struct Environment {
  SurveySettings settings;
  SurveyReceiver receiver;
  SurveyDevice device;
  SurveyDataRecorder recorder;
  std::shared_ptr<MapsDb::MapsStore> maps;
  std::unique_ptr<SURVEY::MapDbSurveyStore> map;
  // Only without a map data access (the survey then writes the maps store past it): made after
  // (and so destroyed before) the store it chains.
  std::unique_ptr<SURVEY::ChainedEventsMapStore> mapEvents;
  // With a map data access the survey writes through its commands on either setting; the
  // context's events reach the survey manager and the map model. With the domain model it also
  // reads the systems through the map data access.
  std::unique_ptr<CommandSurveyMapStore> commandMap;
  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader commandSystems;
  // Whose database events reach the survey manager (none without a map data access).
  boost::weak_ptr<_Map_Domain_Model_::MapDomainInfo> mapAccess;
};

std::unique_ptr<Environment>& Installed() {
  static std::unique_ptr<Environment> environment;
  return environment;
}

}  // namespace

void InstallSurveyEnvironment() {
  auto environment = std::make_unique<Environment>();
  SURVEY::SurveyEnvironment parts;
  parts.settings = &environment->settings;
  parts.receiver = &environment->receiver;
  parts.device = &environment->device;
  parts.dataRecorder = &environment->recorder;
  // The fixed base's reference goes to the receiver with the heights its antenna setting gets.
  parts.antennaHeights = [](double& referencePoint, double& phaseCentre) {
    referencePoint = AntennaHeights::GetCurrentVerticalAntennaHeight();
    phaseCentre = AntennaHeights::GetCurrentL1PhaseCenterHeight();
  };
  // The tilt auto-starter follows its switch while the program runs.
  parts.settingObservers = Settings::GetObserverHandler();
  // The controller that handles the events is made after the survey manager.
  parts.events = &ProgramSurveyEvents();
  environment->maps = MapsDb::MapsStoreHolder::Get();
  const auto factory = MapAccess::GetMapCommandFactory();
  if (environment->maps) environment->map = std::make_unique<SURVEY::MapDbSurveyStore>(*environment->maps);
  if (factory) {
    environment->commandMap = std::make_unique<CommandSurveyMapStore>(environment->map.get());
    parts.map = environment->commandMap.get();
    if (factory->IsOldUormUsed()) {
      parts.coordSystems = environment->map.get();
    } else {
      parts.coordSystems = &environment->commandSystems;
    }
  } else if (environment->maps) {
    // The survey manager takes the store's handler; the map screen's model hears each write too.
    environment->mapEvents = std::make_unique<SURVEY::ChainedEventsMapStore>(*environment->map);
    environment->mapEvents->AddListener(environment->mapEvents.get(),
                                        MakeMapModelSurveyListener(*environment->map, &GetModelStorage));
    parts.map = environment->mapEvents.get();
    parts.coordSystems = environment->map.get();
  }
  if (const auto access = MapAccess::GetMapDomainInfo()) {
    access->SubscribeDatabaseEvent(&ForwardMapAccessEvent, EventHandling::KeyOf(environment.get()));
    environment->mapAccess = access;
  }
  SURVEY::SetSurveyEnvironment(parts);
  Installed() = std::move(environment);
}

void RemoveSurveyEnvironment() {
  if (Installed()) {
    if (const auto access = Installed()->mapAccess.lock())
      access->UnsubscribeDatabaseEvent(EventHandling::KeyOf(Installed().get()));
  }
  SURVEY::SetSurveyEnvironment(SURVEY::SurveyEnvironment{});
  Installed().reset();
}

}  // namespace AppStartup
