#pragma once
// The ports of the device by name, created on first use and owned here, and the configurations
// handed to them. A configuration names its port by its first field (`name`); it takes effect at
// the port's next Open, and is refused while the port is open unless forced.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortAddress.h"

class WQKP4PortManager {
 public:
  // A port configuration: the port's name, a text for people and the port kind (3 a virtual
  // serial port) are the address's own fields.
  class CCOMConfig : public Communication::PortAddress {
   public:
    CCOMConfig() = default;
    // Named by the text, which is not parsed: the creator sets kind, device name and display text.
    explicit CCOMConfig(const std::wstring& text) : Communication::PortAddress(text) {}
    explicit CCOMConfig(const Communication::PortAddress& address) : Communication::PortAddress(address) {}
    ~CCOMConfig() override = default;
    // Parses the text; false (and nothing changed) when it is not an address.
    bool Parse(const std::wstring& text) { return Communication::ParsePortAddress(text, *this); }
    const std::wstring& GetPortName() const { return name; }
    const std::wstring& GetDisplayText() const { return displayText; }
    int GetPortKind() const { return kind; }
  };

  static constexpr int kConfigured = 0;
  static constexpr int kPortOpen = 2;

  WQKP4PortManager() = default;
  // Closes every port.
  ~WQKP4PortManager();
  WQKP4PortManager(const WQKP4PortManager&) = delete;
  WQKP4PortManager& operator=(const WQKP4PortManager&) = delete;

  BasicPort* GetPort(const std::wstring& name);
  // 2 when the port is open and `force` is not 1 (nothing stored); else 0.
  int SetPortConfig(const CCOMConfig& configuration, int force);
  std::size_t GetPortCount();
  // True when a port other than `except` is open on the device `deviceName` ("COM4"; compared
  // without regard to case or a trailing ":").
  bool IsDeviceOpenElsewhere(const std::wstring& deviceName, BasicPort* except);
  void CloseAll();

 private:
  std::mutex lock_;
  std::map<std::wstring, std::unique_ptr<BasicPort>> ports_;
};
