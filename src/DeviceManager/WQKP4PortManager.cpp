#include "DeviceManager/WQKP4PortManager.h"

#include <boost/algorithm/string/predicate.hpp>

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

namespace {

std::wstring WithoutColon(std::wstring name) {
  if (!name.empty() && name.back() == L':') name.pop_back();
  return name;
}

// The device a port opens: its address's own, else the one its name (an address text) gives.
std::wstring DeviceOf(BasicPort& port) {
  Communication::PortAddress address = port.GetCurrentAddress();
  if (address.deviceName.empty()) {
    Communication::PortAddress parsed;
    if (Communication::ParsePortAddress(address.name, parsed)) return WithoutColon(parsed.deviceName);
  }
  return WithoutColon(address.deviceName);
}

}  // namespace

bool WQKP4PortManager::IsDeviceOpenElsewhere(const std::wstring& deviceName, BasicPort* except) {
  std::lock_guard<std::mutex> guard(lock_);
  const std::wstring wanted = WithoutColon(deviceName);
  for (auto& entry : ports_) {
    BasicPort* port = entry.second.get();
    if (port == except || !port->IsOpen()) continue;
    if (boost::algorithm::iequals(DeviceOf(*port), wanted)) return true;
  }
  return false;
}

void WQKP4PortManager::CloseAll() {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& entry : ports_) entry.second->Close();
}
