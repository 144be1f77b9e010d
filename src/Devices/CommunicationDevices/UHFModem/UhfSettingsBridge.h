#pragma once
// The UHF radio settings ("Stng/Communication/UHFModem/...") carried to and from the UHF modem:
// the apply functions of the mappers and the receiver start, the read-back into the settings,
// the four protocol bit-rate texts and the output power as a number. The forms without a modem
// argument, on the modem the device manager hands out, are the device manager's wiring
// (DeviceManager/Wiring/CurrentUhfModem.h).

#include <memory>
#include <string>

class WQUhfModem;

namespace UhfSettingsBridge {

void ApplyUhfLinkSettings(WQUhfModem& modem);
void ApplyUhfProtocolSettings(WQUhfModem& modem);
void ApplyUhfOutputPower(WQUhfModem& modem);
void ApplyUhfOutputPowerHigh(WQUhfModem& modem);
void ApplyUhfOutputPower404(WQUhfModem& modem);
void ApplyUhfAntennaType(WQUhfModem& modem);
void ApplyUhfRepeaterSetting(WQUhfModem& modem);
void CopyUhfModemToSettings(WQUhfModem& modem);

int GetUhfOutputPowerSetting();
std::string GetKelvoProtocolBitRateText();
std::string GetTrimbleProtocolBitRateText();
std::string GetPacificCrestProtocolBitRateText();
std::string GetSatelProtocolBitRateText();

// The tables the functions share.
int ProtocolNumberFromName(const std::wstring& name, bool viaRepeater);
// 0 when the number names no protocol of the settings.
const wchar_t* ProtocolNameFromNumber(int number);
int ModulationNumberFromName(const std::wstring& name);
double SpacingFromText(const std::wstring& text);
// The output-power setting of the FQ915 module's Europe sub-band that holds the transmit
// frequency (868.0-870.0 MHz, each lower bound included): "OutputPowerB" below 868.6 MHz,
// "OutputPowerA" below 868.7, "OutputPowerB" below 869.2, "OutputPowerA" below 869.4,
// "OutputPower" below 869.65 and "OutputPowerB" up to 870.0 inclusive; null outside the band.
// The Europe screen shows this setting and the radio transmits at its value.
const char* Fq915EuropeOutputPowerSetting(long long txHz);

}  // namespace UhfSettingsBridge
