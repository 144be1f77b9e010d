/*
 * Adds the survey adapter, the look-ups adapter and the device audio source to the map commands'
 * shared environment when the module is made, and takes them out when it is destroyed. Both steps
 * copy the whole environment, change three fields and set it back, so the parts of other owners
 * pass through unchanged.
 */
#include "Platform/kp4_wince/ProgramMapCommandPorts.h"

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/MapCommands/MapLookupsAdapter.h"
#include "Commands/MapCommands/SurveyCommandsAdapter.h"
#include "DeviceManager/WQKP4DeviceManager.h"

namespace AppStartup {

namespace {

// Asked at each sound: the device manager may come after the module and go before it.
IAudioPlayback* DeviceAudio() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr ? devices->GetAudio() : nullptr;
}

class MapCommandPorts {
 public:
  MapCommandPorts() {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    environment.survey = &survey_;
    environment.lookups = &lookups_;
    environment.audio = &DeviceAudio;
    Commands::SetMapCommandEnvironment(environment);
  }
  ~MapCommandPorts() {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    if (environment.survey == &survey_) environment.survey = nullptr;
    if (environment.lookups == &lookups_) environment.lookups = nullptr;
    using AudioSource = IAudioPlayback* (*)();
    // A std::function can't be compared with a function, so the stored callable is asked for as a
    // plain function pointer. The result is null when the source is empty or of another type, such
    // as a lambda, and that source is then left in place.
    const AudioSource* audio = environment.audio.target<AudioSource>();
    if (audio != nullptr && *audio == &DeviceAudio) environment.audio = nullptr;
    Commands::SetMapCommandEnvironment(environment);
  }
  MapCommandPorts(const MapCommandPorts&) = delete;
  MapCommandPorts& operator=(const MapCommandPorts&) = delete;

 private:
  Commands::SurveyCommandsAdapter survey_;
  Commands::MapLookupsAdapter lookups_;
};

}  // namespace

KP4AppRegistry::ModulePtr CreateProgramMapCommandPorts() { return std::make_shared<MapCommandPorts>(); }

}  // namespace AppStartup
