#include "Screens/NetworkScreens/CKP4SettingRowsScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Utils/Text/TextConversion.h"

CKP4SettingRowsScreen::CKP4SettingRowsScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                             const std::vector<NetworkScreens::SettingRow>& rows,
                                             std::vector<NetworkScreens::SettingAction> actions)
    : CKP4BaseScreen(args), context_(context), actions_(std::move(actions)) {
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  rows_.AddAll(*builder, controlTemplates, rows, context);
  if (!actions_.empty()) {
    grid.NextRow();
    for (std::size_t i = 0; i < actions_.size(); ++i)
      builder->AddCommandButton(
          ScreenBases::Text(actions_[i].caption, context),
          CGUICommandPtr(new Commands::CommandWithHandler([this, i] { RunAction(i); })));
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    actionState_ = builder->AddLabel(Localization::TranslatedText());
  }
  grid.Arrange();
  if (!actions_.empty()) waiting_.Add(*this);
}

void CKP4SettingRowsScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  rows_.UpdateSecrets();
}

AutoTests::PropertyMap CKP4SettingRowsScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  if (actionState_) {
    properties["ActionState"] = Util::WideToUtf8(actionText_);
    properties["Waiting"] = waiting_.StateText();
  }
  return properties;
}

void CKP4SettingRowsScreen::RunAction(std::size_t index) {
  if (index >= actions_.size() || work_.IsBusy()) return;
  std::function<std::wstring()> blocking = actions_[index].prepare();
  if (!blocking) return;
  const bool started = work_.Run([this, blocking] {
    auto text = std::make_shared<std::wstring>(blocking());
    return [this, text] {
      waiting_.Show(false);
      SetActionState(*text);
    };
  });
  if (!started) return;
  waiting_.Show(true);
  SetActionState(ScreenBases::Text(L"Please wait...", context_).Text.ToWide());
}

void CKP4SettingRowsScreen::SetActionState(const std::wstring& text) {
  actionText_ = text;
  if (!actionState_) return;
  actionState_->SetTextAndHint(eC_String(text), eC_String());
  actionState_->InvalidateArea();
}
