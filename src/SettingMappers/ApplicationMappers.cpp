/*
 * Carries changed settings over to the running application: each mapper's Execute fetches its
 * target afresh or calls into the application, so a mapper holds no pointer to a pusher, manager
 * or camera between runs. Where a hook or target is absent, the change is dropped rather than kept
 * for later. Two tables of entries go through ListedGroup, whose constructor registers them with
 * the factory, survey actions before the application's own. The pusher switches take another path:
 * they are only returned as a list for the caller to register.
 */
#include "SettingMappers/ApplicationMappers.h"

#include "Core/Controllers/MainControllerServices.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Services/FtpPusher/FtpUploadQueue.h"
#include "SettingMappers/MapperHooks.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Settings/Mappers/SettingMapperGroup.h"
#include "Survey/SurveyManager.h"

namespace SettingMappers {
namespace {

using Settings::CreateMapper;
using Settings::SettingMapper;
using PusherHook = std::function<YQService::FtpUploadQueue*()> MapperHooks::*;

// Calls the application hook, or logs once that none is installed.
template <class Hook, class... Args>
void CallHook(const std::string& mapper, Hook MapperHooks::*hook, const Args&... args) {
  // The hooks are held in a local object for the whole call, so the callable being run stays alive
  // even if other hooks are installed meanwhile.
  const MapperHooks hooks = GetMapperHooks();
  if (!(hooks.*hook)) {
    LogOnce(mapper, "no application hook installed");
    return;
  }
  (hooks.*hook)(args...);
}

// On: the pusher runs (a recording pusher then queues every recording file that closes); off: it
// stops, aborting a transfer under way, and keeps its queue.
template <PusherHook hook>
class PusherSwitch : public SettingMapper {
 public:
  explicit PusherSwitch(const char* name) : name_(name) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    const MapperHooks hooks = GetMapperHooks();
    // Null has two causes, no hook installed or a hook that returns no pusher, and both end in the
    // same log line. The hook is tested first because calling an empty std::function throws
    // std::bad_function_call.
    YQService::FtpUploadQueue* pusher = (hooks.*hook) ? (hooks.*hook)() : nullptr;
    if (!pusher) {
      LogOnce(GetName(), "no pusher, nothing applied");
      return;
    }
    if (InputBool(*this))
      pusher->Start();
    else
      pusher->Stop();
  }

 private:
  // Only the pointer is kept, so the text must outlive the mapper; the derived classes pass string
  // literals.
  const char* name_;
};

// CreateMapper is given nothing but a type, so the type itself must settle which pusher is
// switched: the hook is a template argument and the name is fixed in the default constructor.
class FtpPusherMapper : public PusherSwitch<&MapperHooks::ftpPusher> {
 public:
  FtpPusherMapper() : PusherSwitch("FtpPusherMapper") {}
};

class FtpPusherLightMapper : public PusherSwitch<&MapperHooks::ftpPusherLight> {
 public:
  FtpPusherLightMapper() : PusherSwitch("FtpPusherLightMapper") {}
};

class ActionTypeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "ActionTypeMapper"; }
  // The hook gets no arguments, so the new survey type is not handed over with the call.
  void Execute() override { CallHook(GetName(), &MapperHooks::applySurveyTypeSetting); }
};

class KeepLastSurveyInformationMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "KeepLastSurveyInformationMapper"; }
  void Execute() override {
    SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
    if (!manager) {
      LogOnce(GetName(), "no survey manager, nothing applied");
      return;
    }
    manager->SetKeepLastSurveyInformation(InputBool(*this));
  }
};

class ForceScreenRedrawMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "ForceScreenRedrawMapper"; }
  void Execute() override { CallHook(GetName(), &MapperHooks::setScreenRedrawForced, InputBool(*this)); }
};

class UseCameraMaxResolutionMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "UseCameraMaxResolutionMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
    WQCamera* camera = manager ? manager->GetCamera() : nullptr;
    if (!camera) {
      // A missing camera is logged here only when the device manager exists; without a manager the
      // method leaves with no message of its own.
      if (manager) LogOnce(GetName(), "no camera, nothing applied");
      return;
    }
    camera->SetUseMaxResolution(InputBool(*this));
  }
};

class NetServerConnectionTypeMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "NetServerConnectionTypeMapper"; }
  // The automation host dials or drops its remote controller at once, not at the next periodic check.
  void Execute() override { Core::ApplyRemoteControlSetting(); }
};

// One row of a group's table: the setting's path, the function that makes its mapper, and the two
// attributes it is registered with. A queued value of 0 keeps the mapper on the thread that made
// the change.
struct Entry {
  const char* id;
  Settings::SettingMapperCreator creator;
  int runMask;
  int queued;
};

// All the work happens in the constructor; the registration functions build a temporary that is
// gone at the end of the statement.
class ListedGroup : public Settings::SettingMapperGroup {
 public:
  ListedGroup(Settings::Factory::ISettingMapperFactory* factory, int bit, const std::vector<Entry>& entries)
      : SettingMapperGroup(factory, bit) {
    for (const Entry& entry : entries) {
      // Register receives only the id and creator, so the mask and queued flag have to be set
      // beforehand. The scoped object is made anew on each turn, before either attribute is
      // written.
      Settings::ScopedMapperAttributes keep(Attributes());
      Attributes().runMask = entry.runMask;
      Attributes().queued = entry.queued;
      Register(entry.id, entry.creator);
    }
  }
};

}  // namespace

// The second column repeats what the mapper's GetName returns, so a renamed mapper has to be
// changed in both places.
std::vector<ReceiverRegistration> FtpPusherRegistrations() {
  return {
      {"Stng/Gnss/RecordData/FTPPusher", "FtpPusherMapper", "FtpPusher Start/Stop", &CreateMapper<FtpPusherMapper>},
      {"Stng/Share/Spectrum/UploadToFTPServer", "FtpPusherLightMapper", "FtpPusherLight Start/Stop",
       &CreateMapper<FtpPusherLightMapper>},
  };
}

void SurveyActionMappersRegistration(Settings::Factory::ISettingMapperFactory* factory) {
  // The survey type's action is made by the start-up itself; the mapper follows changes only, on
  // the thread that made the change, so the screen opened right after it finds the new action.
  ListedGroup(factory, kSurveyActionBit,
              {{"Stng/Survey/Actions/ActionType", &CreateMapper<ActionTypeMapper>, 1, 0},
               {"Stng/ActionScreen/KeepLastSurveyInformation", &CreateMapper<KeepLastSurveyInformationMapper>,
                kApplicationRunMask, 1}});
}

// kGuiRunMask is 17, or 16 + 1: the two GUI mappers keep the bit that ActionTypeMapper runs with
// and add the one for the attached GUI root.
void ApplicationMappersRegistration(Settings::Factory::ISettingMapperFactory* factory) {
  ListedGroup(factory, kApplicationBit,
              {{"Stng/Common/System/IsScreenRedrawForced", &CreateMapper<ForceScreenRedrawMapper>, kGuiRunMask, 0},
               {"Stng/Camera/UseMaxResolution", &CreateMapper<UseCameraMaxResolutionMapper>, kGuiRunMask, 0},
               {"Stng/RemoteControl/Server/NetServerConnectionType", &CreateMapper<NetServerConnectionTypeMapper>,
                kApplicationRunMask, 1}});
}

void RegisterApplicationMappers(Settings::Factory::ISettingMapperFactory* factory) {
  // With a null factory neither group is built. The check stands only here; the two functions
  // below pass the pointer straight on to ListedGroup.
  if (!factory) return;
  SurveyActionMappersRegistration(factory);
  ApplicationMappersRegistration(factory);
}

}  // namespace SettingMappers
