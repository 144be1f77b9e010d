#pragma once
// Screen 94 "For Tests": starts and stops the UHF-to-GNSS data logger in the internal memory's
// root and shows whether it runs, opens the Apply test page and switches the map database access.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;
class CKP4ProgressBar;

class ForTestScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 94;
  static constexpr int kApplyTestScreenId = 412;

  explicit ForTestScreen(const ScreenCreateArgs& args);

  CKP4LabelControl* GetStatus() const { return status_; }
  CKP4ProgressBar* GetProgressBar() const { return bar_; }

 private:
  void SetUhfLogging(bool on);
  void ShowStatus();

  CKP4LabelControl* status_ = nullptr;
  CKP4ProgressBar* bar_ = nullptr;
};
