#pragma once
// The base of the satellite screens: the once-a-second refresh from the receiver's last epoch
// (none while its command port is closed), the freeze that the setting
// "Stng/Temporary/Gnss/HoldSatellites" keeps across screens, and the title with its frozen mark.

#include <boost/intrusive_ptr.hpp>

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"
#include "Spectrum/Model/ReferenceSnrTable.h"

namespace WQRM {
class IEpoch;
}

class BaseSatelliteScreen : public CKP4StatusBarScreen {
 public:
  static constexpr const char* kHoldSetting = "Stng/Temporary/Gnss/HoldSatellites";
  static constexpr unsigned kRefreshMs = 1000;

  explicit BaseSatelliteScreen(const ScreenCreateArgs& args);
  ~BaseSatelliteScreen() override;

  eC_String GetTitle() const override;
  void DoAnimate(const eC_Value& tickFactor) override;
  void OnActivate() override;
  bool IsFrozen() const { return frozen_; }

  // Rebuilds the content from the epoch (null: none).
  virtual void UpdateSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) = 0;

 protected:
  boost::intrusive_ptr<WQRM::IEpoch> CurrentEpoch() const;

  WQRM::ReferenceSnrTable references_;
  bool frozen_ = false;
};
