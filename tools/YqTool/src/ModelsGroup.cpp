/*
 * Runs the screen models from the command line over the settings and code files of a data folder.
 * An optional leading --data pair redirects the folder before anything is opened, then the first
 * word picks the command. Each command works inside a settings session, which sets up the global
 * settings model and closes it at the end of its scope. Filter, media, code and attribute commands
 * open that session themselves after checking their arguments, while the point and receiver
 * commands are handed on with one already open.
 */
#include "ModelsGroup.h"

#include "PointModelsCommands.h"
#include "ReceiverModelsCommands.h"

#include <cstdlib>
#include <memory>

#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kModelsUsage =
    "models [--data DIR] filter show | filter set ID VALUE | media --mode 0|1 | codes validate|add|delete NAME "
    "[CATEGORY [ATTR...]] | attr add|list|delete CODE ATTR [VALUE] | xyz KEY A B C | point add NAME LAT LON H | "
    "point show|move ID [N E U] | cycle-slips --port ADDR --epochs N [--mode M] | analyzer --port ADDR --runs N "
    "[--spectrum-only] | power [--full]";

namespace {

using SCREEN_MODEL::ShapesFilterModel;

// The settings model of the data folder for one run of the tool.
class SettingsSession {
 public:
  // The task handler is a member declared before the storage, so it exists when the settings model
  // is given its address and is destroyed only after the destructor has closed that model. The
  // storage comes last because it is built over the setting objects the setup provides.
  SettingsSession() : quickTasks_(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit) {
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    storage_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
  }
  ~SettingsSession() {
    // The storage rests on the setting objects, so it goes before the model that holds them is
    // closed.
    storage_.reset();
    Settings::CloseSettingsModel();
  }
  ModelStorage& Storage() { return *storage_; }

 private:
  Util::CommandHandler quickTasks_;
  std::unique_ptr<ModelStorage> storage_;
};

// Prints the value held by the setting object with the property's id, so the line shows what the
// settings hold. It is a template so that properties of different types can share it.
template <class Property>
void ShowProperty(const Property& property, std::ostream& out) {
  out << property.GetSettingId() << "=" << Util::WideToUtf8(Settings::GetObjectById(property.GetSettingId())->GetValue())
      << "\n";
}

// Prints the raw settings first and then the criteria the model makes from them, so that both
// sides of the translation can be compared.
void ShowFilter(const ShapesFilterModel& filter, std::ostream& out) {
  // The pointers in such a list must all have one type, so properties that do not go into a list
  // are printed by calls of their own.
  for (const auto* property : {&filter._sortProperty, &filter._mapType_variable, &filter._objectType_variable,
                               &filter._mapType_fixed, &filter._objectType_fixed})
    ShowProperty(*property, out);
  for (const auto& layer : filter._layerStates) ShowProperty(layer, out);
  for (const auto& code : filter._codeFilters) {
    ShowProperty(code._isFilterEnabled, out);
    for (const auto* property : {&code._codeNameFilteringCondition, &code._codeName, &code._codeNumberFilteringCondition,
                                 &code._codeCategoryFilteringCondition, &code._codeCategory,
                                 &code._codeDescriptionFilteringCondition, &code._codeDescription})
      ShowProperty(*property, out);
    ShowProperty(code._codeNumber, out);
    // Names, conditions and values are parallel lists read with one index, so the other two must
    // be at least as long as the names.
    for (std::size_t j = 0; j < code._codeAttrNames.size(); ++j) {
      ShowProperty(code._codeAttrNames[j], out);
      ShowProperty(code._codeAttrConditions[j], out);
      ShowProperty(code._codeAttrValues[j], out);
    }
  }
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  filter.FillCriteria(criteria);
  out << "criteria objectType=" << criteria.objectType << " currentMapOnly=" << (criteria.currentMapOnly ? 1 : 0)
      << " sortMode=" << criteria.sortMode << " layers=";
  // One digit per layer in position order: flags true, false, true print as 101.
  for (std::size_t i = 0; i < criteria.layerFlags.size(); ++i) out << (criteria.layerFlags[i] ? '1' : '0');
  out << "\n";
  for (std::size_t k = 0; k < criteria.codeFilters.size(); ++k) {
    const auto& code = criteria.codeFilters[k];
    out << "code filter " << k << " enabled=" << (code.Active ? 1 : 0) << " name=" << Util::WideToUtf8(code.CodeName)
        << "/" << code.CodeNameOperator << " number=" << code.CodeID << "/" << code.CodeIDOperator
        << " category=" << Util::WideToUtf8(code.CodeCategory) << "/" << code.CodeCategoryOperator
        << " description=" << Util::WideToUtf8(code.CodeDescription) << "/" << code.CodeDescriptionOperator << "\n";
    for (std::size_t j = 0; j < code.Attributes.size(); ++j) {
      const auto& row = code.Attributes[j];
      // A row with no name, operator 0 and no value is blank and left out. The others keep their
      // own index, so with row 1 blank the output goes from attribute 0 to attribute 2.
      if (row.First.empty() && row.Operator == 0 && row.Second.empty()) continue;
      out << "  attribute " << j << " " << Util::WideToUtf8(row.First) << " " << row.Operator << " "
          << Util::WideToUtf8(row.Second) << "\n";
    }
  }
}

int RunFilter(const Arguments& args, std::ostream& out, std::ostream& err) {
  const bool show = args.size() == 1 && args[0] == "show";
  const bool set = args.size() == 3 && args[0] == "set";
  if (!show && !set) {
    err << "usage: yq-tool models filter show | filter set ID VALUE\n";
    return 2;
  }
  SettingsSession session;
  ShapesFilterModel& filter = *SCREEN_MODEL::GetScreenModel<ShapesFilterModel>(session.Storage());
  if (set) {
    const std::string prefix = "Stng/__Custom__/ShapesFilterModel";
    // A short key is joined to the prefix without a separator: "_sortProperty" becomes
    // "Stng/__Custom__/ShapesFilterModel_sortProperty". A text that starts with "Stng/" is taken
    // as a full id.
    const std::string id = args[1].rfind("Stng/", 0) == 0 ? args[1] : prefix + args[1];
    // Two checks keep the write inside the filter: a full id from another part of the settings
    // fails the prefix test, and the object found must carry the very id asked for, which rules
    // out an unknown key.
    if (id.rfind(prefix, 0) != 0 || Settings::GetObjectById(id)->GetId().Text() != id) {
      err << "filter set: " << id << " is no setting of the shapes filter\n";
      return 1;
    }
    Settings::SetValueTextById(id, Util::Utf8ToWide(args[2]), Settings::kStoreAndMap);
  }
  ShowFilter(filter, out);
  return 0;
}

int RunMedia(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || args[0] != "--mode" || (args[1] != "0" && args[1] != "1")) {
    err << "usage: yq-tool models media --mode 0|1\n";
    return 2;
  }
  // Declared before the model, so the settings stay open until the model is gone.
  SettingsSession session;
  SCREEN_MODEL::ViewListenModel model;
  model.SetMode(std::atoi(args[1].c_str()));
  for (const std::wstring& path : model.GetFilePaths()) out << Util::WideToUtf8(path) << "\n";
  return 0;
}

// "Code.db3" and "CodeAttr.db3" in the data folder of the run.
void OpenCodeFiles() {
  // Both stores are pointed at the same folder, and callers do this before they build a model over
  // them.
  const std::wstring folder = Util::GetDataDirectory();
  CodeDB::SetDataDirectory(folder);
  _CodeAttrNS_::SetDataDirectory(folder);
}

int RunCodes(const Arguments& args, std::ostream& out, std::ostream& err) {
  // At most eight words are taken: the command, the name, the category and five attribute names.
  // Delete takes the name alone.
  if (args.size() < 2 || (args[0] != "validate" && args[0] != "add" && args[0] != "delete") || args.size() > 8 ||
      (args[0] == "delete" && args.size() != 2)) {
    err << "usage: yq-tool models codes validate|add NAME [CATEGORY [ATTR...]] | codes delete NAME\n";
    return 2;
  }
  SettingsSession session;
  OpenCodeFiles();
  SCREEN_MODEL::CodeModel model;
  _CodeNS_::Code code = model.GetBlankCode();
  code.SetName(args[1]);
  if (args.size() > 2) code.SetCategory(args[2]);
  // Word 3 is attribute 0, so a full line of eight words fills attributes 0 to 4.
  for (std::size_t i = 3; i < args.size(); ++i) CodeFields::SetAttributeName(code, i - 3, args[i]);
  bool done = true;
  if (args[0] == "validate") {
    // The stream belongs to the caller, so it is set back to decimal after the flags. Validate
    // exits with 0 whatever the flags say; they are its result.
    out << "flags=0x" << std::hex << model.ValidateCode(code) << std::dec << "\n";
  } else if (args[0] == "add") {
    // Any flag at all refuses the code before the store is touched, and the list is then not
    // printed.
    if (model.ValidateCode(code) != 0) {
      err << "codes add: " << args[1] << " exists or repeats an attribute name\n";
      return 1;
    }
    done = model.AddCode(code);
  } else {
    done = model.DeleteCode(args[1]);
  }
  if (!done) err << "codes " << args[0] << ": " << args[1] << " was not changed\n";
  // The list is printed after a change that did not succeed too, so the output shows the state the
  // store is in.
  for (const std::string& name : model.GetCodeList()) out << name << "\n";
  return done ? 0 : 1;
}

int RunAttr(const Arguments& args, std::ostream& out, std::ostream& err) {
  const bool list = args.size() == 3 && args[0] == "list";
  const bool change = args.size() == 4 && (args[0] == "add" || args[0] == "delete");
  if (!list && !change) {
    err << "usage: yq-tool models attr add|delete CODE ATTR VALUE | attr list CODE ATTR\n";
    return 2;
  }
  SettingsSession session;
  OpenCodeFiles();
  SCREEN_MODEL::CodeAttrModel model;
  model.codeName = Util::Utf8ToWide(args[1]);
  model.attributeName = Util::Utf8ToWide(args[2]);
  // Add is given the code and attribute explicitly, while delete relies on the two names set in
  // the model above. In each case the values of that pair are printed afterwards.
  if (args[0] == "add") model.AddValue(model.codeName, model.attributeName, Util::Utf8ToWide(args[3]));
  if (args[0] == "delete") model.DeleteValue(Util::Utf8ToWide(args[3]));
  for (const std::wstring& value : model.GetValues()) out << Util::WideToUtf8(value) << "\n";
  return 0;
}

}  // namespace

int RunModelsGroup(const Arguments& input, std::ostream& out, std::ostream& err) {
  // A copy is made because the --data pair is cut off: "--data /d filter show" goes on as "filter
  // show". Without the pair the folder already set in the environment stays in use.
  Arguments args = input;
  if (args.size() >= 2 && args[0] == "--data") {
    ::setenv("YQ_DATA_DIR", args[1].c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    args.erase(args.begin(), args.begin() + 2);
  }
  // These four commands get the words after their own name and open their own session, so bad
  // arguments are refused without setting up the settings.
  if (!args.empty() && args[0] == "filter") return RunFilter(Arguments(args.begin() + 1, args.end()), out, err);
  if (!args.empty() && args[0] == "media") return RunMedia(Arguments(args.begin() + 1, args.end()), out, err);
  if (!args.empty() && args[0] == "codes") return RunCodes(Arguments(args.begin() + 1, args.end()), out, err);
  if (!args.empty() && args[0] == "attr") return RunAttr(Arguments(args.begin() + 1, args.end()), out, err);
  // Receiver and point commands keep their name as the first word and rely on the session opened
  // here, which lasts until they return.
  if (!args.empty() && IsReceiverModelsCommand(args[0])) {
    SettingsSession session;
    return RunReceiverModels(args, out, err);
  }
  if (!args.empty() && (args[0] == "xyz" || args[0] == "point")) {
    SettingsSession session;
    return RunPointModels(args, out, err);
  }
  err << "usage: yq-tool " << kModelsUsage << "\n";
  return 2;
}

}  // namespace YqTool
