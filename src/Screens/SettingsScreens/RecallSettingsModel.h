#pragma once
// The model behind "Recall Settings" (309), kept by the program's model storage for the whole
// run: the name of the file being renamed, from the press of "Rename" until the move.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class RecallSettingsModel : public BaseScreenModel {
 public:
  // The file "Rename" was pressed for; the rename is under way until TakeRenameUnderWay.
  void SetOldName(const std::wstring& name) {
    oldName_ = name;
    renameUnderWay_ = true;
  }
  const std::wstring& GetOldName() const { return oldName_; }
  // True once after SetOldName: the keyboard goes back to 309 before the typed name is used, and
  // that show must leave the typed name in the selected-name setting.
  bool TakeRenameUnderWay() {
    const bool underWay = renameUnderWay_;
    renameUnderWay_ = false;
    return underWay;
  }

 private:
  std::wstring oldName_;
  bool renameUnderWay_ = false;
};

}  // namespace SCREEN_MODEL
