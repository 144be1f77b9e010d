#pragma once
// Screen 78 "Diagnostics": one button per hardware test, "Test Results" and "Test Client". In
// controlling mode 1 (the program drives the communication board) every test is offered; in any
// other mode only the eight that need no board. Shown, it reads the results file back; left or
// destroyed, it writes it. "Back" returns to the Hardware Status screen (380).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

namespace Diagnostics {

class CKP4LocalTestSelectionScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 78;
  static constexpr int kHardwareStatusScreenId = 380;

  explicit CKP4LocalTestSelectionScreen(const ScreenCreateArgs& args);
  ~CKP4LocalTestSelectionScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void BuildFullList();
  void BuildShortList();
};

}  // namespace Diagnostics
