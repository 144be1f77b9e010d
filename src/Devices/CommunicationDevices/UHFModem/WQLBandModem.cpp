#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"

#include <cstdio>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Utils/Logging/Log.h"

template <class Send>
bool WQLBandModem::Command(const char* name, int finishingParameter, Send send) {
  const std::shared_ptr<WQUhfModem> modem = modem_ ? modem_() : nullptr;
  if (!modem || !modem->GetModel()) {
    Util::Log(std::string("WQLBandModem::") + name + ": no UHF modem, command dropped");
    return false;
  }
  WQUhfModem::ScopedExchange exchange(*modem);
  if (modem->IsBusy()) {
    Util::Log(std::string("WQLBandModem::") + name + ": the modem installs firmware, command dropped");
    return false;
  }
  IUhfModemModel& model = *modem->GetModel();
  send(model);
  model.SetParameter(finishingParameter, std::string());
  return true;
}

bool WQLBandModem::SetFrequency(int hz) {
  return Command("SetFrequency", 12, [hz](IUhfModemModel& model) { model.SetParameter(0, std::to_string(hz)); });
}

bool WQLBandModem::SetLinkId(int id) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(id));
  const std::string text = hex;
  return Command("SetLinkId", 11, [&text](IUhfModemModel& model) { model.SetLBandScrambling(text); });
}

bool WQLBandModem::SetSignalType(const std::string& type) {
  return Command("SetSignalType", 11, [&type](IUhfModemModel& model) { model.SetSignalType(type); });
}

bool WQLBandModem::SetAntennaPower(const std::string& onOff) {
  return Command("SetAntennaPower", 11, [&onOff](IUhfModemModel& model) { model.SetAntennaPower(onOff); });
}

bool WQLBandModem::SetMessage(const std::string& message) {
  return Command("SetMessage", 11, [&message](IUhfModemModel& model) { model.SetLBandMessage(message); });
}

int WQLBandModem::SignalTypeFromRate(const std::wstring& rate) {
  static const wchar_t* const kRates[] = {L"4800 bps", L"2400 bps", L"1200 bps", L"600 bps", L"300 bps"};
  for (int i = 0; i < 5; ++i)
    if (rate == kRates[i]) return i + 1;
  return 0;
}
