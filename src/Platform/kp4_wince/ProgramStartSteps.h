#pragma once
// Two steps of the program's start that each set one module from the stored settings or a fixed
// value: the device manager's audio flag from the audio-device choice, and the map screen
// model's current coordinate, which until the map screen first moves it is a WGS-84 point.

class WQKP4DeviceManager;

namespace SCREEN_MODEL {
class MapModel;
}

namespace AppStartup {

// Audio off for "Dummy Device", on for "PlaySound API" or any other text of
// "Stng/Common/DisplayAudio/AudioDevice". Nothing without a device manager.
void ApplyAudioDeviceSetting(WQKP4DeviceManager* devices);

// The current coordinate keeps its values and takes the WGS-84 key alone (no vertical system).
void MarkCurrentCoordinateWgs84(SCREEN_MODEL::MapModel& model);

}  // namespace AppStartup
