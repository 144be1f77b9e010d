#pragma once
// Screen 15: the background maps the device holds ("*.sqlitedb" tile databases of the program's
// and the storage card's background-map folders) after "None"; "Apply" or "Select" makes the
// chosen one the map screen's background (or none) and goes back. "Delete" does nothing.

#include <memory>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CGUITableModel;

class CKP4BackgroundMapsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 15;
  static constexpr const char* kFileSetting = "Stng/Maps/Draw/BackgroundFilename";
  static constexpr const char* kVisibleSetting = "Stng/Maps/Draw/IsBackgroundVisible";

  explicit CKP4BackgroundMapsScreen(const ScreenCreateArgs& args);
  ~CKP4BackgroundMapsScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  // "None", then the files: bare names from the program's folder, the card's with its folder,
  // each row showing its entry as it stands.
  static std::vector<std::wstring> ListChoices();
  // Writes the choice and its visibility: hidden only for "None"; nothing chosen writes an empty
  // name marked visible.
  static void ApplyChoice(const std::wstring& chosen);

  const std::vector<std::wstring>& GetChoices() const { return choices_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  void SetSelectedText(const std::wstring& text) { selected_ = text; }
  const CGUICommandPtr& GetApplyCommand() const { return apply_; }

 private:
  std::unique_ptr<CGUITableModel> rows_;
  std::vector<std::wstring> choices_;
  std::wstring selected_;
  CGUICommandPtr apply_;
};
