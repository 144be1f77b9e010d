#pragma once
// Screen 243: the category filter of the code list, eleven categories a page beside the
// "all categories" button. The choice is handed to the code model on "Select" only.

#include <deque>
#include <string>
#include <vector>

#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Codes/CodeModel.h"

class CKP4ButtonControl;

class SelectCategoryScreen : public BaseScreenWithModel<SCREEN_MODEL::CodeModel>, public CKP4BaseNavigablePanel {
 public:
  static constexpr int kScreenId = 243;
  static constexpr int kCellsPerPage = 11;

  explicit SelectCategoryScreen(const ScreenCreateArgs& args);

  void SetCurrentIndex(int page) override;
  int GetPageCount() const override;

  void ChooseCategory(const std::string& category);
  void ChooseAll() { all_ = true; }
  void Select();

  const std::vector<CKP4ButtonControl*>& GetCells() const { return cells_; }
  CKP4ButtonControl* GetAllButton() const { return allButton_; }

 private:
  std::deque<std::string> categories_;
  std::vector<CKP4ButtonControl*> cells_;
  CKP4ButtonControl* allButton_ = nullptr;
  bool all_ = true;
  std::string category_;
};
