/*
 * Turns the text form of a port address into its fields. ParsePortAddress splits the text,
 * ParsePortKind maps the first field to a kind code, and that kind decides how the remaining
 * fields are read. Missing trailing fields are accepted, and numbers out of range are stored
 * without rejecting the address.
 */
#include "Utils/Ports/PortAddress.h"
#include "Utils/Ports/PortKindNames.h"

#include <boost/tokenizer.hpp>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace Communication {
namespace {

// The C library's reading of leading decimal digits (with an optional sign) into a 32-bit long;
// none gives 0, and a number past 32 bits saturates instead of wrapping.
int LeadingNumber(const std::wstring& text) {
  // Parsing in 64 bits lets the limits be compared before narrowing: "9600x" gives 9600, "x" gives
  // 0 and "3000000000" gives INT_MAX.
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The TCP port field: the whole text must be a decimal integer, otherwise INT_MAX.
int WholeNumber(const std::wstring& text) {
  // wcstol skips leading blanks; a padded field is not a whole number.
  if (text.empty() || std::iswspace(text[0])) return INT_MAX;
  wchar_t* end = nullptr;
  errno = 0;
  const long value = std::wcstol(text.c_str(), &end, 10);
  // Text left after the digits, as in "5000x", or an overflow gives INT_MAX, which no valid TCP
  // port can equal.
  if (*end != L'\0' || errno == ERANGE || value > INT_MAX || value < INT_MIN) return INT_MAX;
  return static_cast<int>(value);
}

// Empty fields are dropped, so positions count the non-empty ones: "Serial::COM0" yields COM0 as
// field 1.
std::vector<std::wstring> SplitFields(const std::wstring& text) {
  using Separator = boost::char_separator<wchar_t>;
  boost::tokenizer<Separator, std::wstring::const_iterator, std::wstring> tokens(text,
                                                                         Separator(PortAddressSeparator.c_str()));
  return std::vector<std::wstring>(tokens.begin(), tokens.end());
}

void ReadSerialFields(const std::vector<std::wstring>& fields, PortAddress& out) {
  if (fields.size() > 1) out.displayText = out.deviceName = fields[1];
  if (fields.size() > 2) out.baudRate = LeadingNumber(fields[2]);
  // Any number from 1 up switches the handshake on; 0, a negative number or text without digits
  // leaves it off.
  if (fields.size() > 3) out.hardwareFlowControl = LeadingNumber(fields[3]) >= 1 ? 1 : 0;
}

void ReadTcpFields(const std::vector<std::wstring>& fields, PortAddress& out) {
  if (fields.size() > 1) {
    out.host = fields[1];
    // The device name is rebuilt with its colons because the TCP port's open receives this one
    // text and splits it again.
    out.deviceName = fields[1] + L":";
  }
  if (fields.size() > 2) {
    out.tcpPort = WholeNumber(fields[2]);
    out.deviceName += fields[2] + L":";
  }
  if (fields.size() > 3) out.secondExtra = fields[3];
  // A single extra belongs in secondExtra; a second one moves it to firstExtra. So
  // "tcp:h:5000:a:b" ends with a in firstExtra and b in secondExtra, while "tcp:h:5000:a" leaves a
  // in secondExtra.
  if (fields.size() > 4) {
    out.firstExtra = out.secondExtra;
    out.secondExtra = fields[4];
  }
}

}  // namespace

int ParsePortKind(const std::wstring& word) {
  std::wstring lower(word);
  // The input is lowered but the kind words are not, so those constants must be lower case to
  // match.
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  if (lower == PortKindTcp) return PortKind::Tcp;
  if (lower == PortKindUsb) return PortKind::Usb;
  if (lower == PortKindBluetooth) return PortKind::Bluetooth;
  if (lower == PortKindVirtualSerial) return PortKind::VirtualSerial;
  if (lower == PortKindSerial) return PortKind::Serial;
  if (lower == PortKindSharedMem) return PortKind::SharedMemory;
  return PortKind::None;
}

bool ParsePortAddress(const std::wstring& text, PortAddress& out) {
  if (text.empty()) return false;
  out.kind = PortKind::None;
  out.name.clear();
  out.displayText.clear();
  out.deviceName.clear();
  out.firstExtra.clear();
  out.secondExtra.clear();
  // This rate stands when the text names none, as in "Serial:COM0".
  out.baudRate = 115200;

  const std::vector<std::wstring> fields = SplitFields(text);
  // A text made of separators alone ends here, with the fields above already cleared.
  if (fields.empty()) return false;
  out.name = fields[0];
  out.kind = ParsePortKind(fields[0]);

  switch (out.kind) {
    case PortKind::Serial:
    case PortKind::VirtualSerial:
    case PortKind::Bluetooth:
      ReadSerialFields(fields, out);
      return true;
    case PortKind::Tcp:
      ReadTcpFields(fields, out);
      return true;
    case PortKind::Usb:
      if (fields.size() > 1) out.displayText = fields[1];
      return true;
    case PortKind::SharedMemory:
      if (fields.size() > 1) out.displayText = out.deviceName = fields[1];
      return true;
    default:
      return false;
  }
}

}  // namespace Communication
