#include "ReceiverServices/ReceiverInfo.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "Utils/Logging/Log.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace WQRM {
namespace {

int LeadingInt(const std::string& text) { return std::atoi(text.c_str()); }

int WholeInt(const std::string& text) {
  int value = 0;
  return boost::conversion::try_lexical_convert(text, value) ? value : 2147483647;
}

}  // namespace

int ReceiverInfo::BoardTypeFromModel(const std::string& model) {
  static const std::pair<const char*, int> table[] = {{"ZK_YQ", 1}, {"ZK_QX", 6},  {"ORVANTE1", 2},
                                                      {"PELDRIN", 3}, {"KESTA", 4}, {"VARNO", 5}};
  for (const auto& row : table)
    if (model == row.first) return row.second;
  return 0;
}

bool ReceiverInfo::ReadInto(const ReceiverModelPtr& model, const char* path, std::string& out) {
  std::string reply;
  const int code = model ? model->GetParameter(path, &reply, kTimeoutMs) : static_cast<int>(ReplyCode::NoConnection);
  if (code == ReplyCode::NoConnection || code == ReplyCode::Timeout) return false;
  out = code == ReplyCode::False ? std::string() : reply;
  return true;
}

void ReceiverInfo::Read(const ReceiverModelPtr& model) {
  std::string text;
  if (!ReadInto(model, "/par/rcv/id", receiverId) || !ReadInto(model, "/par/rcv/sn", serialNumber)) return;
  if (!ReadInto(model, "/par/rcv/model", text)) return;
  boardType = BoardTypeFromModel(text);
  if (!ReadInto(model, "/par/rcv/vendor", vendor) || !ReadInto(model, "/par/rcv/ver/board", boardVersion) ||
      !ReadInto(model, "/par/rcv/ver/main", mainVersion))
    return;
  SetFeatureFlags();
  SetInternalAntennaName();
  if (hasFatherVersion && !ReadInto(model, "/par/rcv/ver/father", fatherVersion)) return;
  if (!ReadInto(model, "/par/rcv/ver/hw", text)) return;
  if (!text.empty()) hardwareVersion = WholeInt(text);
  if (!ReadInto(model, "/par/rcv/ver/boot", text)) return;
  if (!text.empty()) bootVersion = WholeInt(text);
  SetBoardRevision();
}

void ReceiverInfo::SetFeatureFlags() {
  const bool full = boardType == 1 || boardType == 6;
  const bool peldrin = boardType == 3;
  hasPowerBoardThermometer = full;
  hasBoardThermometer = !peldrin;
  hasPowerBoard = !peldrin;
  hasFatherVersion = full;
  hasOrientation = full;
}

void ReceiverInfo::SetInternalAntennaName() {
  if (boardType == 1 || boardType == 6) internalAntennaName = "KLVORVANTE_YQ   NONE";
  else if (boardType == 2) internalAntennaName = "KLV_ORVANTE-1   NONE";
  else if (boardType == 3) internalAntennaName = "KLVPELDRIN";
}

void ReceiverInfo::SetBoardRevision() {
  Util::Log("ReceiverInfo::SetBoardRevision rcvBoardRevision=" + boardVersion);
  boardRevision = -1;
  static const std::string prefix = "ZK_YQ_";
  if (boardVersion.compare(0, prefix.size(), prefix) != 0) {
    Util::Log("ReceiverInfo::SetBoardRevision rcvBoardRevision does not start with 'ZK_YQ_'");
    return;
  }
  const std::string rest = boardVersion.substr(prefix.size());
  Util::Log("ReceiverInfo::SetBoardRevision rev=" + rest);
  boardRevision = LeadingInt(rest);
}

Util::CVersion ReceiverInfo::ParseFirmwareVersion() const {
  const Util::CVersion none(-1, -1, -1, -1);
  const std::string& v = mainVersion;
  if (v.empty()) return none;
  const int major = LeadingInt(v);
  const std::size_t dot1 = v.find('.');
  if (dot1 == std::string::npos) return none;
  const int minor = LeadingInt(v.substr(dot1 + 1));
  const std::size_t dot2 = v.find('.', dot1 + 1);
  if (dot2 == std::string::npos) return none;
  const int build = LeadingInt(v.substr(dot2 + 1));
  const std::size_t blank = v.find(' ', dot2 + 1);
  if (blank == std::string::npos) return none;
  std::string month = v.substr(blank + 1, 3);
  std::transform(month.begin(), month.end(), month.begin(), [](unsigned char c) { return std::tolower(c); });
  static const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
  unsigned monthNumber = 0;
  for (unsigned i = 0; i < 12; ++i)
    if (month == months[i]) monthNumber = i + 1;
  const std::size_t comma1 = v.find(',', blank + 1);
  if (comma1 == std::string::npos) return none;
  const unsigned day = static_cast<unsigned>(LeadingInt(v.substr(comma1 + 1, 2)));
  const std::size_t comma2 = v.find(',', comma1 + 1);
  if (comma2 == std::string::npos) return none;
  const unsigned year = comma2 + 3 <= v.size() ? static_cast<unsigned>(LeadingInt(v.substr(comma2 + 3, 4))) : 0;
  char date[32];
  std::snprintf(date, sizeof date, "%.2u%.2u%.2u", year, monthNumber, day);
  return Util::CVersion(major, minor, build, std::atoi(date));
}

}  // namespace WQRM
