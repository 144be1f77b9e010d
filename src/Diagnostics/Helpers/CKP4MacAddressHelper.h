#pragma once
// The flash's unique id and the Ethernet MAC address through the named devices, and a MAC
// address derived from a flash id so that every device gets one of its own. Every operation
// opens and closes its device; failures are thrown as ExceptionCode values.
//
// Texts: the id as 32 upper-case hex digits, the address as XX:XX:XX:XX:XX:XX. Only the digit
// pairs are read (the separators and any text after them are not), each by its leading hex
// digits (none gives 0); a text too short to hold them all is refused first (value 5, text
// "UnknownError"), without opening a device. Derived addresses carry a locally administered
// prefix (02:...), since no registered identifier is owned.

#include <string>

namespace Diagnostics {
namespace Helpers {

class CKP4MacAddressHelper {
 public:
  enum ExceptionCode : int {
    CommunicateDSK0Error = 0,
    ReadNandIdError = 1,
    CommunicateGPD1Error = 2,
    ReadMacAddressError = 3,
    WriteMacAddressError = 4,
  };
  static constexpr unsigned char MacAddressPrefix[3] = {0x02, 0x59, 0x51};

  virtual ~CKP4MacAddressHelper() = default;

  static std::string ReadNandId();
  static std::string ReadMacAddress();
  static void WriteMacAddress(const std::string& macAddress);
  static std::string GenerateMacAddress(const std::string& nandId);

  // The value's name; "UnknownError" for 5 and any value outside 0 to 4.
  static const char* ExceptionText(int code);
};

}  // namespace Helpers
}  // namespace Diagnostics
