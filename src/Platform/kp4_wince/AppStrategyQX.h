#pragma once
// The strategy of the edition the program ships for: the clock is only kept from running
// before the minimum date, the input media reads the 24-key layout, and the power-off step has
// nothing to store.

#include "Platform/kp4_wince/AppStrategyWCE.h"

class AppStrategyQX : public AppStrategyWCE {
 public:
  void OnUpdateSystemTime() override;
  void CreateInputMedia(AppStartup::NativeWindow* window) override;
  void StoreActiveSyncInformation() override {}
};
