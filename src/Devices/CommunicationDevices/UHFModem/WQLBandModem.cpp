/*
 * Turns each L-band setting into one model call and sends it through Command, which fetches the
 * current modem, opens an exchange, runs the call and writes a finishing parameter.
 */
#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"

#include <cstdio>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Utils/Logging/Log.h"

template <class Send>
void WQLBandModem::Command(const char* name, int finishingParameter, Send send) {
  // Without a modem there is no port to write to.
  const std::shared_ptr<WQUhfModem> modem = modem_ ? modem_() : nullptr;
  // The modem is fetched anew for each command, and the shared pointer keeps it alive until the
  // command ends.
  if (!modem || !modem->GetModel()) return;
  WQUhfModem::ScopedExchange exchange(*modem);
  // Tested inside the exchange because InstallFirmware raises the flag under the exchange lock; an
  // earlier look could be out of date.
  if (modem->IsBusy()) {
    Util::Log(std::string("WQLBandModem::") + name + ": the modem installs firmware, command dropped");
    return;
  }
  IUhfModemModel& model = *modem->GetModel();
  send(model);
  model.SetParameter(finishingParameter, std::string());
}

void WQLBandModem::SetFrequency(int hz) {
  Command("SetFrequency", 12, [hz](IUhfModemModel& model) { model.SetParameter(0, std::to_string(hz)); });
}

void WQLBandModem::SetLinkId(int id) {
  char hex[16];
  // The cast makes a negative id print as its unsigned bit pattern; 255 gives "ff".
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(id));
  const std::string text = hex;
  Command("SetLinkId", 11, [&text](IUhfModemModel& model) { model.SetLBandScrambling(text); });
}

void WQLBandModem::SetSignalType(const std::string& type) {
  Command("SetSignalType", 11, [&type](IUhfModemModel& model) { model.SetSignalType(type); });
}

void WQLBandModem::SetAntennaPower(const std::string& onOff) {
  Command("SetAntennaPower", 11, [&onOff](IUhfModemModel& model) { model.SetAntennaPower(onOff); });
}

void WQLBandModem::SetMessage(const std::string& message) {
  Command("SetMessage", 11, [&message](IUhfModemModel& model) { model.SetLBandMessage(message); });
}

int WQLBandModem::SignalTypeFromRate(const std::wstring& rate) {
  static const wchar_t* const kRates[] = {L"4800 bps", L"2400 bps", L"1200 bps", L"600 bps", L"300 bps"};
  // The table order defines the numbers: "1200 bps" at index 2 gives 3.
  for (int i = 0; i < 5; ++i)
    if (rate == kRates[i]) return i + 1;
  return 0;
}
