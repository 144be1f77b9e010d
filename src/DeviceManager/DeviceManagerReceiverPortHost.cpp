#include "DeviceManager/DeviceManagerReceiverPortHost.h"

#include "DeviceManager/WQKP4DeviceManager.h"

int DeviceManagerReceiverPortHost::GetControllingMode() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetControllingMode() : 0;
}

int DeviceManagerReceiverPortHost::GetCurrentInputKind() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetInternetConnectionType() : 1;
}

void DeviceManagerReceiverPortHost::SetCurrentInputKind(int kind) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance()) manager->currentInputKind.store(kind);
}

int DeviceManagerReceiverPortHost::GetCurrentOutputKind() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->currentOutputKind.load() : 1;
}

void DeviceManagerReceiverPortHost::SetCurrentOutputKind(int kind) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance()) manager->currentOutputKind.store(kind);
}

void DeviceManagerReceiverPortHost::ConfigureReceiverPortInput(int portMode, const std::string& portName) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  // One read: the receiver may go between two.
  WQRM::WQReceiver* receiver = manager ? manager->GetReceiver() : nullptr;
  // Without a receiver there is no port to configure; the change is not reported.
  if (!receiver) return;
  receiver->GetReceiverManager().ConfigureReceiverPort_Input(static_cast<unsigned>(portMode), portName);
}

void DeviceManagerReceiverPortHost::ConfigureReceiverPortOutput(int messageSet, int period, const std::string& portName) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager ? manager->GetReceiver() : nullptr;
  if (!receiver) return;
  receiver->GetReceiverManager().ConfigureReceiverPort_Output(messageSet, period, portName);
}
