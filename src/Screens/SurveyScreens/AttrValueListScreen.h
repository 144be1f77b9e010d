#pragma once
// Screen 11: the values once entered for one attribute of one code, so that the surveyor picks one
// instead of typing it. The first row is the empty value; "Select" writes the chosen one into the
// setting the opener named, "New" types a new one there, "Delete" forgets a value.

#include <memory>
#include <string>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Codes/CodeAttrModel.h"

class CGUIObserver;
class CKP4ButtonControl;
class CKP4PanelControl;

class AttrValueListScreen : public BaseScreenWithModel<SCREEN_MODEL::CodeAttrModel> {
 public:
  static constexpr int kScreenId = 11;

  explicit AttrValueListScreen(const ScreenCreateArgs& args);
  ~AttrValueListScreen() override;

  void SelectValue();
  void DeleteValue();

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  CKP4ButtonControl* GetNewButton() const { return new_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  const std::wstring& GetSelectedValue() const { return selected_; }

 private:
  std::wstring selected_;
  std::unique_ptr<CGUITableModel> rows_;
  CKP4PanelControl* list_ = nullptr;
  CKP4ButtonControl* new_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  // A row tells its model row when chosen: the empty row (0) greys "Delete" out, any other row
  // makes it usable.
  std::unique_ptr<CGUIObserver> deleteEnabler_;
};
