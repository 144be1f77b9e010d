#pragma once
// What every hydro command acts on, installed once by the hydro screens, and the conventions the
// commands share: screen switches queued as follow-ups, texts translated in their own context,
// messages and questions through the screen services with a NullCommand as every "No".

#include <functional>
#include <string>

#include "Commands/HydroCommands/HydroView.h"
#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/TaskStore.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

struct Environment {
  HydroGuidance::GuidanceState* state = nullptr;
  HydroGuidance::TaskStore* store = nullptr;
  const HydroGuidance::IConversion* grid = nullptr;
  IHydroView* view = nullptr;
  // The receiver records; null means the process-wide ones.
  HydroGuidance::FixRecords* fixes = nullptr;
  // The data folder; empty means the program's own.
  std::wstring dataFolder;
  // The settings by id; unset, the program's settings model serves.
  std::function<std::wstring(const std::string& id)> readSetting;
  std::function<void(const std::string& id, const std::wstring& value)> writeSetting;
};

// GUI thread. Not owned; null removes it, and then every command does nothing.
void SetEnvironment(Environment* environment);
Environment* GetEnvironment();

// The settings the commands read and write.
extern const char* const kNewProjectName;
extern const char* const kCurrentFolder;
extern const char* const kChosenFile;
extern const char* const kLastProject;
extern const char* const kIsAutoScale;
extern const char* const kIsEditingOnScreen;
extern const char* const kIsPointForTrimStart;

std::wstring ReadSetting(const std::string& id);
bool ReadBoolSetting(const std::string& id);
void WriteSetting(const std::string& id, const std::wstring& value);
void WriteBoolSetting(const std::string& id, bool value);
// A setting read with the settings' integer reader: a text that is not exactly an integer
// (blank, "4.5", " 4", "5.0", out of range) reads as the largest 32-bit integer.
int ReadIntSetting(const std::string& id);
// Numbers as setting text (17 significant digits); text that is no number reads as NaN.
double ReadNumberSetting(const std::string& id);
void WriteNumberSetting(const std::string& id, double value);
std::wstring DataFolder();

// The installed state, null without an environment.
HydroGuidance::GuidanceState* CurrentState();

template <class List>
bool InRange(int index, const List& list) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The kind a new curve gets from "CreateCurve": 0 and 1 make a track.
int NewCurveKind();

// The folder a browser row leads to: ".." goes up (ParentFolder), a name goes down ("").
std::wstring EnterFolder(const std::wstring& current, const std::wstring& entry);

// Screens of the hydro round.
enum Screen : int {
  kHydroGuidanceScreen = 127,
  kAddBorderScreen = 128,
  kAddCommLineScreen = 129,
  kAddSpecialPointScreen = 131,
  kAddTrackScreen = 132,
  kTrimTrackScreen = 134,
  kEditSnakeScreen = 136,
  kEditSpecialPointScreen = 137,
  kEditCurveScreen = 139,
  kCurveInFileScreen = 140,
  kCurveFileListScreen = 141,
  kPathFileListScreen = 142,
  kPointInFileScreen = 146,
  kPointListToEditScreen = 148,
  kPointListToProjectScreen = 150,
  kSnakeListToEditScreen = 151,
  kTaskListToLoadScreen = 152,
  kTaskListToSaveScreen = 153,
  kCurveListToEditScreen = 154,
  kMakeParallelTracksScreen = 156,
  kMakeSnakeScreen = 157,
  kCurveFromPathScreen = 158,
  kSaveTaskAsNewScreen = 160,
};

// A forward switch with empty arguments, run once right after the command.
void QueueSwitch(CGUICommand& command, int screenId);
// The text in context "Hydro Guidance Commands".
std::wstring Translate(const wchar_t* text);
// A one-button box with the translated text.
void ShowMessage(const wchar_t* text);
// A question whose "No" does nothing; the text is shown as it is.
void Ask(const std::wstring& question, CGUICommand* yes);
// Back where an edit began: the field view when it was started there (the flag is spent), or
// the list.
void ReturnAfterEdit(CGUICommand& command, int listScreen);
// The deletion question around an object's name; `lead` is its first piece.
std::wstring DeletionQuestion(const wchar_t* lead, const std::wstring& name);

}  // namespace HydroGuidanceCommands
