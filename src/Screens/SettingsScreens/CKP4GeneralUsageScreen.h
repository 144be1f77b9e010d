#pragma once
// Screen 293 "Usage": the working hours of the device in total and since the last reset, and of
// the GNSS board, the communication board and the operating system; refreshed every five
// seconds. "Reset Usage" restarts every counter but the total.

#include <array>

#include "GuiKit/Core/KitTypes.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CResetUsageCommand;

class CKP4GeneralUsageScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 293;
  static constexpr unsigned kRefreshPeriodMs = 5000;

  explicit CKP4GeneralUsageScreen(const ScreenCreateArgs& args);
  ~CKP4GeneralUsageScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& step) override;
  void Refresh() override;
  void ResetUsage();

  // Total, since reset, GNSS, Comm, WinCE.
  const std::array<CKP4ButtonControl*, 5>& GetFigures() const { return figures_; }

 private:
  std::array<CKP4ButtonControl*, 5> figures_{};
  // Held by the "Reset Usage" button; told in the destructor that the screen is gone.
  CResetUsageCommand* resetCommand_ = nullptr;
};
