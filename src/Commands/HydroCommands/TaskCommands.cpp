/*
 * Handles whole tasks and the files around them. A list command fills its rows, the selected row
 * is turned into a name or path, and the matching HydroGuidance function does the work and reports
 * success as a bool. A failure shows a message, and what follows differs: some commands still
 * change screen, others stay where they are. Deleting, clearing and overwriting go through a
 * question first. Settings carry the typed name, the listed folder and the chosen file from one
 * screen or command to the next.
 */
#include "Commands/HydroCommands/TaskCommands.h"

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/TaskOperations.h"
#include "Commands/HydroCommands/PathCommands.h"
#include "Guidance/Hydro/TaskImports.h"
#include "Guidance/Hydro/TaskListings.h"
#include "Utils/Paths/FolderRoots.h"

namespace HydroGuidanceCommands {

namespace {

const wchar_t* const kTaskQuestion = L"You're going to delete the following task:\n\n";

// With three names, rows 0 to 2 pass while -1 and 3 fail; an empty list refuses every row.
// Negative rows are ruled out before the cast to an unsigned type.
bool RowIn(int row, const std::vector<std::wstring>& names) {
  return row >= 0 && static_cast<std::size_t>(row) < names.size();
}

// Load or save the task of a list row: back to the list when the row names none, otherwise to
// the field view, after a message when it failed. The store reads into a scratch task, so a
// failed load leaves the task as it was.
template <class Action>
void ActOnRow(CGUICommand& command, int row, const std::vector<std::wstring>& names, int listScreen, Action action,
              const wchar_t* failure) {
  if (!RowIn(row, names)) {
    QueueSwitch(command, listScreen);
    return;
  }
  if (!action(names[static_cast<std::size_t>(row)])) ShowMessage(failure);
  QueueSwitch(command, kHydroGuidanceScreen);
}

// Works for the load and the save list alike, as it needs just their selectedRow and taskNames. A
// null list does nothing, while a row that names no task goes back to the list.
template <class List>
void AskToDeleteTask(CGUICommand& command, const List* list, int listScreen, bool fromSaveList) {
  if (!list) return;
  if (!RowIn(list->selectedRow, list->taskNames)) {
    QueueSwitch(command, listScreen);
    return;
  }
  const std::wstring& name = list->taskNames[static_cast<std::size_t>(list->selectedRow)];
  // The command keeps its own copy of the name, so refilling the list while the question is open
  // cannot change which task is deleted.
  Ask(DeletionQuestion(kTaskQuestion, name), new PerformDeleteTaskCommand(name, fromSaveList));
}

void FillTaskList(int& lastRow, std::vector<std::wstring>& names) {
  auto list = HydroGuidance::ListTaskFolders(Util::ToHostPath(DataFolder() + L"\\Guidance"), ReadSetting(kLastProject));
  names = std::move(list.names);
  if (list.lastRow >= 0) lastRow = list.lastRow;
}

}  // namespace

const char* const kLastProject = "Stng/HydroGuidance/Files/LastProject";

// "\Data\Guidance" gives "\Data", but "\Data" gives itself, because cutting at position 0 would
// leave an empty path. "Data/Sub" has no backslash and gives "Data".
std::wstring ParentFolder(const std::wstring& folder) {
  auto cut = folder.rfind(L'\\');
  if (cut == std::wstring::npos) cut = folder.rfind(L'/');
  if (cut == std::wstring::npos || cut == 0) return folder;
  return folder.substr(0, cut);
}

void SelectTaskToLoadCommand::Do() {
  ActOnRow(
      *this, selectedRow, taskNames, kTaskListToLoadScreen,
      [](const std::wstring& name) { return HydroGuidance::LoadTask(name); },
      L"Failed to load task");
}

void SelectTaskToSaveCommand::Do() {
  ActOnRow(
      *this, selectedRow, taskNames, kTaskListToSaveScreen,
      [](const std::wstring& name) { return HydroGuidance::SaveTask(name); },
      L"Failed to save task");
}

void SelectTaskToLoadCommand::ListTasks() { FillTaskList(lastRow, taskNames); }

void SelectTaskToSaveCommand::ListTasks() { FillTaskList(lastRow, taskNames); }

// The three lists are parallel: one index names the same row in each, so they are cleared and
// filled together.
void SelectFileToSavePathCommand::ListDirectory() {
  currentFolder = ReadSetting(kCurrentFolder);
  displayed.clear();
  entries.clear();
  kinds.clear();
  for (auto& entry : HydroGuidance::ListShapefileFolder(Util::ToHostPath(currentFolder))) {
    // A shapefile is named in the folder as the setting gives it, not by the host path listed.
    entries.push_back(entry.kind == HydroGuidance::FolderEntry::kShapefile ? currentFolder + L"\\" + entry.display
                                                                           : std::move(entry.entry));
    // The text is moved away only here, after the shapefile path above has been built from it.
    displayed.push_back(std::move(entry.display));
    kinds.push_back(entry.kind);
  }
}

void DeleteTaskFromLoadScreenCommand::Do() { AskToDeleteTask(*this, list_, kTaskListToLoadScreen, false); }

void DeleteTaskFromSaveScreenCommand::Do() { AskToDeleteTask(*this, list_, kTaskListToSaveScreen, true); }

void PerformDeleteTaskCommand::Do() {
  if (!HydroGuidance::DeleteTask(name_)) {
    ShowMessage(L"Failed to delete task");
    return;
  }
  QueueSwitch(*this, fromSaveList_ ? kTaskListToSaveScreen : kTaskListToLoadScreen);
}

void ClearTaskCommand::Do() {
  Ask(Translate(L"All unsaved data will be lost.\nAre you sure to clear task?"), new PerformClearTaskCommand);
}

// Recalculates after emptying the lists, so that results worked out from them do not outlive them.
// No screen change is queued.
void PerformClearTaskCommand::Do() {
  auto* environment = GetEnvironment();
  if (!environment || !environment->state) return;
  environment->state->ClearTaskLists();
  environment->state->Recalculate();
}

void RunSaveNewTaskScreenCommand::Do() {
  // Written on every opening, so a name typed earlier is replaced by the default.
  WriteSetting(kNewProjectName, L"NewTask");
  QueueSwitch(*this, kSaveTaskAsNewScreen);
}

void SaveNewTaskCommand::Do() {
  if (!HydroGuidance::SaveTask(ReadSetting(kNewProjectName))) {
    ShowMessage(L"Failed to save task");
    return;
  }
  QueueSwitch(*this, kHydroGuidanceScreen);
}

void RunSaveRecordedPathScreenCommand::Do() {
  // Browsing starts again from this folder each time, wherever the last visit ended.
  WriteSetting(kCurrentFolder, DataFolder() + L"\\Guidance");
  QueueSwitch(*this, kPathFileListScreen);
}

void SelectFileToSavePathCommand::Do() {
  // The lists are public and could differ in length, so the row is tested against all three before
  // any is indexed.
  if (!RowIn(selectedRow, displayed) || static_cast<std::size_t>(selectedRow) >= entries.size() ||
      static_cast<std::size_t>(selectedRow) >= kinds.size()) {
    QueueSwitch(*this, kPathFileListScreen);
    return;
  }
  const auto row = static_cast<std::size_t>(selectedRow);
  // Entering a folder stores it and queues the same screen again, so that the rows can be listed
  // from the new folder.
  if (kinds[row] == 0) {
    currentFolder = EnterFolder(currentFolder, entries[row]);
    WriteSetting(kCurrentFolder, currentFolder);
    QueueSwitch(*this, kPathFileListScreen);
  } else if (kinds[row] == 1) {
    // Must be stored before the question, since "Yes" reads the path from this setting.
    WriteSetting(kChosenFile, entries[row]);
    AskToOverwritePath(displayed[row]);
  }
}

void SelectPointToLoadFromFileCommand::Do() {
  // A failed read shows the message, and the add-point screen follows either way.
  if (!HydroGuidance::ImportSpecialPointFromShapefile(shapefilePath, pointNumber)) ShowMessage(L"Failed to read point");
  QueueSwitch(*this, kAddSpecialPointScreen);
}

}  // namespace HydroGuidanceCommands
