#include "Screens/MediaScreens/ViewListenScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModels/Media/ViewListenModel.h"
#include "Screens/MediaScreens/MediaFileRows.h"
#include "Screens/MediaScreens/MediaModels.h"
#include "Screens/MediaScreens/ViewListenCommands.h"

namespace {

const bool registered = RegisterScreen(ViewListenScreen::kScreenId, L"View/Listen", &CreateScreen<ViewListenScreen>, 8, 0);

}  // namespace

// The chosen row's path becomes the model's chosen file.
class ViewListenScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(ViewListenScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    screen_.model_->currentFile = MediaScreens::MediaRowPath(screen_.rows_.get(), value.ToInt());
  }

 private:
  ViewListenScreen& screen_;
};

ViewListenScreen::ViewListenScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      model_(MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>()),
      rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  const CGUICommandPtr viewCommand(new Commands::ViewImagesOrListenAudioCommand(model_));
  bottomLine = BottomLineRecords::MakeBackApplyVariant1();
  bottomLine.right.SetCommand(viewCommand);
  model_->changeHandler = [this](int) { Reload(); };

  GridLayout& grid = builder->GetGrid();
  const StylesGen::IBGContainer buttonTemplate = controlTemplates.GetButtonWithCenteredLabel();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(layout.GetButtonWidthOneEighth());
  const auto captioned = [&](const CGUICommandPtr& command) {
    auto* shown = dynamic_cast<Commands::BasicCommand*>(command.get());
    return builder->AddCommandButton(shown->GetCaption(), command, &buttonTemplate.Storage());
  };
  view_ = captioned(viewCommand);
  mode_ = captioned(CGUICommandPtr(new Commands::SwitchImageAudioModeCommand(model_)));
  delete_ = captioned(CGUICommandPtr(new Commands::DeleteImageCommand(model_)));
  rename_ = builder->AddCommandButton(Localization::Translate(eC_String(L"Rename"), eC_String(L"View/Listen")),
                                      CGUICommandPtr(), &buttonTemplate.Storage());
  rename_->SetGrayedOut(true);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
  Reload();
}

ViewListenScreen::~ViewListenScreen() {
  model_->changeHandler = nullptr;
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void ViewListenScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  if (CKP4Window* window = GetMainWindow()) {
    hintWasOn_ = window->GetHintFlag();
    window->SetHintFlag(false);
  }
}

void ViewListenScreen::OnDeactivate() {
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(hintWasOn_);
  CKP4BaseScreen::OnDeactivate();
}

void ViewListenScreen::Reload() {
  model_->currentFile.clear();
  auto rows = std::make_unique<CGUITableModel>();
  MediaScreens::FillMediaRows(*rows, model_->GetFilePaths());
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
  list_->ShowRow(0);
  list_->SelectRow(0);
  Refresh();
  if (CKP4BottomLine* bar = GetBottomLine()) bar->RefreshButtons();
}

bool ViewListenScreenRegistered() { return registered; }
