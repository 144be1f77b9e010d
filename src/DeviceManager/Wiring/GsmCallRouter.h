#pragma once
// The device manager's simplified router as the one-way copier of a GSM data call.

#include "DeviceManager/WQKP4DataStreamRouterSimplified.h"
#include "DeviceModel/GSM_Model/IGsmCallHost.h"

namespace GsmDevice {

class GsmCallRouter final : public IGsmCallRouter {
 public:
  bool Start(Util::IDataStream* source, Util::IDataStream* destination) override {
    return router_.Start(source, destination, WQKP4DataStreamRouterSimplified::FirstToSecond);
  }
  void Stop() override { router_.Stop(); }
  bool HasRoute() override { return router_.IsStarted(); }
  bool Pause() override { return router_.Pause(); }
  void Resume() override { router_.Resume(); }
  bool IsDataSeen() override { return router_.IsDataSeen(); }
  void ResetDataSeen() override { router_.ResetDataSeen(); }

 private:
  WQKP4DataStreamRouterSimplified router_;
};

}  // namespace GsmDevice
