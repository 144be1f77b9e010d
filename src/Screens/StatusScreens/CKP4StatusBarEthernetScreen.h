#pragma once
// Screen 371 "LAN STATUS" (titled "LAN"): the wired adapter's configuration, the correction
// link's statistics while corrections come over the cable and the network client's state; the
// whole table is rebuilt every second.

#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

class CKP4StatusBarEthernetScreen : public CKP4StatusTableScreen {
 public:
  static constexpr int kScreenId = 371;

  explicit CKP4StatusBarEthernetScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override;

 protected:
  void Refresh() override;
};

// The 11 adapter rows from the adapter manager, or their captions with "--" without one.
void FillAdapterRows(CKP4StatusTableScreen& screen, const std::wstring& adapterName);
