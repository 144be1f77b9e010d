#pragma once
// The dialog's behaviour without a window system: card choice, folder choice, the checks of
// Create, the busy state and what is shown or hidden. The window (BrindletWindow) forwards its
// events here and draws what the view calls ask for.

#include "DiskLister.h"

#include <string>
#include <vector>

namespace Brindlet {

class IDialogView {
 public:
  virtual ~IDialogView() = default;
  virtual void SetStatusVisible(bool visible) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetFolderText(const std::string& text) = 0;
  virtual void Close() = 0;
};

// One entry of the drop-down: a removable card, or (for tests and image preparation) a file.
struct CardChoice {
  std::string label;   // what the list shows
  std::string target;  // the device path or image file
  bool isImageFile = false;
};

class DialogModel {
 public:
  DialogModel(IDialogView& view, std::vector<CardChoice> cards) : view_(view), cards_(std::move(cards)) {}

  const std::vector<CardChoice>& Cards() const { return cards_; }
  void OnSelectionChanged(int index);
  // A folder picked in the chooser; an empty text means the chooser was cancelled.
  void OnFolderPicked(const std::string& folder);
  // The card and folder to prepare, or false (with the reason in the status line).
  bool OnCreate(CardChoice& card, std::string& folder);
  // Cancel, Escape and closing the window: ignored from the start of a run to its end, since
  // the card is being erased or written all that time.
  void OnCancel();
  // A run holds the dialog from its start (after Create's checks passed) to its end.
  void OnRunStarted() { running_ = true; }
  void OnRunEnded() { running_ = false; }
  void SetBusy(bool busy) { busy_ = busy; }
  bool IsBusy() const { return busy_ || running_; }
  // A run holds the whole dialog from its start to its end, except while it copies the image
  // (busy): then, as after the run, the drop-down and Select react again.
  bool IsHeld() const { return running_ && !busy_; }

 private:
  void ShowFolderCheck();

  IDialogView& view_;
  std::vector<CardChoice> cards_;
  int selected_ = -1;
  bool cardChosen_ = false;
  bool folderChosen_ = false;
  bool busy_ = false;
  bool running_ = false;
  std::string folder_;
};

// The removable disks as drop-down entries ("/dev/sdb  1.9 GiB  SD Reader"); mounted disks are
// not offered.
std::vector<CardChoice> RemovableCardChoices(const DiskLister& lister);

}  // namespace Brindlet
