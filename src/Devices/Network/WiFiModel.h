#pragma once
// The Wi-Fi adapter's model: every call into the system's Wi-Fi service, and what they found:
// 64 network slots (visible networks copied in, or networks the screens store), the selected
// slot, the associated network, the visible count and the last error. State is kept under a
// mutex: the main controller's timer thread and the screens call the one model at once.
//
// Interface names: the device's adapter name is kept by the callers; the model maps a name the
// service does not list onto the first interface the service lists.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "Wifi/IWifiService.h"

namespace Devices {

struct WiFiNetwork {
  std::wstring ssid = L"--";
  int rssi = 0;
  int authMode = 0;
  int privacy = 0;
  std::wstring key = L"--";
  std::wstring bssid;
};

class WiFiModel {
 public:
  static constexpr int kSlots = 64;
  enum Error : int { Success = 0, ServiceDisabled = 1, NoCard = 2, OutOfRange = 3, InvalidKey = 4, InvalidKeyIndex = 5,
                     Unspecified = 6 };

  explicit WiFiModel(std::shared_ptr<Host::Wifi::IWifiService> service);
  virtual ~WiFiModel();

  bool GetFirstInterfaceName(std::wstring& name);
  int QueryVisibleCount(const std::wstring& interfaceName);
  // Copies the index-th visible network into slot index (and its SSID into ssid when given).
  bool GetNetwork(const std::wstring& interfaceName, int index, std::wstring* ssid = nullptr);
  WiFiNetwork GetNetworkSlot(int index) const;
  void SetSelectedNetwork(int index);
  int GetSelectedNetwork() const;
  bool GetSelectedNetworkInfo(WiFiNetwork& network) const;
  // Same SSID: that slot's values replaced; else the first empty slot; no empty slot: nothing.
  void StoreNetwork(const WiFiNetwork& network);
  bool ReadAssociation(const std::wstring& interfaceName);
  WiFiNetwork GetAssociatedNetworkInfo() const;
  bool IsAssociated() const { return associated_.load(); }
  int GetVisibleCount() const { return visibleCount_.load(); }
  // The key text becomes the service's key material (the pass phrase never leaves here).
  bool AddToPreferredList(const std::wstring& interfaceName, const std::wstring& ssid, int authMode,
                          const std::wstring& keyText, int privacy);
  bool ClearPreferredList(const std::wstring& interfaceName);
  void EnableZeroConfig();
  bool ReadSignal(const std::wstring& interfaceName, int& rssi, int& bars);

  int GetLastError() const { return lastError_.load(); }
  static std::wstring GetErrorText(int code);
  static int SignalBars(int rssi);
  // A key text for the privacy: the service's key fields filled, or the error code.
  static int KeyOfText(const std::wstring& keyText, int privacy, const std::string& ssid,
                       Host::Wifi::PreferredNetwork& network);
  // SSIDs: each byte one character, and back (a character above 255 goes as UTF-8).
  static std::wstring SsidText(const std::string& bytes);
  static std::string SsidBytes(const std::wstring& text);

 private:
  bool Resolve(const std::wstring& interfaceName, std::string& resolved);
  void SetError(int code) { lastError_.store(code); }

  const std::shared_ptr<Host::Wifi::IWifiService> service_;
  mutable std::mutex lock_;  // slots, selection, associated record
  WiFiNetwork slots_[kSlots];
  WiFiNetwork associatedNetwork_;
  int selected_ = -1;
  std::atomic<bool> associated_{false};
  std::atomic<int> visibleCount_{0};
  std::atomic<int> lastError_{Success};
};

}  // namespace Devices
