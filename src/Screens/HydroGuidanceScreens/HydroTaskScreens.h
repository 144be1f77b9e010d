#pragma once
// Whole-task screens: 167 "Task Options", the task lists 152 (load, delete) and 153 (save,
// delete, new), the shape-file browser 142 for the recorded path, and the name forms 160 (task)
// and 159 (path). The landed hydro commands do the work; the lists hand them the selected row.

#include "Guidance/Hydro/Commands/TaskCommands.h"
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

class CKP4HGTaskOptionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 167;
  explicit CKP4HGTaskOptionsScreen(const ScreenCreateArgs& args);
  void OnActivate() override {}
  void OnDeactivate() override {}
};

class CKP4HGListTaskDirsToLoad : public HydroListScreen {
 public:
  static constexpr int kScreenId = 152;
  explicit CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args);
  HydroGuidanceCommands::SelectTaskToLoadCommand& GetSelectCommand() { return *select_; }

 protected:
  const wchar_t* ColumnTitle() const override { return L"Task name"; }
  std::vector<std::wstring> ListEntries(int& preselected) override;
  void OnRowSelected(int row) override { select_->selectedRow = row; }

 private:
  CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args, HydroGuidanceCommands::SelectTaskToLoadCommand* select);
  HydroGuidanceCommands::SelectTaskToLoadCommand* select_;
};

class CKP4HGListTaskDirsToSave : public HydroListScreen {
 public:
  static constexpr int kScreenId = 153;
  explicit CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args);
  HydroGuidanceCommands::SelectTaskToSaveCommand& GetSelectCommand() { return *select_; }

 protected:
  const wchar_t* ColumnTitle() const override { return L"Task name"; }
  std::vector<std::wstring> ListEntries(int& preselected) override;
  void OnRowSelected(int row) override { select_->selectedRow = row; }

 private:
  CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args, HydroGuidanceCommands::SelectTaskToSaveCommand* select);
  HydroGuidanceCommands::SelectTaskToSaveCommand* select_;
};

class CKP4HGListFilesToSavePath : public HydroListScreen {
 public:
  static constexpr int kScreenId = 142;
  explicit CKP4HGListFilesToSavePath(const ScreenCreateArgs& args);
  void OnActivate() override;
  HydroGuidanceCommands::SelectFileToSavePathCommand& GetSelectCommand() { return *select_; }

 protected:
  const wchar_t* ColumnTitle() const override { return L"FileName"; }
  std::vector<std::wstring> ListEntries(int& preselected) override;
  void OnRowSelected(int row) override { select_->selectedRow = row; }

 private:
  CKP4HGListFilesToSavePath(const ScreenCreateArgs& args, HydroGuidanceCommands::SelectFileToSavePathCommand* select);
  HydroGuidanceCommands::SelectFileToSavePathCommand* select_;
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
