#pragma once
// A settings screen made of setting rows only (the adapters', modems' and connections' screens):
// each edit goes through the settings model's unit of work like every settings screen's.

#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/NetworkScreens/SettingRows.h"

class CKP4SettingRowsScreen : public CKP4BaseScreen {
 public:
  CKP4SettingRowsScreen(const ScreenCreateArgs& args, const wchar_t* context, const std::vector<NetworkScreens::SettingRow>& rows);

  void OnActivate() override;

 private:
  NetworkScreens::SettingRowsForm rows_;
};
