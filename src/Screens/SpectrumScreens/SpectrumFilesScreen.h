#pragma once
// Screen 360 "Spectrum Files": the spectrum tests of the current map by name. "Select" remembers
// the chosen test ("Stng/Gnss/Spectrum/Analysis/SpectraID") and opens "Select Analysis" (361);
// "Delete" removes it after a confirmation; "Rename" has no command. Before a row is chosen both
// act on the all-zero test. No screen opens it: it is reached by id (remote control, the gallery,
// tests).

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseListScreen.h"
#include "Utils/Text/GuidConversion.h"

class CKP4ButtonControl;

class SpectrumFilesScreen : public BaseListScreen {
 public:
  explicit SpectrumFilesScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void FillSpectrumFileList();
  // A row of the list becomes the chosen test; a row outside the list changes nothing.
  void ChooseRow(int row);

  const std::vector<std::wstring>& GetNames() const { return names_; }
  const GUID& GetChosenTest() const { return chosen_; }
  bool HasChosenTest() const { return hasChosen_; }
  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }

  // The two commands of the buttons, on the chosen test.
  void SelectChosenTest();
  void DeleteChosenTest();

 protected:
  void OnRowSelected(int row) override { ChooseRow(row); }

 private:
  std::vector<std::wstring> names_;
  std::vector<GUID> ids_;
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  GUID chosen_{};
  bool hasChosen_ = false;
};
