#include "AutoTests/Commands/HardwareKeys.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/join.hpp>

#include "AutoTests/Commands/RequestRunner.h"
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "AutoTests/Model/Reply.h"
#include "Core/Controllers/DeviceKind.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"

namespace AutoTests {

HardwareKeyTable GetHardwareKeyTable(bool longLayout) {
  HardwareKeyTable table{{"LEFT", 4}, {"RIGHT", 5}, {"UP", 3},    {"DOWN", 2},
                         {"FN", 21},  {"PLUS", 23}, {"MINUS", 22}};
  if (longLayout) {
    table.insert({{"START", 29},   {"WARN", 30}, {"HEIGHT", 31}, {"POINTS", 32}, {"SPECTRUM", 33},
                  {"CODES", 34},   {"MAP", 35},  {"AV", 36},     {"BAT", 37},    {"STOP", 38},
                  {"U1", 39},      {"U2", 40},   {"U3", 41},     {"MUTE", 42},   {"LIGHT", 43},
                  {"PRNSCR", 44},  {"U4", 45},   {"U5", 46},     {"U6", 47}});
  } else {
    table.insert({{"F1", 15}, {"F2", 16}, {"F3", 17}, {"F4", 18}, {"F5", 19}});
  }
  table.insert({{"POWER", 20}, {"ACTION", 1}, {"HOME", 12}});
  return table;
}

HardwareKeyTable GetHardwareKeyTable() { return GetHardwareKeyTable(IsOrvanteQX()); }

void PressKeyCommand::Execute() { CGUIInputWindowsEx::InjectKeyPress(code_); }

void OnGetHardwareKeyList(Telvarin::IRemoteCommandRequest* request) {
  if (!ParametersOf(request).empty()) return ReplyText(request, "Invalid parameters");
  std::vector<std::string> names;
  for (const auto& entry : GetHardwareKeyTable()) names.push_back(entry.first);
  ReplyOk(request, boost::algorithm::join(names, "\r\n"));
}

void OnPressHardwareKey(Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  if (parameters.size() != 1) return ReplyText(request, "Invalid parameters");
  const HardwareKeyTable table = GetHardwareKeyTable();
  const auto key = table.find(boost::algorithm::to_upper_copy(parameters[0], std::locale::classic()));
  if (key == table.end()) return ReplyError(request, "Invalid key id");
  if (RunOrReplyWaitFailed(request, CGUICommandPtr(new PressKeyCommand(key->second)))) ReplyOk(request, "Ok");
}

}  // namespace AutoTests
