#pragma once
// Screen 360 "Spectrum Files": the spectrum tests of the current map by name. "Select" remembers
// the chosen test ("Stng/Gnss/Spectrum/Analysis/SpectraID") and opens "Select Analysis" (361);
// "Delete" removes it after a confirmation; "Rename" has no command. Each row carries its test's
// GUID; choosing a row copies it into both commands, which act on the all-zero test before any row
// was chosen. No screen opens it: it is reached by id (remote control, the gallery, tests).

#include "ScreenFramework/Manager/BaseListScreen.h"
#include "Screens/SpectrumScreens/DeleteSpectrumFileCommand.h"
#include "Screens/SpectrumScreens/SelectSpectrumFileCommand.h"

class CKP4ButtonControl;

class SpectrumFilesScreen : public BaseListScreen {
 public:
  explicit SpectrumFilesScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void FillSpectrumFileList();

  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  const SelectSpectrumFileCommand& GetSelectCommand() const { return *selectCommand_; }
  const DeleteSpectrumFileCommand& GetDeleteCommand() const { return *deleteCommand_; }

 private:
  // Shared with the buttons and, for the delete, with the message screen that outlives this one.
  SmartPtr::SharedPtr<SelectSpectrumFileCommand> selectCommand_;
  SmartPtr::SharedPtr<DeleteSpectrumFileCommand> deleteCommand_;
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
};
