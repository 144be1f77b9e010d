/*
 * Serves the screen the link's last epoch after asking the link whether the command port is
 * connected.
 */
#include "ScreenModel/Receiver/SatellitesCycleSlipModel.h"

#include "ScreenModel/Receiver/ReceiverLink.h"

namespace SCREEN_MODEL {

SatellitesCycleSlipModel::SatellitesCycleSlipModel() : SatellitesCycleSlipModel(DeviceManagerReceiverLink()) {}

SatellitesCycleSlipModel::SatellitesCycleSlipModel(std::shared_ptr<IReceiverLink> link) : link_(std::move(link)) {}

SatellitesCycleSlipModel::~SatellitesCycleSlipModel() = default;

boost::intrusive_ptr<WQRM::IEpoch> SatellitesCycleSlipModel::GetLastEpoch() const {
  // Testing the port first keeps an epoch received before a disconnection from being shown as
  // current.
  if (!link_ || !link_->IsCommandPortConnected()) return nullptr;
  return link_->GetLastEpoch();
}

}  // namespace SCREEN_MODEL
