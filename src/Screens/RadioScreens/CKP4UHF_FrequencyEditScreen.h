#pragma once
// Screen 326 "UHF Frequency": the radio's frequency list with the current frequency in red. Add
// and Edit take a frequency on the keyboard (nine digits, 406-470 MHz, a multiple of 6250 or
// 10000 Hz), Delete asks first and then empties the row's entry (the row goes at the next load),
// Select sends the selected frequency to the radio (off the GUI thread, the latest choice waiting
// while one is under way) and makes it the current one. The list and the selected row are the
// process-wide ones of UhfFrequencyList.h.

#include <memory>
#include <string>

#include "Controls/Tables/RowObservers.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

namespace RadioScreens {

// The frequency text a done command and the keyboard's text converter share: the keyboard shows
// it and writes the edited text back before the done command runs.
using EditedFrequencyText = std::shared_ptr<std::wstring>;

// Select: the selected entry to the radio, into the current frequency setting, the list saved,
// the modem's frequency-save flag set. Nothing without a selected entry.
class SelectFreqCommand : public CGUICommand {
 public:
  void Do() override;
};

// Delete, run from the question screen once confirmed: the selected entry (not the current
// frequency) becomes "0" and the list is saved; the row stays until the next load.
class DeleteFreqCommand : public CGUICommand {
 public:
  void Do() override;
};

// Edit: the keyboard "Edit Frequency" over the selected entry; nothing without one.
class EditFreqCommand : public CGUICommand {
 public:
  void Do() override;
};

// Add: the keyboard "Add Frequency" over "440000000".
class AddFreqCommand : public CGUICommand {
 public:
  void Do() override;
};

// The keyboard's OK of Edit: the selected entry replaced by the edited text when that is not
// listed, passes the check, and the entry is still there and not the current frequency (then the
// list is saved); in every case back to the list.
class CEditDoneCommand : public CGUICommand {
 public:
  CEditDoneCommand();
  void Do() override;
  const EditedFrequencyText& GetText() const { return text_; }

 private:
  EditedFrequencyText text_;
};

// The keyboard's OK of Add: AddUhfFrequency on the edited text, then back to the list.
class CAddDoneCommand : public CGUICommand {
 public:
  CAddDoneCommand();
  void Do() override;
  const EditedFrequencyText& GetText() const { return text_; }

 private:
  EditedFrequencyText text_;
};

// Told by the panel of every change of its selected row: the row into SelectedFrequencyIndex.
class CObserverGetSelectetFrequency : public RowSelectionObserver {
 public:
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override;
};

// One row an entry, in list order, the current frequency's text red; then the model goes to the
// panel, which selects its current row and reports it.
void FillUhfFrequencyTable(CGUITableModel& model, CKP4PanelControl& panel);

}  // namespace RadioScreens

class CKP4UHF_FrequencyEditScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 326;

  explicit CKP4UHF_FrequencyEditScreen(const ScreenCreateArgs& args);
  ~CKP4UHF_FrequencyEditScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }

 private:
  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  CGUICommandPtr select_, delete_, edit_, add_;
  std::unique_ptr<RadioScreens::CObserverGetSelectetFrequency> selection_;
};
