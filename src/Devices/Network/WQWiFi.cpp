#include "Devices/Network/WQWiFi.h"

#include <cwchar>
#include <filesystem>
#include <thread>

#include "Utils/Ini/IniFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace Devices {

namespace {

int NumberOf(const std::wstring& text, int fallback) {
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.c_str(), &end, 10);
  return end != text.c_str() && *end == L'\0' ? static_cast<int>(value) : fallback;
}

std::wstring DefaultFolder() { return Util::GetFolderRoot(Util::FolderRoot::Data) + L"/WiFi"; }

}  // namespace

WQWiFi::WQWiFi(std::shared_ptr<Host::Wifi::IWifiService> service, LinkReports reports, std::wstring folder,
               std::function<void(std::chrono::milliseconds)> pause)
    : model_(std::move(service)),
      reports_(std::move(reports)),
      folder_(folder.empty() ? DefaultFolder() : std::move(folder)),
      pause_(std::move(pause)) {
  std::error_code error;
  std::filesystem::create_directories(Util::WideToUtf8(folder_), error);
  model_.EnableZeroConfig();
  LoadPreferredList();
}

WQWiFi::~WQWiFi() = default;

void WQWiFi::Pause(std::chrono::milliseconds time) {
  if (pause_)
    pause_(time);
  else
    std::this_thread::sleep_for(time);
}

std::wstring WQWiFi::GetSignalQualityText(int rssi) {
  if (rssi >= -56) return L"Excellent";
  if (rssi >= -66) return L"Very good";
  if (rssi >= -70) return L"Good";
  if (rssi >= -80) return L"Low";
  if (rssi >= -89) return L"Very low";
  return L"No signal";
}

bool WQWiFi::LoadPreferredList() {
  Util::IniFile file;
  const bool loaded = file.Load(PreferredListPath());
  std::vector<WiFiNetwork> list;
  for (int slot = 0; slot < kPreferredSlots && loaded; ++slot) {
    const std::wstring section = std::to_wstring(slot);
    WiFiNetwork network;
    network.ssid = file.GetValue(section, L"SSID", L"--");
    if (network.ssid == L"--") continue;
    network.rssi = NumberOf(file.GetValue(section, L"RSSI", L"-127"), -127);
    network.authMode = NumberOf(file.GetValue(section, L"Auth", L"-1"), -1);
    network.privacy = NumberOf(file.GetValue(section, L"Enctript", L"-1"), -1);
    network.key = file.GetValue(section, L"Key", L"--");
    list.push_back(network);
  }
  std::lock_guard<std::mutex> guard(listLock_);
  preferred_ = std::move(list);
  return loaded;
}

bool WQWiFi::SavePreferredList() {
  const std::vector<WiFiNetwork> list = GetPreferredList();
  Util::IniFile file;
  for (int slot = 0; slot < kPreferredSlots; ++slot) {
    const std::wstring section = std::to_wstring(slot);
    const bool used = slot < static_cast<int>(list.size());
    const WiFiNetwork empty;
    const WiFiNetwork& network = used ? list[static_cast<std::size_t>(slot)] : empty;
    // A text the file cannot hold as it stands is written as an empty slot.
    const bool storable = used && Util::IniFile::IsStorable(section, L"SSID", network.ssid) &&
                          Util::IniFile::IsStorable(section, L"Key", network.key);
    file.SetValue(section, L"SSID", storable ? network.ssid : L"--");
    file.SetValue(section, L"RSSI", storable ? std::to_wstring(network.rssi) : L"-127");
    file.SetValue(section, L"Auth", storable ? std::to_wstring(network.authMode) : L"-1");
    file.SetValue(section, L"Enctript", storable ? std::to_wstring(network.privacy) : L"-1");
    file.SetValue(section, L"Key", storable ? network.key : L"--");
  }
  std::error_code error;
  std::filesystem::create_directories(Util::WideToUtf8(folder_), error);
  // The file holds the networks' keys: only the program's user may read it.
  return file.Save(PreferredListPath(), 0600);
}

std::vector<WiFiNetwork> WQWiFi::GetPreferredList() const {
  std::lock_guard<std::mutex> guard(listLock_);
  return preferred_;
}

void WQWiFi::AddPreferred(const WiFiNetwork& network) {
  std::lock_guard<std::mutex> guard(listLock_);
  for (WiFiNetwork& entry : preferred_) {
    if (entry.ssid == network.ssid) {
      entry.key = network.key;
      return;
    }
  }
  preferred_.insert(preferred_.begin(), network);
}

bool WQWiFi::RemovePreferred(int index) {
  {
    std::lock_guard<std::mutex> guard(listLock_);
    if (index < 0 || index >= static_cast<int>(preferred_.size())) return false;
  }
  connectedCount_.store(0);
  model_.ClearPreferredList(kAdapterName);
  reconnectPending_.store(true);
  Pause(std::chrono::milliseconds(150));
  model_.EnableZeroConfig();
  {
    std::lock_guard<std::mutex> guard(listLock_);
    if (index < static_cast<int>(preferred_.size())) preferred_.erase(preferred_.begin() + index);
  }
  return SavePreferredList();
}

void WQWiFi::ConnectPreferred(int index) {
  WiFiNetwork entry;
  {
    std::lock_guard<std::mutex> guard(listLock_);
    if (index < 0 || index >= static_cast<int>(preferred_.size())) return;
    entry = preferred_[static_cast<std::size_t>(index)];
  }
  AddPreferred(entry);
  model_.AddToPreferredList(kAdapterName, entry.ssid, entry.authMode, entry.key, entry.privacy);
  failureCount_.store(0);
}

void WQWiFi::Reconnect() {
  model_.ClearPreferredList(kAdapterName);
  model_.EnableZeroConfig();
}

void WQWiFi::ScanAndConnect() {
  const int visible = model_.QueryVisibleCount(kAdapterName);
  if (visible == 0 && !model_.IsAssociated()) model_.ClearPreferredList(kAdapterName);
  for (int index = 0; index < visible; ++index) {
    std::wstring ssid;
    if (!model_.GetNetwork(kAdapterName, index, &ssid)) continue;
    const std::vector<WiFiNetwork> list = GetPreferredList();
    for (std::size_t entry = 0; entry < list.size(); ++entry)
      if (list[entry].ssid == ssid) ConnectPreferred(static_cast<int>(entry));
  }
}

void WQWiFi::ReportSignal(int dbm) {
  if (reports_.setSignal) reports_.setSignal(dbm);
}

void WQWiFi::UpdateStatus() {
  if (model_.ReadAssociation(kAdapterName)) {
    connectedCount_.fetch_add(1);
    if (signalPace_.fetch_add(1) + 1 > 3) {
      int rssi = -100;
      int bars = 0;
      if (!model_.ReadSignal(kAdapterName, rssi, bars)) rssi = -100;
      signal_.store(rssi);
      ReportSignal(rssi);
      signalPace_.store(0);
    }
    return;
  }
  const int failures = failureCount_.fetch_add(1) + 1;
  switch (recoveryStep_.load()) {
    case 0:
      if (failures >= 3) {
        model_.ClearPreferredList(kAdapterName);
        model_.EnableZeroConfig();
        recoveryStep_.store(1);
        failureCount_.store(0);
      }
      break;
    case 1:
      if (failures > 4) {
        Reconnect();
        recoveryStep_.store(2);
        failureCount_.store(0);
      }
      break;
    default:
      ScanAndConnect();
      recoveryStep_.store(0);
      failureCount_.store(0);
      break;
  }
  connectedCount_.store(0);
  ReportSignal(-100);
}

void WQWiFi::CheckLink() {
  std::lock_guard<std::mutex> guard(checkLock_);
  if (reconnectPending_.load() && pendingCount_.fetch_add(1) + 1 > 4) {
    model_.ClearPreferredList(kAdapterName);
    Pause(std::chrono::milliseconds(150));
    model_.EnableZeroConfig();
    reconnectPending_.store(false);
    pendingCount_.store(0);
  }
  UpdateStatus();
  if (connectedCount_.load() > kQuietChecks && !(reports_.isWiFiConnected && reports_.isWiFiConnected()) &&
      reports_.raiseLinkCounter)
    reports_.raiseLinkCounter();
}

}  // namespace Devices
