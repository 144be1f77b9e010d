#pragma once
// The parts of the program the survey engine works with, set once by the application (and by
// each test) before the survey manager is made. Pointers are borrowed; a missing part makes the
// operations that need it do nothing (reads give their "none" values).

#include <functional>

#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Survey/SurveyMapStore.h"
#include "Survey/SurveyPorts.h"

namespace SURVEY {

struct SurveyEnvironment {
  ISettingsAccess* settings = nullptr;
  IReceiverAccess* receiver = nullptr;
  ISurveyEventSink* events = nullptr;
  ISurveyMapStore* map = nullptr;
  IDeviceFacade* device = nullptr;
  // The receiver services' raw-data recording.
  IDataRecorder* dataRecorder = nullptr;
  // How the shape measurement reads the current map's coordinate systems.
  CS::ICoordSysDescriptionReader* coordSystems = nullptr;
  // Where the parts that follow a setting during the session subscribe (the tilt auto-starter
  // its switch); without one they keep the value they read when made.
  Settings::IObserverHandler* settingObservers = nullptr;
  // The heights above the mark of the antenna reference point and of its L1 phase centre for the
  // antenna in use, as the receiver is given them (a slant measurement reduced to the vertical);
  // without it the measured height is taken as it stands.
  std::function<void(double& referencePoint, double& phaseCentre)> antennaHeights;
};

void SetSurveyEnvironment(const SurveyEnvironment& environment);
const SurveyEnvironment& GetSurveyEnvironment();

// Setting reads through the environment's settings: the empty text, NaN, the largest int or off
// when there are none.
std::wstring SettingText(const std::string& path);
void SetSettingText(const std::string& path, const std::wstring& text);
bool SettingIsOn(const std::string& path);
// NaN when the text is not a number.
double SettingDouble(const std::string& path);
// The largest int when the text is not a number.
int SettingInt(const std::string& path);

// The event sink, or one that drops everything.
ISurveyEventSink& EventSink();

}  // namespace SURVEY
