#pragma once
// 336 "APN Profiles": the connection profiles saved from 334, ten to a page. The list is read
// when the screen opens ("Search" reads it again); a pick recalls the profile into the
// network-service settings, names it in "APN" and makes it the selected one, as pending edits of
// 334, and goes back there.

#include "Screens/NetworkScreens/CKP4DeviceSearchScreen.h"

class CKP4ApnProfilesScreen : public CKP4DeviceSearchScreen {
 public:
  static constexpr int kScreenId = 336;
  explicit CKP4ApnProfilesScreen(const ScreenCreateArgs& args);

 protected:
  void Choose(const NetworkScreens::FoundDevice& found) const override;
};
