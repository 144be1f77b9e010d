/*
 * Gives the rest of the Bluetooth code its settings as UTF-8 strings, while the settings store is
 * read and written as wide text. Both conversions sit in two helpers, and nothing is cached, so
 * each read asks the store again.
 */
#include "Core/Settings/SettingAccessors.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Utils/Text/TextConversion.h"

namespace {

// These ids select the settings; a changed one would read and write another entry.
constexpr const char* kAddressId = "Stng/Connection/Bluetooth/DeviceBTAddress";
constexpr const char* kNameId = "Stng/Connection/Bluetooth/DeviceName";
constexpr const char* kPinId = "Stng/Connection/Bluetooth/Profile/PIN";
constexpr const char* kSecureId = "Stng/Connection/Bluetooth/Profile/SecureConnection";

std::string Read(const char* id) { return Util::WideToUtf8(Settings::GetValueTextById(id)); }

void Write(const char* id, const std::string& text) {
  Settings::SetValueTextById(id, Util::Utf8ToWide(text), Settings::kStoreAndMap);
}

}  // namespace

std::string ReadDeviceBTAddressSetting() { return Read(kAddressId); }
std::string ReadDeviceNameSetting() { return Read(kNameId); }
std::string ReadBluetoothPinSetting() { return Read(kPinId); }
void WriteDeviceBTAddressSetting(const std::string& text) { Write(kAddressId, text); }
void WriteDeviceNameSetting(const std::string& text) { Write(kNameId, text); }
void WriteBluetoothPinSetting(const std::string& text) { Write(kPinId, text); }
// Read as a boolean, without the text conversion.
bool IsSecureConnectionSetting() { return Settings::GetValueBoolById(kSecureId); }
