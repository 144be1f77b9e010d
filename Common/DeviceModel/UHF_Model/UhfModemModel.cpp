/*
 * Talks to the modem in text commands and cuts values out of its replies. GetParameter and
 * SetParameter turn a numeric id into one typed call; the getters send a line through QueryLine or
 * QueryNumber, and the text replies are parsed by the UhfReply functions. Replies are read once
 * after a fixed pause, so the sleeps are part of each exchange. Save ends by sending the modem
 * back to data mode, which also ends command mode for SaveChannelMap and for a changed flow
 * control. GetStatusLines works apart from the rest: it diverts the stream and uses the port
 * directly.
 */
#include "DeviceModel/UHF_Model/UhfModemModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DeviceModel/UHF_Model/UhfReplyText.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace {
// Limits in Hz that StartSpectrumScan applies: 406 MHz for the start of the range and 470 MHz for
// its end.
constexpr int kScanLowestHz = 406000000;
constexpr int kScanHighestHz = 470000000;

// The whole text must be a number: "12.5" gives 12.5, while "12.5 kHz" and an empty text give NaN,
// since strtod then stops before the end or has nothing to read.
double RealOrNan(const std::string& text) {
  if (text.empty()) return std::nan("");
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() ? value : std::nan("");
}

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

UhfModemModel::UhfModemModel(BasicPort* port, Util::ISleeper& sleeper) : IUhfModemModel(port, sleeper) {}

// --- mode switches -------------------------------------------------------------------------

int UhfModemModel::EnterCommandMode(bool direct) {
  // The result 1 means that the writes succeeded, not that the modem confirmed the mode; the read
  // below is not checked. InstallFirmware, which needs the confirmation, therefore runs its own
  // handshake.
  EnsurePortOpen();
  if (!WriteTo(direct, "+++")) return 0;
  // Only the non-direct form follows "+++" with a line end, after a pause of 100 ms; the direct
  // form goes straight to the read.
  if (!direct) {
    Sleep(100);
    if (!WriteTo(direct, "\r\n")) return 0;
  }
  Sleep(30);
  std::string arrived;
  ReadFrom(direct, arrived);
  // Whatever came in during the switch is taken off the input here, so that it is not read as the
  // reply to the next command.
  DropEntryText(arrived);
  return 1;
}

int UhfModemModel::LeaveCommandMode(bool direct) {
  EnsurePortOpen();
  // The leading line end closes any half-sent line, so DATAMODE starts on a line of its own.
  if (!WriteTo(direct, "\r\nDATAMODE\r")) return 0;
  Sleep(20);
  return 1;
}

// --- dispatchers ---------------------------------------------------------------------------

int UhfModemModel::GetParameter(int id, std::string& out) {
  // For the numeric ids the value is written to the output even when the query fails, so callers
  // must look at the return value to tell a real 0 from a failed read.
  int value = 0;
  bool result = false;
  switch (id) {
    case 0: result = GetRxFrequency(value); break;
    case 1: result = GetPowerLevel(value); break;
    case 2: result = GetProtocol(value); break;
    case 3: result = GetModulation(value); break;
    case 5: result = GetFec(value); break;
    case 6: result = GetScrambling(value); break;
    case 7: result = GetRssi(value); break;
    // Spacing is fractional and does not fit the shared integer: a reply code "1" becomes 12.5 kHz
    // and leaves as "12.5". Zero kHz marks a failed read.
    case 4: {
      double khz = 0.0;
      GetChannelSpacing(khz);
      out = khz > 0.0 ? UhfReply::SpacingText(khz) : "0";
      return khz > 0.0;
    }
    // The answer is the return value alone; the text is "0" in both cases.
    case 10:
      out = "0";
      return IsClearToSend();
    case 18: return GetBluetoothName(out);
    case 19: return GetBluetoothAddress(out);
    default:
      out = "0";
      return 0;
  }
  out = std::to_string(value);
  return result;
}

int UhfModemModel::SetParameter(int id, const std::string& value) {
  // A text that is not a whole decimal number gives -1 here. Spacing, the EOT character and flow
  // control take the original text instead, because "12.5" or a mode name would be lost in this
  // conversion. The ids 11 to 14 are actions and ignore the value.
  const int number = UhfReply::DecimalOr(value);
  switch (id) {
    case 0: return SetFrequency(number);
    case 1: return SetPowerLevel(number);
    case 2: return SetProtocol(number);
    case 3: return SetModulation(number);
    case 4: return SetChannelSpacing(RealOrNan(value));
    case 5: return SetFec(number);
    case 6: return SetScrambling(number);
    case 8: return SetEotCharacter(value);
    case 9: return SetStationMode(number);
    case 11: return Save();
    case 12: return SaveChannelMap();
    case 13: return StartSpectrumScan();
    case 14: return DeleteChannelMap();
    case 16: return SetFlowControl(value);
    default: return 0;
  }
}

// --- queries -------------------------------------------------------------------------------

bool UhfModemModel::QueryLine(const std::string& line, std::string& text, bool readCheck) {
  text.clear();
  if (!SendCommand(line)) return false;
  Sleep(kReplyWaitMs);
  // With readCheck off, a failed read still counts as success and the caller's parser decides from
  // the text; with it on, the read itself must succeed.
  return ReadStream(text) || !readCheck;
}

bool UhfModemModel::GetRxFrequency(int& hz) {
  hz = 0;
  std::string text;
  if (!QueryLine("STATE RXFREQ\r\n", text, false)) return false;
  return UhfReply::RxFrequencyHz(text, hz);
}

// Zero counts as a failed read for power, protocol and modulation, but is a valid answer for FEC.
bool UhfModemModel::GetPowerLevel(int& value) { return QueryNumber("LINK PWRB\r\n", value, true) && value != 0; }
bool UhfModemModel::GetProtocol(int& value) { return QueryNumber("LINK PROT\r\n", value, true) && value != 0; }
bool UhfModemModel::GetModulation(int& value) { return QueryNumber("LINK MOD\r\n", value, true) && value != 0; }
bool UhfModemModel::GetFec(int& value) { return QueryNumber("LINK FEC\r\n", value, true); }

bool UhfModemModel::GetScrambling(int& value) {
  value = 0;
  std::string text;
  if (!QueryLine("LINK SCRAM\r\n", text, true)) return false;
  value = UhfReply::ScramblingValue(UhfReply::WithoutLineEnd(text));
  return true;
}

bool UhfModemModel::GetChannelSpacing(double& khz) {
  khz = 0.0;
  std::string text;
  if (!QueryLine("LINK SPACE\r\n", text, true)) return false;
  return UhfReply::SpacingKhz(UhfReply::WithoutLineEnd(text), khz);
}

bool UhfModemModel::GetRssi(int& value) {
  value = 0;
  std::string text;
  if (!QueryLine("STATE RSSI\r\n", text, false)) return false;
  // A level of exactly 0 is reported as no reading.
  return UhfReply::LevelDbm(text, value) && value != 0;
}

bool UhfModemModel::GetBluetoothName(std::string& out) {
  std::string text;
  if (!QueryLine("@BT NAME\r\n", text, true)) return false;
  out = UhfReply::WithoutLineEnd(text);
  return !out.empty();
}

bool UhfModemModel::GetBluetoothAddress(std::string& out) {
  std::string text;
  if (!QueryLine("@BT BTADD\r\n", text, true)) return false;
  // The address, then its line end, "@00" and the line end once more.
  out = text.size() > 6 ? text.substr(0, text.size() - 7) : text;
  return !out.empty();
}

std::string UhfModemModel::GetInfo(std::string& out, int item) {
  out.clear();
  // The range check protects the five-entry item table; any other item gives an empty text.
  if (item < 0 || item > 4) return out;
  if (!SendCommand("INFO " + UhfModemInfoItems[item])) return out;
  Sleep(kReplyWaitMs);
  std::string text;
  ReadStream(text);
  // The "@01" check must come before the trimming below, because it decides whether a second query
  // is sent.
  if (Holds(text, "@01")) {
    // The modem does not know the item; its firmware version answers under another name.
    if (!SendCommand("INFO FW\r\n")) return out = text;
    Sleep(kReplyWaitMs);
    ReadStream(text);
  }
  // The cuts go from the outside in: "Ver.1.02@00\r\n" loses its line end, then the three
  // characters "@00", then the four characters "Ver.", which leaves "1.02".
  text = UhfReply::WithoutLineEnd(text);
  if (Holds(text, "@00")) text = text.size() > 3 ? text.substr(0, text.size() - 3) : std::string();
  if (Holds(text, "Ver.")) text = text.size() > 4 ? text.substr(4) : std::string();
  return out = text;
}

std::string UhfModemModel::ReadSpectrumText(std::string& out) {
  ReadStream(out);
  out = TakeEntryText() + out;
  return out;
}

std::string UhfModemModel::GetChannelMap(std::string& out) {
  // "N/A" is what the caller gets when the command could not be sent.
  out = "N/A";
  if (!SendCommand("MAP\r\n")) return out;
  Sleep(150);
  ReadStream(out);
  return out;
}

int UhfModemModel::GetStatusLines(std::vector<std::string>& lines, int count) {
  std::string reply;
  {
    // The data-stream router keeps reading and writing the stream meanwhile; it meets the
    // internal buffer, never the status reply.
    const auto diversion = DivertStream();
    // The diversion lasts until the end of this block, also on the early return, so it covers the
    // mode switch, the command and the read of the reply. The parsing below needs no port and runs
    // after it has ended.
    Sleep(10);
    EnterCommandMode(true);
    if (count == 1) {
      Sleep(commandSwitchingMs_);
      // Payload bytes are passed on whole, zero bytes included.
      std::vector<unsigned char> arrived;
      if (port_ != nullptr) port_->Read(arrived, kReadWindowMs);
      static const std::string confirmation = "@00\r\n";
      // Only the first confirmation is cut out; the bytes around it are payload and go to the
      // internal buffer in their order of arrival.
      const auto at = std::search(arrived.begin(), arrived.end(), confirmation.begin(), confirmation.end());
      if (at != arrived.end()) arrived.erase(at, at + static_cast<std::ptrdiff_t>(confirmation.size()));
      if (!arrived.empty()) internalBuffer_.Put(arrived, Util::kAppend);
    }
    if (!WriteTo(true, count == 1 ? "RSSI\r\n" : "STATE\r\n")) return 0;
    Sleep(rssiReadingMs_);
    ReadPort(reply);
  }
  std::size_t position = 0;
  bool missing = false;
  // Each value runs from "=" to the next line end, and the search goes on from there. With count
  // 3, "A=1\r\nB=2\r\n" gives "1", "2" and "--". Once a value is missing the rest are "--" too, so
  // a successful call appends exactly count lines.
  for (int i = 0; i < count; ++i) {
    std::size_t equals = missing ? std::string::npos : reply.find('=', position);
    std::size_t end = equals == std::string::npos ? std::string::npos : reply.find("\r\n", equals);
    if (end == std::string::npos) {
      missing = true;
      lines.emplace_back("--");
      continue;
    }
    lines.push_back(reply.substr(equals + 1, end - equals - 1));
    position = end;
  }
  return 1;
}

int UhfModemModel::ProbeCommandPort() {
  // Like every command of this model, nothing is sent without a port; a port always has its
  // connection (closed until it is opened).
  if (port_ == nullptr) return 0;
  port_->GetPort()->SetBaudRate(38400, false);
  Sleep(1000);
  if (!SendCommand("INFO\r\n")) return 0;
  Sleep(300);
  std::string text;
  ReadStream(text);
  // "@01" is the reply GetInfo takes as an unknown item. A bare INFO names no item, so this
  // refusal shows that a modem is reading commands on the port.
  return Holds(text, "@01");
}

int UhfModemModel::StartSpectrumScan() {
  // The corrected range stays stored for the next scan.
  if (scanStart_ < kScanLowestHz) scanStart_ = kScanLowestHz;
  if (scanStop_ > kScanHighestHz) scanStop_ = kScanHighestHz;
  if (scanStep_ == 0) scanStep_ = 100;
  return SendCommand("SPECTRUM " + std::to_string(scanStart_) + " " + std::to_string(scanStop_) + " " +
                     std::to_string(scanStep_) + "\r\n");
}

// --- station, storage, flow control --------------------------------------------------------

bool UhfModemModel::SetStationMode(int on) {
  if (!SendCommand(on ? "STAT START\r\n" : "STAT END\r\n")) return false;
  Sleep(100);
  // The messages are switched only after the station command was sent; if that fails, this command
  // is not sent.
  return SendCommand(on ? "STAT MSGON\r\n" : "STAT MSGOFF\r\n");
}

bool UhfModemModel::Save() {
  if (!SendCommand("SAVE\r\n")) return false;
  Sleep(kSaveWaitMs);
  std::string text;
  ReadStream(text);
  // The reply is read before this call, so the confirmation is not mixed with data-mode traffic.
  // The modem leaves command mode whether or not it confirmed the save.
  LeaveCommandMode(false);
  return Holds(text, "@00");
}

bool UhfModemModel::SaveChannelMap() {
  if (!SendCommand("MAP SAVE\r\n")) return false;
  Sleep(kMapSaveWaitMs);
  // The result of Save is not passed on: true means only that MAP SAVE was sent. With both storage
  // waits the call takes over ten seconds.
  Save();
  return true;
}

bool UhfModemModel::SetFlowControl(const std::string& mode) {
  if (!EnterCommandMode(false)) return false;
  if (!SendCommand("DPORT FLOW\r\n")) return false;
  Sleep(kReplyWaitMs);
  std::string text;
  ReadStream(text);
  // A mode that is already set needs no write to the modem's storage.
  if (Holds(text, mode.c_str())) return true;
  // NONE is sent as 0, SOFTWARE as 1 and every other name as 2.
  const char* code = mode == UhfModemFlowNone ? "0" : mode == UhfModemFlowSoftware ? "1" : "2";
  if (!SendCommand(std::string("DPORT FLOW ") + code + "\r\n")) return false;
  Save();
  return true;
}

// --- firmware ------------------------------------------------------------------------------

int UhfModemModel::InstallFirmware(const std::string& path) {
  Util::Log("UhfModemModel::InstallFirmware - starting installing firmware ");
  Util::Log(path);
  EnsurePortOpen();
  if (port_ == nullptr || !port_->IsOpen()) {
    Util::Log("UhfModemModel::InstallFirmware - can not connect to uhf com port.");
    return 0;
  }
  bool commandMode = false;
  // Each try starts with a one-second pause, and a failed write uses up a try just as a missing
  // answer does.
  for (int attempt = 0; attempt < kInstallTries && !commandMode; ++attempt) {
    Sleep(1000);
    if (!SendCommand("+++")) continue;
    Sleep(100);
    if (!SendCommand("\r\n")) continue;
    Sleep(10);
    std::string text;
    ReadStream(text);
    // "@0" matches both "@00" and "@01": any such answer proves command mode, while Save insists
    // on "@00".
    commandMode = Holds(text, "@0");
  }
  if (!commandMode) {
    Util::Log("UhfModemModel::InstallFirmware - can not swicth to command mode.");
    return 0;
  }
  if (!installer_) {
    Util::Log("UhfModemModel::InstallFirmware - no firmware updater is attached.");
    return 0;
  }
  return installer_->Install(*port_, Util::Utf8ToWide(path));
}
