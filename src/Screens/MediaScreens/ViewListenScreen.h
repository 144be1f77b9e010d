#pragma once
// View/Listen (442): the stored pictures (screenshots, spectrum snapshots, photos) or the voice
// recordings of the media folder as one list; the chosen file is viewed in the image viewer or
// played, the list switches between pictures and recordings, and the chosen file is deleted
// after a question. The list is read again whenever the model reports a change.

#include "ScreenFramework/Manager/BaseListScreen.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Media/ViewListenModel.h"

class CKP4ButtonControl;

class ViewListenScreen : public BaseScreenWithModel<SCREEN_MODEL::ViewListenModel, BaseListScreen> {
 public:
  static constexpr int kScreenId = 442;

  explicit ViewListenScreen(const ScreenCreateArgs& args);
  ~ViewListenScreen() override;

  // Refills the list from the model's folders, chooses the first row.
  void Reload();

  CKP4ButtonControl* GetViewButton() const { return view_; }
  CKP4ButtonControl* GetModeButton() const { return mode_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ButtonControl* GetRenameButton() const { return rename_; }

 protected:
  // The chosen row's path becomes the model's chosen file.
  void OnRowSelected(int row) override;

 private:
  SCREEN_MODEL::ViewListenModel* model_;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* mode_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ButtonControl* rename_ = nullptr;
};
