/*
 * Shows the media files of a ViewListenModel as a list with buttons for its commands. Selecting a
 * row stores its path in the model, where the commands find it. The constructor hooks Reload to
 * the model's change handler, so a reported change refills the list, and the destructor unhooks
 * it.
 */
#include "Screens/MediaScreens/ViewListenScreen.h"

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Screens/Bases/MediaFileRows.h"
#include "Screens/Bases/MediaModels.h"
#include "Screens/MediaScreens/ViewListenCommands.h"

namespace {

const bool registered = RegisterScreen(ViewListenScreen::kScreenId, L"View/Listen", &CreateScreen<ViewListenScreen>, 8, 0);

}  // namespace

void ViewListenScreen::OnRowSelected(int row) {
  model_->currentFile = MediaScreens::MediaRowPath(&GetRows(), row);
}

ViewListenScreen::ViewListenScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args), model_(&GetModel()) {
  // One command object serves both the View button and the right button of the bottom line.
  const CGUICommandPtr viewCommand(new Commands::ViewImagesOrListenAudioCommand(model_));
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.SetCommand(viewCommand);
  model_->changeHandler = [this](int) { Reload(); };
  // Before the controls are made, so that their first focus puts no hint into the bottom line;
  // the screen manager switches the hint line on again at the next switch.
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);

  const StylesGen::IBGContainer buttonTemplate = controlTemplates.GetButtonWithCenteredLabel();
  // On the screen's own layout with the grid's ordinary row gap, unlike the other lists.
  BuildList({false, layout.GetButtonWidthHalf(), layout.GetButtonWidthOneEighth(), false}, [&] {
    const auto captioned = [&](const CGUICommandPtr& command) {
      // Commands given here must derive from BasicCommand: the cast result is used without a null
      // check.
      auto* shown = dynamic_cast<Commands::BasicCommand*>(command.get());
      return builder->AddCommandButton(shown->GetCaption(), command, &buttonTemplate.Storage());
    };
    view_ = captioned(viewCommand);
    mode_ = captioned(CGUICommandPtr(new Commands::SwitchImageAudioModeCommand(model_)));
    delete_ = captioned(CGUICommandPtr(new Commands::DeleteImageCommand(model_)));
    rename_ = builder->AddCommandButton(Localization::Translate(eC_String(L"Rename"), eC_String(L"View/Listen")),
                                        CGUICommandPtr(), &buttonTemplate.Storage());
    // Rename has no command behind it, so it is shown grey.
    rename_->SetGrayedOut(true);
  });
  // Comes after BuildList because it fills the list made there.
  Reload();
}

ViewListenScreen::~ViewListenScreen() { model_->changeHandler = nullptr; }

void ViewListenScreen::Reload() {
  // Cleared first, so that an empty folder leaves no file chosen and View and Delete turn grey;
  // with rows present, selecting row 0 sets the path again.
  model_->currentFile.clear();
  auto rows = std::make_unique<CGUITableModel>();
  MediaScreens::FillMediaRows(*rows, model_->GetFilePaths());
  SetRows(std::move(rows));
  GetList()->ShowRow(0);
  GetList()->SelectRow(0);
  Refresh();
  if (CKP4BottomLine* bar = GetBottomLine()) bar->RefreshButtons();
}

// A call from another file also makes a linker take this object out of a static library, and the
// registration with it.
bool ViewListenScreenRegistered() { return registered; }
