/*
 * Reads the call settings of one SIM holder into a profile and turns a profile into its four
 * display texts.
 */
#include "Devices/CommunicationDevices/GsmModem/GsmProfile.h"

#include "Core/Settings/SettingAccessors.h"

namespace GsmDevice {

GsmProfile ReadGsmProfile(int slot) {
  const std::string root = std::string("Stng/Communication/GSM_GPRS/SimCard") + (slot == 2 ? "2" : "1");
  const std::string gsm = root + "/Profile/GSM/";
  GsmProfile profile;
  profile.number = Settings::GetValueTextById(gsm + "Number");
  profile.pin = Settings::GetValueTextById(root + "/PIN");
  const std::wstring send = Settings::GetValueTextById(gsm + "SendTimeOut");
  const std::wstring receive = Settings::GetValueTextById(gsm + "RecieveTimeOut");
  // The text is read first only to see whether a value is stored; an empty one keeps the struct's
  // default of 2 s, or 5 s for receiving.
  if (!send.empty()) profile.sendTimeout = Settings::GetValueIntById(gsm + "SendTimeOut");
  if (!receive.empty()) profile.receiveTimeout = Settings::GetValueIntById(gsm + "RecieveTimeOut");
  // With the flag off the stored value is not read, and -1 marks that no sentence is wanted.
  profile.ggaValue = Settings::GetValueBoolById(gsm + "NMEAGGA") ? Settings::GetValueIntById(gsm + "NMEAGGA_Value") : -1;
  profile.toFixedLine = Settings::GetValueBoolById(gsm + "PSTN");
  return profile;
}

// The caller provides room for at least four strings.
void FillProfileTexts(const GsmProfile& profile, std::wstring* texts) {
  texts[0] = profile.number;
  texts[1] = profile.toFixedLine ? L"MOBILE TO FIX" : L"MOBILE TO MOBILE";
  texts[2] = std::to_wstring(profile.sendTimeout) + L" sec.";
  texts[3] = std::to_wstring(profile.receiveTimeout) + L" sec.";
}

}  // namespace GsmDevice
