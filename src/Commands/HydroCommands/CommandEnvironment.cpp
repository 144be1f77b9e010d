/*
 * Gives the hydro commands one route to settings, screen switches, messages and questions. Each
 * settings call goes first to the function in the installed environment and falls back to the
 * program's settings model, so the typed readers and writers follow whichever is in use. Switches
 * are hung on the running command as follow-ups, while boxes go through the screen services and
 * are skipped when none are installed.
 */
#include "Commands/HydroCommands/CommandEnvironment.h"

#include "Commands/ScreenServices.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Commands/HydroCommands/NullCommand.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include <cmath>
#include <cwchar>
#include <limits>

#include "Localization/Translate.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Generic/WideToInt.h"
#include "Utils/Paths/ProgramPaths.h"

namespace HydroGuidanceCommands {

namespace {
Environment* g_environment = nullptr;
}  // namespace

const char* const kNewProjectName = "Stng/HydroGuidance/Files/NewProjectName";
const char* const kCurrentFolder = "Stng/HydroGuidance/Files/CurDir";
const char* const kChosenFile = "Stng/HydroGuidance/Files/TmpFile";
const char* const kIsAutoScale = "Stng/HydroGuidance/Scaling/isAutoScale";
const char* const kIsEditingOnScreen = "Stng/HydroGuidance/ScreensSelection/IsEditingOnScreen";
const char* const kIsPointForTrimStart = "Stng/HydroGuidance/TrackCreation/isPointForTrimStart";

void SetEnvironment(Environment* environment) { g_environment = environment; }
Environment* GetEnvironment() { return g_environment; }

std::wstring ReadSetting(const std::string& id) {
  if (g_environment && g_environment->readSetting) return g_environment->readSetting(id);
  return Settings::GetObjectById(id)->GetValue();
}

bool ReadBoolSetting(const std::string& id) { return Settings::ValueTextToBool(ReadSetting(id)); }

void WriteSetting(const std::string& id, const std::wstring& value) {
  if (g_environment && g_environment->writeSetting) {
    g_environment->writeSetting(id, value);
    return;
  }
  // The next screen reads the value as soon as it opens, so it is stored at once.
  Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
}

void WriteBoolSetting(const std::string& id, bool value) { WriteSetting(id, Settings::BoolToValueText(value)); }

double ReadNumberSetting(const std::string& id) {
  const std::wstring text = ReadSetting(id);
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  // The whole text must be consumed: "4.5m" stops at the m and gives NaN. Empty text needs its own
  // test, because there the end equals the start and it would read as 0.
  if (text.empty() || end != text.c_str() + text.size()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

int ReadIntSetting(const std::string& id) { return Util::WideToInt(ReadSetting(id)); }

HydroGuidance::GuidanceState* CurrentState() { return g_environment ? g_environment->state : nullptr; }

// A stored 0 or the special-point kind becomes a track; any other clamped value passes through
// unchanged.
int NewCurveKind() {
  const int kind = HydroGuidance::ClampCurveKind(ReadIntSetting("Stng/HydroGuidance/ScreensSelection/CreateCurve"));
  // A snake (2) is no curve of these lists: it stays 2, and the commands add nothing for it.
  return kind == 0 || kind == HydroGuidance::kSpecialPointKind ? HydroGuidance::kTrackKind : kind;
}

// The separator is put in front of the entry, so "Tasks" opened from "\Data" gives "\Data\Tasks",
// and from the empty top folder "\Tasks".
std::wstring EnterFolder(const std::wstring& current, const std::wstring& entry) {
  return entry == L".." ? ParentFolder(current) : current + L"\\" + entry;
}

void ReturnAfterEdit(CGUICommand& command, int listScreen) {
  if (ReadBoolSetting(kIsEditingOnScreen)) {
    // Left set, the flag would send a later edit begun from the list to the field view.
    WriteBoolSetting(kIsEditingOnScreen, false);
    QueueSwitch(command, kHydroGuidanceScreen);
  } else {
    QueueSwitch(command, listScreen);
  }
}

void WriteNumberSetting(const std::string& id, double value) { WriteSetting(id, Settings::ValueToSettingText(value)); }

std::wstring DataFolder() {
  if (g_environment && !g_environment->dataFolder.empty()) return g_environment->dataFolder;
  return Util::GetDataDirectory();
}

void QueueSwitch(CGUICommand& command, int screenId) {
  // The true makes this follow-up a one-time one; a command object that runs again would otherwise
  // repeat its earlier switches as well.
  command.AddFollowUp(CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward)),
                      true);
}

std::wstring Translate(const wchar_t* text) {
  return Localization::TranslateToWString(text, L"Hydro Guidance Commands");
}

void ShowMessage(const wchar_t* text) {
  if (auto* services = Commands::GetScreenServices()) services->ShowMessageBox(eC_String(Translate(text)), 0, 1);
}

namespace {

// The message box runs its answer as a follow-up of closing itself, and the kit runs no
// follow-ups of a follow-up: posted anew, the answer's own screen switch runs after it.
class PostAnswer : public CGUICommand {
 public:
  explicit PostAnswer(const CGUICommandPtr& answer) : answer_(answer) {}
  void Do() override { CGUICommandHandler::Instance().AddCommand(answer_); }

 private:
  CGUICommandPtr answer_;
};

}  // namespace

// Takes ownership of `yes`, which must be a heap object the caller does not delete. It is wrapped
// before the services are looked up, so it is released even when no box can be shown.
void Ask(const std::wstring& question, CGUICommand* yes) {
  const CGUICommandPtr yesCommand(new PostAnswer(CGUICommandPtr(yes)));
  if (auto* services = Commands::GetScreenServices())
    services->ShowQuestion(eC_String(question), CGUICommandPtr(new NullCommand), yesCommand);
}

// Nothing is inserted between the pieces, so `lead` must bring its own trailing space: "Delete "
// with "Dam 1" reads "Delete Dam 1", then a blank line and the question. The name itself is not
// translated.
std::wstring DeletionQuestion(const wchar_t* lead, const std::wstring& name) {
  return Translate(lead) + name + Translate(L"\n\nAre you sure?");
}

}  // namespace HydroGuidanceCommands
