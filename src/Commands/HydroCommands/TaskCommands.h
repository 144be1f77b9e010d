#pragma once
// Whole tasks and files: load, save, save as new, delete and clear the task, the folder list in
// which the recorded path is saved, and one special point taken from a point file. A list's
// select command and its delete command share one selected row and one list of names.

#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class SelectTaskToLoadCommand : public CGUICommand {
 public:
  void Do() override;
  // The task folders and the row of "Stng/HydroGuidance/Files/LastProject" (kept when none
  // matches); the list screen calls it before it shows the rows.
  void ListTasks();
  int selectedRow = 0;
  int lastRow = -1;
  std::vector<std::wstring> taskNames;
};

class SelectTaskToSaveCommand : public CGUICommand {
 public:
  void Do() override;
  // The task folders and the row of "Stng/HydroGuidance/Files/LastProject" (kept when none
  // matches); the list screen calls it before it shows the rows.
  void ListTasks();
  int selectedRow = 0;
  int lastRow = -1;
  std::vector<std::wstring> taskNames;
};

class DeleteTaskFromLoadScreenCommand : public CGUICommand {
 public:
  explicit DeleteTaskFromLoadScreenCommand(const SelectTaskToLoadCommand* list) : list_(list) {}
  void Do() override;

 private:
  const SelectTaskToLoadCommand* list_;
};

class DeleteTaskFromSaveScreenCommand : public CGUICommand {
 public:
  explicit DeleteTaskFromSaveScreenCommand(const SelectTaskToSaveCommand* list) : list_(list) {}
  void Do() override;

 private:
  const SelectTaskToSaveCommand* list_;
};

class PerformDeleteTaskCommand : public CGUICommand {
 public:
  PerformDeleteTaskCommand(std::wstring name, bool fromSaveList) : name_(std::move(name)), fromSaveList_(fromSaveList) {}
  void Do() override;

 private:
  std::wstring name_;
  bool fromSaveList_;
};

class ClearTaskCommand : public CGUICommand {
 public:
  void Do() override;
};

class PerformClearTaskCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunSaveNewTaskScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class SaveNewTaskCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunSaveRecordedPathScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

// The rows of the path file list: what they show, the folder or file they name, their kind
// (0 folder, 1 file) and the folder listed.
class SelectFileToSavePathCommand : public CGUICommand {
 public:
  void Do() override;
  // The rows of "Stng/HydroGuidance/Files/CurDir"; the list screen calls it before it shows them.
  void ListDirectory();
  int selectedRow = 0;
  std::vector<std::wstring> displayed;
  std::vector<std::wstring> entries;
  std::vector<int> kinds;
  std::wstring currentFolder;
};

class SelectPointToLoadFromFileCommand : public CGUICommand {
 public:
  void Do() override;
  int pointNumber = 0;
  std::wstring shapefilePath;
};

// The folder above `folder`: cut at its last "\" or, without one, its last "/", when that lies
// after the first character; otherwise `folder` itself.
std::wstring ParentFolder(const std::wstring& folder);

}  // namespace HydroGuidanceCommands
