#pragma once
// The base of the satellite screens: the once-a-second refresh from the receiver's last epoch
// (none while its command port is closed) and at once on activation, and the freeze: Enter holds
// the receiver's current epoch (the setting "Stng/Temporary/Gnss/HoldSatellites" keeps the hold
// across screens), the next tick shows it and later ticks leave the screen alone until Enter
// releases it. The title carries " (frozen)" while held; the caption never does.

#include <boost/intrusive_ptr.hpp>

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"
#include "SpectrumModel/ReferenceSnrTable.h"

namespace WQRM {
class IEpoch;
}

class BaseSatelliteScreen : public CKP4StatusBarScreen {
 public:
  static constexpr const char* kHoldSetting = "Stng/Temporary/Gnss/HoldSatellites";
  static constexpr unsigned kRefreshMs = 1000;

  explicit BaseSatelliteScreen(const ScreenCreateArgs& args);
  ~BaseSatelliteScreen() override;

  static constexpr int kEnterKey = 1;

  eC_String GetTitle() const override;
  eC_String GetCaption() const override;
  void DoAnimate(const eC_Value& tickFactor) override;
  void OnActivate() override;
  // Enter toggles the hold; every other key goes to the base handling. Always false.
  bool OnKeyDown(int key) override;
  bool IsFrozen() const { return frozen_; }

  // Called on each tick while not frozen and on activation; the derived screens take
  // `GetSatelliteEpoch` here and redraw their satellites, after this base, which adds nothing of
  // its own: it keeps the screen framework's refresh of the refreshable children, which runs
  // under the same name after every command.
  void Refresh() override { CKP4StatusBarScreen::Refresh(); }

 protected:
  // The held epoch while the hold is on (and the screen frozen from then on), else the last epoch
  // of a connected receiver; null without either.
  boost::intrusive_ptr<WQRM::IEpoch> GetSatelliteEpoch();

  WQRM::ReferenceSnrTable references_;
  bool frozen_ = false;
};
