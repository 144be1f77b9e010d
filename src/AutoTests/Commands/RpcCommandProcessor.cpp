/*
 * Turns the method name of a request into a call of its handler. The constructor fills two maps,
 * one keyed by the upper-cased full name and one by the capitals of the name. ProcessRequest logs
 * the request, searches the full names and then the short ones, and leaves the answer to the
 * handler found. The maps are read without a lock, so registration has to be finished before
 * requests arrive on other threads.
 */
#include "AutoTests/Commands/RpcCommandProcessor.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/join.hpp>

#include "AutoTests/Commands/HardwareKeys.h"
#include "AutoTests/Commands/ReceiverAndMapCommands.h"
#include "AutoTests/Commands/RemoteRequestUiCommands.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "AutoTests/Model/Reply.h"
#include "Telvarin/IRemoteCommandRequest.h"
#include "Utils/Logging/Log.h"

namespace AutoTests {
namespace {

constexpr int kAutomationLog = 23;

// The classic locale keeps the keys independent of the process's global locale, so a name folds
// the same way at registration and at lookup.
std::string Upper(const std::string& text) { return boost::algorithm::to_upper_copy(text, std::locale::classic()); }

}  // namespace

std::string FormatRequestText(const Telvarin::IRemoteCommandRequest* request) {
  std::vector<std::string> quoted;
  // Typed text can be a password: the trace keeps only its length.
  bool typed = false;
  for (const auto& parameter : ParametersOf(request)) {
    quoted.push_back(typed ? "<" + std::to_string(parameter.size()) + " characters>" : "\"" + parameter + "\"");
    // Set after the parameter is added, so "EnterString" itself is logged and whatever follows it
    // is masked: "Edit", "EnterString", "abc" becomes "Edit", "EnterString", <3 characters>.
    typed = typed || parameter == "EnterString";
  }
  return std::string(request->GetMethodName()) + "(" + boost::algorithm::join(quoted, ", ") + ")";
}

// Keeps the ASCII capitals in their order: "GetGisMaps" gives "GGM", and "?" gives an empty text.
std::string RpcCommandProcessor::ShortNameOf(const std::string& name) {
  std::string capitals;
  for (char c : name)
    if (c >= 'A' && c <= 'Z') capitals += c;
  return capitals;
}

RpcCommandProcessor::RpcCommandProcessor(const std::string& propertyValueName, const std::string& executeMethodName) {
  using namespace Commands;
  RegisterCommand("SwitchToScreen", "(\"Screen Name\")", &OnSwitchToScreen);
  // The handler holds this processor's address, so the object must stay in place and outlive its
  // use; the handler in a copy would still list the commands of the first object.
  RegisterCommand("?", " - displays this commands list", [this](Telvarin::IRemoteCommandRequest* r) { ShowCommandList(r); });
  RegisterCommand("GetControlsIds", " - displays controls identifiers of current screen", &OnGetControlsIds);
  RegisterCommand("GetControlProperties", "(\"Control Id\")", &RunRemoteRequestUiCommand<GetControlPropertiesListCommand>);
  RegisterCommand("GetControlAllPropertyValues", "(\"Control Id\")",
                  &RunRemoteRequestUiCommand<GetControlAllPropertyValues>);
  RegisterCommand(propertyValueName, "(\"Control Id\", \"Property Name\")",
                  &RunRemoteRequestUiCommand<GetControlPropertyValueCommand>);
  RegisterCommand("GetHardwareKeyList", " - displays list of hardware keys", &OnGetHardwareKeyList);
  RegisterCommand("PressHardwareKey", "(\"Hardware key name\")", &OnPressHardwareKey);
  RegisterCommand("ResetToFactorySettings", " - reset devices settings except autotest-critical",
                  &RunRemoteRequestUiCommand<ResetToFactorySettingsAutoTestCommand>);
  RegisterCommand("GetControlMethodList", "(\"Control Id\")", &RunRemoteRequestUiCommand<GetControlMethodNamesCommand>);
  RegisterCommand(executeMethodName, "(\"Control Id\" [, parameters])",
                  &RunRemoteRequestUiCommand<ExecuteControlMethodCommand>);
  RegisterCommand("TakeScreenshot", " - receive screen image", &RunRemoteRequestUiCommand<TakeScreenshotAutoTestCommand>);
  RegisterCommand("KordaPrintParameter", "(\"Parameter Name\")", &OnKordaPrintParameter);
  RegisterCommand("KordaSetParameter", "(\"Parameter Name\", \"Value\")", &OnKordaSetParameter);
  // Not listed: the command can be called by either name, but "?" leaves it out.
  RegisterCommand("GetGisMaps", " - get list of GIS maps", &OnGetGisMaps, false);
}

void RpcCommandProcessor::RegisterCommand(const std::string& name, const std::string& usage,
                                          std::function<void(Telvarin::IRemoteCommandRequest*)> handler, bool listed) {
  CommandInfo info{listed, name, usage, std::move(handler)};
  // emplace keeps an entry that is already there, so on a repeated key the first registration
  // wins, separately in each map. The first map gets a copy because the second takes the original
  // by move.
  byName_.emplace(Upper(name), info);
  byShortName_.emplace(ShortNameOf(name), std::move(info));
}

void RpcCommandProcessor::ProcessRequest(Telvarin::IRemoteCommandRequest* request) const {
  Util::Log("Processing command: ", false, kAutomationLog);
  Util::Log(FormatRequestText(request), true, kAutomationLog);
  // "getgismaps" becomes "GETGISMAPS" and is found by full name; "ggm" becomes "GGM" and is found
  // by short name.
  const std::string key = Upper(request->GetMethodName());
  const CommandInfo* info = nullptr;
  // Full names go first, so a short name that equals another command's full name can't hide that
  // command.
  if (const auto byName = byName_.find(key); byName != byName_.end())
    info = &byName->second;
  else if (const auto byShortName = byShortName_.find(key); byShortName != byShortName_.end())
    info = &byShortName->second;
  if (!info) return ReplyText(request, "Unknown command");
  info->Handler(request);
}

void RpcCommandProcessor::ShowCommandList(Telvarin::IRemoteCommandRequest* request) const {
  if (!ParametersOf(request).empty()) return ReplyText(request, "Invalid parameters");
  std::vector<std::string> lines;
  // Walking byName_ alone gives one line per command, though both maps hold it.
  for (const auto& entry : byName_)
    if (entry.second.IsListed) lines.push_back(entry.second.Name + entry.second.Usage);
  ReplyOk(request, boost::algorithm::join(lines, "\r\n"));
}

}  // namespace AutoTests
