#pragma once
// What the network services need of the Wi-Fi device until its own model lands: whether it is
// associated (connected to an access point) and the name of its adapter.

#include <atomic>
#include <string>

class WQWiFi {
 public:
  static constexpr const wchar_t* kAdapterName = L"SDIO86861";

  bool IsAssociated() const { return associated_.load(); }
  void SetAssociated(bool on) { associated_.store(on); }
  std::wstring GetAdapterName() const { return kAdapterName; }

 private:
  std::atomic<bool> associated_{false};
};
