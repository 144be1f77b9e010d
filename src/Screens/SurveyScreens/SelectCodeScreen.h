#pragma once
// Screen 244: the browser of the feature-code library, sixteen names a page (the default code
// first, then the codes of the category filter in name order). Pointing at a name shows its
// fields; "Select" makes it the current code of the survey's record; "Create", "Edit" and
// "Delete" (after a question; never the default code) change the library; "Category" filters.

#include <vector>

#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Codes/CodeModel.h"

class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4ValueButtonControl;

class SelectCodeScreen : public BaseScreenWithModel<SCREEN_MODEL::CodeModel>, public CKP4BaseNavigablePanel {
 public:
  static constexpr int kScreenId = 244;
  static constexpr int kCellsPerPage = 16;
  static constexpr int kCreateCodeScreenId = 63;
  static constexpr int kEditCodeScreenId = 85;
  static constexpr int kSelectCategoryScreenId = 243;

  explicit SelectCodeScreen(const ScreenCreateArgs& args);

  void SetCurrentIndex(int page) override;
  int GetPageCount() const override;

  void OnCodeCell(const std::string& name);
  void SelectCurrent();
  void EditCurrent();

  const std::vector<CKP4ButtonControl*>& GetCells() const { return cells_; }
  const std::vector<CKP4LabelControl*>& GetInfoLabels() const { return info_; }
  // The top of a plain screen's grid, under the status bar, as the style gives it.
  float GetGridTop() const { return layout.GetStatusBarHeight() + layout.GetUpBound(); }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ValueButtonControl* GetCategoryButton() const { return category_; }

 private:
  void RefreshInfo();

  std::vector<CKP4ButtonControl*> cells_;
  std::vector<CKP4LabelControl*> info_;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ValueButtonControl* category_ = nullptr;
};
