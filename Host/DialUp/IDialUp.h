#pragma once
// Dial-up networking: one phone-book entry per link (a packet-data call over a modem), dialled,
// watched through its connection state and hung up. The state numbers are the ones the device
// layer shows as texts, so every backend reports the same numbers.

#include <string>
#include <vector>

namespace Host {
namespace DialUp {

// Connection states of a link.
enum DialState : int {
  kOpenPort = 0,
  kPortOpened = 1,
  kConnectDevice = 2,
  kDeviceConnected = 3,
  kAllDevicesConnected = 4,
  kAuthenticate = 5,
  kAuthenticated = 14,
  kConnected = 8192,
  kDisconnected = 8193,
};

struct DialEntry {
  std::string name = "GPRS";
  std::string device;      // the modem's tty
  int baudRate = 115200;   // hardware flow control always
  std::string pdpId = "1";
  std::string apn;
  std::string number = "*99***1#";
  std::string user;
  bool papAllowed = true;
  bool chapAllowed = true;
};

// A link handle; 0 is no link.
using LinkHandle = int;

struct DialOutcome {
  LinkHandle handle = 0;  // set whenever a link was started, also when it then failed
  bool connected = false;
  // 0 when connected; otherwise the backend's exit status of the link, or an errno value
  // (ETIMEDOUT, a failed start, EINVAL for an entry not prepared or a refused password).
  int error = 0;
};

class IDialUp {
 public:
  virtual ~IDialUp() = default;
  // Writes the entry; false when a value is refused or the entry cannot be written.
  virtual bool PrepareEntry(const DialEntry& entry) = 0;
  // Dials the prepared entry and returns when the link is up or has failed. The password is
  // handed over for this call only; it is neither kept nor written anywhere.
  virtual DialOutcome Dial(const std::string& entryName, const std::string& password) = 0;
  // The link's state; false when the handle names no link.
  virtual bool GetState(LinkHandle handle, int* state) = 0;
  // Ends the link; false when the handle names no link still running.
  virtual bool HangUp(LinkHandle handle) = 0;
  // The links not yet disconnected.
  virtual std::vector<LinkHandle> ActiveLinks() = 0;
};

}  // namespace DialUp
}  // namespace Host
