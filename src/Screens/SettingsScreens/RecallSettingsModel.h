#pragma once
// The model behind "Recall Settings" (309), kept by the program's model storage for the whole
// run: the name of the file being renamed, from the press of "Rename" until the move.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class RecallSettingsModel : public BaseScreenModel {
 public:
  // The file "Rename" was pressed for.
  void SetOldName(const std::wstring& name) { oldName_ = name; }
  const std::wstring& GetOldName() const { return oldName_; }

 private:
  std::wstring oldName_;
};

}  // namespace SCREEN_MODEL
