#pragma once
// Screen 120 "Fields": the field folders of "Guidance" in the data folder; "Open" makes the chosen
// one the field in use, "Delete" removes it after a question. The list is read each time the
// screen is shown.

#include <memory>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseListScreen.h"

namespace GuidanceCommands {
class DeleteFieldCommand;
class OpenFieldCommand;
}  // namespace GuidanceCommands

class CKP4GuidanceListField : public BaseListScreen {
 public:
  static constexpr int kScreenId = 120;

  explicit CKP4GuidanceListField(const ScreenCreateArgs& args);

  // The list is read behind "Reading shapefile...", once the screen has been drawn.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  // The folder names below "Guidance" (files, "." and ".." left out), in the file system's order.
  static std::vector<std::wstring> ListFields();
  void FillList();
  // The row's folder name goes to both commands.
  void SelectRow(int row) { OnRowSelected(row); }

  GuidanceCommands::OpenFieldCommand& GetOpenCommand() { return *open_; }
  GuidanceCommands::DeleteFieldCommand& GetDeleteCommand() { return *delete_; }

 protected:
  void OnRowSelected(int row) override;

 private:
  GuidanceCommands::OpenFieldCommand* open_ = nullptr;
  GuidanceCommands::DeleteFieldCommand* delete_ = nullptr;
  CGUICommandPtr openHolder_, deleteHolder_;
};
