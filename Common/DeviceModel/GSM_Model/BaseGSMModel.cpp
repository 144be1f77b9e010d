/*
 * Stores the call profile for the modem variants, turns raw modem numbers into screen text and
 * checks text meant for AT commands.
 */
#include "DeviceModel/GSM_Model/BaseGSMModel.h"

#include <string>

void BaseGSMModel::Configure(const std::wstring& dialNumber, const std::wstring& pin, int sendTimeout, int receiveTimeout,
                             int ggaValue, bool toFixedLine) {
  dialNumber_ = dialNumber;
  pin_ = pin;
  sendTimeout_ = sendTimeout;
  receiveTimeout_ = receiveTimeout;
  ggaValue_ = ggaValue;
  // Called last, so an override finds the new profile already stored; its result is dropped.
  SetBearerService(toFixedLine);
}

std::wstring BaseGSMModel::PinStateText(int state) {
  switch (state) {
    case 0: return L"READY";
    case 1: return L"PIN CODE REQUIRED";
    case 2: return L"PUK CODE REQUIRED";
    case 3: return L"NOT INSTALLED";
    default: return L"--";
  }
}

std::wstring BaseGSMModel::RegistrationText(int state) {
  switch (state) {
    case 0: return L"NOT REGISTERED";
    case 1: return L"REGISTERED";
    case 2: return L"REGISTRATION";
    case 3: return L"REGISTRATION DENIED";
    case 4: return L"UNKNOWN";
    case 5: return L"REGISTERED, ROAMING";
    default: return L"--";
  }
}

std::wstring BaseGSMModel::FormatSignalLevel(int dbm) {
  if (dbm >= kNoSignal) return L"--";
  return std::to_wstring(dbm) + L" dBm";
}

// Steps of 10 dB give 0 to 5: -85 is above -93 but not above -83, so 2. The value 6 means no
// signal, not a sixth bar; kNoSignal is tested first because 999 would otherwise fall through to
// 5.
int BaseGSMModel::SignalBars(int dbm) {
  if (dbm == kNoSignal || dbm <= -113) return 6;
  if (dbm <= -103) return 0;
  if (dbm <= -93) return 1;
  if (dbm <= -83) return 2;
  if (dbm <= -73) return 3;
  if (dbm <= -63) return 4;
  return 5;
}

// An empty text passes.
bool BaseGSMModel::IsQuotable(const std::wstring& text) {
  for (wchar_t c : text)
    if (c < 0x20 || c > 0x7E || c == L'"') return false;
  return true;
}

// Only length and characters are checked, not their order, so a "+" may stand anywhere.
bool BaseGSMModel::IsValidDialNumber(const std::wstring& number) {
  if (number.empty() || number.size() > 32) return false;
  for (wchar_t c : number)
    if (!((c >= L'0' && c <= L'9') || c == L'+' || c == L'*' || c == L'#')) return false;
  return true;
}
