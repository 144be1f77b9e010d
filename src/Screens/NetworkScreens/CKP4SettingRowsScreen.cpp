#include "Screens/NetworkScreens/CKP4SettingRowsScreen.h"

CKP4SettingRowsScreen::CKP4SettingRowsScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                             const std::vector<NetworkScreens::SettingRow>& rows)
    : CKP4BaseScreen(args) {
  builder->GetGrid().UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  rows_.AddAll(*builder, controlTemplates, rows, context);
  builder->GetGrid().Arrange();
}

void CKP4SettingRowsScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  rows_.UpdateSecrets();
}
