/*
 * Sets the audio flag from the stored device choice and gives the map model's current coordinate a
 * horizontal WGS-84 key.
 */
#include "Platform/kp4_wince/ProgramStartSteps.h"

#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ScreenModel/Map/MapModel.h"
#include "Utils/Text/UndefinedText.h"

namespace AppStartup {

void ApplyAudioDeviceSetting(WQKP4DeviceManager* devices) {
  if (!devices) return;
  // The match is exact, case included: "dummy device" would leave audio on, as an empty text does.
  devices->SetAudioEnabled(Settings::GetValueTextById("Stng/Common/DisplayAudio/AudioDevice") != L"Dummy Device");
}

void MarkCurrentCoordinateWgs84(SCREEN_MODEL::MapModel& model) {
  CoordPoint point = model.GetCurrentCoordinate();
  point.Keys = CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey);
  model.currentCoordinate = point;
}

}  // namespace AppStartup
