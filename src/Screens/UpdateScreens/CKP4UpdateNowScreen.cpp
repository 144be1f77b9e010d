#include "Screens/UpdateScreens/CKP4UpdateNowScreen.h"
#include "Enumerations/StyleEnumerations.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "DeviceManager/HiddenModeState.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/UpdateScreens/UpdateNowTexts.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"
#include "Utils/Storage/StorageDiscovery.h"

using UpdateNowTexts::Translate;

namespace {

using ModelLock = Util::TSynch<CSynchModuleEventListener>;

constexpr ImageResource_t kBarImage = IMG_CONTROLS_SUPPORT_HORIZONTALBLUELONG;
constexpr ImageResource_t kBarBackgroundImage = IMG_CONTROLS_SUPPORT_HORIZONTALGREYLONG;

struct Place {
  float x, y, width, height;
};
constexpr Place kStatus{10, 80, 380, 58};
constexpr Place kProgress{200, 110, 220, 28};
// Readability: at (10, 110) the bar lay over the first header cell's caption "software / firmware",
// which then could not be read (and hiding the caption only took the column's name away); here it
// stands in the free band between the status bar and the status's first line, above the header,
// left of the spinner, over no text.
constexpr Place kBar{10, 58, 170, 20};
constexpr Place kWaiting{375, 215, 50, 50};
constexpr int kLabelFont = 60;

// "Reset": the controller checks the power and starts the reset.
class ResetCmd : public CGUICommand {
 public:
  explicit ResetCmd(CKP4UpdateNowScreen* screen) : screen_(screen) {}
  void Do() override { screen_->GetController().OnReset(); }

 private:
  CKP4UpdateNowScreen* screen_;
};

// The source text stays with the caption: it names the button for remote control.
Localization::TranslatedText Caption(const wchar_t* text) { return UpdateScreenTexts::Caption(text, UpdateNowTexts::kContext); }

void SetShown(CGUIObject* control, bool shown) {
  if (control && control->IsInvisible() == shown) control->SetInvisible(!shown);
}

}  // namespace

CKP4UpdateNowScreen::CKP4UpdateNowScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<CKP4UpdateNowScreenModel>(args),
      tableModel_(std::make_unique<CGUITableModel>()),
      updateLevel_(ProgramHiddenModeState().GetUpdateLevel()),
      controller_(std::make_unique<UpdateNowScreenController>([this] { mediator_.DisableButtons(); }, GetModel())),
      mediator_(*this, GetModel(),
                UpdateNowMediator::Commands{[this] { return controller_->MakeUpdateCommand(); },
                                            [this] { return controller_->MakeCancelCommand(); }}) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  // The rows start higher than the grid's own top: only the top of the Update/Cancel frame then
  // lies under the status bar's icons, its caption stays clear of them.
  grid.area.y1 -= 8;
  grid.SetRowGapSmall();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());

  // The status and the download display stand left of "Update", above the table; the mediator
  // raises whichever of them shows. A dark grey of a light theme would vanish on the program's
  // dark one (the status and every error text with it), so the labels keep the theme's text colour.
  status_ = new CKP4LabelControl(this, kStatus.x, kStatus.y, kStatus.width, kStatus.height, controlTemplates, nullptr, 0);
  TextStyleValues style = status_->GetStoredTextStyle();
  style.SetFont(kLabelFont);
  style.SetHorAlignment(0);
  style.SetVerAlignment(0);
  status_->SetTextStyle(style);
  status_->SetTextAndHint(eC_String(Translate(L"...")), eC_String());
  progress_ = new CKP4LabelControl(this, kProgress.x, kProgress.y, kProgress.width, kProgress.height, controlTemplates,
                                   nullptr, 0);
  progress_->SetTextStyle(style);
  progress_->SetInvisible(true);

  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  grid.SetRowAlignment(1);
  update_ = builder->AddMenuButton(Caption(L"Update"), 0);
  update_->SetGrayedOut(true);
  update_->SetDisabled(true);

  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  grid.SetRowAlignment(2);
  grid.SetRowGapSmall();
  table_ = builder->AddTable(Caption(L"Software"), 7, true, nullptr);

  bar_ = CreateProgressBar(this, kBar.x, kBar.y, kBar.width, kBar.height, kBarImage, kBarBackgroundImage, 0,
                           100, 0, 0);
  bar_->SetInvisible(true);
  waiting_ = CKP4Waiting::Create(this, kWaiting.x, kWaiting.y, kWaiting.width, kWaiting.height, false, 120, 0);
  waiting_->SetInvisible(true);
  waiting_->SetFocussable(false);

  grid.NextRow();
  grid.SetRowGapSmall();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  grid.SetRowAlignment(0);
  releaseNotes_ = builder->AddMenuButton(Caption(L"Release Notes"), UpdateScreenIds::kReleaseNotes);
  builder->AddLabel(Caption(L""));
  AddLevelButtons();
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

CKP4UpdateNowScreen::~CKP4UpdateNowScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // The table shows the model until the controls go with the screen.
  if (table_) {
    table_->SetModel(nullptr);
    table_->GetColumnModel()->SetTableModel(nullptr);
  }
}

eC_String CKP4UpdateNowScreen::GetTitle() const { return eC_String(Translate(L"Update Software")); }

void CKP4UpdateNowScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel<CKP4UpdateNowScreenModel>::DoInitialize(dto);
  if (tableModel_->GetNumberOfColumns() == 0) {
    for (const wchar_t* name : {L"software / firmware", L"current", L"", L"update", L"size"})
      tableModel_->AddColumn(eC_String(Translate(name)));
  }
  table_->GetColumnModel()->SetTableModel(tableModel_.get());
  table_->SetModel(tableModel_.get());
  table_->SetRowsValue(false);
  const float widths[] = {348, 150, 30, 150, 114};
  for (int column = 0; column < 5; ++column) table_->GetColumnModel()->SetColumnWidth(column, widths[column]);
  mediator_.DisableButtons();
  GetModel().CheckForUpdates();
}

void CKP4UpdateNowScreen::AddLevelButtons() {
  // The row's last cells, after "Release Notes" and the spacer.
  if (updateLevel_ == 1 || updateLevel_ == 2) {
    reset_ = builder->AddCommandButton(Caption(L"Reset"), CGUICommandPtr(new ResetCmd(this)));
    third_ = builder->AddMenuButton(Caption(L"Settings"), UpdateScreenIds::kConfigureUpdate);
  } else if (updateLevel_ == 3) {
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    third_ = builder->AddMenuButton(Caption(L"Select Software"), UpdateScreenIds::kApplicationChoosing);
  }
}

void CKP4UpdateNowScreen::DoAnimate(const eC_Value&) {
  CKP4UpdateNowScreenModel& model = GetModel();
  if (firstRefresh_) {
    ModelLock::ScopedLock lock(model);
    mediator_.FillTable();
    mediator_.Update();
    model.isRead = true;
    firstRefresh_ = false;
    return;
  }
  if (!model.TryLock()) return;
  if (!model.isRead) {
    mediator_.Update();
    model.isRead = true;
  }
  model.Unlock();
}

std::wstring CKP4UpdateNowScreen::GetStatusText() const { return status_->GetLabel()->GetText().ToWide(); }

void CKP4UpdateNowScreen::SetStatusText(const std::wstring& text) { status_->SetTextIfChanged(eC_String(text)); }

std::wstring CKP4UpdateNowScreen::GetProgressText() const { return progress_->GetLabel()->GetText().ToWide(); }

void CKP4UpdateNowScreen::SetProgressText(const std::wstring& text) { progress_->SetTextIfChanged(eC_String(text)); }

void CKP4UpdateNowScreen::ShowWaiting(bool visible) { SetShown(waiting_, visible); }

void CKP4UpdateNowScreen::ShowDownload(bool visible, int percent) {
  SetShown(progress_, visible);
  SetShown(bar_, visible);
  if (bar_->GetValue() != percent) SetBarValue(*bar_, percent);
}

void CKP4UpdateNowScreen::RaiseStatus(bool statusOnTop) {
  if (statusOnTop) {
    BringToFront(status_);
    return;
  }
  BringToFront(bar_);
  BringToFront(progress_);
}

CKP4ButtonControl* CKP4UpdateNowScreen::ButtonOf(Button button) const {
  switch (button) {
    case kUpdateButton:
      return update_;
    case kResetButton:
      return reset_;
    case kThirdButton:
      return third_;
  }
  return nullptr;
}

bool CKP4UpdateNowScreen::HasButton(Button button) const { return ButtonOf(button) != nullptr; }

void CKP4UpdateNowScreen::EnableButton(Button button, bool enabled) {
  if (CKP4ButtonControl* control = ButtonOf(button)) {
    control->SetGrayedOut(!enabled);
    control->SetDisabled(!enabled);
  }
}

void CKP4UpdateNowScreen::SetUpdateButton(const std::wstring& caption, const CGUICommandPtr& command, bool focus) {
  update_->SetCaption(eC_String(caption));
  update_->SetCommand(command);
  if (focus) {
    update_->SetGrayedOut(false);
    update_->SetDisabled(false);
    update_->RequestFocus();
  }
}

void CKP4UpdateNowScreen::RemoveUpdateCommand() { update_->SetCommand(CGUICommandPtr()); }

void CKP4UpdateNowScreen::TableModelChanged() {
  table_->GetColumnModel()->SetTableModel(tableModel_.get());
  table_->SetModel(tableModel_.get());
  table_->SetRowPositions(0, 1);
}

void CKP4UpdateNowScreen::ShowMessage(const std::wstring& text) { ShowMessageBox(eC_String(text), 0, 1); }

void CKP4UpdateNowScreen::PostCommand(const CGUICommandPtr& command) { CGUICommandHandler::Instance().AddCommand(command); }

bool CKP4UpdateNowScreen::IsStorageCardPresent() const { return Util::IsStorageDevicePresent(); }
