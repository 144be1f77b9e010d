/*
 * Carries the radio settings kept under one root to the modem and copies the modem's cached values
 * back. The apply functions read setting texts, turn them into numbers through the small name
 * tables and hand them to the modem or, inside one exchange, to its model. The read-back runs the
 * other way, from the modem's getters to setting texts, and leaves out values that have no
 * counterpart in the settings. The bit-rate functions work on the settings alone and need no
 * modem.
 */
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"

#include <cstdio>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "Utils/Text/TextConversion.h"

namespace UhfSettingsBridge {
namespace {

const std::string kRoot = "Stng/Communication/UHFModem/";

std::wstring Text(const std::string& child) { return Settings::GetValueTextById(kRoot + child); }
bool On(const std::string& child) { return Settings::GetValueBoolById(kRoot + child); }
const char* Flag(const std::string& child) { return On(child) ? "1" : "0"; }
// What the modem reported is the device's own value: no mapper sends it back to the modem.
void Write(const std::string& child, const std::wstring& text) {
  Settings::SetValueTextById(kRoot + child, text, Settings::kStoreWithoutMapping);
}

// The detour through a number limits what the modem can be sent to the spacings SpacingFromText
// knows: "6.25" comes out as "6.25", an unknown text as "25".
std::string Spacing(const std::string& child) { return WQUhfModem::SpacingText(SpacingFromText(Text(child))); }

// DBPSK and any unknown text count as one bit per symbol.
int KelvoBitsPerSymbol(const std::wstring& modulation) {
  if (modulation == L"DQPSK") return 2;
  if (modulation == L"D8PSK") return 3;
  if (modulation == L"D16QAM") return 4;
  return 1;
}

std::string Bps(int rate) { return std::to_string(rate) + " bps"; }

}  // namespace

// The repeater flag matters only for a name not listed here. "KelvoProtocol" gives the plain
// number even with the repeater on, so ApplyUhfProtocolSettings writes the repeater number itself.
int ProtocolNumberFromName(const std::wstring& name, bool viaRepeater) {
  if (name == L"KelvoProtocol") return UHF_MODEL::KelvoProtocol;
  if (name == L"TrimbleProtocol" || name == L"TrimMark") return UHF_MODEL::TrimbleProtocol;
  if (name == L"PacificCrestProtocol") return UHF_MODEL::PacificCrestProtocol;
  if (name == L"SatelProtocol") return UHF_MODEL::SatelProtocol;
  if (name == L"EOTCharacter") return 17;
  if (name == L"FastAsynchronous") return 19;
  return viaRepeater ? UHF_MODEL::KelvoRepeaterProtocol : UHF_MODEL::KelvoProtocol;
}

// Not the exact inverse of ProtocolNumberFromName: "EOTCharacter" gives 17, and 17 reads back as
// "PacificCrestProtocol". A number without a name, such as the 10 written for the Kelvo repeater,
// makes the read-back keep the stored protocol.
const wchar_t* ProtocolNameFromNumber(int number) {
  switch (number) {
    case 1: case 2: return L"KelvoProtocol";
    case 7: case 8: return L"TrimbleProtocol";
    case 12: case 13: case 17: case 18: case 19: case 20: return L"PacificCrestProtocol";
    case 14: case 15: return L"SatelProtocol";
    default: return nullptr;
  }
}

int ModulationNumberFromName(const std::wstring& name) {
  if (name == L"DQPSK") return UHF_MODEL::DQPSK;
  if (name == L"D8PSK") return UHF_MODEL::D8PSK;
  if (name == L"D16QAM") return UHF_MODEL::D16QAM;
  if (name == L"GMSK") return UHF_MODEL::GMSK;
  if (name == L"4FSK") return UHF_MODEL::FSK4;
  return UHF_MODEL::DBPSK;
}

// The texts must match exactly: "20" without its decimal is not "20.0" and falls to 25.0, as does
// an empty text.
double SpacingFromText(const std::wstring& text) {
  if (text == L"6.25") return 6.25;
  if (text == L"12.5") return 12.5;
  if (text == L"20.0") return 20.0;
  return 25.0;
}

const char* Fq915EuropeOutputPowerSetting(long long txHz) {
  if (txHz < 868000000 || txHz > 870000000) return nullptr;
  // The bounds are tested in ascending order, so each test relies on the ones before it. 868650000
  // fails this one and is caught by the next, giving OutputPowerA.
  if (txHz < 868600000) return "Stng/Communication/FQ915/EuropeRegion/OutputPowerB";
  if (txHz < 868700000) return "Stng/Communication/FQ915/EuropeRegion/OutputPowerA";
  if (txHz < 869200000) return "Stng/Communication/FQ915/EuropeRegion/OutputPowerB";
  if (txHz < 869400000) return "Stng/Communication/FQ915/EuropeRegion/OutputPowerA";
  if (txHz < 869650000) return "Stng/Communication/FQ915/EuropeRegion/OutputPower";
  return "Stng/Communication/FQ915/EuropeRegion/OutputPowerB";
}

void ApplyUhfLinkSettings(WQUhfModem& modem) {
  // The frequency is only queued here and written by the modem's worker thread; power and protocol
  // are written on the calling thread. The worker may therefore reach the modem before, between or
  // after them.
  modem.SetFrequencyAsync(Util::WideToUtf8(Text("Frequency")));
  ApplyUhfOutputPower(modem);
  ApplyUhfProtocolSettings(modem);
}

void ApplyUhfProtocolSettings(WQUhfModem& modem) {
  // One exchange spans the whole function, so no other exchange can slip in between the protocol
  // number and the parameters that belong to it.
  WQUhfModem::ScopedExchange exchange(modem);
  IUhfModemModel* model = modem.GetModel();
  // A refused exchange (a firmware installation) must not reach the modem's port.
  if (!exchange.Entered() || !model) return;
  const bool repeater = On("KelvoProtocol/TransmitViaRepeater");
  const int protocol = ProtocolNumberFromName(Text("ProtocolType"), repeater);
  model->SetParameter(2, std::to_string(protocol));
  switch (protocol) {
    case UHF_MODEL::KelvoProtocol: {
      model->SetParameter(3, std::to_string(ModulationNumberFromName(Text("KelvoProtocol/Modulation"))));
      model->SetParameter(4, Spacing("KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK"));
      model->SetParameter(5, Flag("KelvoProtocol/FEC"));
      model->SetParameter(6, Flag("KelvoProtocol/Scrambling"));
      // Parameter 2 is written a second time because the number found by name leaves out the
      // repeater. This write is where TransmitViaRepeater takes effect for "KelvoProtocol".
      model->SetParameter(2, repeater ? "10" : "1");
      const std::string callSign = Util::WideToUtf8(Text("KelvoProtocol/CallSign"));
      // The length counts UTF-8 bytes, not characters. With an empty setting nothing is sent for
      // the call sign.
      if (!callSign.empty()) model->SetCallSign(callSign.c_str(), static_cast<int>(callSign.size()));
      break;
    }
    case UHF_MODEL::TrimbleProtocol:
      model->SetParameter(4, Spacing("TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK"));
      model->SetParameter(5, Flag("TrimbleProtocol/FEC"));
      model->SetParameter(6, Flag("TrimbleProtocol/Scrambling"));
      break;
    case UHF_MODEL::PacificCrestProtocol: {
      model->SetParameter(3, std::to_string(ModulationNumberFromName(Text("PacificCrestProtocol/Modulation"))));
      model->SetParameter(4, Spacing("PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK"));
      model->SetParameter(5, Flag("PacificCrestProtocol/FEC"));
      model->SetParameter(6, Flag("PacificCrestProtocol/Scrambling"));
      // The first character whole (a character beyond ASCII keeps all its bytes); an empty
      // setting writes the empty text.
      model->SetParameter(8, Util::WideToUtf8(Text("PacificCrestProtocol/EOTCharacter").substr(0, 1)));
      break;
    }
    case UHF_MODEL::SatelProtocol:
      model->SetParameter(4, Spacing("SatelProtocol/ChannelSpacing/ChannelSpacing4FSK"));
      model->SetParameter(5, Flag("SatelProtocol/FEC"));
      model->SetParameter(6, Flag("SatelProtocol/Scrambling"));
      break;
    default:
      break;
  }
  // Parameter 11 is the storage step that WQUhfModem::Store also writes. It comes last so that one
  // store covers everything set above.
  model->SetParameter(11, std::string());
}

// The three power functions differ only in the setting they read. SetOutputPower opens its own
// exchange and stores, so callers need none.
void ApplyUhfOutputPower(WQUhfModem& modem) { modem.SetOutputPower(Util::WideToUtf8(Text("OutputPower"))); }
void ApplyUhfOutputPowerHigh(WQUhfModem& modem) { modem.SetOutputPower(Util::WideToUtf8(Text("OutputPowerHigh"))); }
void ApplyUhfOutputPower404(WQUhfModem& modem) { modem.SetOutputPower(Util::WideToUtf8(Text("OutputPowerLX"))); }

void ApplyUhfAntennaType(WQUhfModem& modem) {
  const std::wstring type = Text("AntennaType");
  bool external = false;
  // Only the two known names reach the host; any other text leaves the antenna selection as it is.
  if (type == L"ExternalAntenna")
    external = true;
  else if (type != L"InternalAntenna")
    return;
  modem.GetHost().SelectAntenna(external);
}

void ApplyUhfRepeaterSetting(WQUhfModem& modem) {
  WQUhfModem::ScopedExchange exchange(modem);
  if (!exchange.Entered() || !modem.GetModel()) return;
  modem.SetProtocol(On("KelvoProtocol/TransmitViaRepeater") ? UHF_MODEL::KelvoRepeaterProtocol : UHF_MODEL::KelvoProtocol);
  modem.GetModel()->SetParameter(11, std::string());
}

// Works on the modem's cached values, so ReadAllParameters has to run first, as PollStatus does. A
// zero frequency or power leaves its setting alone. Modulation, spacing, FEC and scrambling go to
// the KelvoProtocol settings whichever protocol was reported.
void CopyUhfModemToSettings(WQUhfModem& modem) {
  if (modem.GetFrequency() != 0) Write("Frequency", std::to_wstring(modem.GetFrequency()));
  if (modem.GetOutputPower() != 0) Write("OutputPower", std::to_wstring(modem.GetOutputPower()));
  if (const wchar_t* name = ProtocolNameFromNumber(modem.GetProtocolNumber())) Write("ProtocolType", name);
  static const wchar_t* const kModulations[] = {L"DBPSK", L"DQPSK", L"D8PSK", L"D16QAM"};
  const int modulation = modem.GetModulationNumber();
  // The modem counts modulations from 1 and the table from 0: 3 picks index 2, "D8PSK". The range
  // test keeps the index inside the table.
  if (modulation >= 1 && modulation <= 4) Write("KelvoProtocol/Modulation", kModulations[modulation - 1]);
  const double spacing = modem.GetChannelSpacing();
  // Comparing doubles for equality works here because all four spacings are exact in binary. Any
  // other value yields null and is not written.
  const wchar_t* spacingText = spacing == 6.25 ? L"6.25" : spacing == 12.5 ? L"12.5" : spacing == 20.0 ? L"20.0" : spacing == 25.0 ? L"25.0" : nullptr;
  if (spacingText) Write("KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", spacingText);
  Write("KelvoProtocol/FEC", modem.GetFec() != 0 ? L"on" : L"off");
  Write("KelvoProtocol/Scrambling", modem.GetScramblingValue() != 0 ? L"on" : L"off");
}

int GetUhfOutputPowerSetting() { return Settings::GetValueIntById(kRoot + "OutputPower"); }

// Bits per symbol times the symbol rate of the spacing: D8PSK at "12.5" gives 3 * 4800, "14400
// bps". A spacing not listed below, "6.25" among them, uses 2400 symbols.
std::string GetKelvoProtocolBitRateText() {
  const int bits = KelvoBitsPerSymbol(Text("KelvoProtocol/Modulation"));
  const std::wstring spacing = Text("KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK");
  int symbols = 2400;
  if (spacing == L"12.5")
    symbols = 4800;
  else if (spacing == L"20.0")
    symbols = 7500;
  else if (spacing == L"25.0")
    symbols = 9600;
  return Bps(bits * symbols);
}

std::string GetTrimbleProtocolBitRateText() {
  return Text("TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK") == L"25.0" ? "9600 bps" : "4800 bps";
}

std::string GetPacificCrestProtocolBitRateText() {
  // 4FSK carries two bits per symbol, so at "25.0" the result is 2 * 9600, "19200 bps"; any other
  // modulation gives half of that.
  const int bits = Text("PacificCrestProtocol/Modulation") == L"4FSK" ? 2 : 1;
  const int symbols = Text("PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK") == L"25.0" ? 9600 : 4800;
  return Bps(bits * symbols);
}

std::string GetSatelProtocolBitRateText() {
  const std::wstring spacing = Text("SatelProtocol/ChannelSpacing/ChannelSpacing4FSK");
  if (spacing == L"12.5") return "9600 bps";
  if (spacing == L"20.0") return "15000 bps";
  // Reached for "25.0" and for any unknown spacing text.
  return "19200 bps";
}

}  // namespace UhfSettingsBridge
