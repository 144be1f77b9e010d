#pragma once
// Screen 326 "UHF Frequency": the radio's frequency list with the current frequency in red. Add
// and Edit take a frequency on the keyboard (nine digits, 406-470 MHz, a multiple of 6250 or
// 10000 Hz), Delete asks first and then empties the row's entry (the row goes at the next load),
// Select sends the selected frequency to the radio (off the GUI thread, the latest choice waiting
// while one is under way) and makes it the current one.

#include <memory>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

class CKP4UHF_FrequencyEditScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 326;

  explicit CKP4UHF_FrequencyEditScreen(const ScreenCreateArgs& args);
  ~CKP4UHF_FrequencyEditScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }

  // The actions, also run by the buttons.
  static void Select();
  static void Delete();
  static void OpenEditor(bool edit);

 private:
  class SelectionObserver;

  void Fill();

  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
};
