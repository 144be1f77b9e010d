#include "ScreenModel/Update/CKP4SupportScreenModel.h"

#include "Core/Modules/ModuleManagerSlot.h"
#include "Core/Modules/WQModuleManager.h"
#include "SoftwareUpdate/Service/InternetServiceClient.h"
#include "Utils/Logging/Log.h"

#include <string>

namespace {

ModuleEventEmitter* RegistryClient() {
  WQModuleManager* modules = GetModuleManager();
  return modules ? modules->GetInternetServiceClient() : nullptr;
}

}  // namespace

CKP4SupportScreenModel::CKP4SupportScreenModel() : CKP4SupportScreenModel(RegistryClient()) {}

CKP4SupportScreenModel::CKP4SupportScreenModel(ModuleEventEmitter* client) : client_(client) {
  if (client_) client_->Subscribe(this);
}

CKP4SupportScreenModel::~CKP4SupportScreenModel() {
  // Waits for a delivery in flight: the emitter holds its set's lock while it delivers.
  if (client_) client_->Unsubscribe(this);
}

void CKP4SupportScreenModel::doOnModuleEvent(const IModuleEvent& event) {
  if (Util::IsLoggingEnabled()) Util::Log("CKP4SupportScreenModel::doOnModuleEvent", true, 0);
  if (event.GetModuleType() != kInternetClientModuleType) return;
  const auto* connection = dynamic_cast<const InternetServiceClient::ModuleEvent*>(&event);
  if (!connection) return;
  if (Util::IsLoggingEnabled()) {
    Util::Log("CKP4SupportScreenModel::doOnModuleEvent[!=NULL]", true, 0);
    Util::Log("CKP4SupportScreenModel::doOnModuleEvent[" + std::to_string(connection->GetValue()) + "]", true, 0);
  }
  isRead = false;
  if (connection->GetValue() == 0) {
    isConnected = true;
    lastEventCode = 0;
  } else if (connection->GetValue() == 1) {
    lastEventCode = 1;
    isConnected = false;
  }
}
