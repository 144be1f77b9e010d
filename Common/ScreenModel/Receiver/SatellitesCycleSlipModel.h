#pragma once
// The model of the satellite cycle-slip screen: the receiver's last epoch while its command port
// is connected, nothing otherwise.

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class IReceiverLink;

class SatellitesCycleSlipModel : public BaseScreenModel {
 public:
  SatellitesCycleSlipModel();
  explicit SatellitesCycleSlipModel(std::shared_ptr<IReceiverLink> link);
  ~SatellitesCycleSlipModel() override;

  // A reference of the caller's own, or null when disconnected or before the first epoch.
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() const;

 private:
  std::shared_ptr<IReceiverLink> link_;
};

}  // namespace SCREEN_MODEL
