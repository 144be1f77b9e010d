#pragma once
// `yq-tool devices <command> [--alsa-config FILE]`: the device manager's sound and routing parts
// from outside. The ALSA configuration file names its devices "yq_playback" and "yq_capture";
// without one the system's default devices are used.
//
//   play FILE               plays the WAV file and waits until it has been played
//   record OUT SECONDS      records the capture device into the WAV file OUT; prints the length
//                           in milliseconds
//   route FROM TO SECONDS   opens the two port addresses and copies what FROM yields into TO
//                           for the time given
//   start-receiver --data DIR ADDRESS [RAW CORRECTIONS]
//                           the settings model over the data folder DIR, the device manager, the
//                           receiver's ports connected, its work started and the follow-up of a
//                           started receiver (registry values, the receiver's settings file in
//                           "SubDB", the receiver-start mappers); prints the serial number and
//                           the settings file

#include <string>

#include "ToolGroup.h"

namespace Util {
class CommandHandler;
}

namespace YqTool {

extern const char* const kDevicesUsage;

// The settings of the data folder as the program opens them (the catalogue and the setting
// mappers), with `quickTasks` as their command queue; Settings::CloseSettingsModel closes them.
void OpenDeviceSettings(const std::string& dataFolder, Util::CommandHandler& quickTasks);

int RunDevicesGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
