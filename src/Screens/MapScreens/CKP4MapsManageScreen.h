#pragma once
// Screen 204: every stored map, the current one in dark blue; open, rename or delete the
// selected map. The current map is not deleted (the user is told why), and a rename or delete
// that fails says so.

#include <memory>
#include <string>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4PanelControl;
namespace Commands {
class DeleteMap;
class OpenMapScreen;
class RenameMap;
}  // namespace Commands

class CKP4MapsManageScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 204;

  explicit CKP4MapsManageScreen(const ScreenCreateArgs& args);
  ~CKP4MapsManageScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  // One row per map in the read command's order; the current map's row in the highlight colour.
  static void FillMapList(CGUITableModel& model, int column);

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  CKP4ButtonControl* GetOpenButton() const { return open_; }
  CKP4ButtonControl* GetRenameButton() const { return renameButton_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  const std::wstring& GetSelectedName() const { return *selected_; }
  // After the question, on the question's screen (this one is gone by then): deletes the named
  // map unless it is the current one or no name, then back, also when the delete fails.
  static void DeleteSelected(const std::wstring& name);

 private:
  class SelectionObserver;
  void OnSelected(const std::wstring& name);

  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  CKP4ButtonControl* open_ = nullptr;
  CKP4ButtonControl* renameButton_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  Commands::OpenMapScreen* bottomOpen_ = nullptr;
  Commands::OpenMapScreen* rowOpen_ = nullptr;
  Commands::RenameMap* rename_ = nullptr;
  // Kept alive by the question's Yes, which runs after this screen is gone.
  Commands::DeleteMap* deleteMap_ = nullptr;
  std::shared_ptr<std::wstring> selected_ = std::make_shared<std::wstring>();
  std::unique_ptr<SelectionObserver> selection_;
};
