#pragma once
// The network adapter object: points at one adapter by its device name, and answers that
// adapter's TCP/IP settings as of the last Refresh.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "NetworkServices/Services/AdapterReader.h"

class WQEthernet {
 public:
  explicit WQEthernet(std::shared_ptr<NetworkServices::IAdapterReader> reader);

  void SetAdapterName(const std::wstring& name);
  std::wstring GetAdapterName();
  // Reads the adapter's settings again.
  void Refresh();

  std::wstring GetIpAddress();
  std::wstring GetSubnetMask();
  std::wstring GetDefaultGateway();
  NetworkServices::AdapterSettings GetSettings();
  // Refreshes, then true when the address is neither empty nor "0.0.0.0".
  bool HasIpAddress();

  // Set when the connection runs over the cable adapter.
  void SetEthernetFlag(bool on) { ethernet_.store(on); }
  bool GetEthernetFlag() const { return ethernet_.load(); }

 private:
  const std::shared_ptr<NetworkServices::IAdapterReader> reader_;
  std::mutex lock_;
  std::wstring name_;
  NetworkServices::AdapterSettings settings_;
  std::atomic<bool> ethernet_{false};
};

// A usable address: not empty and not "0.0.0.0".
bool IsUsableIpAddress(const std::wstring& address);
