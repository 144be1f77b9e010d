#pragma once
// Helpers every mapper uses: its input's value as text, number or flag (texts that are not
// numbers read as 2147483647 or NaN), the devices of the device manager, and a log line that is
// written once per mapper and cause, so a mapper that runs again and again against an absent
// device does not flood the log.

#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "Settings/Mappers/SettingMapper.h"

class WQKP4DeviceManager;
namespace WQRM {
class WQReceiver;
}

namespace SettingMappers {

constexpr int kNoInt = 2147483647;

std::wstring InputText(const Settings::SettingMapper& mapper, unsigned index = 0);
bool InputBool(const Settings::SettingMapper& mapper, unsigned index = 0);
int InputInt(const Settings::SettingMapper& mapper, unsigned index = 0);
double InputDouble(const Settings::SettingMapper& mapper, unsigned index = 0);
// The value of any setting by id (the mapper's model, else the program's).
std::wstring SettingText(const std::string& id);

// Null (with a log line once per mapper) when there is no device manager or no receiver.
WQKP4DeviceManager* DeviceManagerFor(const std::string& mapper);
WQRM::WQReceiver* ReceiverFor(const std::string& mapper);
// The command port's model while it is connected, else null (logged once).
WQRM::ReceiverModelPtr CommandModelFor(const std::string& mapper);
// The command port's model, connected or not: the program's own model parameters ("/mpar/...")
// live in the model and outlast a reconnection, so they are set without a board. Null (logged
// once) without a receiver.
WQRM::ReceiverModelPtr CommandModelForParameters(const std::string& mapper);

// Writes "<mapper>: <text>" the first time this mapper reports this text.
void LogOnce(const std::string& mapper, const std::string& text);
// Forgets what was logged (tests).
void ResetLogOnce();

}  // namespace SettingMappers
