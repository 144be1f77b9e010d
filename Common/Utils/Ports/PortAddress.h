#pragma once
// A port address: which endpoint of the device to open and how. Written as texts whose fields are
// joined by colons, for instance "Serial:COM0:115200", "tcp:127.0.0.1:5000" or "sharedmem:GTA1".

#include <string>

namespace Communication {

// Kind codes of an address (stored in settings and compared by callers).
namespace PortKind {
constexpr int None = 0;
constexpr int Serial = 2;
constexpr int VirtualSerial = 3;
constexpr int Tcp = 4;
constexpr int Usb = 5;
constexpr int Bluetooth = 6;
constexpr int AcceptedTcp = 7;  // a socket that already exists (an accepted client); never parsed
constexpr int SharedMemory = 8;
}  // namespace PortKind

class PortAddress {
 public:
  PortAddress() = default;
  // Names the address without parsing the text (kind 0, every other field empty or 0).
  explicit PortAddress(const std::wstring& text) : name(text) {}
  PortAddress(const PortAddress&) = default;
  PortAddress& operator=(const PortAddress&) = default;
  virtual ~PortAddress() = default;

  std::wstring name;         // the first field as written (the port manager keys ports by it)
  std::wstring displayText;  // a text for people
  std::wstring deviceName;   // what the connection opens: "COM0", "host:port:", a channel name
  std::wstring firstExtra;   // TCP: the user name when both extras are given
  std::wstring secondExtra;  // TCP: the password
  int kind = PortKind::None;
  int baudRate = 0;
  unsigned char hardwareFlowControl = 0;  // RTS/CTS handshake on a serial line
  std::wstring host;
  int tcpPort = 0;
};

// The kind code of a kind word (compared without regard to case, whole words only); 0 for none.
int ParsePortKind(const std::wstring& word);

// Fills `out` from the text; false for an empty text (out untouched), a text without fields and
// an unknown kind word. Numbers are stored without a range test: the connection checks them when
// it opens the endpoint.
bool ParsePortAddress(const std::wstring& text, PortAddress& out);

}  // namespace Communication
