#include "Utils/Ports/PortEnumeration.h"

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

#include <boost/algorithm/string/predicate.hpp>

#include <filesystem>
#include <system_error>

namespace Communication {
namespace {

// The driver behind a tty device, from sysfs; "Bluetooth" for an rfcomm line.
std::wstring DescribeDevice(const std::string& path) {
  const std::string base = std::filesystem::path(path).filename().string();
  if (boost::starts_with(base, "rfcomm")) return L"Bluetooth";
  std::error_code error;
  const std::filesystem::path driver =
      std::filesystem::read_symlink("/sys/class/tty/" + base + "/device/driver", error);
  return error ? std::wstring() : Util::Utf8ToWide(driver.filename().string());
}

}  // namespace

int ActiveDeviceList::Refresh() {
  Clear();
  for (const auto& mapping : GetPortMappings()) {
    if (!boost::istarts_with(mapping.first, L"COM")) continue;
    std::string path;
    std::error_code error;
    if (!ResolvePortPath(mapping.first, path) || !std::filesystem::exists(path, error)) continue;
    std::wstring name = mapping.first;
    if (name.empty() || name.back() != L':') name += L":";
    entries_.push_back(std::make_unique<DeviceEntry>(name, DescribeDevice(path)));
  }
  return static_cast<int>(entries_.size());
}

void AppendComPortAddresses(std::list<PortAddress>& list) {
  ActiveDeviceList devices;
  for (const auto& entry : devices.GetEntries()) {
    std::wstring name = entry->GetName();
    if (!name.empty() && name.back() == L':') name.pop_back();
    PortAddress address;
    address.kind = PortKind::Serial;
    address.baudRate = 0;
    address.hardwareFlowControl = 0;
    address.name = address.deviceName = name;
    const std::wstring description = entry->GetDescription();
    address.displayText = description.empty() ? name : name + L" (" + description + L")";
    list.push_back(address);
  }
}

void EnumeratePortAddresses(std::list<PortAddress>& list, int kind, bool append) {
  if (!append) list.clear();
  if (kind == PortKind::Serial || kind == PortKind::Bluetooth) AppendComPortAddresses(list);
}

void GetConnectionTypes(std::list<ChoiceItem>& list) {
  list = {{L"Serial (RS232)", PortKind::Serial},
          {L"Bluetooth", PortKind::Bluetooth},
          {L"TCP/IP (Ethernet)", PortKind::Tcp}};
}

void GetFirmwareLoadModes(std::list<ChoiceItem>& list, int portKind) {
  list.clear();
  if (portKind == PortKind::Serial) {
    list.push_back({L"Power On Capture", 0});
    list.push_back({L"Soft Break Capture", 1});
  }
  list.push_back({L"File uploading into receiver memory", 2});
}

void GetBaudRates(std::list<ChoiceItem>& list, int portKind) {
  list.clear();
  switch (portKind) {
    case PortKind::Serial:
      for (int rate : {1500000, 921600, 460800, 230400, 115200, 57600, 38400, 19200, 9600, 4800})
        list.push_back({std::to_wstring(rate), rate});
      return;
    case PortKind::VirtualSerial:
    case PortKind::Tcp:
    case PortKind::Usb:
    case PortKind::Bluetooth:
    case PortKind::SharedMemory:
      list.push_back({L"Max. possible speed", 115200});
      return;
    default:
      return;
  }
}

}  // namespace Communication
