#include "Commands/CommandFunctions.h"

#include <boost/core/demangle.hpp>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Commands/ApplicationCommands.h"
#include "Commands/BasicCommand.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/Translate.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"

namespace Commands {

namespace {

const eC_String kContext("No name group");

Localization::TranslatedText Tr(const char* text) { return Localization::Translate(eC_String(text), kContext); }

}  // namespace

void ExecuteCommand(const CGUICommandPtr& command) {
  // Our own reference: the command may drop the last outside one while it runs.
  const CGUICommandPtr held = command;
  held->Do();
}

void CallCommandDo(const CGUICommandPtr& command) { command->Do(); }

void AddFollowUpCommand(CGUICommand& target, const CGUICommandPtr& command) {
  target.AddFollowUp(command, false);
}

void AddFollowUpCommandIfAny(CGUICommand& target, const CGUICommandPtr& command) {
  if (command) AddFollowUpCommand(target, command);
}

namespace {

CGUICommandPtr MakeReportCommand(const std::string& typeName, const std::string& what) {
  const eC_String message = (Localization::GuilianiStringBuilder::FromTranslatedText(Tr("%1%: %2%"))
                             % eC_String(typeName, eC_String::Utf8) % eC_String(what, eC_String::Utf8))
                                .GetString();
  const CGUICommandPtr home(new SwitchToScreen(kHomeScreenId, nullptr, kForward));
  const CGUICommandPtr close(new ExitCommand);
  return MakeMessageScreenCommand(home, close, Tr("Unhandled exception").Text, message,
                                  Tr("Switch to Home Screen").Text, Tr("Close Application").Text, true);
}

void Report(const std::string& typeName, const std::string& what) {
  ThreadStatistics::Instance().Dump("Unhandled exception: " + what);
  // A failure while building the report must not escape the border that is reporting.
  try {
    CGUICommandHandler::Instance().AddCommand(MakeReportCommand(typeName, what));
  } catch (const std::exception& inner) {
    Util::Log(std::string("The report of an unhandled exception failed: ") + inner.what());
  } catch (...) {
    Util::Log("The report of an unhandled exception failed");
  }
}

}  // namespace

CGUICommandPtr MakeUnhandledExceptionCommand(const std::exception& e) {
  return MakeReportCommand(boost::core::demangle(typeid(e).name()), e.what());
}

void ReportUnhandledException(const std::exception& e) { Report(boost::core::demangle(typeid(e).name()), e.what()); }

// Nothing is known of what was thrown: it is reported as a plain std::exception carrying the
// text, which this library's std::exception cannot hold itself.
void ReportUnknownException() { Report("std::exception", "Unknown exception"); }

}  // namespace Commands

namespace Commands {

void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    ThreadStatistics::Instance().Dump(std::string("Unhandled exception: ") + e.what());
    ReportUnhandledException(e);
  } catch (...) {
    ReportUnknownException();
  }
}

}  // namespace Commands
