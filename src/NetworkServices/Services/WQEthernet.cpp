#include "NetworkServices/Services/WQEthernet.h"

#include "NetworkServices/Services/ToWideString.h"
#include "Utils/Text/TextConversion.h"

bool IsUsableIpAddress(const std::wstring& address) {
  return !address.empty() && address.find(L"0.0.0.0") == std::wstring::npos;
}

WQEthernet::WQEthernet(std::shared_ptr<NetworkServices::IAdapterReader> reader) : reader_(std::move(reader)) {}

void WQEthernet::SetAdapterName(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  name_ = name;
}

std::wstring WQEthernet::GetAdapterName() {
  std::lock_guard<std::mutex> guard(lock_);
  return name_;
}

void WQEthernet::Refresh() {
  const std::wstring name = GetAdapterName();
  NetworkServices::AdapterSettings settings;
  if (reader_ && !name.empty()) settings = reader_->Read(Util::WideToUtf8(name));
  std::lock_guard<std::mutex> guard(lock_);
  settings_ = std::move(settings);
}

NetworkServices::AdapterSettings WQEthernet::GetSettings() {
  std::lock_guard<std::mutex> guard(lock_);
  return settings_;
}

std::wstring WQEthernet::GetIpAddress() { return ToWideString(GetSettings().ipAddress.c_str()); }
std::wstring WQEthernet::GetSubnetMask() { return ToWideString(GetSettings().subnetMask.c_str()); }
std::wstring WQEthernet::GetDefaultGateway() { return ToWideString(GetSettings().defaultGateway.c_str()); }

bool WQEthernet::HasIpAddress() {
  Refresh();
  return IsUsableIpAddress(GetIpAddress());
}
