#pragma once
// The mappers of the recording and FTP pushers group (the two switches start and stop the
// pushers), and the application's own two registration groups that the application registry
// adds once the core exists: the survey actions' group (category 256) and the application's group
// (category 128).

#include <vector>

#include "SettingMappers/ReceiverMappers.h"
#include "Settings/Interfaces/ISettingMapperFactory.h"

namespace SettingMappers {

constexpr int kApplicationBit = 128;
constexpr int kSurveyActionBit = 256;
// The GUI's mappers also run when the GUI root is attached (mask 16) and run on the caller's
// thread, since they touch the GUI.
constexpr int kGuiRunMask = 17;

std::vector<ReceiverRegistration> FtpPusherRegistrations();

// "ActionTypeMapper", then "KeepLastSurveyInformationMapper".
void SurveyActionMappersRegistration(Settings::Factory::ISettingMapperFactory* factory);
// "ForceScreenRedrawMapper", "UseCameraMaxResolutionMapper", "NetServerConnectionTypeMapper".
void ApplicationMappersRegistration(Settings::Factory::ISettingMapperFactory* factory);
// Both, in the order of the application's start-up (survey actions first).
void RegisterApplicationMappers(Settings::Factory::ISettingMapperFactory* factory);

}  // namespace SettingMappers
