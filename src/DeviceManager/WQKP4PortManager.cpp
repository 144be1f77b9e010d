#include "DeviceManager/WQKP4PortManager.h"

WQKP4PortManager::~WQKP4PortManager() { CloseAll(); }

BasicPort* WQKP4PortManager::GetPort(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  auto& port = ports_[name];
  if (!port) {
    port = std::make_unique<BasicPort>();
    port->SetAddress(name);
  }
  return port.get();
}

int WQKP4PortManager::SetPortConfig(const CCOMConfig& configuration, int force) {
  BasicPort* port = GetPort(configuration.name);
  if (port->IsOpen() && force != 1) return kPortOpen;
  port->SetConfiguration(configuration);
  return kConfigured;
}

std::size_t WQKP4PortManager::GetPortCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return ports_.size();
}

void WQKP4PortManager::CloseAll() {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& entry : ports_) entry.second->Close();
}
