#include "GnssReceiver/OrientationManager.h"

namespace WQRM {

void OrientationManager::SetReceiverModel(ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  model_ = std::move(model);
}

void OrientationManager::SetReader(std::shared_ptr<OrientationReader> reader) {
  if (!reader) reader = OrientationReader::CreateDummy();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  ReceiverModelPtr registered = registeredWith_;
  if (registered) reader_->Unregister(registered);
  reader_ = std::move(reader);
  if (registered) reader_->Register(registered);
}

std::shared_ptr<OrientationReader> OrientationManager::GetReader() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return reader_;
}

void OrientationManager::GetMessageRequest(MessageEntry& request) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  reader_->GetMessageRequest(request);
}

int OrientationManager::Register(ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (registeredWith_) reader_->Unregister(registeredWith_);
  registeredWith_ = std::move(model);
  return reader_->Register(registeredWith_);
}

void OrientationManager::Unregister(ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  reader_->Unregister(model ? model : registeredWith_);
  registeredWith_.reset();
}

}  // namespace WQRM
