#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"

#include <cstdlib>

#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "DeviceModel/UHF_Model/UhfReplyText.h"

namespace {

struct Word {
  const char* word;
  const char* value;
};

// The first entry whose word the board's text contains.
const char* Decode(const std::string& text, const Word* table, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (text.find(table[i].word) != std::string::npos) return table[i].value;
  return nullptr;
}

const Word kProtocols[] = {{"simrx", "1"},  {"simtx", "1"},  {"tmorx", "12"}, {"tmotx", "12"}, {"trmrx", "7"},
                           {"trmtx", "7"},  {"stlrx", "14"}, {"stltx", "14"}, {"simrtr", "10"}};
const Word kModulations[] = {{"dbpsk", "1"}, {"dqpsk", "2"}, {"d8psk", "3"}, {"d16qam", "4"}, {"gmsk", "5"}, {"4fsk", "6"}};
const Word kSpacings[] = {{"6250", "6.25"}, {"12500", "12.5"}, {"25000", "25"}, {"20000", "20"}};
const Word kFec[] = {{"on", "1"}, {"off", "0"}};

const char* GroupOf(int protocol) {
  switch (protocol) {
    case UHF_MODEL::KelvoProtocol: return "sim";
    case UHF_MODEL::TrimbleProtocol: return "trm";
    case UHF_MODEL::PacificCrestProtocol: return "tmo";
    case UHF_MODEL::SatelProtocol: return "stl";
    default: return nullptr;
  }
}

}  // namespace

ReceiverUhfModemModel::ReceiverUhfModemModel(BasicPort* port, Util::ISleeper& sleeper)
    : IUhfModemModel(port, sleeper),
      getters_{&ReceiverUhfModemModel::GetFrequency,  &ReceiverUhfModemModel::GetPower,
               &ReceiverUhfModemModel::GetProtocolNumber, &ReceiverUhfModemModel::GetModulation,
               &ReceiverUhfModemModel::GetSpacing,    &ReceiverUhfModemModel::GetFec,
               &ReceiverUhfModemModel::GetScrambling, &ReceiverUhfModemModel::GetRssiText},
      setters_{&ReceiverUhfModemModel::SetFrequencyValue,  &ReceiverUhfModemModel::SetPowerValue,
               &ReceiverUhfModemModel::SetProtocolValue,   &ReceiverUhfModemModel::SetModulationValue,
               &ReceiverUhfModemModel::SetSpacingValue,    &ReceiverUhfModemModel::SetFecValue,
               &ReceiverUhfModemModel::SetScramblingValue} {}

std::string ReceiverUhfModemModel::LinkPath(const std::string& name) const {
  return "/par/modem/" + modemLetter_ + "/uhf/link/" + name;
}

std::string ReceiverUhfModemModel::Read(const std::string& path) {
  std::string value;
  if (!ReadBoardParameter(path, value, kBoardTimeoutMs)) value.clear();
  return value;
}

void ReceiverUhfModemModel::Write(const std::string& path, const std::string& value) {
  WriteBoardParameter(path, value, kBoardTimeoutMs);
}

int ReceiverUhfModemModel::GetParameter(int id, std::string& out) {
  if (id < 0 || id > 7) return 0;
  const Getter getter = getters_[static_cast<std::size_t>(id)];
  (this->*getter)(out);
  return 1;
}

int ReceiverUhfModemModel::SetParameter(int id, const std::string& value) {
  if (id < 0 || id > 6) return 1;
  const Setter setter = setters_[static_cast<std::size_t>(id)];
  (this->*setter)(value);
  return 1;
}

bool ReceiverUhfModemModel::ReadProtocol(int& protocol) {
  const char* number = Decode(Read(LinkPath("prot")), kProtocols, std::size(kProtocols));
  if (number == nullptr) return false;
  protocol = std::atoi(number);
  return true;
}

bool ReceiverUhfModemModel::GroupPath(const std::string& name, std::string& path) {
  int protocol = 0;
  if (!ReadProtocol(protocol)) return false;
  const char* group = GroupOf(protocol);
  path = group == nullptr ? std::string() : LinkPath(std::string("protst/") + group + "/" + name);
  return true;
}

bool ReceiverUhfModemModel::GetFrequency(std::string& out) {
  if (!receiver_) return false;
  out = Read(LinkPath("freq"));
  return true;
}

bool ReceiverUhfModemModel::GetPower(std::string& out) {
  if (!receiver_) return false;
  out = Read(LinkPath("pwr"));
  return true;
}

bool ReceiverUhfModemModel::GetProtocolNumber(std::string& out) {
  int protocol = 0;
  if (!receiver_ || !ReadProtocol(protocol)) return false;
  out = std::to_string(protocol);
  return true;
}

// Ids 3 to 5: the current group's value through its table; the out text changes only on a match.
#define YQ_UHF_GROUP_GETTER(Name, Param, Table)                        \
  bool ReceiverUhfModemModel::Name(std::string& out) {                 \
    std::string path;                                                  \
    if (!receiver_ || !GroupPath(Param, path)) return false;           \
    if (path.empty()) return true;                                     \
    const char* value = Decode(Read(path), Table, std::size(Table));   \
    if (value != nullptr) out = value;                                 \
    return true;                                                       \
  }
YQ_UHF_GROUP_GETTER(GetModulation, "mod", kModulations)
YQ_UHF_GROUP_GETTER(GetSpacing, "space", kSpacings)
YQ_UHF_GROUP_GETTER(GetFec, "fec", kFec)
#undef YQ_UHF_GROUP_GETTER

bool ReceiverUhfModemModel::GetScrambling(std::string& out) {
  std::string path;
  if (!receiver_ || !GroupPath("scr", path)) return false;
  if (!path.empty()) out = Read(path);
  return true;
}

bool ReceiverUhfModemModel::ReadLinkValue(const char* path, const char* unknownText, std::string& out) {
  if (!receiver_) return false;
  // A failed read is the empty text, shown as it is.
  const std::string value = Read(path);
  out = value.find("unknown") != std::string::npos ? unknownText : value;
  return true;
}

bool ReceiverUhfModemModel::ReadRssi(std::string& out) {
  return ReadLinkValue("modem/a/uhf/inf/link/rx/rssi", "-147 dBm", out);
}

bool ReceiverUhfModemModel::ReadBer(std::string& out) { return ReadLinkValue("modem/a/uhf/inf/link/rx/ber", "--", out); }

bool ReceiverUhfModemModel::GetRssiText(std::string& out) {
  if (!receiver_) return false;
  std::string value;
  ReadRssi(value);
  out = value;
  return true;
}

bool ReceiverUhfModemModel::SetFrequencyValue(const std::string& value) {
  if (!receiver_) return false;
  Write(LinkPath("freq"), value);
  return true;
}

bool ReceiverUhfModemModel::SetPowerValue(const std::string& value) {
  if (!receiver_) return false;
  Write(LinkPath("pwr"), value);
  return true;
}

bool ReceiverUhfModemModel::SetProtocolValue(const std::string& value) {
  if (!receiver_) return false;
  const char* word = nullptr;
  switch (UhfReply::DecimalOr(value)) {
    case UHF_MODEL::KelvoProtocol: word = "simrx"; break;
    case UHF_MODEL::PacificCrestProtocol: word = "tmorx"; break;
    case UHF_MODEL::TrimbleProtocol: word = "trmrx"; break;
    case UHF_MODEL::SatelProtocol: word = "stlrx"; break;
    default: return true;
  }
  Write(LinkPath("prot"), word);
  return true;
}

bool ReceiverUhfModemModel::SetModulationValue(const std::string& value) {
  static const char* const words[] = {"dbpsk", "dqpsk", "d8psk", "d16qam", "gmsk", "4fsk"};
  std::string path;
  if (!receiver_ || !GroupPath("mod", path)) return false;
  const int number = UhfReply::DecimalOr(value);
  if (!path.empty()) Write(path, number >= 1 && number <= 6 ? words[number - 1] : "");
  return true;
}

bool ReceiverUhfModemModel::SetSpacingValue(const std::string& value) {
  std::string path;
  if (!receiver_ || !GroupPath("space", path)) return false;
  char* end = nullptr;
  const double khz = std::strtod(value.c_str(), &end);
  const bool number = !value.empty() && end == value.c_str() + value.size();
  std::string word;
  if (number && khz == 25.0) word = "25000";
  else if (number && khz == 20.0) word = "20000";
  else if (number && khz == 12.5) word = "12500";
  else if (number && khz == 6.25) word = "6250";
  if (!path.empty()) Write(path, word);
  return true;
}

bool ReceiverUhfModemModel::SetFecValue(const std::string& value) {
  std::string path;
  if (!receiver_ || !GroupPath("fec", path)) return false;
  if (!path.empty()) Write(path, value == "1" ? "on" : "off");
  return true;
}

bool ReceiverUhfModemModel::SetScramblingValue(const std::string& value) {
  std::string path;
  if (!receiver_ || !GroupPath("scr", path)) return false;
  if (!path.empty()) Write(path, value);
  return true;
}

std::string ReceiverUhfModemModel::GetInfo(std::string& out, int item) {
  out = item == 0 ? std::to_string(UHF_MODEL::ProductID) : "N/A";
  return out;
}

int ReceiverUhfModemModel::GetStatusLines(std::vector<std::string>& lines, int count) {
  int added = 0;
  std::string text;
  if (ReadRssi(text)) {
    lines.push_back(text);
    ++added;
  }
  if (ReadBer(text)) {
    lines.push_back(text);
    ++added;
  }
  for (; added < count; ++added) lines.emplace_back("--");
  return 1;
}

bool ReceiverUhfModemModel::SetLinkDirection(bool receive) {
  if (!receiver_) return false;
  int protocol = 0;
  if (!ReadProtocol(protocol)) protocol = UHF_MODEL::KelvoProtocol;
  const char* rx = nullptr;
  const char* tx = nullptr;
  switch (protocol) {
    case 1: case 2: rx = "simrx"; tx = "simtx"; break;
    case 7: case 8: rx = "trmrx"; tx = "trmtx"; break;
    case 12: case 13: case 17: case 18: case 19: case 20: rx = "tmorx"; tx = "tmotx"; break;
    case 14: case 15: rx = "stlrx"; tx = "stltx"; break;
    default: return true;
  }
  Write(LinkPath("prot"), receive ? rx : tx);
  return true;
}
