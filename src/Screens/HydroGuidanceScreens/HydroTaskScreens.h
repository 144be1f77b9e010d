#pragma once
// Whole-task screens: 167 "Task Options", the task lists 152 (load, delete) and 153 (save,
// delete, new), the shape-file browser 142 for the recorded path, and the name forms 160 (task)
// and 159 (path). The landed hydro commands do the work; the lists hand them the selected row.

#include "Commands/HydroCommands/TaskCommands.h"
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

class CKP4HGTaskOptionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 167;
  explicit CKP4HGTaskOptionsScreen(const ScreenCreateArgs& args);
  void OnActivate() override {}
  void OnDeactivate() override {}
};

// The task and path file lists: the picked row goes straight to the select command, which the
// list's other commands read too.
template <class Select>
class HydroFileListScreen : public HydroGuidanceScreens::HydroListScreen {
 public:
  Select& GetSelectCommand() { return *select_; }

 protected:
  HydroFileListScreen(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* header,
                      Select* select)
      : HydroListScreen(args, context, L"Listing files...", header, -1), select_(select) {
    bottomLine.right.command = CGUICommandPtr();
  }
  // The row to mark once listed (-1: the first row, if any).
  int preselected_ = -1;

 private:
  void OnRowsListed() override {
    const int rows = GetRows().GetNumberOfRows();
    const int row = preselected_ >= 0 && preselected_ < rows ? preselected_ : (rows > 0 ? 0 : -1);
    if (row >= 0) PickRow(row);
    select_->selectedRow = row;
  }
  Select* select_;
};

class CKP4HGListTaskDirsToLoad : public HydroFileListScreen<HydroGuidanceCommands::SelectTaskToLoadCommand> {
 public:
  static constexpr int kScreenId = 152;
  explicit CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args);

 protected:
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override;

 private:
  CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args,
                           HydroGuidanceCommands::SelectTaskToLoadCommand* select);
};

class CKP4HGListTaskDirsToSave : public HydroFileListScreen<HydroGuidanceCommands::SelectTaskToSaveCommand> {
 public:
  static constexpr int kScreenId = 153;
  explicit CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args);

 protected:
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override;

 private:
  CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args,
                           HydroGuidanceCommands::SelectTaskToSaveCommand* select);
};

class CKP4HGListFilesToSavePath
    : public HydroFileListScreen<HydroGuidanceCommands::SelectFileToSavePathCommand> {
 public:
  static constexpr int kScreenId = 142;
  explicit CKP4HGListFilesToSavePath(const ScreenCreateArgs& args);
  void OnActivate() override;

 protected:
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override;

 private:
  CKP4HGListFilesToSavePath(const ScreenCreateArgs& args,
                            HydroGuidanceCommands::SelectFileToSavePathCommand* select);
};

class CKP4HGSaveNewTaskScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 160;
  explicit CKP4HGSaveNewTaskScreen(const ScreenCreateArgs& args);
};

class CKP4HGSaveNewPathScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 159;
  explicit CKP4HGSaveNewPathScreen(const ScreenCreateArgs& args);
};
