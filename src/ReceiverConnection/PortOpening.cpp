/*
 * Parses, opens and sets the rate in turn, and gives up at the first step that fails. `error` is
 * left untouched on success, so callers judge by the returned handle.
 */
#include "ReceiverConnection/PortOpening.h"

#include "Utils/Text/TextConversion.h"

namespace WQRM {

PortHandle OpenPortAddress(const std::wstring& address, std::string& error) {
  Communication::PortAddress parsed;
  if (!Communication::ParsePortAddress(address, parsed)) {
    error = "not a port address";
    return nullptr;
  }
  auto port = std::make_shared<Communication::PortConnection>();
  if (!port->Open(parsed)) {
    error = Util::WideToUtf8(port->GetLastErrorText());
    if (error.empty()) error = "the port does not open";
    return nullptr;
  }
  // A rate of 0 or less leaves the port's rate as it is.
  if (parsed.baudRate > 0 && !port->SetBaudRate(parsed.baudRate)) {
    error = "the line does not take the rate";
    return nullptr;
  }
  return port;
}

}  // namespace WQRM
