#pragma once
// The Wi-Fi device: owns the WiFiModel, keeps the program's own preferred networks with their
// keys in "<data>/WiFi/PrefereedList.ini" (32 sections; the file 0600, since it holds keys),
// pushes a preferred network into the service when the user connects or when it is
// seen, and, once a second (CheckLink), watches the association, reports the signal, and walks
// the recovery steps while the adapter stays unassociated. Counters and flags are atomics and
// the list is kept under a mutex: the timer thread and the screens use the device at once.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Devices/Network/WiFiModel.h"

namespace Devices {

class WQWiFi {
 public:
  // What the link check reports to: whether the adapter manager counts Wi-Fi as connected with
  // an address, the system state's event counter 10 and its Wi-Fi signal (dBm, -100 none).
  struct LinkReports {
    std::function<bool()> isWiFiConnected;
    std::function<void()> raiseLinkCounter;
    std::function<void(int)> setSignal;
  };
  static constexpr const wchar_t* kAdapterName = L"SDIO86861";
  static constexpr int kPreferredSlots = 32;
  static constexpr int kQuietChecks = 60;

  // folder: the preferred list's folder (empty: "WiFi" in the data folder), made when missing;
  // pause: the 150 ms waits (empty: sleeping).
  WQWiFi(std::shared_ptr<Host::Wifi::IWifiService> service, LinkReports reports = LinkReports(),
         std::wstring folder = std::wstring(), std::function<void(std::chrono::milliseconds)> pause = nullptr);
  virtual ~WQWiFi();
  WQWiFi(const WQWiFi&) = delete;
  WQWiFi& operator=(const WQWiFi&) = delete;

  WiFiModel& GetModel() { return model_; }
  bool IsActive() const { return model_.IsAssociated(); }
  std::wstring GetAdapterName() const { return kAdapterName; }

  bool LoadPreferredList();
  bool SavePreferredList();
  std::vector<WiFiNetwork> GetPreferredList() const;
  // Same SSID: only the key is replaced; else the network goes first. The file holds the first 32.
  void AddPreferred(const WiFiNetwork& network);
  // The screens' delete: the service's list cleared, zero configuration again after 150 ms, the
  // entry removed and the file saved; false for an index outside the list.
  bool RemovePreferred(int index);
  void ConnectPreferred(int index);
  void Reconnect();
  void ScanAndConnect();
  void UpdateStatus();
  void CheckLink();

  static std::wstring GetSignalQualityText(int rssi);
  std::wstring PreferredListPath() const { return folder_ + L"/PrefereedList.ini"; }

  void SetReconnectPending(bool pending) { reconnectPending_.store(pending); }
  bool IsReconnectPending() const { return reconnectPending_.load(); }
  void SetGprsFallback(bool on) { gprsFallback_.store(on); }
  bool IsGprsFallback() const { return gprsFallback_.load(); }
  int GetSignal() const { return signal_.load(); }
  int GetConnectedCount() const { return connectedCount_.load(); }
  int GetFailureCount() const { return failureCount_.load(); }
  int GetRecoveryStep() const { return recoveryStep_.load(); }

 private:
  void ReportSignal(int dbm);
  void Pause(std::chrono::milliseconds time);

  WiFiModel model_;
  const LinkReports reports_;
  const std::wstring folder_;
  const std::function<void(std::chrono::milliseconds)> pause_;
  mutable std::mutex listLock_;
  std::vector<WiFiNetwork> preferred_;
  std::mutex checkLock_;  // one CheckLink at a time
  std::atomic<bool> reconnectPending_{false};
  std::atomic<bool> gprsFallback_{false};
  std::atomic<int> signal_{99};
  std::atomic<int> pendingCount_{0};
  std::atomic<int> signalPace_{0};
  std::atomic<int> failureCount_{0};
  std::atomic<int> connectedCount_{0};
  std::atomic<int> recoveryStep_{0};
};

}  // namespace Devices
