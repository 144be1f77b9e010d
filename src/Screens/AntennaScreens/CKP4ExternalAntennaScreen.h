#pragma once
// Screen 256 "External Antenna": the chosen antenna's name, "Select", "Edit", "Add", "Delete"
// and a nine-row list of the user antennas (red, manufacturer "User") and the external antennas
// of "antennas.db3". Moving the selection stages the row's name and Id; "Select" stages the
// antenna's measures and offsets, commits and goes back. The list is built afresh on every show.

#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

class CKP4ExternalAntennaScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 256;
  static constexpr int kAddScreenId = 253;
  static constexpr int kEditScreenId = 255;

  explicit CKP4ExternalAntennaScreen(const ScreenCreateArgs& args);
  ~CKP4ExternalAntennaScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  int GetPreselectedRow() const { return preselected_; }

  class CSelectAntennaCommand;
  class CEditUserAntennaCommand;
  class CAddUserAntennaCommand;
  class CDeleteUserAntennaCommand;

 private:
  // What the list held when it was shown: a failed Select puts the name and Id back.
  std::wstring shownId_;
  std::wstring shownName_;
  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  int preselected_ = 0;
};
