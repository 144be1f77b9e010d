#pragma once
// Screen 388: checks for new software and firmware, lists the applications with their installed
// and offered versions and sizes, follows the check, the download, the backup and the
// installation, and starts or cancels the update. It polls its model every 100 ms: the first
// refresh waits for the model's lock, later ones only try it and redraw only when the model's
// state changed since the last one. The bottom buttons depend on the device's update level.

#include <memory>

#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "Screens/UpdateScreens/IUpdateNowView.h"
#include "Screens/UpdateScreens/UpdateNowMediator.h"
#include "Screens/UpdateScreens/UpdateNowScreenController.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4ProgressBar;
class CKP4TableControl;
class CKP4Waiting;

class CKP4UpdateNowScreen : public BaseScreenWithModel<CKP4UpdateNowScreenModel>, public IUpdateNowView {
 public:
  using Mediator = UpdateNowMediator;
  static constexpr int kScreenId = 388;
  static constexpr unsigned kRefreshPeriodMs = 100;

  explicit CKP4UpdateNowScreen(const ScreenCreateArgs& args);
  ~CKP4UpdateNowScreen() override;

  void DoAnimate(const eC_Value& step) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  eC_String GetTitle() const override;

  // IUpdateNowView
  std::wstring GetStatusText() const override;
  void SetStatusText(const std::wstring& text) override;
  std::wstring GetProgressText() const override;
  void SetProgressText(const std::wstring& text) override;
  void ShowWaiting(bool visible) override;
  void ShowDownload(bool visible, int percent) override;
  void RaiseStatus(bool statusOnTop) override;
  bool HasButton(Button button) const override;
  void EnableButton(Button button, bool enabled) override;
  void SetUpdateButton(const std::wstring& caption, const CGUICommandPtr& command, bool focus) override;
  void RemoveUpdateCommand() override;
  CGUITableModel& GetTableModel() override { return *tableModel_; }
  void TableModelChanged() override;
  void ShowMessage(const std::wstring& text) override;
  void PostCommand(const CGUICommandPtr& command) override;
  bool IsStorageCardPresent() const override;

  Mediator& GetMediator() { return mediator_; }
  UpdateNowScreenController& GetController() { return *controller_; }
  // The program's update level when the screen was made: 1 or 2 "Reset" and "Settings", 3
  // "Select Software", 0 neither.
  int GetUpdateLevel() const { return updateLevel_; }
  CKP4LabelControl* GetStatusLabel() const { return status_; }
  CKP4LabelControl* GetProgressLabel() const { return progress_; }
  CKP4ButtonControl* GetUpdateButton() const { return update_; }
  // Null where the level has no such button.
  CKP4ButtonControl* GetResetButton() const { return reset_; }
  CKP4ButtonControl* GetThirdButton() const { return third_; }
  CKP4ButtonControl* GetReleaseNotesButton() const { return releaseNotes_; }
  CKP4ProgressBar* GetProgressBar() const { return bar_; }
  CKP4Waiting* GetWaiting() const { return waiting_; }
  CKP4TableControl* GetTable() const { return table_; }

 private:
  CKP4ButtonControl* ButtonOf(Button button) const;
  // The level's buttons into the bottom row, after "Release Notes" and the spacer.
  void AddLevelButtons();

  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4TableControl* table_ = nullptr;
  CKP4LabelControl* status_ = nullptr;
  CKP4LabelControl* progress_ = nullptr;
  CKP4ButtonControl* update_ = nullptr;
  CKP4ButtonControl* reset_ = nullptr;
  // "Settings" at level 1 or 2, "Select Software" at level 3.
  CKP4ButtonControl* third_ = nullptr;
  CKP4ButtonControl* releaseNotes_ = nullptr;
  CKP4ProgressBar* bar_ = nullptr;
  bool firstRefresh_ = true;
  int updateLevel_ = 0;
  std::unique_ptr<UpdateNowScreenController> controller_;
  Mediator mediator_;
  CKP4Waiting* waiting_ = nullptr;
};
