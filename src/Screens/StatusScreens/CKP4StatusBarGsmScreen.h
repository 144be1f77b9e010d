#pragma once
// Screen 373 "GSM STATUS": the cellular modem in use (data call or packet data), its
// registration, the packet-data addresses (kept once known), the module's FCC ID and IMEI, the
// SIM profile (the password masked) and the correction link; 24 rows in two tables of 12.

#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

class CKP4StatusBarGsmScreen : public CKP4StatusTableScreen {
 public:
  static constexpr int kScreenId = 373;

  explicit CKP4StatusBarGsmScreen(const ScreenCreateArgs& args);
  void OnActivate() override;

 protected:
  void Refresh() override;
  // The first rows come with the activation's refresh.
  bool FillsAtInitialisation() const override { return false; }

 private:
  StatusTables::GsmAddresses addresses_;
};
