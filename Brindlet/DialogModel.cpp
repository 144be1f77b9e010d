/*
 * Keeps the dialog's choices and decides what the view shows. Selection and folder events record
 * state, OnCreate hands out a card and folder once both are usable, and OnCancel closes the view
 * only between runs.
 */
#include "DialogModel.h"

#include "ImageFolder.h"
#include "RecoveryTexts.h"

namespace Brindlet {

void DialogModel::OnSelectionChanged(int index) {
  selected_ = index;
  if (!cardChosen_) view_.SetStatusVisible(false);  // a folder warning goes with the first choice
  cardChosen_ = true;
}

void DialogModel::ShowFolderCheck() {
  if (CheckImageFolder(folder_)) {
    view_.SetStatusVisible(false);
  } else {
    view_.SetStatus(Texts::kFilesMissing);
    view_.SetStatusVisible(true);
  }
}

void DialogModel::OnFolderPicked(const std::string& folder) {
  // A cancelled chooser keeps the folder there was; the choice is still made, as before.
  if (!folder.empty()) {
    folder_ = folder;
    view_.SetFolderText(folder);
  }
  ShowFolderCheck();
  folderChosen_ = true;
}

bool DialogModel::OnCreate(CardChoice& card, std::string& folder) {
  if (IsBusy()) return false;
  view_.SetStatusVisible(true);
  // cardChosen_ alone is not enough: a combo box reports -1 when nothing is active, and that index
  // must not reach the cast below.
  if (!cardChosen_ || selected_ < 0 || selected_ >= static_cast<int>(cards_.size())) {
    view_.SetStatus(Texts::kCardNotSelected);
    return false;
  }
  // A chooser cancelled before a first pick sets folderChosen_ too, so the empty test catches that
  // case.
  if (!folderChosen_ || folder_.empty()) {
    view_.SetStatus(Texts::kFolderNotSelected);
    return false;
  }
  card = cards_[static_cast<std::size_t>(selected_)];
  folder = folder_;
  return true;
}

// Tests IsBusy rather than IsHeld, which is false while the image is being copied.
void DialogModel::OnCancel() {
  if (!IsBusy()) view_.Close();
}

std::vector<CardChoice> RemovableCardChoices(const DiskLister& lister) {
  std::vector<CardChoice> choices;
  for (const DiskInfo& disk : lister.ListRemovable()) {
    if (disk.mounted) continue;
    choices.push_back({disk.devicePath + "  " + FormatSize(disk.sizeBytes) + (disk.model.empty() ? "" : "  " + disk.model),
                       disk.devicePath, false});
  }
  return choices;
}

}  // namespace Brindlet
