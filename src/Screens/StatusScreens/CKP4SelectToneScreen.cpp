/*
 * Lets the user hear and choose a tone for the setting whose id arrives in the screen arguments.
 * The constructor builds a button for each item of that setting's choice list; a click runs
 * OnToneClicked, which plays the tone and then remembers the index in selected_, and the
 * bottom-line command runs SelectTone, which writes that index. Item 0 is the silent choice, so
 * item numbers run one ahead of positions in tones_.
 */
#include "Screens/StatusScreens/CKP4SelectToneScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/StatusScreens/CKP4StatusBarScreen.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Sound/IAudioPlayback.h"

namespace {

const bool registered = RegisterScreen(CKP4SelectToneScreen::kScreenId, L"Tones", &CreateScreen<CKP4SelectToneScreen>, 8, 0);

// The gallery opens it on the stand-alone tone, as the display and audio pop-up does.
const bool shootOpener = ShootStates::RegisterOpen(CKP4SelectToneScreen::kScreenId, [] {
  auto args = std::make_shared<ScreenArgs>();
  args->SetText("Stng/Common/PositionCom/Standalone");
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->SwitchToScreen(CKP4SelectToneScreen::kScreenId, args, 1);
});

}  // namespace

CKP4SelectToneScreen::CKP4SelectToneScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  if (const ScreenArgsPtr& screenArgs = GetScreenArgs()) settingId_ = screenArgs->text;
  for (int i = 1; i <= kToneCount; ++i) tones_.push_back(CKP4StatusBarScreen::TonePath(i));
  bottomLine = BottomLineButtons::MakeBackWith(
      Localization::Translate(eC_String(L"Select"), eC_String(L"Tones")).Text,
      CGUICommandPtr(new SelectedToneCommand(this)));

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  grid.UseSmallGap();
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  // A missing view model, id or view leaves count at 0, so the screen then shows no item buttons.
  const Settings::SettingViewPtr view =
      views && !settingId_.empty() ? views->GetView(settingId_, Settings::kChoiceListView) : Settings::SettingViewPtr();
  const int count = view ? view->GetItemCount() : 0;
  for (int i = 0; i < count; ++i) {
    const Settings::IValueEnumerator* item = view->GetItem(i);
    Localization::TranslatedText caption;
    caption.Text = eC_String(item && item->GetCaption() ? item->GetCaption() : L"");
    caption.SourceText = caption.Text;
    CKP4ButtonControl* button = builder->AddMenuButton(caption, 0);
    if (button) {
      // The handler runs after the loop has ended, so i is captured by value.
      button->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this, i] { OnToneClicked(i); })));
      items_.push_back(button);
    }
    // Rows break after every fourth item but not after the last: 20 items break after indexes 3,
    // 7, 11 and 15, not 19.
    if (i % 4 == 3 && i != count - 1) {
      grid.SetRowGapSmall();
      grid.NextRow();
    }
  }
  grid.Arrange();
}

CKP4SelectToneScreen::~CKP4SelectToneScreen() = default;

void CKP4SelectToneScreen::OnToneClicked(int index) {
  // Index 19 is still valid, as it reads tones_[18], the last path.
  if (index < 0 || index > kToneCount) return;
  if (index > 0) {
    IAudioPlayback* audio = GetStatusBarDevices().GetAudio();
    for (int play = 0; play < kPlays; ++play) {
      // The sleep falls between plays, so three plays wait twice; it blocks the caller, even when
      // there is no audio device.
      if (play > 0) sleeper_->SleepMs(static_cast<int>(kPlayGapMs));
      if (audio) audio->PlaySnd(tones_[static_cast<std::size_t>(index - 1)]);
    }
  }
  selected_ = index;
}

void CKP4SelectToneScreen::SelectTone() {
  // With nothing pressed selected_ is -1 and the setting is not written, yet the apply and the
  // step back still run.
  if (selected_ >= 0)
    Settings::SetValueTextById(settingId_, std::to_wstring(selected_), Settings::kDeferChange);
  Commands::ApplySettingsCommand apply(CGUICommandPtr(new Commands::BackScreenCommand()));
  apply.Do();
}

void CKP4SelectToneScreen::SelectedToneCommand::Execute() { screen_->SelectTone(); }

bool SelectToneScreenRegistered() { return registered; }
