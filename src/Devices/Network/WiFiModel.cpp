#include "Devices/Network/WiFiModel.h"

#include <algorithm>

#include "Utils/Text/TextConversion.h"
#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"

namespace Devices {

using Host::Wifi::PreferredNetwork;

namespace {

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool IsEmptySlot(const WiFiNetwork& network) { return network.ssid == L"--"; }

}  // namespace

WiFiModel::WiFiModel(std::shared_ptr<Host::Wifi::IWifiService> service) : service_(std::move(service)) {}

WiFiModel::~WiFiModel() = default;

std::wstring WiFiModel::SsidText(const std::string& bytes) {
  std::wstring text;
  for (unsigned char byte : bytes) text += static_cast<wchar_t>(byte);
  return text;
}

std::string WiFiModel::SsidBytes(const std::wstring& text) {
  if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return static_cast<unsigned>(c) > 0xFF; }))
    return Util::WideToUtf8(text);
  std::string bytes;
  for (wchar_t c : text) bytes += static_cast<char>(c);
  return bytes;
}

std::wstring WiFiModel::GetErrorText(int code) {
  static const wchar_t* const kTexts[] = {L"The operation completed successfully.", L"WZC service is disabled",
                                          L"System has no wireless card.",          L"The value is out of range.",
                                          L"The network key is invalid.",           L"The key index is invalid.",
                                          L"Unspecified error."};
  return code >= 0 && code <= Unspecified ? kTexts[code] : std::wstring();
}

int WiFiModel::SignalBars(int rssi) {
  if (rssi < -90) return 0;
  if (rssi <= -82) return 1;
  if (rssi <= -72) return 2;
  if (rssi <= -68) return 3;
  if (rssi <= -58) return 4;
  return 5;
}

bool WiFiModel::Resolve(const std::wstring& interfaceName, std::string& resolved) {
  std::vector<std::string> names;
  if (!service_ || !service_->ListInterfaces(names)) {
    SetError(ServiceDisabled);
    return false;
  }
  if (names.empty()) {
    SetError(NoCard);
    return false;
  }
  const std::string wanted = Util::WideToUtf8(interfaceName);
  resolved = std::find(names.begin(), names.end(), wanted) != names.end() ? wanted : names.front();
  return true;
}

bool WiFiModel::GetFirstInterfaceName(std::wstring& name) {
  std::string resolved;
  if (!Resolve(L"", resolved)) return false;
  name = Util::Utf8ToWide(resolved);
  return true;
}

int WiFiModel::QueryVisibleCount(const std::wstring& interfaceName) {
  std::string name;
  std::vector<Host::Wifi::VisibleNetwork> visible;
  int count = 0;
  if (Resolve(interfaceName, name)) {
    // The results of the scan before; the next query sees the one asked for now.
    service_->RequestScan(name);
    if (service_->QueryVisible(name, visible)) count = static_cast<int>(visible.size());
  }
  visibleCount_.store(count);
  return count;
}

bool WiFiModel::GetNetwork(const std::wstring& interfaceName, int index, std::wstring* ssid) {
  std::string name;
  std::vector<Host::Wifi::VisibleNetwork> visible;
  if (!Resolve(interfaceName, name) || !service_->QueryVisible(name, visible)) {
    SetError(ServiceDisabled);
    return false;
  }
  if (index < 0 || index >= kSlots || index >= static_cast<int>(visible.size())) {
    SetError(OutOfRange);
    return false;
  }
  const Host::Wifi::VisibleNetwork& seen = visible[static_cast<std::size_t>(index)];
  WiFiNetwork network;
  network.ssid = SsidText(seen.ssid.substr(0, 127));
  network.rssi = seen.rssi;
  network.authMode = seen.authMode;
  network.privacy = seen.privacy;
  network.bssid = Util::Utf8ToWide(Host::Wifi::BssidText(seen.bssid));
  {
    std::lock_guard<std::mutex> guard(lock_);
    network.key = slots_[index].ssid == network.ssid ? slots_[index].key : L"--";
    slots_[index] = network;
  }
  if (ssid) *ssid = network.ssid;
  SetError(Success);
  return true;
}

WiFiNetwork WiFiModel::GetNetworkSlot(int index) const {
  std::lock_guard<std::mutex> guard(lock_);
  return index >= 0 && index < kSlots ? slots_[index] : WiFiNetwork();
}

void WiFiModel::SetSelectedNetwork(int index) {
  std::lock_guard<std::mutex> guard(lock_);
  selected_ = index;
}

int WiFiModel::GetSelectedNetwork() const {
  std::lock_guard<std::mutex> guard(lock_);
  return selected_;
}

bool WiFiModel::GetSelectedNetworkInfo(WiFiNetwork& network) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (selected_ < 0 || selected_ >= kSlots) return false;
  network = slots_[selected_];
  return true;
}

void WiFiModel::StoreNetwork(const WiFiNetwork& network) {
  std::lock_guard<std::mutex> guard(lock_);
  for (WiFiNetwork& slot : slots_) {
    if (slot.ssid == network.ssid) {
      slot = network;
      return;
    }
  }
  for (WiFiNetwork& slot : slots_) {
    if (IsEmptySlot(slot)) {
      slot = network;
      return;
    }
  }
}

bool WiFiModel::ReadAssociation(const std::wstring& interfaceName) {
  associated_.store(false);
  std::string name;
  Host::Wifi::Association association;
  if (!Resolve(interfaceName, name) || !service_->QueryAssociation(name, association)) return false;
  if (association.bssidReported) {
    if (Host::Wifi::IsZero(association.bssid)) return false;
    std::vector<Host::Wifi::VisibleNetwork> visible;
    service_->QueryVisible(name, visible);
    // Only a listed network with that MAC address fills the record; else it stays as it was.
    std::lock_guard<std::mutex> guard(lock_);
    for (const Host::Wifi::VisibleNetwork& seen : visible) {
      if (seen.bssid != association.bssid) continue;
      associatedNetwork_.ssid = SsidText(seen.ssid);
      associatedNetwork_.rssi = seen.rssi;
      associatedNetwork_.privacy = seen.privacy;
      associatedNetwork_.authMode = seen.authMode;
      associatedNetwork_.bssid = Util::Utf8ToWide(Host::Wifi::BssidText(seen.bssid));
    }
  }
  associated_.store(true);
  return true;
}

WiFiNetwork WiFiModel::GetAssociatedNetworkInfo() const {
  std::lock_guard<std::mutex> guard(lock_);
  WiFiNetwork network = associatedNetwork_;
  network.key = L"--";
  return network;
}

int WiFiModel::KeyOfText(const std::wstring& keyText, int privacy, const std::string& ssid, PreferredNetwork& network) {
  network.key = PreferredNetwork::Key::None;
  network.material.clear();
  if (privacy == Host::Wifi::PrivacyWep) {
    if (keyText == L"auto") {
      network.key = PreferredNetwork::Key::Dynamic;
      return Success;
    }
    if (keyText.size() < 2 || keyText[0] < L'1' || keyText[0] > L'4' || keyText[1] != L'/') return InvalidKeyIndex;
    const std::wstring body = keyText.substr(2);
    std::vector<std::uint8_t> bytes;
    if (body.size() == 5 || body.size() == 13) {
      for (wchar_t c : body) bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    } else if ((body.size() == 12 || body.size() == 28) && body.compare(0, 2, L"0x") == 0) {
      for (std::size_t i = 2; i < body.size(); i += 2) {
        const int high = HexDigit(body[i]);
        const int low = HexDigit(body[i + 1]);
        if (high < 0 || low < 0) return InvalidKey;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
      }
    } else {
      return InvalidKey;
    }
    network.key = PreferredNetwork::Key::Wep;
    network.wepIndex = keyText[0] - L'1';
    network.material = std::move(bytes);
    return Success;
  }
  if (privacy == Host::Wifi::PrivacyTkip || privacy == Host::Wifi::PrivacyAes) {
    if (keyText == L"auto") {
      network.key = PreferredNetwork::Key::Dynamic;
      return Success;
    }
    Host::Wifi::PskBytes psk{};
    if (keyText.size() < 8 || keyText.size() > 63 || !Host::Wifi::DerivePsk(Util::WideToUtf8(keyText), ssid, psk))
      return InvalidKey;
    network.key = PreferredNetwork::Key::Psk;
    network.material.assign(psk.begin(), psk.end());
    return Success;
  }
  return Success;
}

bool WiFiModel::AddToPreferredList(const std::wstring& interfaceName, const std::wstring& ssid, int authMode,
                                   const std::wstring& keyText, int privacy) {
  PreferredNetwork network;
  network.ssid = SsidBytes(ssid).substr(0, 32);
  network.authMode = authMode;
  network.privacy = privacy;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (selected_ >= 0 && selected_ < kSlots && slots_[selected_].bssid.size() >= 17)
      network.hasBssid = Host::Wifi::ParseBssid(Util::WideToUtf8(slots_[selected_].bssid), network.bssid);
  }
  const int keyError = KeyOfText(keyText, privacy, network.ssid, network);
  if (keyError != Success) {
    SetError(keyError);
    return false;
  }
  std::string name;
  std::vector<std::string> listed;
  if (!Resolve(interfaceName, name) || !service_->QueryPreferred(name, listed)) {
    SetError(ServiceDisabled);
    return false;
  }
  if (std::find(listed.begin(), listed.end(), network.ssid) != listed.end()) {
    SetError(Success);
    return true;
  }
  if (!service_->AddPreferredFirst(name, network)) {
    SetError(InvalidKey);
    return false;
  }
  SetError(Success);
  return true;
}

bool WiFiModel::ClearPreferredList(const std::wstring& interfaceName) {
  std::string name;
  if (!Resolve(interfaceName, name) || !service_->ClearPreferred(name)) {
    SetError(Unspecified);
    return false;
  }
  SetError(Success);
  return true;
}

void WiFiModel::EnableZeroConfig() {
  std::vector<std::string> names;
  if (!service_ || !service_->ListInterfaces(names) || names.empty()) return;
  service_->Enable(names.front());
}

bool WiFiModel::ReadSignal(const std::wstring& interfaceName, int& rssi, int& bars) {
  std::string name;
  int dbm = 0;
  if (!Resolve(interfaceName, name) || !service_->ReadRssi(name, dbm)) return false;
  rssi = dbm;
  bars = SignalBars(dbm);
  return true;
}

}  // namespace Devices
