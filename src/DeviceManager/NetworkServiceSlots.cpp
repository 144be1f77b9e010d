/*
 * Bridges a build order in which the receiver exists before the service manager: the registerable
 * keeps the receiver's model and passes it to whichever target is installed, and the slots build
 * the manager on the first request.
 */
#include "DeviceManager/NetworkServiceSlots.h"

int NetworkServiceRegisterable::Register(WQRM::ReceiverModelPtr model) {
  std::lock_guard<std::mutex> guard(lock_);
  model_ = model;
  return target_ && model ? target_->Register(model) : 1;
}

void NetworkServiceRegisterable::Unregister(WQRM::ReceiverModelPtr model) {
  std::lock_guard<std::mutex> guard(lock_);
  if (target_) target_->Unregister(model);
  model_.reset();
}

void NetworkServiceRegisterable::SetTarget(IReceiverModelRegisterable* target) {
  std::lock_guard<std::mutex> guard(lock_);
  if (target_ == target) return;
  if (target_ && model_) target_->Unregister(model_);
  target_ = target;
  if (target_ && model_) target_->Register(model_);
}

WQNetworkServiceManager* NetworkServiceSlots::GetServiceManager() {
  // Later requests return here without the lock; the second look under makeLock keeps two threads
  // that both saw null from making two managers.
  if (WQNetworkServiceManager* made = serviceManager.load()) return made;
  std::lock_guard<std::mutex> guard(makeLock);
  if (WQNetworkServiceManager* made = serviceManager.load()) return made;
  if (!makeServiceManager) return nullptr;
  serviceManager.store(makeServiceManager());
  return serviceManager.load();
}
