/*
 * Prints the Fn settings summary of one group as rows of caption and value. The request is parsed
 * completely before the settings model is opened, so a bad option costs no set-up. SummaryBuilder
 * then collects the rows for the chosen group and column mask, and the model is closed after the
 * rows have been printed.
 */
#include "FnGroup.h"

#include "Quillet/Quillet.h"
#include "Screens/FnSummary/SummaryBuilder.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kFnUsage = "fn summary [--group F1..F5] [--mask N]";

namespace {

// Without options the request stands for the first group, F1, with all columns.
struct SummaryRequest {
  int fnIndex = 0;
  int mask = FnScreen::kAllColumns;
};

// False with the complaint written for anything but the documented options.
bool ParseRequest(const Arguments& args, SummaryRequest& request, std::ostream& err) {
  // Starts behind the word "summary" and moves in pairs of option and value; when an option is
  // repeated, the last one wins.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      err << args[i] << " needs a value\n";
      return false;
    }
    const std::string& value = args[i + 1];
    if (args[i] == "--group") {
      // The length is tested before the characters are indexed. "F3" becomes index '3' - '1' = 2,
      // as groups count from 0 inside.
      if (value.size() != 2 || value[0] != 'F' || value[1] < '1' || value[1] > '5') {
        err << "unknown group " << value << " (F1 to F5)\n";
        return false;
      }
      request.fnIndex = value[1] - '1';
    } else if (args[i] == "--mask") {
      // The mask adds up bits, so 5 = 1 + 4 asks for the receiver and communication columns; 0 is
      // accepted and selects none of the three.
      if (value.empty() || value.size() > 1 || value[0] < '0' || value[0] > '7') {
        err << "bad mask " << value << " (0 to 7: 1 receiver, 2 data links, 4 communication)\n";
        return false;
      }
      request.mask = value[0] - '0';
    } else {
      err << "unknown option " << args[i] << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int RunFnGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  SummaryRequest request;
  if (args.empty() || args[0] != "summary" || !ParseRequest(args, request, err)) {
    err << "usage: yq-tool " << kFnUsage << "\n";
    return 2;
  }
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  // The last callback is empty, so no setting mappers are registered here, unlike in
  // OpenDeviceSettings; reading a summary starts no device work.
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* source, const wchar_t*) { return new Dll::TString<wchar_t>(source); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  FnScreen::SummaryBuilder builder;
  builder.SetFnIndex(request.fnIndex);
  FnScreen::SummaryItems items;
  builder.Collect(request.mask, items);
  for (const FnScreen::SummaryItem& item : items)
    out << Util::WideToUtf8(item.caption) << "\t" << Util::WideToUtf8(item.value) << "\n";
  Settings::CloseSettingsModel();
  return 0;
}

}  // namespace YqTool
