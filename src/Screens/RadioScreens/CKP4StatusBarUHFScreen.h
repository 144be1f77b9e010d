#pragma once
// Screen 375 "UHF2", the pop-up of the status bar's UHF button: twenty read-only rows of the
// correction link and the radio's settings, refreshed once a second. It only reads: no setting is
// written and nothing is sent to the radio.

#include <memory>

#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

class CKP4PanelControl;

class CKP4StatusBarUHFScreen : public CKP4StatusBarScreen {
 public:
  static constexpr int kScreenId = 375;
  static constexpr unsigned kRefreshMs = 1000;

  explicit CKP4StatusBarUHFScreen(const ScreenCreateArgs& args);
  ~CKP4StatusBarUHFScreen() override;

  void DoAnimate(const eC_Value& step) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  eC_String GetTitle() const override;
  void OnActivate() override;

  const CGUITableModel& GetRows() const { return *model_; }

 private:
  std::unique_ptr<CGUITableModel> model_;
  CKP4PanelControl* panel_ = nullptr;
};
