/*
 * Keeps the display texts of one network adapter and moves its settings between the registry store
 * and the running system. The setters write to the store alone; RebindAdapter then carries the
 * stored settings to the interface, and Refresh reads the system's actual state back into the
 * texts. The mutex guards only the texts, and system and store calls run outside it. Each
 * operation resolves the current adapter name anew, so a rename takes effect without further
 * setup.
 */
#include "Devices/Network/EthernetModel.h"

#include "Devices/Network/AdapterInterface.h"
#include "Devices/Network/TcpipValues.h"
#include "Utils/Text/TextConversion.h"

#include <cwchar>
#include <vector>

namespace Devices {

using Host::Network::AdapterInfo;
using Host::Network::DhcpLease;

namespace {

std::wstring Wide(const std::string& text) { return Util::Utf8ToWide(text); }

// The system reports a listed adapter without an address as "0.0.0.0".
std::wstring AddressText(const std::string& text) { return text.empty() ? L"0.0.0.0" : Wide(text); }

// Gives an empty string both when the list cannot be read and when it has no items, so callers
// test for emptiness alone.
std::string FirstText(const Registry::Store& store, const std::wstring& adapter, const wchar_t* name) {
  std::vector<std::wstring> texts;
  if (!ReadTextList(store, adapter, name, &texts) || texts.empty()) return {};
  return Util::WideToUtf8(texts[0]);
}

}  // namespace

// Formats in local time, month first and without zero padding: 5 March 2024, 07:08:09 becomes
// "3/5/2024, 7 : 8 : 9". The additions are needed because tm counts months from 0 and years from
// 1900. A time that cannot be converted gives an empty text.
std::wstring LeaseTimeText(std::time_t seconds) {
  std::tm local{};
  if (!::localtime_r(&seconds, &local)) return {};
  wchar_t text[64];
  std::swprintf(text, 64, L"%lu/%lu/%lu, %lu : %lu : %lu", static_cast<unsigned long>(local.tm_mon + 1),
                static_cast<unsigned long>(local.tm_mday), static_cast<unsigned long>(local.tm_year + 1900),
                static_cast<unsigned long>(local.tm_hour), static_cast<unsigned long>(local.tm_min),
                static_cast<unsigned long>(local.tm_sec));
  return text;
}

// An empty resolver is replaced by InterfaceForAdapter, so InterfaceName can call it unchecked.
// The system and the store may be null; the methods that use them test for that.
EthernetModel::EthernetModel(std::shared_ptr<Host::Network::INetworkSystem> system,
                             std::shared_ptr<Registry::Store> store, InterfaceResolver resolver)
    : system_(std::move(system)), store_(std::move(store)), resolver_(resolver ? std::move(resolver) : InterfaceForAdapter) {
  texts_.adapterName = kDefaultAdapter;
}

EthernetModel::~EthernetModel() = default;

// Changes the name only: the other texts still describe the former adapter until a Refresh finds
// the new one.
void EthernetModel::SetAdapterName(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  texts_.adapterName = name;
}

std::wstring EthernetModel::GetAdapterName() const {
  std::lock_guard<std::mutex> guard(lock_);
  return texts_.adapterName;
}

EthernetTexts EthernetModel::GetTexts() const {
  std::lock_guard<std::mutex> guard(lock_);
  return texts_;
}

// GetAdapterName has released the lock before the resolver runs. Calling this with the lock held
// would deadlock, since the mutex is not recursive.
std::string EthernetModel::InterfaceName() const { return resolver_(GetAdapterName()); }

// False means there is no system or the name servers could not be read. An unlisted adapter still
// returns true, so a caller tells that case apart through the optional flag.
bool EthernetModel::Refresh(bool* listed) {
  if (listed) *listed = false;
  if (!system_) return false;
  AdapterInfo info;
  if (!system_->ReadAdapter(InterfaceName(), &info)) return true;  // not listed: the values stay
  if (listed) *listed = true;

  // The new values are gathered in a copy and stored in one assignment, so a reader on another
  // thread never sees a half-updated set, nor waits for the system calls.
  EthernetTexts next = GetTexts();
  next.macAddress = Wide(info.macAddress);
  next.ipAddress = AddressText(info.ipAddress);
  next.subnetMask = AddressText(info.subnetMask);
  next.defaultGateway = AddressText(info.defaultGateway);
  next.dhcpServer.clear();
  next.leaseObtained.clear();
  next.leaseExpires.clear();
  DhcpLease lease;
  // The lease texts were cleared above, so they stay empty with DHCP off or no lease read. A time
  // of 0 counts as absent, not as a date in 1970.
  if (IsDhcpEnabled() && system_->ReadDhcpLease(InterfaceName(), &lease)) {
    next.dhcpServer = Wide(lease.server);
    if (lease.obtained != 0) next.leaseObtained = LeaseTimeText(lease.obtained);
    if (lease.expires != 0) next.leaseExpires = LeaseTimeText(lease.expires);
  }
  std::vector<std::string> servers;
  if (!system_->ReadDnsServers(&servers)) {
    // The adapter's values are new; the name servers keep their last texts.
    std::lock_guard<std::mutex> guard(lock_);
    // Taken from the current texts, not the earlier copy, which another Refresh may have overtaken
    // meanwhile.
    next.primaryDns = texts_.primaryDns;
    next.secondaryDns = texts_.secondaryDns;
    next.adapterName = texts_.adapterName;
    texts_ = next;
    return false;
  }
  // A second server that is gone no longer shows.
  next.primaryDns = servers.empty() ? L"" : Wide(servers[0]);
  next.secondaryDns = servers.size() > 1 ? Wide(servers[1]) : L"";
  std::lock_guard<std::mutex> guard(lock_);
  next.adapterName = texts_.adapterName;  // a rename during the read wins
  texts_ = next;
  return true;
}

// Asks the system each time, so the answer does not depend on the last Refresh.
bool EthernetModel::IsConnected() {
  AdapterInfo info;
  return system_ && system_->ReadAdapter(InterfaceName(), &info) && info.operational;
}

// A missing store, a missing value or one that is not a Dword all count as off, which sends
// RebindAdapter down the static path.
bool EthernetModel::IsDhcpEnabled() {
  Registry::Value value;
  if (!store_ || store_->GetValue(Registry::Root::LocalMachine, TcpipKey(GetAdapterName()), L"EnableDHCP", value) !=
                     Registry::Status::Ok)
    return false;
  return value.type == Registry::ValueType::Dword && value.dword != 0;
}

void EthernetModel::SetDhcpEnabled(std::uint32_t value, const std::wstring& adapterName) {
  if (!store_) return;
  const std::wstring key = TcpipKey(adapterName);
  // No device image provides the key here: it is made at the first write.
  store_->CreateKey(Registry::Root::LocalMachine, key);
  store_->SetValue(Registry::Root::LocalMachine, key, L"EnableDHCP", Registry::Value::Dword(value));
}

// Each address is stored as a list of one item, the form from which RebindAdapter takes the first
// text.
void EthernetModel::SetStaticAddresses(const std::wstring& ip, const std::wstring& mask, const std::wstring& gateway) {
  if (!store_) return;
  const std::wstring key = TcpipKey(GetAdapterName());
  store_->CreateKey(Registry::Root::LocalMachine, key);
  store_->SetValue(Registry::Root::LocalMachine, key, L"IpAddress", MultiStringValue({ip}));
  store_->SetValue(Registry::Root::LocalMachine, key, L"Subnetmask", MultiStringValue({mask}));
  store_->SetValue(Registry::Root::LocalMachine, key, L"DefaultGateway", MultiStringValue({gateway}));
}

void EthernetModel::SetDnsServers(const std::wstring& primary, const std::wstring& secondary) {
  if (!store_) return;
  // Empty servers are left out, so a secondary given alone becomes the first item of the list.
  std::vector<std::wstring> servers;
  if (!primary.empty()) servers.push_back(primary);
  if (!secondary.empty()) servers.push_back(secondary);
  const std::wstring key = TcpipKey(GetAdapterName());
  store_->CreateKey(Registry::Root::LocalMachine, key);
  store_->SetValue(Registry::Root::LocalMachine, key, L"DNS", MultiStringValue(servers));
}

void EthernetModel::RebindAdapter() {
  if (!system_ || !store_) return;
  const std::wstring adapter = GetAdapterName();
  const std::string interfaceName = InterfaceName();
  // Failures are ignored: the screens read the result back through Refresh.
  if (IsDhcpEnabled()) {
    system_->ApplyDhcp(interfaceName, true);
    return;
  }
  // DHCP is switched off before the static address is applied. With no stored address that step is
  // skipped, but the name servers are still handled.
  system_->ApplyDhcp(interfaceName, false);
  const std::string ip = FirstText(*store_, adapter, L"IpAddress");
  const std::string mask = FirstText(*store_, adapter, L"Subnetmask");
  if (!ip.empty()) system_->ApplyStatic(interfaceName, ip, mask, FirstText(*store_, adapter, L"DefaultGateway"));
  std::vector<std::wstring> dns;
  // A list that was read but holds no usable server is still written, as an empty one; only a
  // failed read leaves the system's servers untouched.
  if (ReadTextList(*store_, adapter, L"DNS", &dns)) {
    std::vector<std::string> servers;
    for (const auto& server : dns)
      if (!server.empty()) servers.push_back(Util::WideToUtf8(server));
    system_->WriteDnsServers(servers);
  }
}

}  // namespace Devices
