#include "Screens/GuidanceScreens/Screens/FieldCommands.h"

#include <filesystem>
#include <vector>

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/Geo.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace GuidanceCommands {

namespace {

constexpr char kFieldName[] = "Stng/Guidance/Field/FieldName";
constexpr char kTmpFieldName[] = "Stng/Guidance/Field/TmpFieldName";
constexpr int kGuidanceScreen = 113;
constexpr int kSaveFieldScreen = 122;

void Message(const std::string& text) { ShowMessageBox(eC_String(text), 0, 1); }

// Queued, so it runs after this command however this command was started (a follow-up runs
// only after a command that the queue ran).
void SwitchAfter(CGUICommand&, int screen, int mode) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(screen, nullptr, mode)));
}

class SwitchBack : public CGUICommand {
 public:
  void Do() override { SwitchAfter(*this, kSaveFieldScreen, 2); }
};

}  // namespace

std::wstring GuidanceFolder() { return Util::GetDataDirectory() + L"/Guidance"; }

std::string FieldNameProblem(const std::wstring& name) {
  if (name.empty()) return "Field Name can't be empty";
  std::wstring component;
  if (!Guidance::IsValidFieldName(name, component)) return "Field Name must be a single folder name";
  return {};
}

void OpenFieldCommand::Do() {
  auto& session = Guidance::GuidanceSession::Instance();
  // The field view checks the name as it opens it and tells a failure itself; an empty name (no
  // row chosen) opens nothing there.
  Settings::SetValue<std::wstring>(kFieldName, name_, 0);
  session.fieldLoaded = false;
  SwitchAfter(*this, kGuidanceScreen, 1);
}

void DeleteFieldCommand::Do() {
  removed_ = false;
  std::wstring component;
  if (name_.empty() || !Guidance::IsValidFieldName(name_, component)) {
    Message(name_.empty() ? "No field chosen: nothing was deleted" : "Field Name must be a single folder name");
    return;
  }
  const std::filesystem::path guidance(GuidanceFolder()), target = guidance / component;
  std::error_code error;
  // The folder must lie directly in the guidance folder, links included.
  const auto parent = std::filesystem::weakly_canonical(target, error).parent_path();
  if (error || parent != std::filesystem::weakly_canonical(guidance, error) || error) return;
  removed_ = DeleteFolderRecursive(target.wstring());
}

void SaveFieldAsCommand::Do() {
  const std::wstring name = Settings::GetValueTextById(kTmpFieldName);
  const std::string problem = FieldNameProblem(name);
  if (!problem.empty()) {
    Message(problem);
    return;
  }
  std::wstring component;
  Guidance::IsValidFieldName(name, component);
  if (Util::DirectoryExists(Util::CombinePath(GuidanceFolder(), component))) {
    ShowMessageBoxWithCommands(eC_String("The field already exists, do you want to replace it?"),
                               CGUICommandPtr(new SwitchBack), CGUICommandPtr(new SaveFieldCommand));
    return;
  }
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new SaveFieldCommand));
}

void SaveFieldCommand::Do() {
  saved_ = false;
  const std::wstring name = Settings::GetValueTextById(kTmpFieldName);
  const std::string problem = FieldNameProblem(name);
  if (!problem.empty()) {
    Message(problem);
    return;
  }
  // A frame reset by a boundary start keeps its origin until the next fix sets one: the field is
  // still held in it, so it is saved through it. A frame that never had an origin (the simulator
  // driven before any fix) would put the reference point at the earth's centre and the outlines
  // through a zero rotation: such a field could never be read back, so that save fails.
  const Geo::Ecef origin = LocalFrame::Instance().GetOrigin();
  const bool placed = LocalFrame::Instance().IsSet() || origin.x != 0 || origin.y != 0 || origin.z != 0;
  saved_ = placed && Guidance::SaveField(L"\\" + name);
  if (!saved_) {
    Message("Can't save field: " + Util::WideToUtf8(name));
    return;
  }
  Settings::SetValue<std::wstring>(kFieldName, name, 0);
  SwitchAfter(*this, kGuidanceScreen, 1);
}

bool DeleteFolderRecursive(const std::wstring& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (folder.empty()) return false;
  const fs::path path(folder);
  // A link is removed itself, never followed; a path that is no folder is not removed.
  if (fs::is_symlink(path, error)) return fs::remove(path, error);
  if (!fs::is_directory(path, error)) return false;
  std::vector<fs::path> entries;
  fs::directory_iterator it(path, error);
  // Nothing to enumerate: the result is that of removing the folder itself.
  if (error) return fs::remove(path, error);
  // A read that fails part way ends the enumeration, as the end of the listing would.
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) entries.push_back(it->path());
  for (const fs::path& entry : entries) {
    if (fs::is_directory(fs::symlink_status(entry, error))) {
      if (!DeleteFolderRecursive(entry.wstring())) return false;
      continue;
    }
    const auto perms = fs::symlink_status(entry, error).permissions();
    if ((perms & fs::perms::owner_write) == fs::perms::none) {
      fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, error);
    }
    if (!fs::remove(entry, error)) return false;
  }
  return fs::remove(path, error);
}

}  // namespace GuidanceCommands
