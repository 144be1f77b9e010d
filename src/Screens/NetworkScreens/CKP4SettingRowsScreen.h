#pragma once
// A settings screen made of setting rows only (the adapters', modems' and connections' screens):
// each edit goes through the settings model's unit of work like every settings screen's. A
// screen may add actions below its rows (joining a network, pairing): each reads its input on
// the GUI thread, does its blocking part off it, and its answer shows on the action line.

#include <functional>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "Screens/NetworkScreens/SettingRows.h"
#include "Screens/NetworkScreens/WaitIndicator.h"

class CKP4LabelControl;

namespace NetworkScreens {

struct SettingAction {
  const wchar_t* caption;  // untranslated; also the button's automation id
  // On the GUI thread: reads the settings and gives the blocking part, which answers the text
  // to show (already translated).
  std::function<std::function<std::wstring()>()> prepare;
};

}  // namespace NetworkScreens

class CKP4SettingRowsScreen : public CKP4BaseScreen {
 public:
  CKP4SettingRowsScreen(const ScreenCreateArgs& args, const wchar_t* context, const std::vector<NetworkScreens::SettingRow>& rows,
                        std::vector<NetworkScreens::SettingAction> actions = {});

  void OnActivate() override;
  // The base properties and, with actions, "ActionState" (the action line as shown) and
  // "Waiting" (on while an action runs).
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  void RunAction(std::size_t index);
  bool IsActionRunning() const { return work_.IsBusy(); }
  bool IsWaitShown() const { return waiting_.IsShown(); }

 private:
  void SetActionState(const std::wstring& text);

  const wchar_t* context_;
  NetworkScreens::SettingRowsForm rows_;
  std::vector<NetworkScreens::SettingAction> actions_;
  ScreenWork::GuiBoundWork work_;
  CKP4LabelControl* actionState_ = nullptr;
  std::wstring actionText_;
  NetworkScreens::WaitIndicator waiting_;
};
