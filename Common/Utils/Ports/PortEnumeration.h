#pragma once
// Which ports the device has and what to offer for a connection. On this system the active serial
// devices are the port map's "COMn" entries whose device exists; Bluetooth serial ports are the
// entries that lead to an rfcomm device. Also the fixed choice lists of connection types,
// firmware loading modes and baud rates.

#include "Utils/Ports/PortAddress.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Communication {

class DeviceEntry {
 public:
  DeviceEntry(std::wstring name, std::wstring description)
      : name_(std::move(name)), description_(std::move(description)) {}
  std::wstring GetName() const { return name_; }
  std::wstring GetDescription() const { return description_; }

 private:
  std::wstring name_;         // as the system reports it, ending in ":"
  std::wstring description_;  // the driver's name, "Bluetooth", or empty
};

class ActiveDeviceList {
 public:
  ActiveDeviceList() { Refresh(); }
  ~ActiveDeviceList() { Clear(); }
  ActiveDeviceList(const ActiveDeviceList&) = delete;
  ActiveDeviceList& operator=(const ActiveDeviceList&) = delete;

  int Refresh();
  void Clear() { entries_.clear(); }
  const std::vector<std::unique_ptr<DeviceEntry>>& GetEntries() const { return entries_; }

 private:
  std::vector<std::unique_ptr<DeviceEntry>> entries_;
};

struct ChoiceItem {
  std::wstring name;
  int value;
};

// Unless append is set the list is emptied; kinds 2 and 6 append the serial port addresses (each
// of kind 2), other kinds nothing.
void EnumeratePortAddresses(std::list<PortAddress>& list, int kind, bool append);
// One serial address per active device: kind 2, baud 0, no flow control; name and port name
// without the trailing ":", display text "NAME (description)" or the name alone.
void AppendComPortAddresses(std::list<PortAddress>& list);

void GetConnectionTypes(std::list<ChoiceItem>& list);
void GetFirmwareLoadModes(std::list<ChoiceItem>& list, int portKind);
void GetBaudRates(std::list<ChoiceItem>& list, int portKind);

}  // namespace Communication
